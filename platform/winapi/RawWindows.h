#pragma once

// Raw windows: classes registered by name with a window procedure, top-level
// and child windows, messages sent (synchronously, re-entrantly) and posted
// to a queue, the message loop, painting, timers, capture and the pointer.
//
// A window destroyed from inside one of its own handlers stays known as
// gone until the handler returns: calls on it fail cleanly (0, FALSE, no
// message delivered) instead of touching freed memory.
//
// Input from the screen is posted like any message; procedures run only from
// the message loop or from SendMessage, never from inside the window system.

#include "platform/winapi/RawTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tesk::winapi {

// Classes. FALSE when the name is taken or the procedure missing.
BOOL RegisterClass(const WNDCLASS* windowClass);

// Creates a window and sends it WM_CREATE before returning; a WM_CREATE
// answered with -1 destroys it again and gives 0. Top-level windows appear
// on the screen at once when WS_VISIBLE is set.
HWND CreateWindowEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                    int width, int height, HWND parent, UINT id, HINSTANCE instance, void* param);
// Sends WM_DESTROY to the window, then to its children, and takes them all
// off the screen.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
BOOL IsWindowVisible(HWND window);
HWND GetParent(HWND window);
LONG_PTR GetWindowLongPtr(HWND window, int index);
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);

// Geometry. Child positions count from the parent's client area, top-level
// ones from the screen.
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
BOOL GetWindowRect(HWND window, RECT* rect);
BOOL GetClientRect(HWND window, RECT* rect);
BOOL ClientToScreen(HWND window, POINT* point);
BOOL ScreenToClient(HWND window, POINT* point);
// The topmost visible window at a screen point, 0 outside every raw window.
HWND WindowFromPoint(POINT point);
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
int GetSystemMetrics(int index);

// Messages.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
// Waits for the next message; FALSE for WM_QUIT. Posted messages come first,
// then the quit message, then paints of windows with an invalid area.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
// Looks without waiting. A quit message is found whatever the filter.
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Painting. A window's invalid area is the union of what was invalidated;
// a paint is due while it is not empty.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// The context draws into the window's own retained surface and keeps what is
// selected in it between paints.
win::HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
win::HDC GetDC(HWND window);
int ReleaseDC(HWND window, win::HDC dc);

// Capture, focus and the pointer.
// The window that loses the capture gets WM_CAPTURECHANGED with lParam the
// window that gains it (0 on a release).
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
HWND SetFocus(HWND window);
HWND GetFocus();
// The pointer on the screen, where it is now.
BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);

// Timers: WM_TIMER with wParam = id every `interval` ms; setting an id again
// restarts it. A tick is not queued twice.
std::uintptr_t SetTimer(HWND window, std::uintptr_t id, UINT interval, void* unused);
BOOL KillTimer(HWND window, std::uintptr_t id);

// The program's own path.
DWORD GetModuleFileName(HINSTANCE instance, char* buffer, DWORD size);

} // namespace tesk::winapi

namespace tesk::platform {

// Screen input as the window system delivers it: the pointer moves to the
// screen point (GetCursorPos answers it from then on) and the message goes to
// the capture window, or else to the window under the pointer, in its client
// coordinates. Tests use it to click.
void DeliverMouse(winapi::UINT message, win::POINT screen);
// A typed character for the window with the focus.
void DeliverChar(char character);

// Dispatches every message available now, paints included, as the message
// loop would; true when a quit message was taken.
bool PumpRawMessages(int* exitCode = nullptr);

// What a raw window shows, as 0x00RRGGBB pixels of its client area with its
// visible children drawn over it; empty for no window.
std::vector<std::uint32_t> CaptureRawWindow(winapi::HWND window, int* width, int* height);

} // namespace tesk::platform
