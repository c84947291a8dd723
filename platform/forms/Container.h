#pragma once

// What holds controls: a form's client area or a picture box. It owns the
// window, paints its background (the persistent image, or the back colour
// and picture), then its labels and images in design order (one created
// earlier lies in front), and sends the mouse to the label or image under
// it, or else to itself. While a button is held, moves and the release go
// to whichever got the press, also outside it. Click is the left button
// released over what took the press, when that is still shown and enabled;
// a hidden or disabled window hears no mouse at all, so input held during a
// wait (EventLoop.h) and delivered later never clicks what was hidden or
// disabled meanwhile.

#include "platform/Event.h"
#include "platform/WinTypes.h"
#include "platform/Window.h"

#include <memory>
#include <vector>

namespace tesk::forms {

class Form;
class Windowless;

class Container {
public:
    Container();
    virtual ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    virtual Form& OwnerForm() = 0;

    win::HWND hWnd() const;
    // The window; null once the form has unloaded.
    platform::Window* Native() const { return window_.get(); }

    // Button (1 left, 2 right, 4 middle), Shift (1 Shift, 2 Ctrl, 4 Alt), X, Y
    // in pixels of this container.
    platform::Event<int, int, float, float> MouseDown;
    platform::Event<int, int, float, float> MouseMove;
    platform::Event<int, int, float, float> MouseUp;
    platform::Event<> Click;

    // Marks the area of a label or image for repainting.
    void Repaint(float left, float top, float width, float height);

protected:
    // What the window tells this container goes through here.
    platform::WindowClient& WindowEvents();
    void SetNative(std::unique_ptr<platform::Window> window);
    void ReleaseWindow();

    // Paints what lies under the labels and images.
    virtual void PaintBackground(win::HDC dc, const win::RECT& area) = 0;
    virtual void OnKey(platform::KeyEvent&) {}
    virtual void OnClose() {}
    virtual void OnResized() {}

private:
    friend class Windowless;
    void Attach(Windowless* control);
    void Detach(Windowless* control);
    bool Holds(const Windowless* control) const;
    Windowless* Under(int x, int y) const;

    enum class Mouse { Down, Move, Up };
    void OnMouse(Mouse kind, const platform::MouseEvent& event);
    void PaintAll(platform::Window& window, const win::RECT& area);

    struct Client;
    std::unique_ptr<Client> client_;
    std::unique_ptr<platform::Window> window_;
    std::vector<Windowless*> windowless_; // design order
    Windowless* pressed_ = nullptr;       // took the press, while a button is held
    bool pressedSelf_ = false;
};

} // namespace tesk::forms
