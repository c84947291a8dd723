#pragma once
// The showcase window "CWNDMAIN": the background picture, the ten buttons,
// the product area and the description below it; and the program's entry.
#include <cstdint>

#include "DibEmpaquetado.h"
#include "Vector.h"
#include "platform/winapi/RawTypes.h"

namespace tesk::showcase {

using winapi::HINSTANCE;
using winapi::HWND;
using winapi::LPARAM;
using winapi::LRESULT;
using winapi::UINT;
using winapi::WPARAM;

// Window size when the background picture cannot be loaded.
inline constexpr Vector kTamañoSinFondo{765, 590};
inline constexpr winapi::DWORD kEstiloVentana = 0x92400000;

// Top-left of a window of the picture's size centred on the screen.
Vector PosicionVentana(Vector pantalla, Vector imagen);

bool RegistrarVentanaPrincipal(HINSTANCE instancia);
// Loads the background and creates the window at the screen's centre.
HWND CrearVentanaPrincipal();
LRESULT VentanaPrincipalWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);
// Runs the message loop until the quit message; gives its exit code.
int EjecutarBucleMensajes();
int WinMain(HINSTANCE instancia, HINSTANCE anterior, const char* lineaComandos, int mostrar);

// What the window holds, for tests.
HWND VentanaPrincipal();
HWND BotonDeFila(int fila);
const DibEmpaquetado* FondoDeVentana();
const char* DescripcionDeVentana();
uint32_t DescripcionIdDeVentana();

}  // namespace tesk::showcase
