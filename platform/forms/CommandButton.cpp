/*
 * CommandButton owns a child Window whose nested Client paints the button with the desktop's Qt
 * style into the window's retained surface and tracks a pressed state from left-button presses.
 * Each setter stores its value and, while a window exists, passes it on to the window and asks for
 * a repaint. A button created on a container with no window keeps only its properties.
 */
#include "platform/forms/CommandButton.h"

#include "platform/Window.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/Container.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace tesk::forms {

using platform::MouseEvent;
using platform::Window;

// Draws the button with the style of the desktop and turns a left press
// released over it into Click.
struct CommandButton::Client final : platform::WindowClient {
    explicit Client(CommandButton& owner) : owner_(owner) {}

    void Paint(Window& window, const win::RECT&) override {
        // Paints straight into the retained surface, which the widget copies to the screen on its
        // next paint.
        QPainter painter(&window.impl().surface);
        const QFont font = platform::detail::QtFont(owner_.font_);
        painter.setFont(font);
        QStyleOptionButton option;
        option.initFrom(window.impl().widget);
        option.rect = QRect(0, 0, window.Width(), window.Height());
        option.text = QString::fromStdString(owner_.caption_);
        option.fontMetrics = QFontMetrics(font);
        // Pressed is drawn sunken, otherwise raised; disabled drops State_Enabled.
        option.state = (owner_.enabled_ ? QStyle::State_Enabled : QStyle::State_None) |
                       (owner_.pressed_ ? QStyle::State_Sunken : QStyle::State_Raised);
        QApplication::style()->drawControl(QStyle::CE_PushButton, &option, &painter, window.impl().widget);
    }

    void MouseDown(Window&, const MouseEvent& event) override {
        // Only button 1, the left one, presses the button.
        if (event.button != 1) return;
        owner_.pressed_ = true;
        owner_.Repaint();
    }

    void MouseUp(Window& window, const MouseEvent& event) override {
        // A release with no press before it, such as one whose press began elsewhere, does
        // nothing.
        if (event.button != 1 || !owner_.pressed_) return;
        owner_.pressed_ = false;
        owner_.Repaint();
        // Click only when the release lies inside the window; x equal to the width already counts
        // as outside.
        if (event.x >= 0 && event.y >= 0 && event.x < window.Width() && event.y < window.Height())
            owner_.Click.Raise();
    }

private:
    CommandButton& owner_;
};

CommandButton::CommandButton(Container& parent, int left, int top, int width, int height)
    : Control(parent.OwnerForm()), left_(left), top_(top), width_(width), height_(height),
      client_(std::make_unique<Client>(*this)) {
    // On a container with no window the button gets none; the setters then only store values.
    if (Window* host = parent.Native()) {
        window_ = Window::CreateChild(*client_, *host, left, top, width, height);
        window_->Show(true);
        Repaint();
    }
}

// Resetting the window here ends it before client_, which it refers to, is destroyed.
CommandButton::~CommandButton() { ReleaseNative(); }

void CommandButton::ReleaseNative() { window_.reset(); }

// Without a window the handle is a default, null HWND.
win::HWND CommandButton::hWnd() const { return window_ ? window_->Handle() : win::HWND(); }

void CommandButton::Repaint() {
    if (window_) window_->Invalidate(nullptr, false);
}

void CommandButton::Caption(const std::string& value) {
    caption_ = value;
    Repaint();
}

void CommandButton::Font(const forms::Font& value) {
    font_ = value;
    Repaint();
}

void CommandButton::Left(int value) { Move(value, top_); }
void CommandButton::Top(int value) { Move(left_, value); }

void CommandButton::Move(int left, int top) {
    left_ = left;
    top_ = top;
    // Width and height stay as constructed; only the position changes.
    if (window_) window_->Move(left, top);
}

void CommandButton::Visible(bool value) {
    visible_ = value;
    if (window_) window_->Show(value);
}

void CommandButton::Enabled(bool value) {
    enabled_ = value;
    if (window_) window_->SetEnabled(value);
    // Repainted because the drawn state depends on enabled_.
    Repaint();
}

} // namespace tesk::forms
