#pragma once

// Windows: top-level windows and child windows on Qt widgets, each with a
// retained surface that holds what the window shows.
//
// Drawing. GetDC(window) draws straight into the retained surface, and what
// is drawn shows at once. InvalidateRect marks an area for repainting; the
// repaint comes later, once for all the areas marked meanwhile (merged), when
// the event loop runs or when UpdateWindow asks for it. A repaint fills the
// area with the background colour when erasing was asked, calls the client's
// Paint, then draws the window's overlays over it. Child windows always lie
// in front of their parent's surface.
//
// Input. The client hears mouse presses, moves and releases with the button
// and shift masks of the forms run time (buttons: 1 left, 2 right, 4 middle;
// shift: 1 Shift, 2 Ctrl, 4 Alt) in client pixels. While a button is held,
// moves and the release go to the window where it went down, also outside it
// (implicit capture); SetCapture does the same on request. Keys carry
// Windows virtual-key codes; a top-level window with key preview hears every
// key of its windows before the window that has the focus.
//
// Lifetime. A Window lives as long as its owner keeps the object; its HWND
// goes stale when it is destroyed. Destroying a window from inside one of its
// own events is safe: nothing of it is touched after the client returns.

#include "platform/WinTypes.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tesk::platform {

class Window;

struct MouseEvent {
    int button = 0;  // the button that went down or up; 0 for a move
    int buttons = 0; // the buttons held after the event
    int shift = 0;
    int x = 0;
    int y = 0;
};

struct KeyEvent {
    int key = 0;   // Windows virtual-key code; a handler may set it to 0
    int shift = 0; // a handler may set it to 0
    bool down = false;
    bool handled = false; // set by a handler to stop the key here
};

// What a window's owner hears. Every method has a default that does nothing.
class WindowClient {
public:
    virtual ~WindowClient() = default;

    // Repaints `area` of the window: draw with GetDC or Window::PaintDC what
    // lies under the overlays.
    virtual void Paint(Window& window, const win::RECT& area);
    virtual void MouseDown(Window& window, const MouseEvent& event);
    virtual void MouseMove(Window& window, const MouseEvent& event);
    virtual void MouseUp(Window& window, const MouseEvent& event);
    // A key of this window (or, with key preview, of one of its windows).
    virtual void Key(Window& window, KeyEvent& event);
    // A typed character (after its key went down).
    virtual void Character(Window& window, unsigned code);
    // The mouse capture went from this window to `gaining` (0: nobody).
    virtual void CaptureChanged(Window& window, win::HWND gaining);
    // The close box of a top-level window: the window stays unless the client
    // destroys or hides it.
    virtual void CloseRequested(Window& window);
    virtual void Resized(Window& window, int width, int height);
    // An area of the window became invalid. A client that repaints on its
    // own schedule takes the area (true) and draws it when it sees fit; the
    // window then neither keeps it nor calls Paint for it. By default (false)
    // the window repaints it later as described above.
    virtual bool TakeInvalidArea(Window& window, const win::RECT& area, bool erase);
};

struct WindowStyle {
    bool caption = true;     // a title bar (top-level)
    bool sizable = false;    // a frame the user can drag (top-level)
    bool minimizeBox = false;
    bool maximizeBox = false;
    bool closeBox = true;
    bool dialog = false;     // a dialog of its owner: no taskbar button
    bool keyPreview = false; // hears the keys of its windows first (top-level)
};

class Window {
public:
    // A top-level window with a client area of `width` x `height` pixels,
    // hidden. `owner` (may be null) is the window a dialog belongs to.
    static std::unique_ptr<Window> CreateTopLevel(WindowClient& client, const WindowStyle& style, int width,
                                                  int height, Window* owner = nullptr);
    // A child window at (x, y) of `parent`'s client area, hidden.
    static std::unique_ptr<Window> CreateChild(WindowClient& client, Window& parent, int x, int y, int width,
                                               int height);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    win::HWND Handle() const;
    static Window* FromHandle(win::HWND handle); // null for 0; a stale handle ends the program
    Window* Parent() const;

    void Show(bool visible);
    void ShowMaximized();
    bool Visible() const;
    void SetEnabled(bool enabled);
    bool Enabled() const;
    void SetText(const std::string& text);

    // Client area: position in the parent (top-level windows: the frame's
    // place on the screen) and size.
    void Move(int x, int y);
    void Resize(int width, int height);
    int X() const;
    int Y() const;
    int Width() const;
    int Height() const;
    // In front of its siblings.
    void Raise();

    void SetBackground(win::COLORREF colour);
    win::COLORREF Background() const;

    // Marks an area for repainting (null: all); erase fills it with the
    // background colour before Paint.
    void Invalidate(const win::RECT* area, bool erase);
    // Repaints the marked area now, if any.
    void UpdateNow();

    // A context that draws into the retained surface inside `area` only, for
    // a repaint; release it with ReleaseDC.
    win::HDC PaintDC(const win::RECT& area);

    // Video overlays: pictures of 0xXXRRGGBB pixels drawn over the client's
    // painting at a rectangle in client coordinates, scaled to it, under the
    // child windows. Setting one repaints its rectangle (and the old one, if
    // it moved). Removing one repaints nothing: its last picture stays on
    // screen until that area is repainted.
    void SetOverlay(int id, const std::uint32_t* pixels, int width, int height, int stride, const win::RECT& where);
    void RemoveOverlay(int id);

    // Mouse capture by request (SetCapture).
    void Capture();
    static void ReleaseCapture();
    static Window* Captured();

    // For the window's own modal loop: while modal, only this window and
    // its own windows take input.
    void SetModal(bool modal);

    // Changes the frame's style (top-level windows), best before showing.
    void SetStyle(const WindowStyle& style);
    const WindowStyle& Style() const;

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The screen size that GetSystemMetrics and the desktop window report, for
// tests of placement on a given screen; 0 x 0 goes back to the real screen.
void OverrideScreenSize(int width, int height);

// While one lives, a box or dialog that is no window of ours is in front:
// GetForegroundWindow gives 0. For message boxes and file dialogs that
// answer from a script instead of showing.
class ForegroundElsewhere {
public:
    ForegroundElsewhere();
    ~ForegroundElsewhere();
    ForegroundElsewhere(const ForegroundElsewhere&) = delete;
    ForegroundElsewhere& operator=(const ForegroundElsewhere&) = delete;
};

} // namespace tesk::platform

namespace tesk::win {

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr HWND HWND_TOP{};

BOOL InvalidateRect(HWND window, const RECT* area, BOOL erase);
BOOL UpdateWindow(HWND window);
BOOL GetClientRect(HWND window, RECT* rect);
// The window's rectangle in screen coordinates.
BOOL GetWindowRect(HWND window, RECT* rect);
// Places the window (x, y in the parent's client coordinates for a child,
// on the screen for a top-level window) and sizes it; HWND_TOP raises it.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
BOOL ScreenToClient(HWND window, POINT* point);
BOOL ClientToScreen(HWND window, POINT* point);
// The top-level window in front if it is one of ours; 0 while a message box,
// a file dialog or another program is in front.
HWND GetForegroundWindow();
HWND GetDesktopWindow();
int GetSystemMetrics(int index);
HWND WindowFromPoint(POINT point);
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetParent(HWND window);
BOOL IsWindow(HWND window);

} // namespace tesk::win
