#pragma once
// The showcase window "CWNDMAIN": the background picture, the ten buttons,
// the product area and the description below it; and the program's entry.
#include <cstdint>
#include <string>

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

inline constexpr winapi::DWORD kEstiloVentana = 0x92400000;
// The exit code when there is no usable picture file.
inline constexpr int kSalidaSinImagenes = 1;

// Top-left of a window of the picture's size centred on the screen.
Vector PosicionVentana(Vector pantalla, Vector imagen);

bool RegistrarVentanaPrincipal(HINSTANCE instancia);
// Loads the background and creates the window at the screen's centre; 0,
// and no window, when the background cannot be loaded.
HWND CrearVentanaPrincipal();
LRESULT VentanaPrincipalWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);
// Runs the message loop until the quit message; gives its exit code.
int EjecutarBucleMensajes();
// Opens the picture file at `rutaArchivo`, shows the window and runs the
// loop. Without a usable picture file (or its background) it tells the user
// which file is wrong and how, and gives kSalidaSinImagenes.
int EjecutarAbout(const std::string& rutaArchivo);
int WinMain(HINSTANCE instancia, HINSTANCE anterior, const char* lineaComandos, int mostrar);

// What the window holds, for tests.
HWND VentanaPrincipal();
HWND BotonDeFila(int fila);
const DibEmpaquetado* FondoDeVentana();
const char* DescripcionDeVentana();
uint32_t DescripcionIdDeVentana();

}  // namespace tesk::showcase
