#pragma once
// The state block of a control in its window's user data.
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

template <class Estado>
Estado* EstadoDe(HWND control)
{
    return reinterpret_cast<Estado*>(winapi::GetWindowLongPtr(control, winapi::GWL_USERDATA));
}

template <class Estado>
void CrearEstado(HWND control)
{
    winapi::SetWindowLongPtr(control, winapi::GWL_USERDATA, reinterpret_cast<winapi::LONG_PTR>(new Estado()));
}

template <class Estado>
void DestruirEstado(HWND control)
{
    delete EstadoDe<Estado>(control);
    winapi::SetWindowLongPtr(control, winapi::GWL_USERDATA, 0);
}

}  // namespace tesk::showcase
