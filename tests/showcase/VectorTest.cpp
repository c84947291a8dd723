/*
 * Tests the geometry helpers in the showcase's Vector header. CombinarAreas is run over a table of
 * rectangle pairs, each with a mode, an expected result and a flag saying whether the rectangle is
 * compared. Separate tests cover vector sums, differences, dot product, truncating scaling and
 * frame positions in a strip.
 */
#include "showcase/Vector.h"

#include <gtest/gtest.h>

namespace tesk::showcase {
namespace {

// When conRectangulo is false, only Solapan is compared, because a missing intersection has no
// rectangle worth checking.
struct CasoAreas {
    int32_t x1, y1, w1, h1, x2, y2, w2, h2;
    int modo;
    ResultadoAreas esperado;
    bool conRectangulo;
};

// gtest prints a failing row with this, as the two rectangles and the mode.
void PrintTo(const CasoAreas& c, std::ostream* os)
{
    *os << c.x1 << ',' << c.y1 << ',' << c.w1 << ',' << c.h1 << " with " << c.x2 << ',' << c.y2 << ','
        << c.w2 << ',' << c.h2 << " mode " << c.modo;
}

class CombinarAreasTest : public testing::TestWithParam<CasoAreas> {};

TEST_P(CombinarAreasTest, GivesOverlapAndRectangle)
{
    const CasoAreas& c = GetParam();
    const ResultadoAreas r = CombinarAreas(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2, c.modo);
    EXPECT_EQ(r.Solapan, c.esperado.Solapan);
    if (!c.conRectangulo) return;
    EXPECT_EQ(r.X, c.esperado.X);
    EXPECT_EQ(r.Y, c.esperado.Y);
    EXPECT_EQ(r.Ancho, c.esperado.Ancho);
    EXPECT_EQ(r.Alto, c.esperado.Alto);
}

// For the first row, x spans [0, 10] and [10, 15] meet at 10, which gives an overlap of width 0.
// The union row spans x 0 to 16 and y 0 to 10 even though Solapan is false. In the last row,
// 2147483600 + 100 is past INT32_MAX.
INSTANTIATE_TEST_SUITE_P(
    Areas, CombinarAreasTest,
    testing::Values(
        // Touching rectangles overlap with a width of 0.
        CasoAreas{0, 0, 10, 10, 10, 0, 5, 5, kModoInterseccion, {true, 10, 0, 0, 5}, true},
        CasoAreas{0, 0, 10, 10, 11, 0, 5, 5, kModoInterseccion, {false, 0, 0, 0, 0}, false},
        // A union is given even without overlap.
        CasoAreas{0, 0, 10, 10, 11, 0, 5, 5, kModoUnion, {false, 0, 0, 16, 10}, true},
        CasoAreas{-5, -5, 10, 10, 0, 0, 100, 100, kModoInterseccion, {true, 0, 0, 5, 5}, true},
        CasoAreas{20, 30, 10, 10, 0, 0, 100, 100, kModoInterseccion, {true, 20, 30, 10, 10}, true},
        CasoAreas{95, 95, 10, 10, 0, 0, 100, 100, kModoInterseccion, {true, 95, 95, 5, 5}, true},
        CasoAreas{-5, 2, 3, 3, 0, 0, 4, 4, kModoInterseccion, {false, 0, 0, 0, 0}, false},
        CasoAreas{3, 3, 2, 2, 0, 0, 4, 4, kModoUnion, {true, 0, 0, 5, 5}, true},
        // Sums that would overflow 32 bits are worked without wrapping.
        CasoAreas{2147483600, 0, 100, 10, 0, 0, 100, 100, kModoInterseccion, {false, 0, 0, 0, 0}, false}));

TEST(VectorTest, ScalingTruncatesTowardZero)
{
    // 0.5 * -3 = -1.5 becomes -1, and 7 / 2.0 = 3.5 becomes 3: both are truncated toward zero, not
    // floored.
    const Vector m = MultiplicarVector(0.5, {-3, 3});
    EXPECT_EQ(m.X, -1);
    EXPECT_EQ(m.Y, 1);
    const Vector d = DividirVector({7, -7}, 2.0);
    EXPECT_EQ(d.X, 3);
    EXPECT_EQ(d.Y, -3);
}

TEST(VectorTest, SumsDifferencesAndComparisons)
{
    Vector a{3, -4};
    SumarVectorEn(a, {1, 1});
    EXPECT_TRUE(VectoresIguales(a, {4, -3}));
    RestarVectorEn(a, {4, -3});
    EXPECT_TRUE(VectoresIguales(a, {0, 0}));
    EXPECT_TRUE(VectoresIguales(SumarVectorNuevo({1, 2}, {3, 4}), {4, 6}));
    EXPECT_TRUE(VectoresIguales(RestarVectorNuevo({1, 2}, {3, 4}), {-2, -2}));
    EXPECT_TRUE(VectoresDistintos({1, 2}, {1, 3}));
    // 3 * 4 + (-2) * 5 = 12 - 10 = 2.
    EXPECT_EQ(ProductoEscalar({3, -2}, {4, 5}), 2);
}

TEST(VectorTest, FramePositionInStrip)
{
    const Vector conMascara = CalcularPosicionCuadro(20, 10, 7, 3, true);
    EXPECT_EQ(conMascara.X, 20);
    EXPECT_EQ(conMascara.Y, 40);
    const Vector sinMascara = CalcularPosicionCuadro(50, 25, 5, 4, false);
    EXPECT_EQ(sinMascara.X, 50);
    EXPECT_EQ(sinMascara.Y, 25);
    // No columns is refused rather than divided by.
    EXPECT_TRUE(VectoresIguales(CalcularPosicionCuadro(50, 25, 5, 0, false), {0, 0}));
}

}  // namespace
}  // namespace tesk::showcase
