/*
 * A push button on a Container: its properties live in the object and are mirrored to its child
 * window while one exists, and ReleaseNative drops that window when the form unloads, leaving the
 * properties in place.
 */
#pragma once

// A push button with a caption in its own window; Click when a left press is
// released over it.

#include "platform/Event.h"
#include "platform/WinTypes.h"
#include "platform/forms/Control.h"
#include "platform/forms/Font.h"

#include <memory>
#include <string>

namespace tesk::platform {
class Window;
}

namespace tesk::forms {

class Container;

class CommandButton final : public Control {
public:
    CommandButton(Container& parent, int left, int top, int width, int height);
    ~CommandButton() override;

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    const forms::Font& Font() const { return font_; }
    void Font(const forms::Font& value);
    int Left() const { return left_; }
    void Left(int value);
    int Top() const { return top_; }
    void Top(int value);
    int Width() const { return width_; }
    int Height() const { return height_; }
    void Move(int left, int top);
    bool Visible() const { return visible_; }
    void Visible(bool value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    // A null handle when the button has no window.
    win::HWND hWnd() const;

    // Raised with no arguments, once for each left press released inside the button.
    platform::Event<> Click;

    void ReleaseNative() override;

private:
    struct Client;
    void Repaint();

    std::string caption_;
    forms::Font font_;
    int left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    // Set by a left press and cleared by the left release; drawn sunken while set.
    bool pressed_ = false;
    // Declared before window_, so it is created first and destroyed last, outliving the window
    // that refers to it.
    std::unique_ptr<Client> client_;
    std::unique_ptr<platform::Window> window_;
};

} // namespace tesk::forms
