/*
 * Keeps one process-wide table of registered classes and of window records keyed by handle value,
 * and builds the raw window lifecycle and geometry on it. CreateWindowEx adds a record, builds its
 * platform windows, marks it invalid, links it into its parent and only then sends WM_CREATE
 * through Call. DestroyWindow sends WM_DESTROY, destroys the children, drops queued messages and
 * timers, tears down the platform windows and marks the record gone. Call counts the procedure
 * calls under way, so a gone record is erased by ForgetWhenIdle only once no call on it is on the
 * stack. A child's rect counts from its parent's client area and a top-level's from the screen,
 * and ClientOrigin walks up the parents to turn one into the other.
 */
#include "platform/winapi/RawWindowTable.h"

#include "platform/Scheduler.h"
#include "platform/winapi/RawWindows.h"

#include <algorithm>

namespace tesk::winapi::detail {

RawWindowTable& RawWindowTable::Get() {
    // Never destroyed: at exit the platform's windows may be gone already.
    static RawWindowTable* table = new RawWindowTable();
    return *table;
}

// Lookup is by exact, case-sensitive name; the returned pointer stays valid because std::map nodes
// never move, which is why records can keep it.
const RawClass* RawWindowTable::FindClass(const std::string& name) const {
    const auto it = classes_.find(name);
    return it == classes_.end() ? nullptr : &it->second;
}

// The name is copied before the move; emplace never replaces, so a second class with a taken name
// gives false and the first one stays.
bool RawWindowTable::AddClass(RawClass windowClass) {
    const std::string name = windowClass.name;
    return classes_.emplace(name, std::move(windowClass)).second;
}

// Finds gone records too, until ForgetWhenIdle erases them; handle 0 never matches, since Add
// numbers from 1.
RawWindow* RawWindowTable::Any(HWND window) {
    const auto it = windows_.find(window.value);
    return it == windows_.end() ? nullptr : it->second.get();
}

RawWindow* RawWindowTable::Live(HWND window) {
    RawWindow* record = Any(window);
    return record && !record->gone ? record : nullptr;
}

// Handles count up from 1 and are not reused, and any handle already in the record is overwritten.
RawWindow* RawWindowTable::Add(std::unique_ptr<RawWindow> window) {
    window->handle = HWND(next_++);
    RawWindow* record = window.get();
    windows_.emplace(record->handle.value, std::move(window));
    return record;
}

// Both conditions must hold; Call and DestroyWindow each try, so whichever finishes last frees the
// record.
void RawWindowTable::ForgetWhenIdle(HWND window) {
    RawWindow* record = Any(window);
    if (record && record->gone && record->activeCalls == 0) windows_.erase(window.value);
}

// In handle order, which is creation order; WindowFromPoint walks it backwards so later windows
// lie on top.
std::vector<HWND> RawWindowTable::TopLevels() const {
    std::vector<HWND> result;
    for (const auto& [value, window] : windows_)
        if (!window->gone && !(window->style & WS_CHILD)) result.push_back(window->handle);
    return result;
}

// Nested calls, such as SendMessage from inside the procedure, each add to the count, and the
// record is freed only after the outermost one returns.
LRESULT RawWindowTable::Call(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RawWindow* record = Live(window);
    if (!record) return 0;
    ++record->activeCalls;
    const LRESULT result = record->windowClass->proc(window, message, wParam, lParam);
    // The record outlives every call on the stack, even when destroyed meanwhile.
    --record->activeCalls;
    ForgetWhenIdle(window);
    return result;
}

// Only a top-level window with WS_DLGFRAME has a frame, 3 pixels on each side; a child never has
// one.
int FrameOf(DWORD style) {
    return (!(style & WS_CHILD) && (style & WS_DLGFRAME)) ? kDialogFrame : 0;
}

// Example: a top-level at (100,50) with WS_DLGFRAME has its origin at (103,53); a child at (10,20)
// inside it has its origin at (113,73).
POINT ClientOrigin(const RawWindow& window) {
    const int frame = FrameOf(window.style);
    POINT origin{window.rect.left + frame, window.rect.top + frame};
    if (RawWindow* parent = RawWindowTable::Get().Any(window.parent); parent && (window.style & WS_CHILD)) {
        const POINT parentOrigin = ClientOrigin(*parent);
        origin.x += parentOrigin.x;
        origin.y += parentOrigin.y;
    }
    return origin;
}

// Clamped at 0: a 4-pixel-wide framed window gives 4 - 6 = -2, so 0.
int ClientWidth(const RawWindow& window) {
    return std::max(0, window.rect.right - window.rect.left - 2 * FrameOf(window.style));
}

int ClientHeight(const RawWindow& window) {
    return std::max(0, window.rect.bottom - window.rect.top - 2 * FrameOf(window.style));
}

// Null when the parent chain ends before a window without WS_CHILD.
RawWindow* TopLevelOf(RawWindow* window) {
    while (window && (window->style & WS_CHILD)) window = RawWindowTable::Get().Any(window->parent);
    return window;
}

void ForgetMessagesOf(HWND window) {
    RawWindowTable& table = RawWindowTable::Get();
    std::erase_if(table.queue, [window](const MSG& m) { return m.hwnd == window; });
    // erase returns the next iterator, so the loop advances only when nothing was removed.
    for (auto it = table.timers.begin(); it != table.timers.end();) {
        if (it->first.window == window.value) {
            platform::Scheduler::Get().Destroy(it->second);
            it = table.timers.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace tesk::winapi::detail

namespace tesk::winapi {

using detail::RawWindow;
using detail::RawWindowTable;

BOOL RegisterClass(const WNDCLASS* windowClass) {
    if (!windowClass || !windowClass->lpfnWndProc || !windowClass->lpszClassName) return win::FALSE;
    return RawWindowTable::Get().AddClass(
               {windowClass->lpszClassName, windowClass->lpfnWndProc, windowClass->style})
               ? win::TRUE
               : win::FALSE;
}

// exStyle, id, instance and param are ignored, and a null class name is looked up as an empty
// name.
HWND CreateWindowEx(DWORD, const char* className, const char* title, DWORD style, int x, int y, int width,
                    int height, HWND parent, UINT, HINSTANCE, void*) {
    RawWindowTable& table = RawWindowTable::Get();
    const detail::RawClass* windowClass = table.FindClass(className ? className : "");
    if (!windowClass) return {};
    RawWindow* parentRecord = table.Live(parent);
    if ((style & WS_CHILD) && !parentRecord) return {};

    auto created = std::make_unique<RawWindow>();
    created->windowClass = windowClass;
    created->title = title ? title : "";
    created->style = style;
    // A window without WS_CHILD keeps no parent, even when one is passed.
    created->parent = (style & WS_CHILD) ? parent : HWND();
    created->rect = {x, y, x + std::max(0, width), y + std::max(0, height)};
    RawWindow* window = table.Add(std::move(created));
    const HWND handle = window->handle;
    // The platform windows must exist before InvalidateRect, which reaches them through the area;
    // the window is in its parent's children from then on, WM_CREATE included.
    detail::CreateScreenWindows(*window);
    InvalidateRect(handle, nullptr, win::FALSE);
    if (parentRecord) parentRecord->children.push_back(handle);

    CREATESTRUCT create{title, className, style, x, y, width, height, parent};
    // The CREATESTRUCT lives on this stack, so its pointer is valid only during the call.
    if (table.Call(handle, WM_CREATE, 0, LPARAM(reinterpret_cast<std::intptr_t>(&create))) == -1) {
        DestroyWindow(handle);
        return {};
    }
    // The procedure may destroy the window inside WM_CREATE; the caller then gets 0.
    return table.Live(handle) ? handle : HWND();
}

BOOL DestroyWindow(HWND handle) {
    RawWindowTable& table = RawWindowTable::Get();
    RawWindow* window = table.Live(handle);
    // The destroying flag stops a second DestroyWindow, for example from a WM_DESTROY handler,
    // from running this twice.
    if (!window || window->destroying) return win::FALSE;
    window->destroying = true;
    if (table.capture == handle) table.capture = {};

    table.Call(handle, WM_DESTROY, 0, 0);
    // A copy, because each child's DestroyWindow erases itself from this vector; the parent, still
    // live while destroying, gets WM_DESTROY before its children.
    for (const HWND child : std::vector<HWND>(window->children)) DestroyWindow(child);

    detail::ForgetMessagesOf(handle);
    detail::DestroyScreenWindows(*window);
    if (table.focus == handle) table.focus = {};
    if (RawWindow* parent = table.Live(window->parent)) {
        std::erase(parent->children, handle);
        // The parent is invalidated so the area the child covered is painted again.
        InvalidateRect(parent->handle, nullptr, win::FALSE);
    }
    window->gone = true;
    table.ForgetWhenIdle(handle);
    return win::TRUE;
}

BOOL IsWindow(HWND window) {
    return RawWindowTable::Get().Live(window) ? win::TRUE : win::FALSE;
}

// Visible only when every window up to the first one without WS_CHILD has WS_VISIBLE; a chain
// ending at a dead parent gives FALSE.
BOOL IsWindowVisible(HWND handle) {
    for (RawWindow* window = RawWindowTable::Get().Live(handle); window;
         window = RawWindowTable::Get().Live(window->parent)) {
        if (!(window->style & WS_VISIBLE)) return win::FALSE;
        if (!(window->style & WS_CHILD)) return win::TRUE;
    }
    return win::FALSE;
}

HWND GetParent(HWND handle) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    return window ? window->parent : HWND();
}

LONG_PTR GetWindowLongPtr(HWND handle, int index) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return 0;
    if (index == GWL_STYLE) return LONG_PTR(window->style);
    if (index == GWL_USERDATA) return window->userData;
    return 0;
}

// Setting the style shows or hides the platform windows but does not move them; an unknown index
// changes nothing and gives 0.
LONG_PTR SetWindowLongPtr(HWND handle, int index, LONG_PTR value) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return 0;
    LONG_PTR previous = 0;
    if (index == GWL_STYLE) {
        previous = LONG_PTR(window->style);
        window->style = DWORD(value);
        detail::ShowScreenWindows(*window);
    } else if (index == GWL_USERDATA) {
        previous = window->userData;
        window->userData = value;
    }
    return previous;
}

// insertAfter is ignored, so the stacking order never changes; a move keeps the size, a resize
// keeps the top-left, and only a resize invalidates.
BOOL SetWindowPos(HWND handle, HWND, int x, int y, int width, int height, UINT flags) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return win::FALSE;
    RECT& r = window->rect;
    if (!(flags & SWP_NOMOVE)) r = {x, y, x + (r.right - r.left), y + (r.bottom - r.top)};
    if (!(flags & SWP_NOSIZE)) {
        r.right = r.left + std::max(0, width);
        r.bottom = r.top + std::max(0, height);
    }
    detail::PlaceScreenWindows(*window);
    if (!(flags & SWP_NOSIZE)) InvalidateRect(handle, nullptr, win::FALSE);
    return win::TRUE;
}

BOOL GetWindowRect(HWND handle, RECT* rect) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window || !rect) return win::FALSE;
    const POINT origin = detail::ClientOrigin(*window);
    const int frame = detail::FrameOf(window->style);
    *rect = {origin.x - frame, origin.y - frame, origin.x - frame + (window->rect.right - window->rect.left),
             origin.y - frame + (window->rect.bottom - window->rect.top)};
    return win::TRUE;
}

BOOL GetClientRect(HWND handle, RECT* rect) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window || !rect) return win::FALSE;
    *rect = {0, 0, detail::ClientWidth(*window), detail::ClientHeight(*window)};
    return win::TRUE;
}

BOOL ClientToScreen(HWND handle, POINT* point) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window || !point) return win::FALSE;
    const POINT origin = detail::ClientOrigin(*window);
    point->x += origin.x;
    point->y += origin.y;
    return win::TRUE;
}

BOOL ScreenToClient(HWND handle, POINT* point) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window || !point) return win::FALSE;
    const POINT origin = detail::ClientOrigin(*window);
    point->x -= origin.x;
    point->y -= origin.y;
    return win::TRUE;
}

namespace {

bool Contains(const RECT& r, POINT p) {
    // Half-open: right and bottom lie outside.
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// The deepest visible child under a point, or the window itself.
HWND DeepestAt(RawWindow& window, POINT screen) {
    // Backwards, so the child created last, which lies on top, is tested first.
    for (auto it = window.children.rbegin(); it != window.children.rend(); ++it) {
        RawWindow* child = RawWindowTable::Get().Live(*it);
        if (!child || !(child->style & WS_VISIBLE)) continue;
        RECT r;
        GetWindowRect(child->handle, &r);
        if (Contains(r, screen)) return DeepestAt(*child, screen);
    }
    return window.handle;
}

} // namespace

HWND WindowFromPoint(POINT point) {
    const std::vector<HWND> tops = RawWindowTable::Get().TopLevels();
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        RawWindow* window = RawWindowTable::Get().Live(*it);
        // A top-level's rect is already in screen coordinates, so it is tested directly.
        if (!(window->style & WS_VISIBLE) || !Contains(window->rect, point)) continue;
        return DeepestAt(*window, point);
    }
    return {};
}

BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL) {
    if (!rect) return win::FALSE;
    const int frame = detail::FrameOf(style);
    *rect = {rect->left - frame, rect->top - frame, rect->right + frame, rect->bottom + frame};
    return win::TRUE;
}

} // namespace tesk::winapi
