// Sending, posting and taking messages; the default handling.

#include "platform/EventLoop.h"
#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <algorithm>

namespace tesk::winapi {

using detail::RawWindow;
using detail::RawWindowTable;

namespace {

// A 0,0 range matches every message; otherwise both bounds are inclusive, so first greater than
// last matches nothing.
bool InRange(UINT message, UINT first, UINT last) {
    return (first == 0 && last == 0) || (message >= first && message <= last);
}

// A null filter matches every window and the null-window messages as well; a handle matches only
// itself, not its children.
bool ForWindow(HWND filter, HWND window) {
    return !filter || filter == window;
}

// The first window, parents before children, whose paint is due.
RawWindow* DuePaint(RawWindow& window, HWND filter) {
    // Preorder: the window is tested before its children, and the filter only picks which one is
    // returned, so a child's paint is found through its top-level window.
    if (window.invalid && ForWindow(filter, window.handle)) return &window;
    for (const HWND child : window.children)
        if (RawWindow* record = RawWindowTable::Get().Live(child))
            if (RawWindow* due = DuePaint(*record, filter)) return due;
    return nullptr;
}

RawWindow* AnyDuePaint(HWND filter) {
    for (const HWND top : RawWindowTable::Get().TopLevels())
        if (RawWindow* due = DuePaint(*RawWindowTable::Get().Live(top), filter)) return due;
    return nullptr;
}

bool Available() {
    const RawWindowTable& table = RawWindowTable::Get();
    // Checks with no filter, so a filtered GetMessage can wake for a message it does not take and
    // then waits again.
    return !table.queue.empty() || table.quitPosted || AnyDuePaint({});
}

} // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return RawWindowTable::Get().Call(window, message, wParam, lParam);
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    RawWindowTable& table = RawWindowTable::Get();
    // A null window is allowed and queues a message for no window; otherwise the window must be
    // live.
    if (window && !table.Live(window)) return win::FALSE;
    table.queue.push_back({window, message, wParam, lParam});
    return win::TRUE;
}

void PostQuitMessage(int exitCode) {
    RawWindowTable& table = RawWindowTable::Get();
    // A flag rather than a queued message: a second call only replaces the code.
    table.quitPosted = true;
    table.quitCode = exitCode;
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
    if (!msg) return win::FALSE;
    RawWindowTable& table = RawWindowTable::Get();
    const auto posted = std::find_if(table.queue.begin(), table.queue.end(), [&](const MSG& m) {
        return ForWindow(window, m.hwnd) && InRange(m.message, first, last);
    });
    if (posted != table.queue.end()) {
        *msg = *posted;
        // With PM_NOREMOVE the message stays, and the next peek returns it again.
        if (remove & PM_REMOVE) table.queue.erase(posted);
        return win::TRUE;
    }
    // The quit comes after every matching posted message and ignores both filters.
    if (table.quitPosted) {
        *msg = {HWND(), WM_QUIT, WPARAM(table.quitCode), 0};
        if (remove & PM_REMOVE) table.quitPosted = false;
        return win::TRUE;
    }
    // A paint stays due until the window validates its area.
    if (InRange(WM_PAINT, first, last))
        if (RawWindow* due = AnyDuePaint(window)) {
            *msg = {due->handle, WM_PAINT, 0, 0};
            // Never removed, even with PM_REMOVE: a procedure that neither begins painting nor
            // validates gets the same paint again.
            return win::TRUE;
        }
    return win::FALSE;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
    while (!PeekMessage(msg, window, first, last, PM_REMOVE)) platform::RunNestedLoop(Available);
    // msg is filled for WM_QUIT as well.
    return msg->message == WM_QUIT ? win::FALSE : win::TRUE;
}

BOOL TranslateMessage(const MSG*) {
    // Characters arrive from the screen as WM_CHAR already.
    return win::FALSE;
}

LRESULT DispatchMessage(const MSG* msg) {
    // Null-window messages, WM_QUIT among them, reach no procedure and give 0.
    if (!msg || !msg->hwnd) return 0;
    return SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM, LPARAM) {
    if (message == WM_CLOSE) {
        DestroyWindow(window);
    } else if (message == WM_PAINT) {
        PAINTSTRUCT paint;
        // BeginPaint clears the invalid flag, which ends the paint being due.
        BeginPaint(window, &paint);
        EndPaint(window, &paint);
    }
    return 0;
}

} // namespace tesk::winapi

namespace tesk::platform {

bool PumpRawMessages(int* exitCode) {
    winapi::MSG msg;
    // Drains without waiting; on a quit it returns at once and leaves the rest of the queue.
    while (winapi::PeekMessage(&msg, {}, 0, 0, winapi::PM_REMOVE)) {
        if (msg.message == winapi::WM_QUIT) {
            if (exitCode) *exitCode = int(msg.wParam);
            return true;
        }
        winapi::TranslateMessage(&msg);
        winapi::DispatchMessage(&msg);
    }
    return false;
}

} // namespace tesk::platform
