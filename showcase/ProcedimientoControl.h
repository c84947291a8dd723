#pragma once
// The window procedure every control class shares around its own handler:
// the state block lives in the window's user data from WM_CREATE to
// WM_DESTROY. A control destroyed from inside one of its own handlers (its
// parent closing it on a notification) keeps its block until that handler
// has returned, so the handler never touches freed memory.
#include "Controles.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

// The base of every control's state block.
struct BloqueControl {
    int Llamadas = 0;        // handler calls of this control on the stack
    bool Destruido = false;  // WM_DESTROY came while a handler ran
};

template <class Estado>
using AtenderControl = LRESULT (*)(HWND ventana, Estado& e, UINT mensaje, WPARAM wParam, LPARAM lParam);

// What a control answers for a message it does not handle itself: 1 inside
// the control range, the default handling otherwise.
inline LRESULT RespuestaPorDefecto(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam)
{
    if (mensaje >= kPrimerMensajeControl && mensaje <= kUltimoMensajeControl) return 1;
    return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
}

// The class's window procedure: creates the block at WM_CREATE (and then
// lets the handler see WM_CREATE), frees it at WM_DESTROY, and passes every
// other message to the handler with the block.
template <class Estado>
LRESULT ProcedimientoControl(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam, AtenderControl<Estado> atender)
{
    if (mensaje == winapi::WM_CREATE)
        winapi::SetWindowLongPtr(ventana, winapi::GWL_USERDATA, reinterpret_cast<winapi::LONG_PTR>(new Estado()));
    auto* e = reinterpret_cast<Estado*>(winapi::GetWindowLongPtr(ventana, winapi::GWL_USERDATA));
    if (e == nullptr) return winapi::DefWindowProc(ventana, mensaje, wParam, lParam);
    if (mensaje == winapi::WM_DESTROY) {
        winapi::SetWindowLongPtr(ventana, winapi::GWL_USERDATA, 0);
        if (e->Llamadas == 0)
            delete e;
        else
            e->Destruido = true;
        return 0;
    }
    ++e->Llamadas;
    const LRESULT resultado = atender(ventana, *e, mensaje, wParam, lParam);
    if (--e->Llamadas == 0 && e->Destruido) delete e;
    return resultado;
}

}  // namespace tesk::showcase
