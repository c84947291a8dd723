/*
 * Registers the six control window classes and holds the helpers they share. Notifications travel
 * to the parent synchronously with the sending control's handle. Pointer tests compare the window
 * under a screen point with the control. Resizing, invalidation and the synthetic release on lost
 * capture are also here.
 */
#include "Controles.h"

#include "ControlAnim.h"
#include "ControlCheck.h"
#include "ControlComando.h"
#include "ControlScroll.h"
#include "ControlSlide.h"
#include "ControlTexto.h"
#include "platform/winapi/RawWindows.h"

namespace tesk::showcase {

bool RegistrarControles()
{
    struct Clase {
        const char* nombre;
        winapi::WNDPROC proc;
        UINT estilo;
    };
    // Only the scroll and animation classes get their own device context each.
    const Clase clases[] = {
        {"CZRCOMMAND", ComandoWndProc, 0},
        {"CZRCHECK", CheckWndProc, 0},
        {"CZRSLIDE", SlideWndProc, 0},
        {"CZRSROLL", ScrollWndProc, winapi::CS_OWNDC},
        {"CZRANIM", AnimWndProc, winapi::CS_OWNDC},
        {"CZRTXT", TextoWndProc, 0},
    };
    for (const Clase& c : clases) {
        winapi::WNDCLASS wc;
        wc.style = c.estilo;
        wc.lpfnWndProc = c.proc;
        wc.lpszClassName = c.nombre;
        // Stops at the first failure; the classes registered before it stay registered.
        if (!winapi::RegisterClass(&wc)) return false;
    }
    return true;
}

void Notificar(HWND control, int codigo)
{
    // The code travels in wParam and the sender's handle in lParam, so one parent can tell its
    // children apart; SendMessage returns only after the parent has handled it.
    winapi::SendMessage(winapi::GetParent(control), kNotificacion, static_cast<WPARAM>(codigo),
                        winapi::HandleToLParam(control));
}

void NotificarEnOrden(HWND control, const std::vector<int>& codigos)
{
    for (const int codigo : codigos) Notificar(control, codigo);
}

bool PunteroSobre(HWND control)
{
    win::POINT p;
    winapi::GetCursorPos(&p);
    // Uses the window under the current cursor position, so a window covering the control counts
    // as not over it.
    return winapi::WindowFromPoint(p) == control;
}

bool PuntoSobre(HWND control, LPARAM punto)
{
    // The coordinates are read as signed, so points left of or above the client area stay negative
    // before conversion to screen coordinates.
    win::POINT p{winapi::GET_X_LPARAM(punto), winapi::GET_Y_LPARAM(punto)};
    winapi::ClientToScreen(control, &p);
    return winapi::WindowFromPoint(p) == control;
}

void AjustarTamañoVentana(HWND control, int32_t ancho, int32_t alto)
{
    // The null insert-after handle is ignored because of SWP_NOZORDER.
    winapi::SetWindowPos(control, HWND(), 0, 0, ancho, alto,
                         winapi::SWP_NOMOVE | winapi::SWP_NOZORDER | winapi::SWP_NOOWNERZORDER |
                             winapi::SWP_NOACTIVATE);
}

void Invalidar(HWND control)
{
    // The background is not erased; each control's paint covers the whole area.
    winapi::InvalidateRect(control, nullptr, win::FALSE);
}

const DibEmpaquetado* TiraDeMensaje(LPARAM valor)
{
    return reinterpret_cast<const DibEmpaquetado*>(valor);
}

void CapturaCambiada(HWND control, bool enCurso, LPARAM nuevaCaptura)
{
    // The release is sent only when a press is under way and a window other than the control took
    // the capture; lParam -1 reads as the point (-1, -1), outside the client area.
    if (enCurso && winapi::LParamToHandle(nuevaCaptura) != control)
        winapi::SendMessage(control, winapi::WM_LBUTTONUP, 0, -1);
}

}  // namespace tesk::showcase
