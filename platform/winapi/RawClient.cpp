/*
 * Turns what a raw window's platform windows report into raw behaviour. The client-area part keeps
 * invalid areas in the raw window's record for the message loop to paint, while the frame part
 * paints itself grey. Left-button presses, releases and all moves are posted as raw mouse messages
 * at screen positions; characters below 256 go to the focus, and a close request posts WM_CLOSE.
 */
#include "platform/winapi/RawClient.h"

#include "platform/detail/WindowImpl.h"
#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <QPainter>

#include <algorithm>

namespace tesk::winapi::detail {

namespace {

// Only this button's press and release become messages; moves pass whatever the buttons.
constexpr int kLeftButton = 1;

// Bounding box of both: (0,0,10,10) and (5,5,20,8) give (0,0,20,10).
RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

} // namespace

bool RawClient::TakeInvalidArea(platform::Window&, const win::RECT& area, bool) {
    // The frame's invalid areas are left to the platform, which then calls Paint for them.
    if (part_ == Part::Frame) return false;
    RawWindow* record = RawWindowTable::Get().Live(window_);
    // With the record gone the area is still claimed, so the platform paints nothing for a
    // destroyed window.
    if (!record) return true;
    // The first area is kept as it is; later ones grow its bounding box until WM_PAINT clears the
    // flag.
    record->invalidRect = record->invalid ? Union(record->invalidRect, area) : area;
    record->invalid = true;
    return true;
}

// The frame of a top-level window: grey, with a dark edge.
void RawClient::Paint(platform::Window& window, const win::RECT&) {
    if (part_ != Part::Frame) return;
    platform::Window::Impl& impl = window.impl();
    {
        QPainter painter(&impl.Surface());
        painter.fillRect(impl.Surface().rect(), QColor(212, 208, 200));
        painter.setPen(QColor(64, 64, 64));
        painter.drawRect(impl.Surface().rect().adjusted(0, 0, -1, -1));
    }
    // The whole surface is reported, since the frame is drawn over all of it.
    impl.SurfaceChanged(impl.Surface().rect());
}

void RawClient::MouseDown(platform::Window&, const platform::MouseEvent& event) {
    if (event.button == kLeftButton) Deliver(WM_LBUTTONDOWN, event);
}

void RawClient::MouseMove(platform::Window&, const platform::MouseEvent& event) {
    Deliver(WM_MOUSEMOVE, event);
}

void RawClient::MouseUp(platform::Window&, const platform::MouseEvent& event) {
    if (event.button == kLeftButton) Deliver(WM_LBUTTONUP, event);
}

void RawClient::Character(platform::Window&, unsigned code) {
    // One byte per character, so higher codes are dropped.
    if (code < 256) platform::DeliverChar(char(code));
}

void RawClient::CloseRequested(platform::Window&) {
    // Closing from the screen goes through the window's own handling.
    PostMessage(window_, WM_CLOSE, 0, 0);
}

void RawClient::Deliver(UINT message, const platform::MouseEvent& event) const {
    const RawWindow* record = RawWindowTable::Get().Live(window_);
    if (!record) return;
    // Event points are relative to the platform window; adding the frame's corner or the client
    // origin gives the screen point PostMouse expects.
    const POINT origin = part_ == Part::Frame ? POINT{record->rect.left, record->rect.top} : ClientOrigin(*record);
    PostMouse(message, {origin.x + event.x, origin.y + event.y});
}

} // namespace tesk::winapi::detail
