#pragma once
// The spin control "CZRSROLL": three zones from the top, an up arrow, a drag
// handle and a down arrow. Holding an arrow steps `Value` after a first
// delay and then at every second repeat tick; dragging the handle steps it
// once per `Sensibilidad` pixels of pointer travel, the pointer wrapping at
// the screen's top and bottom edges so that the drag never runs out.
//
// Its strip holds one band per zone, in zone order, of 3 frames of that
// zone's height (normal, hover, pressed), each led by a disabled frame when
// told so.
#include "Controles.h"

namespace tesk::showcase::scroll {

inline constexpr UINT kLeerAlturaZona1 = 1334;
inline constexpr UINT kFijarAlturaZona1 = 1335;
inline constexpr UINT kLeerAlturaZona2 = 1336;
inline constexpr UINT kFijarAlturaZona2 = 1337;
inline constexpr UINT kLeerAlturaZona3 = 1338;
inline constexpr UINT kFijarAlturaZona3 = 1339;
inline constexpr UINT kLeerMax = 1340;
inline constexpr UINT kFijarMax = 1341;
inline constexpr UINT kLeerMin = 1342;
inline constexpr UINT kFijarMin = 1343;
inline constexpr UINT kLeerValue = 1344;
inline constexpr UINT kFijarValue = 1345;
inline constexpr UINT kLeerSmallChange = 1346;
inline constexpr UINT kFijarSmallChange = 1347;
inline constexpr UINT kLeerSensibilidad = 1348;
inline constexpr UINT kFijarSensibilidad = 1349;
inline constexpr UINT kLeerCuadroInhabilitado = 1350;
inline constexpr UINT kFijarCuadroInhabilitado = 1351;
inline constexpr UINT kLeerRetardoInicial = 1352;
inline constexpr UINT kFijarRetardoInicial = 1353;
inline constexpr UINT kLeerPeriodoRepeticion = 1354;
inline constexpr UINT kFijarPeriodoRepeticion = 1355;

// Zones: 1 the up arrow, 2 the handle, 3 the down arrow.
inline constexpr int kFlechaArriba = 1;
inline constexpr int kAsa = 2;
inline constexpr int kFlechaAbajo = 3;

// Notifications about a zone: the code for zone 1, plus the zone minus 1.
inline constexpr int kEntroZona = 5;
inline constexpr int kSalioZona = 8;
inline constexpr int kPulsoZona = 11;
inline constexpr int kSoltoZona = 14;

// Timers: 1 the hover poll, 2 the first delay of an arrow, 3 its repeat.
inline constexpr uintptr_t kTimerRetardo = 2;
inline constexpr uintptr_t kTimerRepeticion = 3;

}  // namespace tesk::showcase::scroll

namespace tesk::showcase {

LRESULT ScrollWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
