/*
 * Checks CopiarDib, which copies a rectangle of 8-bit palette indices from one packed DIB into
 * another under a copy mode, clipped to both pictures. Also checks the bottom-up, four-byte-padded
 * row layout and CopiarPaleta. Pictures are built by Imagen from rows listed top first and read
 * back by Filas in the same order, so expected values read as drawn.
 */
#include "showcase/DibEmpaquetado.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk::showcase {
namespace {

// A picture whose rows, top first, hold the given indices.
DibEmpaquetado Imagen(const std::vector<std::vector<uint8_t>>& filas)
{
    // Width comes from the first row and height from the row count; Fila addresses rows top first.
    DibEmpaquetado dib = DibEmpaquetado::Crear(static_cast<int32_t>(filas[0].size()),
                                               static_cast<int32_t>(filas.size()));
    for (size_t y = 0; y < filas.size(); ++y)
        for (size_t x = 0; x < filas[y].size(); ++x)
            dib.Fila(static_cast<int32_t>(y))[x] = filas[y][x];
    return dib;
}

std::vector<std::vector<uint8_t>> Filas(const DibEmpaquetado& dib)
{
    std::vector<std::vector<uint8_t>> filas(static_cast<size_t>(dib.Alto()));
    for (int32_t y = 0; y < dib.Alto(); ++y)
        for (int32_t x = 0; x < dib.Ancho(); ++x) filas[static_cast<size_t>(y)].push_back(dib.Indice(x, y));
    return filas;
}

struct CasoModo {
    uint32_t modo;
    std::vector<uint8_t> esperado;
};

void PrintTo(const CasoModo& c, std::ostream* os) { *os << "mode " << std::hex << c.modo; }

class CopiarDibModoTest : public testing::TestWithParam<CasoModo> {};

// With source {255, 7}, mask mode copies only the 255, transparent mode copies all but the 255,
// and direct mode copies both. A mode that is none of the three leaves {3, 3} as it was.
TEST_P(CopiarDibModoTest, CombinesTransparentIndexByMode)
{
    DibEmpaquetado destino = Imagen({{3, 3}});
    const DibEmpaquetado origen = Imagen({{255, 7}});
    CopiarDib(destino, 0, 0, 2, 1, origen, 0, 0, GetParam().modo);
    EXPECT_EQ(Filas(destino)[0], GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Modos, CopiarDibModoTest,
                         testing::Values(CasoModo{kCopiaMascara, {255, 3}},
                                         CasoModo{kCopiaTransparente, {3, 7}},
                                         CasoModo{kCopiaDirecta, {255, 7}},
                                         CasoModo{0x00AA0029, {3, 3}}));

struct CasoRecorte {
    const char* nombre;
    int32_t x, y, ancho, alto, origenX, origenY;
    std::vector<std::vector<uint8_t>> esperado;
};

void PrintTo(const CasoRecorte& c, std::ostream* os) { *os << c.nombre; }

class CopiarDibRecorteTest : public testing::TestWithParam<CasoRecorte> {};

TEST_P(CopiarDibRecorteTest, ChangesOnlyPixelsInsideBothPictures)
{
    const CasoRecorte& c = GetParam();
    DibEmpaquetado destino = Imagen({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}});
    const DibEmpaquetado origen = Imagen({{1, 2}, {3, 4}});
    CopiarDib(destino, c.x, c.y, c.ancho, c.alto, origen, c.origenX, c.origenY, kCopiaDirecta);
    EXPECT_EQ(Filas(destino), c.esperado) << c.nombre;
}

const std::vector<std::vector<uint8_t>> kVacia{{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};

// Each case copies the 2 x 2 source into a 3 x 3 zero destination. At (-1, -1) only source pixel
// (1, 1), index 4, lands, at (0, 0). The far case ends at -2147483600 + 2147483000 = -600, left of
// the picture, so nothing is drawn.
INSTANTIATE_TEST_SUITE_P(
    Recortes, CopiarDibRecorteTest,
    testing::Values(
        CasoRecorte{"whole", 1, 0, 2, 2, 0, 0, {{0, 1, 2}, {0, 3, 4}, {0, 0, 0}}},
        CasoRecorte{"zero width", 0, 0, 0, 2, 0, 0, kVacia},
        CasoRecorte{"negative height", 0, 0, 2, -2, 0, 0, kVacia},
        CasoRecorte{"outside destination", 5, 5, 2, 2, 0, 0, kVacia},
        CasoRecorte{"outside source", 0, 0, 2, 2, 4, 0, kVacia},
        CasoRecorte{"straddles right and bottom", 2, 2, 2, 2, 0, 0, {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}}},
        CasoRecorte{"straddles left and top", -1, -1, 2, 2, 0, 0, {{4, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        CasoRecorte{"source offset past its edge", 0, 0, 3, 3, 1, 1, {{4, 0, 0}, {0, 0, 0}, {0, 0, 0}}},
        CasoRecorte{"touching only", 3, 0, 2, 2, 0, 0, kVacia},
        CasoRecorte{"far coordinates", -2147483600, 0, 2147483000, 2, 0, 0, kVacia}));

TEST(CopiarDibTest, LeavesDestinationOfAnotherDepthUnchanged)
{
    DibEmpaquetado destino = Imagen({{3, 3}});
    // A destination that is not 8 bits per pixel is left untouched.
    destino.Cabecera().biBitCount = 24;
    const DibEmpaquetado origen = Imagen({{1, 2}});
    CopiarDib(destino, 0, 0, 2, 1, origen, 0, 0, kCopiaDirecta);
    EXPECT_EQ(destino.Pixeles[0], 3);
    EXPECT_EQ(destino.Pixeles[1], 3);
}

TEST(CopiarDibTest, RowsAreStoredBottomUpAndPaddedToFourBytes)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(5, 2);
    // Five bytes per row pad to eight, and two rows make 16.
    EXPECT_EQ(dib.Cabecera().biSizeImage, 16u);
    dib.Fila(0)[0] = 9;  // top row
    // The top row is stored last, so it starts at byte 8.
    EXPECT_EQ(dib.Pixeles[8], 9);
}

TEST(CopiarDibTest, CopyPaletteTakesUsedEntriesAndDepth)
{
    DibEmpaquetado origen = DibEmpaquetado::Crear(1, 1);
    // Only two entries are in use, so entry 2 is not copied.
    origen.Cabecera().biClrUsed = 2;
    origen.Paleta()[0] = {1, 2, 3, 0};
    origen.Paleta()[1] = {4, 5, 6, 0};
    origen.Paleta()[2] = {7, 8, 9, 0};
    DibEmpaquetado destino = DibEmpaquetado::Crear(1, 1);
    destino.Cabecera().biBitCount = 4;
    CopiarPaleta(origen, destino);
    // The copy also sets the destination to 8 bits, replacing its 4.
    EXPECT_EQ(destino.Cabecera().biBitCount, 8);
    EXPECT_EQ(destino.Cabecera().biClrUsed, 2u);
    // Entry {4, 5, 6, 0} reads back as 0x060504.
    EXPECT_EQ(destino.Color(1), 0x060504u);
    EXPECT_EQ(destino.Color(2), 0u);
}

}  // namespace
}  // namespace tesk::showcase
