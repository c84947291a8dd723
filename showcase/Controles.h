#pragma once
// What the six control window classes share: their registration, the
// control messages and notifications, and the pointer rules.
#include <cstdint>
#include <vector>

#include "DibEmpaquetado.h"
#include "platform/winapi/RawTypes.h"

namespace tesk::showcase {

using winapi::HWND;
using winapi::LPARAM;
using winapi::LRESULT;
using winapi::UINT;
using winapi::WPARAM;

// Control messages: read and set pairs in this range; also the number of
// the notification a control sends its parent.
inline constexpr UINT kPrimerMensajeControl = 1324;
inline constexpr UINT kUltimoMensajeControl = 1424;
inline constexpr UINT kNotificacion = 1324;
// A child's typed character offered to its parent by the message loop.
inline constexpr UINT kOfertaTecla = 1524;

inline constexpr UINT kLeerEnabled = 1324;
inline constexpr UINT kFijarEnabled = 1325;
inline constexpr UINT kLeerTira = 1326;
inline constexpr UINT kFijarTira = 1327;

// Notification codes shared by the classes.
inline constexpr int kPulsado = 0;
inline constexpr int kSoltado = 1;
inline constexpr int kEntro = 2;
inline constexpr int kSalio = 3;
inline constexpr int kClic = 4;

// The hover poll: timer 1, every 120 ms.
inline constexpr uintptr_t kTimerSobre = 1;
inline constexpr UINT kPeriodoSobre = 120;

// Registers "CZRCOMMAND", "CZRCHECK", "CZRSLIDE", "CZRSROLL", "CZRANIM"
// and "CZRTXT" in that order; false at the first failure.
bool RegistrarControles();

// Sends notification `codigo` to the control's parent.
void Notificar(HWND control, int codigo);
// Sends the notifications in order. Any of them may destroy the control;
// the ones after it then reach nobody.
void NotificarEnOrden(HWND control, const std::vector<int>& codigos);
// Whether the window under the pointer is the control.
bool PunteroSobre(HWND control);
// Whether the window at a client point of the control is the control.
bool PuntoSobre(HWND control, LPARAM punto);
// Resizes the control without moving it.
void AjustarTamañoVentana(HWND control, int32_t ancho, int32_t alto);
void Invalidar(HWND control);
// A packed picture passed by message, or nullptr.
const DibEmpaquetado* TiraDeMensaje(LPARAM valor);

// The shared answer to WM_CAPTURECHANGED: a press still under way when
// another window takes the capture ends as a release.
void CapturaCambiada(HWND control, bool enCurso, LPARAM nuevaCaptura);

}  // namespace tesk::showcase
