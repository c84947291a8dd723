#pragma once

// The Qt widgets of a Window: the client widget, which shows the retained
// surface and takes the input, and the frame of a top-level window, which
// holds the menu bar and the client widget.

#include "platform/Window.h"

#include <QEvent>
#include <QWidget>

namespace tesk::platform::detail {

class ClientWidget final : public QWidget {
public:
    ClientWidget(Window::Impl* impl, QWidget* parent);
    // Cut off from the window when it goes; the widget is deleted later.
    void Detach() { impl_ = nullptr; }
    Window::Impl* impl() const { return impl_; }

    // The event type that asks for the deferred repaint.
    static QEvent::Type ComposeEvent();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    enum class Mouse { Down, Move, Up };
    void Deliver(Mouse kind, QMouseEvent* event);
    void DeliverKey(QKeyEvent* event, bool down);

    Window::Impl* impl_;
};

class FrameWidget final : public QWidget {
public:
    FrameWidget(Window::Impl* impl, QWidget* owner, Qt::WindowFlags flags);
    void Detach() { impl_ = nullptr; }
    Window::Impl* impl() const { return impl_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Window::Impl* impl_;
};

} // namespace tesk::platform::detail
