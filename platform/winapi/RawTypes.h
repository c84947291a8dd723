#pragma once

// Types and constants of the raw window-class and message interface: window
// classes with window procedures, messages sent and posted, painting with an
// invalid rectangle, per-window timers and mouse capture.
//
// Raw windows have handles of their own kind (winapi::HWND), so they never
// mix with the forms' windows; drawing goes through the platform's GDI.

#include "platform/WinTypes.h"

#include <cstdint>

namespace tesk::winapi {

using win::BOOL;
using win::DWORD;
using win::LONG;
using win::POINT;
using win::RECT;
using win::UINT;
using win::WORD;

struct RawWindowTag;
using HWND = win::Handle<RawWindowTag>;
using HINSTANCE = std::uintptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LONG_PTR = std::intptr_t;

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
    UINT style = 0;
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;
    int cbWndExtra = 0;
    HINSTANCE hInstance = 0;
    const char* lpszClassName = nullptr;
};

struct MSG {
    HWND hwnd;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
};

struct PAINTSTRUCT {
    win::HDC hdc;
    BOOL fErase = win::FALSE;
    RECT rcPaint;
};

// The CREATESTRUCT that WM_CREATE carries in lParam.
struct CREATESTRUCT {
    const char* lpszName = nullptr;
    const char* lpszClass = nullptr;
    DWORD style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    HWND hwndParent;
};

// Messages.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_QUERYNEWPALETTE = 0x030F;
constexpr UINT WM_PALETTECHANGED = 0x0311;

// Window styles.
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_DLGFRAME = 0x00400000;

// Class styles.
constexpr UINT CS_OWNDC = 0x0020;

// SetWindowPos flags.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

// PeekMessage.
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

// GetWindowLong / SetWindowLong.
constexpr int GWL_STYLE = -16;
constexpr int GWL_USERDATA = -21;

// Width of a dialog frame on each side.
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int kDialogFrame = 3;

// A window handle as it travels in lParam, and back.
constexpr LPARAM HandleToLParam(HWND window) { return LPARAM(window.value); }
constexpr HWND LParamToHandle(LPARAM value) { return HWND(std::uint32_t(value)); }

constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
// Client points travel in lParam as signed 16-bit x (low) and y (high).
constexpr LPARAM MAKELPARAM(int x, int y) {
    return LPARAM(std::int32_t(std::uint32_t(WORD(x)) | (std::uint32_t(WORD(y)) << 16)));
}
constexpr int GET_X_LPARAM(LPARAM l) { return std::int16_t(LOWORD(std::uintptr_t(l))); }
constexpr int GET_Y_LPARAM(LPARAM l) { return std::int16_t(HIWORD(std::uintptr_t(l))); }

} // namespace tesk::winapi
