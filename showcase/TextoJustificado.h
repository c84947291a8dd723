#pragma once
// A justified paragraph with a drop shadow, set for one paint.
#include <cstdint>

#include "platform/Gdi.h"

namespace tesk::showcase {

// Creates the font, breaks the text into lines of `anchoLinea` pixels,
// stretches every line but the last, draws each line's shadow (when asked)
// and then the line, and removes the font again. On return the context has
// its previous font, the text colour and a transparent background.
void DibujarTextoJustificado(win::HDC dc, const char* texto, const char* fuente, int32_t peso, int32_t alto,
                             win::COLORREF colorTexto, bool sombra, win::COLORREF colorSombra,
                             int32_t desplazamientoSombra, int32_t x, int32_t y, int32_t anchoLinea);

}  // namespace tesk::showcase
