// Capture, focus, the pointer, timers, and screen input turned into messages.

#include "platform/Scheduler.h"
#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <algorithm>
#include <filesystem>

namespace tesk::winapi {

using detail::RawWindowTable;

// Only a live window takes the capture; a dead handle clears it. The previous holder is told
// synchronously, after the table changes, with the new holder in lParam.
HWND SetCapture(HWND window) {
    RawWindowTable& table = RawWindowTable::Get();
    const HWND previous = table.capture;
    table.capture = table.Live(window) ? window : HWND();
    if (previous && previous != table.capture)
        SendMessage(previous, WM_CAPTURECHANGED, 0, HandleToLParam(table.capture));
    return previous;
}

BOOL ReleaseCapture() {
    RawWindowTable& table = RawWindowTable::Get();
    const HWND previous = table.capture;
    table.capture = {};
    // Releasing tells the old holder with no new holder in lParam.
    if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
    return win::TRUE;
}

HWND GetCapture() {
    RawWindowTable& table = RawWindowTable::Get();
    // Checked on read, because a window can be destroyed while it still holds the capture or the
    // focus.
    return table.Live(table.capture) ? table.capture : HWND();
}

HWND SetFocus(HWND window) {
    RawWindowTable& table = RawWindowTable::Get();
    const HWND previous = table.focus;
    // Unlike SetCapture, a dead window leaves the focus as it was.
    if (table.Live(window)) table.focus = window;
    return previous;
}

HWND GetFocus() {
    RawWindowTable& table = RawWindowTable::Get();
    return table.Live(table.focus) ? table.focus : HWND();
}

// Where the pointer is now, not where a raw window last saw it: the pointer
// can leave the window straight from a control without another move there.
BOOL GetCursorPos(POINT* point) {
    return win::GetCursorPos(point);
}

std::uintptr_t SetTimer(HWND window, std::uintptr_t id, UINT interval, void*) {
    RawWindowTable& table = RawWindowTable::Get();
    if (!table.Live(window)) return 0;
    platform::Scheduler& scheduler = platform::Scheduler::Get();
    // One timer per window and id: setting the same pair again restarts it with the new interval.
    const detail::TimerKey key{window.value, id};
    auto it = table.timers.find(key);
    if (it == table.timers.end()) {
        const auto timer = scheduler.Create([window, id] {
            RawWindowTable& t = RawWindowTable::Get();
            // At most one WM_TIMER per timer waits in the queue; ticks while one is waiting are
            // dropped.
            const bool queued = std::any_of(t.queue.begin(), t.queue.end(), [&](const MSG& m) {
                return m.hwnd == window && m.message == WM_TIMER && m.wParam == id;
            });
            if (!queued) PostMessage(window, WM_TIMER, id, 0);
        });
        it = table.timers.emplace(key, timer).first;
    }
    // An interval of 0 runs as 1 ms.
    scheduler.Start(it->second, int(std::max<UINT>(interval, 1)));
    // Gives back the caller's id; 0 only when the window is not live.
    return id;
}

BOOL KillTimer(HWND window, std::uintptr_t id) {
    RawWindowTable& table = RawWindowTable::Get();
    const auto it = table.timers.find({window.value, id});
    if (it == table.timers.end()) return win::FALSE;
    // Timer destroyed and waiting WM_TIMER messages removed, so none arrives after KillTimer
    // returns.
    platform::Scheduler::Get().Destroy(it->second);
    table.timers.erase(it);
    std::erase_if(table.queue,
                  [&](const MSG& m) { return m.hwnd == window && m.message == WM_TIMER && m.wParam == id; });
    return win::TRUE;
}

DWORD GetModuleFileName(HINSTANCE, char* buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    std::error_code error;
    const std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error) return 0;
    // Leaves room for the terminator and returns the characters copied: size 10 with a
    // 20-character path copies 9.
    const DWORD copied = std::min<DWORD>(DWORD(path.size()), size - 1);
    std::copy_n(path.begin(), copied, buffer);
    buffer[copied] = 0;
    return copied;
}

} // namespace tesk::winapi

namespace tesk::winapi::detail {

void PostMouse(UINT message, POINT screen) {
    RawWindowTable& table = RawWindowTable::Get();
    // The capture holder gets all pointer messages; otherwise the window under the point does.
    const HWND target = GetCapture() ? GetCapture() : winapi::WindowFromPoint(screen);
    if (!target) return;
    POINT client = screen;
    winapi::ScreenToClient(target, &client);
    const LPARAM where = MAKELPARAM(client.x, client.y);
    // Moves not yet taken are merged, as the screen does.
    if (message == WM_MOUSEMOVE && !table.queue.empty() && table.queue.back().hwnd == target &&
        table.queue.back().message == WM_MOUSEMOVE) {
        table.queue.back().lParam = where;
        return;
    }
    PostMessage(target, message, 0, where);
}

} // namespace tesk::winapi::detail

namespace tesk::platform {

using winapi::detail::RawWindowTable;

void DeliverMouse(winapi::UINT message, win::POINT screen) {
    // The pointer is moved before posting, so GetCursorPos agrees with the message.
    win::SetCursorPos(screen.x, screen.y);
    winapi::detail::PostMouse(message, screen);
}

void DeliverChar(char character) {
    winapi::HWND target = winapi::GetFocus();
    if (!target) {
        // With no focus, the last window in TopLevels gets the character.
        const auto tops = RawWindowTable::Get().TopLevels();
        if (tops.empty()) return;
        target = tops.back();
    }
    // lParam 1 is a repeat count of one.
    winapi::PostMessage(target, winapi::WM_CHAR, winapi::WPARAM(static_cast<unsigned char>(character)), 1);
}

} // namespace tesk::platform
