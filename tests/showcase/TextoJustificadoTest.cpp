// The justified paragraph as drawn into a memory context: the shadow, the
// stretched lines and the state the context is left in, read back from the
// pixels and the context alone.
#include "showcase/TextoJustificado.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/GdiText.h"

namespace tesk::showcase {
namespace {

using Puntos = std::set<std::pair<int, int>>;

// Pure colours: a partly covered edge pixel never equals one of them.
constexpr win::COLORREF kFondo = 0;  // a new bitmap is black
constexpr win::COLORREF kTexto = win::RGB(255, 0, 0);
constexpr win::COLORREF kSombra = win::RGB(0, 0, 255);
constexpr win::COLORREF kColorPrevio = win::RGB(0, 255, 0);

constexpr const char* kCara = "DejaVu Sans";
constexpr int32_t kPeso = 700;
constexpr int32_t kAlto = 16;
constexpr int32_t kX = 10;
constexpr int32_t kY = 8;
constexpr int kAnchoLienzo = 320;
constexpr int kAltoLienzo = 100;
// Glyph ink ends a little inside its advance, and its last column may be
// only partly covered.
constexpr int kHolgura = 4;

struct Caso {
    const char* nombre;
    const char* texto;
    bool sombra;
    int32_t desplazamiento;
    const char* anchoDe;  // the line width is this text's width plus `mas`
    int32_t mas;
    std::vector<std::string> lineas;  // as the paragraph must set them
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.nombre; }

class TextoJustificadoTest : public testing::TestWithParam<Caso> {
protected:
    TextoJustificadoTest()
    {
        bitmapPrevio_ = win::SelectObject(dc_, bitmap_);
        medida_ = win::CreateCompatibleDC(win::HDC());
        fuenteMedida_ = win::CreateFont(kAlto, 0, 0, 0, kPeso, 0, 0, 0, 0, 0, 0, 0, 0, kCara);
        previaMedida_ = win::SelectObject(medida_, fuenteMedida_);
    }
    ~TextoJustificadoTest() override
    {
        win::SelectObject(medida_, previaMedida_);
        win::DeleteObject(fuenteMedida_);
        win::DeleteDC(medida_);
        win::SelectObject(dc_, bitmapPrevio_);
        win::DeleteObject(bitmap_);
        win::DeleteDC(dc_);
    }

    // Measured in the font the paragraph is asked for.
    win::SIZE Medir(const std::string& s) const
    {
        win::SIZE t{};
        win::GetTextExtentPoint32(medida_, s.c_str(), static_cast<int>(s.size()), &t);
        return t;
    }

    Puntos DeColor(win::COLORREF color) const
    {
        Puntos puntos;
        for (int y = 0; y < kAltoLienzo; ++y)
            for (int x = 0; x < kAnchoLienzo; ++x)
                if (win::GetPixel(dc_, x, y) == color) puntos.insert({x, y});
        return puntos;
    }

    win::HDC dc_ = win::CreateCompatibleDC(win::HDC());
    win::HBITMAP bitmap_ = win::CreateCompatibleBitmap(dc_, kAnchoLienzo, kAltoLienzo);
    win::HBITMAP bitmapPrevio_{};
    win::HDC medida_{};
    win::HFONT fuenteMedida_{};
    win::HFONT previaMedida_{};
};

TEST_P(TextoJustificadoTest, ShadowStretchedLinesAndTheContextLeftBehind)
{
    const Caso& c = GetParam();
    const int32_t ancho = (c.anchoDe ? Medir(c.anchoDe).cx : 0) + c.mas;
    ASSERT_LT(kX + ancho + c.desplazamiento + kHolgura, kAnchoLienzo);

    // What the caller had selected: another font, colour and mode.
    const win::HFONT fuenteDeAntes = win::CreateFont(30, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, kCara);
    const win::HFONT fuenteInicial = win::SelectObject(dc_, fuenteDeAntes);
    win::SetTextColor(dc_, kColorPrevio);
    win::SetBkColor(dc_, kColorPrevio);
    win::SetBkMode(dc_, win::OPAQUE);
    const std::size_t vivos = platform::LiveDrawingObjects();

    DibujarTextoJustificado(dc_, c.texto, kCara, kPeso, kAlto, kTexto, c.sombra, kSombra, c.desplazamiento, kX, kY,
                            ancho);

    EXPECT_EQ(win::GetCurrentObject(dc_, win::OBJ_FONT), win::HGDIOBJ(fuenteDeAntes)) << "the caller's font is back";
    EXPECT_EQ(win::SetTextColor(dc_, kColorPrevio), kTexto) << "the text colour stays selected";
    EXPECT_EQ(win::SetBkMode(dc_, win::OPAQUE), win::TRANSPARENT);
    EXPECT_EQ(platform::LiveDrawingObjects(), vivos) << "the paragraph's font is deleted";
    win::SelectObject(dc_, fuenteInicial);
    win::DeleteObject(fuenteDeAntes);

    const Puntos texto = DeColor(kTexto);
    const Puntos sombra = DeColor(kSombra);
    if (c.lineas.empty()) {
        EXPECT_EQ(DeColor(kFondo).size(), std::size_t(kAnchoLienzo) * kAltoLienzo) << "nothing is drawn";
        return;
    }
    ASSERT_FALSE(texto.empty());

    if (c.sombra) {
        // The shadow is the text moved right and down: a fully covered text
        // pixel has shadow under it at the offset, and a pixel that shows
        // pure shadow is the offset away from pure text.
        EXPECT_FALSE(sombra.empty()) << "the shadow shows in its own colour";
        const int d = c.desplazamiento;
        int sinSombra = 0;
        for (const auto& [x, y] : texto)
            if (win::GetPixel(dc_, x + d, y + d) == kFondo) ++sinSombra;
        EXPECT_EQ(sinSombra, 0) << "text pixels with bare background at the shadow offset";
        int sueltos = 0;
        for (const auto& [x, y] : sombra)
            if (!texto.count({x - d, y - d})) ++sueltos;
        EXPECT_EQ(sueltos, 0) << "shadow pixels not at the offset from the text";
    } else {
        EXPECT_TRUE(sombra.empty()) << "no shadow was asked for";
    }

    // Line k is the extent's height below line k - 1; all but the last reach
    // x + the line width, the last one ends where its own width does.
    const int alto = Medir(" ").cy;
    for (std::size_t k = 0; k < c.lineas.size(); ++k) {
        const bool ultima = k + 1 == c.lineas.size();
        const int arriba = kY + static_cast<int>(k) * alto;
        int izquierda = kAnchoLienzo;
        int derecha = -1;
        for (const auto& [x, y] : texto)
            if (y >= arriba && y < arriba + alto) {
                izquierda = std::min(izquierda, x);
                derecha = std::max(derecha, x);
            }
        const int natural = Medir(c.lineas[k]).cx;
        if (!ultima) {
            ASSERT_GT(ancho - natural, 2 * kHolgura) << "the case must leave room to stretch";
        }
        const int fin = kX + (ultima ? natural : ancho);
        EXPECT_LE(derecha, fin - 1) << "line " << k << " \"" << c.lineas[k] << "\"";
        EXPECT_GE(derecha, fin - kHolgura) << "line " << k << " \"" << c.lineas[k] << "\"";
        EXPECT_GE(izquierda, kX) << "line " << k;
        EXPECT_LE(izquierda, kX + kHolgura) << "line " << k;
    }
    const int fondo = kY + static_cast<int>(c.lineas.size()) * alto;
    int debajo = 0;
    for (const auto& punto : texto)
        if (punto.second >= fondo) ++debajo;
    EXPECT_EQ(debajo, 0) << "text pixels below the last line";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoJustificadoTest,
    testing::Values(
        // The line takes three words but not four.
        Caso{"wrapped_lines_with_a_shadow", "mmm mmm mmm mmm mmm mmm mmm", true, 2, "mmm mmm mmm", 20,
             {"mmm mmm mmm", "mmm mmm mmm", "mmm"}},
        Caso{"line_feeds_with_the_window_s_offset", "mm mm\nmmm mmm m\nmm", true, 1, nullptr, 250,
             {"mm mm", "mmm mmm m", "mm"}},
        Caso{"wrapped_lines_without_a_shadow", "mmm mmm mmm mmm mmm mmm mmm", false, 2, "mmm mmm mmm", 20,
             {"mmm mmm mmm", "mmm mmm mmm", "mmm"}},
        Caso{"empty_text_draws_nothing", "", true, 1, nullptr, 250, {}}),
    [](const testing::TestParamInfo<Caso>& caso) { return std::string(caso.param.nombre); });

}  // namespace
}  // namespace tesk::showcase
