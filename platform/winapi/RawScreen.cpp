// Raw windows on the platform's windows: each shows its client area in a
// platform window (a child of its parent's), and a top-level one sits in a
// frameless platform window that draws its frame. The screen and pictures
// of it.

#include "platform/Application.h"
#include "platform/Gdi.h"
#include "platform/detail/WindowImpl.h"
#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <QPainter>

#include <algorithm>

namespace tesk::winapi::detail {

namespace {

// Draws a window's client area at `origin` and its visible children over it,
// each clipped to its parent's client area.
void Compose(QPainter& painter, RawWindow& window, QPoint origin) {
    const QRect client(origin, QSize(ClientWidth(window), ClientHeight(window)));
    painter.save();
    painter.setClipRect(client, Qt::IntersectClip);
    painter.drawImage(origin, window.area->impl().Surface());
    for (const HWND child : window.children) {
        RawWindow* record = RawWindowTable::Get().Live(child);
        if (!record || !(record->style & WS_VISIBLE)) continue;
        Compose(painter, *record, origin + QPoint(record->rect.left, record->rect.top));
    }
    painter.restore();
}

// The platform window on the screen's side: the frame of a top-level window.
platform::Window& Outer(RawWindow& window) {
    return window.frame ? *window.frame : *window.area;
}

} // namespace

void CreateScreenWindows(RawWindow& window) {
    platform::EnsureApplication();
    const int width = std::max(1, ClientWidth(window));
    const int height = std::max(1, ClientHeight(window));
    window.areaClient = std::make_unique<RawClient>(window.handle, RawClient::Part::ClientArea);
    if (RawWindow* parent = RawWindowTable::Get().Live(window.parent)) {
        window.area = platform::Window::CreateChild(*window.areaClient, *parent->area, window.rect.left,
                                                    window.rect.top, width, height);
    } else {
        window.frameClient = std::make_unique<RawClient>(window.handle, RawClient::Part::Frame);
        platform::WindowStyle style;
        style.caption = false;
        window.frame = platform::Window::CreateTopLevel(*window.frameClient, style, 1, 1);
        window.frame->SetText(window.title);
        window.area = platform::Window::CreateChild(*window.areaClient, *window.frame, 0, 0, width, height);
        window.area->Show(true);
    }
    // No background brush: black until the window paints.
    window.area->SetBackground(0);
    window.dc = win::GetDC(window.area->Handle());
    win::BitBlt(window.dc, 0, 0, width, height, win::HDC(), 0, 0, win::BLACKNESS);
    PlaceScreenWindows(window);
    ShowScreenWindows(window);
}

void PlaceScreenWindows(RawWindow& window) {
    const RECT& r = window.rect;
    if (window.frame) {
        window.frame->Move(r.left, r.top);
        window.frame->Resize(std::max(1, r.right - r.left), std::max(1, r.bottom - r.top));
        window.area->Move(FrameOf(window.style), FrameOf(window.style));
    } else {
        window.area->Move(r.left, r.top);
    }
    window.area->Resize(std::max(1, ClientWidth(window)), std::max(1, ClientHeight(window)));
}

void ShowScreenWindows(RawWindow& window) {
    const bool visible = (window.style & WS_VISIBLE) != 0;
    if (Outer(window).Visible() != visible) Outer(window).Show(visible);
}

void DestroyScreenWindows(RawWindow& window) {
    if (window.dc) win::ReleaseDC(window.area->Handle(), window.dc);
    window.dc = {};
    window.area.reset();
    window.frame.reset();
}

} // namespace tesk::winapi::detail

namespace tesk::winapi {

int GetSystemMetrics(int index) {
    if (index == SM_CXDLGFRAME || index == SM_CYDLGFRAME) return kDialogFrame;
    return win::GetSystemMetrics(index);
}

BOOL SetCursorPos(int x, int y) {
    return win::SetCursorPos(x, y);
}

} // namespace tesk::winapi

namespace tesk::platform {

std::vector<std::uint32_t> CaptureRawWindow(winapi::HWND window, int* width, int* height) {
    winapi::detail::RawWindow* record = winapi::detail::RawWindowTable::Get().Live(window);
    if (!record) return {};
    QImage picture(winapi::detail::ClientWidth(*record), winapi::detail::ClientHeight(*record),
                   QImage::Format_RGB32);
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        winapi::detail::Compose(painter, *record, QPoint(0, 0));
    }
    if (width) *width = picture.width();
    if (height) *height = picture.height();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(picture.width()) * std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

} // namespace tesk::platform
