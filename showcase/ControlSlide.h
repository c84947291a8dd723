#pragma once
// The slider "CZRSLIDE": a thumb sprite that slides along a straight slot
// between two points of the parent's client area, over a copy of the
// parent's background picture. The window covers the slot plus one thumb.
// Points travel in messages as x in the low 16 bits and y in the high 16
// bits, both signed.
#include "Controles.h"

namespace tesk::showcase::slide {

inline constexpr UINT kLeerImagenFondo = 1334;
inline constexpr UINT kFijarImagenFondo = 1335;
inline constexpr UINT kLeerCuadro = 1336;
inline constexpr UINT kFijarCuadro = 1337;
inline constexpr UINT kLeerFilas = 1338;
inline constexpr UINT kFijarFilas = 1339;
inline constexpr UINT kLeerColumnas = 1340;
inline constexpr UINT kFijarColumnas = 1341;
inline constexpr UINT kLeerMax = 1342;
inline constexpr UINT kFijarMax = 1343;
inline constexpr UINT kLeerMin = 1344;
inline constexpr UINT kFijarMin = 1345;
inline constexpr UINT kLeerValue = 1346;
inline constexpr UINT kFijarValue = 1347;
inline constexpr UINT kLeerSmallChange = 1348;
inline constexpr UINT kFijarSmallChange = 1349;
inline constexpr UINT kLeerPuntoInicio = 1350;
inline constexpr UINT kFijarPuntoInicio = 1351;
inline constexpr UINT kLeerPuntoFin = 1352;
inline constexpr UINT kFijarPuntoFin = 1353;

}  // namespace tesk::showcase::slide

namespace tesk::showcase {

LRESULT SlideWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
