/*
 * ClientWidget turns Qt's paint, mouse, key, resize and custom compose events into calls on the
 * window's Impl and its WindowClient, while FrameWidget turns a close request into CloseRequested.
 * Both keep a raw Impl pointer that Detach clears, so every handler checks it first: the widgets
 * may outlive the window until Qt deletes them.
 */
#include "platform/detail/WindowWidgets.h"

#include "platform/detail/InputCodes.h"
#include "platform/detail/WindowImpl.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace tesk::platform::detail {

namespace {

// The whole-pixel position of a mouse event (negative outside the window).
QPoint Pixel(const QMouseEvent* event) {
    // Flooring rather than truncating keeps positions left of or above the widget negative: -0.5
    // becomes -1, not 0.
    return {int(std::floor(event->position().x())), int(std::floor(event->position().y()))};
}

} // namespace

ClientWidget::ClientWidget(Window::Impl* impl, QWidget* parent) : QWidget(parent), impl_(impl) {
    // The surface covers the whole widget, so Qt need not clear behind it before painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    // Tracking sends moves with no button held, so MouseMove also reports hovering.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

QEvent::Type ClientWidget::ComposeEvent() {
    // Registered once on the first call, so every widget and everything posting the event agree on
    // one type number.
    static const auto type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool ClientWidget::event(QEvent* event) {
    if (event->type() == ComposeEvent()) {
        // The event is consumed even when the widget is detached, so it never reaches QWidget.
        if (impl_) impl_->Compose();
        return true;
    }
    return QWidget::event(event);
}

void ClientWidget::paintEvent(QPaintEvent* event) {
    if (!impl_) return;
    QPainter painter(this);
    // Copies only the exposed rectangle from the retained surface.
    painter.drawImage(event->rect(), impl_->surface, event->rect());
}

void ClientWidget::mousePressEvent(QMouseEvent* event) { Deliver(Mouse::Down, event); }
// A double click reaches the client as one more press.
void ClientWidget::mouseDoubleClickEvent(QMouseEvent* event) { Deliver(Mouse::Down, event); }
void ClientWidget::mouseMoveEvent(QMouseEvent* event) { Deliver(Mouse::Move, event); }
void ClientWidget::mouseReleaseEvent(QMouseEvent* event) { Deliver(Mouse::Up, event); }

void ClientWidget::Deliver(Mouse kind, QMouseEvent* event) {
    if (!impl_) return;
    const QPoint at = Pixel(event);
    MouseEvent mouse;
    // Moves report 0 as the button, while buttons carries the held set: pressing right while left
    // is held gives button 2, buttons 3.
    mouse.button = kind == Mouse::Move ? 0 : ButtonMask(event->button());
    mouse.buttons = ButtonMask(event->buttons());
    mouse.shift = ShiftMask(event->modifiers());
    mouse.x = at.x();
    mouse.y = at.y();
    Window& window = *impl_->self;
    WindowClient& client = *impl_->client;
    switch (kind) {
    case Mouse::Down: client.MouseDown(window, mouse); break;
    case Mouse::Move: client.MouseMove(window, mouse); break;
    case Mouse::Up: client.MouseUp(window, mouse); break;
    }
}

void ClientWidget::keyPressEvent(QKeyEvent* event) { DeliverKey(event, true); }
void ClientWidget::keyReleaseEvent(QKeyEvent* event) { DeliverKey(event, false); }

void ClientWidget::DeliverKey(QKeyEvent* event, bool down) {
    if (!impl_) return;
    KeyEvent key;
    key.key = VirtualKey(event->key());
    key.shift = ShiftMask(event->modifiers());
    key.down = down;
    impl_->DispatchKey(key);
    // DispatchKey runs handlers that may destroy the window, which detaches this widget.
    if (!impl_) return; // the window went in a handler
    const QString text = event->text();
    // Only a press that no handler marked handled and that produced one printable character goes
    // on as Character, so Return or the arrow keys never do.
    if (down && !key.handled && text.size() == 1 && text[0].isPrint())
        impl_->client->Character(*impl_->self, text[0].unicode());
}

void ClientWidget::resizeEvent(QResizeEvent*) {
    if (impl_) impl_->ResizeSurface(width(), height());
}

FrameWidget::FrameWidget(Window::Impl* impl, QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags), impl_(impl) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void FrameWidget::closeEvent(QCloseEvent* event) {
    // Ignoring the event keeps Qt from closing the frame.
    event->ignore(); // the client decides
    if (impl_) impl_->client->CloseRequested(*impl_->self);
}

} // namespace tesk::platform::detail
