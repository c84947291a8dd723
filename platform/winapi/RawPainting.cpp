// The invalid area of each raw window and painting into its surface.

#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::winapi {

using detail::RawWindow;
using detail::RawWindowTable;

namespace {

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

// The platform window gives the area back to the raw window, which paints
// it at its WM_PAINT. There is no background brush: erasing paints nothing.
BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return win::FALSE;
    if (detail::ClientWidth(*window) > 0 && detail::ClientHeight(*window) > 0) window->area->Invalidate(rect, false);
    return win::TRUE;
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return win::FALSE;
    if (!rect || Covers(*rect, window->invalidRect)) window->invalid = false;
    return win::TRUE;
}

win::HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window || !paint) return {};
    paint->hdc = window->dc;
    paint->fErase = win::FALSE;
    paint->rcPaint = window->invalid ? window->invalidRect : RECT{};
    window->invalid = false;
    return window->dc;
}

// What is drawn into the context shows at once.
BOOL EndPaint(HWND handle, const PAINTSTRUCT*) {
    return RawWindowTable::Get().Live(handle) ? win::TRUE : win::FALSE;
}

win::HDC GetDC(HWND handle) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    return window ? window->dc : win::HDC();
}

int ReleaseDC(HWND handle, win::HDC) {
    return RawWindowTable::Get().Live(handle) ? 1 : 0;
}

} // namespace tesk::winapi
