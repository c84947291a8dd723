/*
 * The nested Client routes the window's callbacks into the container: PaintAll draws the
 * background and then the windowless controls, and OnMouse chooses a target, by capture or by hit
 * test, and raises that target's events or the container's own. pressed_ and pressedSelf_ hold the
 * capture; a first button down sets them, and the last release or ReleaseWindow clears them.
 * Detaching the captured control clears pressed_ alone.
 */
#include "platform/forms/Container.h"

#include "platform/Gdi.h"
#include "platform/detail/WindowImpl.h"
#include "platform/forms/Windowless.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace tesk::forms {

using platform::MouseEvent;
using platform::Window;

struct Container::Client final : platform::WindowClient {
    explicit Client(Container& owner) : owner_(owner) {}

    void Paint(Window& window, const win::RECT& area) override { owner_.PaintAll(window, area); }
    void MouseDown(Window&, const MouseEvent& event) override { owner_.OnMouse(Mouse::Down, event); }
    void MouseMove(Window&, const MouseEvent& event) override { owner_.OnMouse(Mouse::Move, event); }
    void MouseUp(Window&, const MouseEvent& event) override { owner_.OnMouse(Mouse::Up, event); }
    void Key(Window&, platform::KeyEvent& event) override { owner_.OnKey(event); }
    void CloseRequested(Window&) override { owner_.OnClose(); }
    void Resized(Window&, int, int) override { owner_.OnResized(); }

private:
    Container& owner_;
};

Container::Container() : client_(std::make_unique<Client>(*this)) {}

Container::~Container() = default;

platform::WindowClient& Container::WindowEvents() { return *client_; }

win::HWND Container::hWnd() const { return window_ ? window_->Handle() : win::HWND(); }

void Container::SetNative(std::unique_ptr<Window> window) { window_ = std::move(window); }

void Container::ReleaseWindow() {
    pressed_ = nullptr;
    pressedSelf_ = false;
    window_.reset();
}

void Container::Repaint(float left, float top, float width, float height) {
    if (!window_) return;
    // The top-left is floored and the bottom-right ceiled, so a fractional area is fully covered:
    // left 2.5 and width 3 give columns 2 to 6.
    const win::RECT area{int(std::floor(left)), int(std::floor(top)), int(std::ceil(left + width)),
                         int(std::ceil(top + height))};
    window_->Invalidate(&area, false);
}

void Container::Attach(Windowless* control) { windowless_.push_back(control); }

void Container::Detach(Windowless* control) {
    windowless_.erase(std::remove(windowless_.begin(), windowless_.end(), control), windowless_.end());
    // A detached control must not stay the capture target.
    if (pressed_ == control) pressed_ = nullptr;
}

bool Container::Holds(const Windowless* control) const {
    return std::find(windowless_.begin(), windowless_.end(), control) != windowless_.end();
}

Windowless* Container::Under(int x, int y) const {
    // The first match in design order wins, which is the control drawn in front.
    for (Windowless* control : windowless_)
        if (control->Visible() && control->Enabled() && control->Contains(x, y)) return control;
    return nullptr;
}

void Container::PaintAll(Window& window, const win::RECT& area) {
    const win::HDC dc = window.PaintDC(area);
    PaintBackground(dc, area);
    // The DC is released before the handler's effects are checked.
    win::ReleaseDC(window.Handle(), dc);
    if (!window_) return; // the background's Paint handler unloaded the form
    // Labels and images draw with QPainter straight onto the surface, clipped to the repaint area.
    QPainter painter(&window.impl().surface);
    painter.setClipRect(QRect(area.left, area.top, area.right - area.left, area.bottom - area.top));
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Drawn last is in front: the design's first control.
    for (auto it = windowless_.rbegin(); it != windowless_.rend(); ++it)
        if ((*it)->Visible()) (*it)->Draw(painter);
}

void Container::OnMouse(Mouse kind, const MouseEvent& event) {
    // A first button going down starts afresh: the release of an earlier press
    // may never have come (the window was hidden meanwhile).
    if (kind == Mouse::Down && event.buttons == event.button) {
        // A press on no visible, enabled control captures the container itself.
        pressed_ = Under(event.x, event.y);
        pressedSelf_ = !pressed_;
    }
    const bool held = pressed_ || pressedSelf_;
    // While held, the target is the captured control, or null for the container even if a control
    // now lies under the pointer.
    Windowless* target = held ? pressed_ : Under(event.x, event.y);
    // Only the release of the last held button ends the capture: letting go of left while right is
    // held keeps it.
    const bool release = kind == Mouse::Up && event.buttons == 0;
    if (release) {
        pressed_ = nullptr;
        pressedSelf_ = false;
    }

    // Coordinates become relative to the target's top-left corner; the container keeps its own
    // pixels.
    const float x = float(event.x) - (target ? target->Left() : 0.0f);
    const float y = float(event.y) - (target ? target->Top() : 0.0f);
    auto& down = target ? target->MouseDown : MouseDown;
    auto& move = target ? target->MouseMove : MouseMove;
    auto& up = target ? target->MouseUp : MouseUp;
    switch (kind) {
    case Mouse::Down: down.Raise(event.button, event.shift, x, y); return;
    // A move reports every held button rather than one button.
    case Mouse::Move: move.Raise(event.buttons, event.shift, x, y); return;
    case Mouse::Up: up.Raise(event.button, event.shift, x, y); break;
    }
    // Only the final release of the left button after a captured press can click.
    if (!release || event.button != 1 || !held) return;
    // A click: the left button released over what it went down on, which is
    // still shown and enabled. A release whose press went elsewhere (to a
    // window disabled since) clicks nothing.
    if (target) {
        // The Up handler has just run and may have detached, hidden or disabled the target, so
        // each is checked again.
        if (Holds(target) && target->Visible() && target->Enabled() && target->Contains(event.x, event.y))
            target->Click.Raise();
    } else if (window_ && event.x >= 0 && event.y >= 0 && event.x < window_->Width() &&
               event.y < window_->Height()) {
        Click.Raise();
    }
}

} // namespace tesk::forms
