#pragma once
// Line breaking of a justified paragraph, over any text-measuring function,
// so that the same steps serve drawing and tests.
#include <cstdint>
#include <functional>
#include <vector>

namespace tesk::showcase {

struct MedidaTexto {
    int32_t Ancho = 0;
    int32_t Alto = 0;
};

// Measures the first n characters of a text.
using MedirTexto = std::function<MedidaTexto(const char* texto, int32_t n)>;

struct LineaParrafo {
    int32_t Inicio = 0;    // index of the line's first character
    int32_t Longitud = 0;  // characters drawn
    int32_t Y = 0;         // pen offset below the paragraph's top
    int32_t Extra = 0;     // pixels spread over the breaks; 0 leaves it ragged
    int32_t Rupturas = 0;  // spaces that take the extra pixels
};

// Breaks a zero-terminated text into lines of at most anchoLinea pixels.
// A line feed ends a line; every line but the text's last is stretched to
// the full width. A word wider than the line stands alone on its line.
std::vector<LineaParrafo> PartirParrafo(const char* texto, int32_t anchoLinea, const MedirTexto& medir);

}  // namespace tesk::showcase
