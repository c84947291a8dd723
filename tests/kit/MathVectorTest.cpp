/*
 * Tests of the vector and rectangle helpers of kit/MathVector: inclusive point-in-rectangle
 * checks, rectangle combination chosen by a mode number, screen angles, scaling that rounds halves
 * to even, frame positions in a strip, overflow checks on 32-bit arithmetic, and a block copy that
 * reads rows lower in the source. Each test calls the free functions directly, with no shared
 * state between tests; only the last one draws, on small test surfaces whose pixels stand for
 * letters.
 */
#include "kit/MathVector.h"

#include "platform/Gdi.h"
#include "tests/platform/Surfaces.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace tesk {
namespace {

// Both far edges count: with position (0, 0) and size 60, x and y from 0 to 60 inclusive are
// inside, so (60, 60) is in and (61, 60) is out.
TEST(MathVector, PointsOnTheFarEdgesAreInside) {
    struct Case {
        Vector p;
        bool inside;
    };
    const Vector pos{0, 0}, tam{60, 60};
    for (auto [p, inside] : {Case{{60, 60}, true}, Case{{61, 60}, false}, Case{{0, 0}, true},
                             Case{{-1, 0}, false}, Case{{30, 61}, false}})
        EXPECT_EQ(PuntoEnRectangulo(p, pos, tam), inside) << p.X << "," << p.Y;
}

// A case for CombinarRectangulos; going by the cases, expected holds an overlap flag and then x,
// y, width and height, and `what` names the case in failure output.
struct Combinacion {
    const char* what;
    Vector posA, tamA, posB, tamB;
    std::int32_t modo;
    RectResultado expected;
};

// From the cases, modo 1 gives the union, 2 the intersection, and 0 or 7 only the overlap flag
// with a zero rectangle.
class Combinar : public testing::TestWithParam<Combinacion> {};

TEST_P(Combinar, GivesTheOverlapTheUnionOrTheIntersection) {
    const Combinacion& c = GetParam();
    EXPECT_EQ(CombinarRectangulos(c.posA, c.tamA, c.posB, c.tamB, c.modo), c.expected);
}

// Lets gtest print a failing parameter by its description instead of its raw bytes.
void PrintTo(const Combinacion& c, std::ostream* out) { *out << c.what; }

// Test names must be plain identifiers, so the generator uses the index rather than the
// descriptions, which hold spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    MathVector, Combinar,
    testing::Values(
        Combinacion{"touching edges overlap; intersection", {0, 0}, {10, 10}, {10, 0}, {5, 5}, 2, {true, 10, 0, 0, 5}},
        Combinacion{"disjoint union", {0, 0}, {10, 10}, {20, 20}, {5, 5}, 1, {false, 0, 0, 25, 25}},
        Combinacion{"disjoint intersection is all zeros", {0, 0}, {10, 10}, {20, 20}, {5, 5}, 2, {}},
        Combinacion{"mode 0: the test only", {0, 0}, {10, 10}, {5, 5}, {10, 10}, 0, {true, 0, 0, 0, 0}},
        Combinacion{"mode 7: the test only", {0, 0}, {10, 10}, {50, 5}, {10, 10}, 7, {false, 0, 0, 0, 0}},
        Combinacion{"A inside B", {3, 4}, {2, 2}, {0, 0}, {10, 10}, 2, {true, 3, 4, 2, 2}},
        Combinacion{"B inside A, union", {0, 0}, {10, 10}, {3, 4}, {2, 2}, 1, {true, 0, 0, 10, 10}},
        Combinacion{"B to the upper left", {5, 5}, {10, 10}, {0, 0}, {8, 7}, 2, {true, 5, 5, 3, 2}},
        Combinacion{"B to the upper left, union", {5, 5}, {10, 10}, {0, 0}, {8, 7}, 1, {true, 0, 0, 15, 15}}),
    [](const testing::TestParamInfo<Combinacion>& param) { return "case" + std::to_string(param.index); });

// Screen y grows downwards, so (0, 5) gives a quarter turn and (0, -5) three quarters. The
// expected (1, -1) is computed as in AnguloVector: the full turn minus π/4 first rounded to float,
// then the result rounded to float.
TEST(MathVector, AnglesUseTheDecimalConstantsTurningClockwiseOnTheScreen) {
    struct Case {
        Vector v;
        float angle;
    };
    for (auto [v, angle] : {Case{{0, 0}, 0.0f}, Case{{0, 5}, float(3.1415927 / 2)},
                            Case{{0, -5}, float(9.4247781 / 2)}, Case{{-3, 0}, float(3.1415927)},
                            Case{{1, -1}, float(6.2831854 - double(float(0.78539816339744830)))},
                            Case{{1, 1}, float(0.78539816339744830)}, Case{{5, 0}, 0.0f},
                            Case{{-1, -1}, float(double(float(0.78539816339744830)) + 3.1415927)}})
        EXPECT_EQ(AnguloVector(v), angle) << v.X << "," << v.Y;
    // Pins the exact float bits of two results, so a change in the constants or in the rounding
    // order shows here.
    EXPECT_EQ(AnguloVector({0, 5}), 1.5707964f);
    EXPECT_EQ(AnguloVector({1, -1}), 5.497787f);
}

// Halves go to the even integer: 0.5 × 3 = 1.5 gives 2, 0.5 × 5 = 2.5 gives 2, 0.5 × 9 = 4.5 gives
// 4, and −2.5 gives −2.
TEST(MathVector, ScalingRoundsHalvesToEven) {
    EXPECT_EQ(EscalarVector(0.5f, {3, 5}), (Vector{2, 2}));
    EXPECT_EQ(EscalarVector(0.5f, {-3, -5}), (Vector{-2, -2}));
    EXPECT_EQ(EscalarVector(0.5f, {7, 9}), (Vector{4, 4}));
    EXPECT_EQ(EscalarVector(1.5f, {1, 3}), (Vector{2, 4}));
}

// Frame 13 with 12 columns is column 1, row 1; with mask rows each frame row takes two heights, so
// y = 1 × 2 × 50 = 100.
TEST(MathVector, FramePositionsCountRowByRowWithMaskRowsWhenDouble) {
    EXPECT_EQ(PosicionCuadro({60, 50}, 13, 12, true), (Vector{60, 100}));
    EXPECT_EQ(PosicionCuadro({60, 50}, 13, 12, false), (Vector{60, 50}));
    EXPECT_EQ(PosicionCuadro({50, 50}, 0, 1, true), (Vector{0, 0}));
    // −13 / 12 is −1 and −13 % 12 is −1 in C++, so both coordinates come out −10.
    EXPECT_EQ(PosicionCuadro({10, 10}, -13, 12, false), (Vector{-10, -10})) << "remainder keeps the sign";
    // Zero columns would divide by zero.
    EXPECT_THROW(PosicionCuadro({10, 10}, 1, 0, false), std::domain_error);
}

TEST(MathVector, ArithmeticOutsideThe32BitRangeThrowsInsteadOfWrapping) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    EXPECT_THROW(SumarVectores({kMax, 0}, {1, 0}), std::overflow_error);
    EXPECT_THROW(RestarVectores({kMin, 0}, {1, 0}), std::overflow_error);
    EXPECT_THROW(EscalarVector(2.0f, {0, kMax}), std::overflow_error);
    EXPECT_EQ(SumarVectores({kMax - 1, -3}, {1, 3}), (Vector{kMax, 0}));
    EXPECT_EQ(RestarVectores({5, 5}, {7, 2}), (Vector{-2, 3}));
}

// Copying a 2 × 2 block from (0, 0) with a last argument of 2 takes strip rows 2 and 3, "ef" and
// "gh", not "ab" and "cd".
TEST(MathVector, ABlockCopyReadsTheRowsDesplazYBelow) {
    test::Surface strip({"ab", "cd", "ef", "gh"});
    test::Surface board({"..", ".."});
    EXPECT_TRUE(CopiarBloque(board.dc(), {0, 0}, {2, 2}, strip.dc(), {0, 0}, win::SRCCOPY, 2));
    EXPECT_EQ(board.Read("abcdefgh.", 2, 2), (std::vector<std::string>{"ef", "gh"}));
}

} // namespace
} // namespace tesk
