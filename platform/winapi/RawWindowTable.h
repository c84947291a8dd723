#pragma once

// The records behind raw window handles. Only the raw window sources
// include this header.

#include "platform/Window.h"
#include "platform/winapi/RawClient.h"
#include "platform/winapi/RawTypes.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tesk::winapi::detail {

struct RawClass {
    std::string name;
    WNDPROC proc = nullptr;
    UINT style = 0;
};

struct RawWindow {
    HWND handle;
    const RawClass* windowClass = nullptr;
    std::string title;
    DWORD style = 0;
    HWND parent;
    std::vector<HWND> children;  // in creation order: later ones lie on top
    RECT rect;                   // window rectangle, in the parent's client area or the screen
    LONG_PTR userData = 0;

    // What shows it: a platform window for the client area and, for a
    // top-level window, one for the frame around it; each with what it hears.
    std::unique_ptr<RawClient> areaClient;
    std::unique_ptr<RawClient> frameClient;
    std::unique_ptr<platform::Window> frame;
    std::unique_ptr<platform::Window> area;
    // The client area's own context, from creation to destruction.
    win::HDC dc;

    bool invalid = false;
    RECT invalidRect;

    bool destroying = false;  // WM_DESTROY under way: still answers queries
    bool gone = false;        // destroyed: every call on it fails
    int activeCalls = 0;  // procedure calls on the stack for this window
};

struct TimerKey {
    std::uint32_t window;
    std::uintptr_t id;
    auto operator<=>(const TimerKey&) const = default;
};

class RawWindowTable {
public:
    static RawWindowTable& Get();

    const RawClass* FindClass(const std::string& name) const;
    bool AddClass(RawClass windowClass);

    // The live window for a handle; nullptr for 0, a window being destroyed
    // or one that is gone.
    RawWindow* Live(HWND window);
    // Also a window whose destruction is under way.
    RawWindow* Any(HWND window);
    RawWindow* Add(std::unique_ptr<RawWindow> window);
    // Frees the record once no call of its procedure is on the stack.
    void ForgetWhenIdle(HWND window);
    std::vector<HWND> TopLevels() const;

    // Calls the window's procedure, keeping its record alive meanwhile.
    LRESULT Call(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    std::deque<MSG> queue;
    bool quitPosted = false;
    int quitCode = 0;
    HWND capture;
    HWND focus;
    std::map<TimerKey, std::uint32_t> timers;  // scheduler timer per window timer

private:
    RawWindowTable() = default;

    std::map<std::string, RawClass> classes_;
    std::map<std::uint32_t, std::unique_ptr<RawWindow>> windows_;
    std::uint32_t next_ = 1;
};

// The window's origin on the screen (its client area's top-left).
POINT ClientOrigin(const RawWindow& window);
// Size of the client area.
int ClientWidth(const RawWindow& window);
int ClientHeight(const RawWindow& window);
// Frame width on each side of a top-level window with that style.
int FrameOf(DWORD style);
// The top-level window a window belongs to.
RawWindow* TopLevelOf(RawWindow* window);
// The platform windows of a raw window: created (its parent's exist
// already), placed and shown as the raw window is, and destroyed.
void CreateScreenWindows(RawWindow& window);
void PlaceScreenWindows(RawWindow& window);
void ShowScreenWindows(RawWindow& window);
void DestroyScreenWindows(RawWindow& window);
// Removes every queued message and timer of a window.
void ForgetMessagesOf(HWND window);
// Posts a pointer message from the screen, at a screen point, to the capture
// or else to the window under the point; the pointer is there already.
void PostMouse(UINT message, POINT screen);

} // namespace tesk::winapi::detail
