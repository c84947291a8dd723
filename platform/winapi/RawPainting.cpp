// The invalid area of each raw window and painting into its surface.

#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <algorithm>

namespace tesk::winapi {

using detail::RawWindow;
using detail::RawWindowTable;

namespace {

RECT Intersect(const RECT& a, const RECT& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

bool Empty(const RECT& r) {
    return r.right <= r.left || r.bottom <= r.top;
}

RECT Union(const RECT& a, const RECT& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

bool Covers(const RECT& outer, const RECT& inner) {
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

} // namespace

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return win::FALSE;
    const RECT client{0, 0, detail::ClientWidth(*window), detail::ClientHeight(*window)};
    const RECT area = rect ? Intersect(*rect, client) : client;
    if (Empty(area)) return win::TRUE;
    window->invalidRect = window->invalid ? Union(window->invalidRect, area) : area;
    window->invalid = true;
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

BOOL EndPaint(HWND handle, const PAINTSTRUCT*) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return win::FALSE;
    detail::Present(*window);
    return win::TRUE;
}

win::HDC GetDC(HWND handle) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    return window ? window->dc : win::HDC();
}

int ReleaseDC(HWND handle, win::HDC) {
    RawWindow* window = RawWindowTable::Get().Live(handle);
    if (!window) return 0;
    detail::Present(*window);
    return 1;
}

} // namespace tesk::winapi
