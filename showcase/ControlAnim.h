#pragma once
// The animated picture "CZRANIM": shows one frame of a strip and, while
// `Animando`, asks its parent for the next frame at every tick of its frame
// timer (notification 5); the parent answers by setting `Cuadro`.
//
// In masked mode the strip has mask rows and the frame is shown through
// them over `FondoDC`, a device context whose bitmap is the frame's size
// and holds what lies behind the control.
#include "Controles.h"

namespace tesk::showcase::anim {

inline constexpr UINT kLeerFondoDC = 1334;
inline constexpr UINT kFijarFondoDC = 1335;
inline constexpr UINT kLeerConMascara = 1336;
inline constexpr UINT kFijarConMascara = 1337;
inline constexpr UINT kLeerCuadro = 1338;
inline constexpr UINT kFijarCuadro = 1339;
inline constexpr UINT kLeerFilas = 1340;
inline constexpr UINT kFijarFilas = 1341;
inline constexpr UINT kLeerColumnas = 1342;
inline constexpr UINT kFijarColumnas = 1343;
inline constexpr UINT kLeerPeriodo = 1344;
inline constexpr UINT kFijarPeriodo = 1345;
inline constexpr UINT kLeerAnimando = 1346;
inline constexpr UINT kFijarAnimando = 1347;
inline constexpr UINT kLeerDato = 1348;
inline constexpr UINT kFijarDato = 1349;
inline constexpr UINT kLeerEncima = 1350;

// Sent at every tick of the frame timer while animating.
inline constexpr int kPedirCuadro = 5;
inline constexpr uintptr_t kTimerCuadros = 2;

}  // namespace tesk::showcase::anim

namespace tesk::showcase {

LRESULT AnimWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
