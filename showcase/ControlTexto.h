#pragma once
// The text label "CZRTXT": a text that behaves as a button, over the part
// of the parent's background picture it covers, in a normal weight and a
// heavier one while the pointer is over it, with an optional shadow. Pressed
// with the pointer over it, the text sinks onto its shadow's place.
#include "Controles.h"

namespace tesk::showcase::texto {

// The background picture travels as the strip of the other controls.
inline constexpr UINT kLeerImagenFondo = kLeerTira;
inline constexpr UINT kFijarImagenFondo = kFijarTira;
inline constexpr UINT kLeerSombra = 1334;
inline constexpr UINT kFijarSombra = 1335;
inline constexpr UINT kLeerColorSombra = 1336;
inline constexpr UINT kFijarColorSombra = 1337;
inline constexpr UINT kLeerColorTexto = 1338;
inline constexpr UINT kFijarColorTexto = 1339;
inline constexpr UINT kLeerColorInhabilitado = 1340;
inline constexpr UINT kFijarColorInhabilitado = 1341;
inline constexpr UINT kLeerDesplazamientoSombra = 1342;
inline constexpr UINT kFijarDesplazamientoSombra = 1343;
inline constexpr UINT kLeerAlturaFuente = 1344;
inline constexpr UINT kFijarAlturaFuente = 1345;
inline constexpr UINT kLeerPesoNormal = 1346;
inline constexpr UINT kFijarPesoNormal = 1347;
inline constexpr UINT kLeerPesoResaltado = 1348;
inline constexpr UINT kFijarPesoResaltado = 1349;
// wParam the buffer's size, lParam the buffer: as much of the text and its
// terminating zero as fits is copied.
inline constexpr UINT kLeerLeyenda = 1350;
// lParam a text of 1 to 199 characters; 0 refuses anything else.
inline constexpr UINT kFijarLeyenda = 1351;
// lParam a face name of at most 99 characters; 0 refuses a longer one.
inline constexpr UINT kFijarFuente = 1352;

inline constexpr int kLargoMaximoLeyenda = 199;
inline constexpr int kLargoMaximoFuente = 99;

}  // namespace tesk::showcase::texto

namespace tesk::showcase {

LRESULT TextoWndProc(HWND ventana, UINT mensaje, WPARAM wParam, LPARAM lParam);

}  // namespace tesk::showcase
