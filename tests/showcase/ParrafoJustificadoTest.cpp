/*
 * Checks PartirParrafo, which breaks a text into lines no wider than a given width. For each line
 * it reports the start, length, top Y, extra pixels to spread and the number of breaks to spread
 * them over. A fixed measure makes every width predictable, and Partir turns each line back into
 * its text, so expected results read as strings.
 */
#include "showcase/ParrafoJustificado.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesk::showcase {
namespace {

// Every character 10 pixels wide; lines 16 pixels high, a space 12.
MedidaTexto Medir(const char* texto, int32_t n)
{
    // A lone space is measured 12 high, and the two-line-feed case shows that an empty line
    // advances by this height, not 16.
    if (n == 1 && texto[0] == ' ') return {10, 12};
    return {10 * n, 16};
}

struct Linea {
    std::string texto;
    int32_t y;
    int32_t extra;
    int32_t rupturas;
    bool operator==(const Linea&) const = default;
};

void PrintTo(const Linea& l, std::ostream* os)
{
    *os << '"' << l.texto << "\" y=" << l.y << " extra=" << l.extra << " breaks=" << l.rupturas;
}

std::vector<Linea> Partir(const char* texto, int32_t ancho)
{
    std::vector<Linea> lineas;
    // Copies each line's characters out of the text by start and length, keeping Y, extra and
    // breaks alongside.
    for (const LineaParrafo& l : PartirParrafo(texto, ancho, Medir))
        lineas.push_back({std::string(texto + l.Inicio, static_cast<size_t>(l.Longitud)), l.Y, l.Extra,
                          l.Rupturas});
    return lineas;
}

struct Caso {
    const char* nombre;
    const char* texto;
    int32_t ancho;
    std::vector<Linea> esperado;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class PartirParrafoTest : public testing::TestWithParam<Caso> {};

TEST_P(PartirParrafoTest, BreaksAndStretchesLines)
{
    EXPECT_EQ(Partir(GetParam().texto, GetParam().ancho), GetParam().esperado) << GetParam().nombre;
}

// At width 80, "aaa bbb" measures 70, leaving 10 extra over its one break, while the last line
// gets none. Two line feeds put "bb" at 16 + 12 = 28. "aaaa bbb" measures exactly 80 yet still
// breaks before "bbb".
INSTANTIATE_TEST_SUITE_P(
    Casos, PartirParrafoTest,
    testing::Values(
        Caso{"fits on one line, left ragged", "one two", 100, {{"one two", 0, 0, 0}}},
        Caso{"three lines, two stretched",
             "aaa bbb ccc ddd eee",
             80,
             {{"aaa bbb", 0, 10, 1}, {"ccc ddd", 16, 10, 1}, {"eee", 32, 0, 0}}},
        Caso{"a line exactly as wide breaks before the word", "aaaa bbb", 80,
             {{"aaaa", 0, 0, 0}, {"bbb", 16, 0, 0}}},
        Caso{"several breaks fit", "aaa bb cccc", 80, {{"aaa bb", 0, 20, 1}, {"cccc", 16, 0, 0}}},
        Caso{"two spaces leave one on the line", "aaa  bbbbbbbb", 80, {{"aaa ", 0, 40, 1}, {"bbbbbbbb", 16, 0, 0}}},
        Caso{"line feed ends a line and is stretched",
             "aa bb\ncc",
             200,
             {{"aa bb", 0, 150, 1}, {"cc", 16, 0, 0}}},
        Caso{"two line feeds leave an empty line", "aa\n\nbb", 200, {{"aa", 0, 0, 0}, {"bb", 28, 0, 0}}},
        Caso{"empty text draws nothing", "", 100, {}},
        Caso{"text ending in a line feed", "aa bb\n", 200, {{"aa bb", 0, 150, 1}}},
        Caso{"over-long word stands alone, nothing lost",
             "ab cdefghijklmn op",
             60,
             {{"ab", 0, 0, 0}, {"cdefghijklmn", 16, 0, 0}, {"op", 32, 0, 0}}},
        Caso{"over-long first word", "abcdefghij k", 50, {{"abcdefghij", 0, 0, 0}, {"k", 16, 0, 0}}}));

}  // namespace
}  // namespace tesk::showcase
