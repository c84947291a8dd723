/*
 * Checks Rango's clamping and snapping rules through parameterized cases. Each case
 * default-constructs a Rango, runs its lambda of setter calls in order, and compares Min, Max,
 * Value and SmallChange with the expected values. In the first group a value snaps down to a step
 * and a step that does not fit becomes half the range, or 1 when the range is zero or one. The
 * later group uses the Scroll setters, which keep steps the others replace and snap toward zero. A
 * last test walks Avanzar to both ends.
 */
#include "showcase/Rango.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace tesk::showcase {
namespace {

// One case: its name, which also names the generated test, the calls to make, and a Rango whose
// four compared fields hold the expected result, written in the list below as Min, Max, Value,
// SmallChange.
struct CasoRango {
    std::string nombre;
    std::function<void(Rango&)> cambios;
    Rango esperado;
};

// Found by gtest through argument lookup, so a failing case prints as its name instead of a byte
// dump.
void PrintTo(const CasoRango& c, std::ostream* os) { *os << c.nombre; }

class RangoTest : public testing::TestWithParam<CasoRango> {};

// Each case starts from the defaults: 0 to 100, value 50, steps of 5.
TEST_P(RangoTest, KeepsValueInRangeByEachControlsRules)
{
    Rango r;
    // The calls run in the lambda's order, and the order matters: a step set before a later Max
    // change is checked again against the new range.
    GetParam().cambios(r);
    EXPECT_EQ(r.Min, GetParam().esperado.Min);
    EXPECT_EQ(r.Max, GetParam().esperado.Max);
    EXPECT_EQ(r.Value, GetParam().esperado.Value);
    EXPECT_EQ(r.SmallChange, GetParam().esperado.SmallChange);
}

// Test names come from each case's nombre through the last lambda, so every name in the list must
// be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(
    Reglas, RangoTest,
    testing::Values(
        CasoRango{"value_snaps_down_to_a_step", [](Rango& r) { FijarValue(r, 47); }, {0, 100, 45, 5}},
        CasoRango{"value_above_max", [](Rango& r) { FijarValue(r, 130); }, {0, 100, 100, 5}},
        CasoRango{"value_below_min", [](Rango& r) { FijarValue(r, -3); }, {0, 100, 0, 5}},
        CasoRango{"max_below_step_halves_it",
                  [](Rango& r) {
                      // Step 10 is accepted over 0 to 100, then Max 5 makes it wider than the
                      // range, so it becomes 5 / 2 = 2 and the value 50 is clamped to 5.
                      FijarSmallChange(r, 10);
                      FijarMax(r, 5);
                  },
                  {0, 5, 5, 2}},
        CasoRango{"max_10_step_50", [](Rango& r) {
                      // Writing the field directly skips FijarSmallChange's check, so only
                      // FijarMax's check acts: range 10, step 50, giving 10 / 2 = 5.
                      r.SmallChange = 50;
                      FijarMax(r, 10);
                  },
                  {0, 10, 10, 5}},
        CasoRango{"range_of_one_steps_by_one", [](Rango& r) { FijarMax(r, 1); }, {0, 1, 1, 1}},
        CasoRango{"max_below_min_drags_min_down", [](Rango& r) { FijarMax(r, -5); }, {-5, -5, -5, 1}},
        CasoRango{"min_above_max_drags_max_up", [](Rango& r) { FijarMin(r, 120); }, {120, 120, 120, 1}},
        CasoRango{"min_raises_value", [](Rango& r) { FijarMin(r, 60); }, {60, 100, 60, 5}},
        CasoRango{"snapping_below_min_stays_in_range",
                  [](Rango& r) {
                      // Snapping 4 down to a step would leave the range, so the value stops at the
                      // min, 3.
                      FijarMin(r, 3);
                      FijarValue(r, 4);
                  },
                  {3, 100, 3, 5}},
        CasoRango{"empty_range_sets_no_division_by_zero",
                  [](Rango& r) {
                      // A zero range with step 0 expects step 1 and the value 37 clamped to 10,
                      // with no division by the range or the step.
                      FijarMin(r, 10);
                      FijarMax(r, 10);
                      FijarSmallChange(r, 0);
                      FijarValue(r, 37);
                  },
                  {10, 10, 10, 1}},
        CasoRango{"step_zero_becomes_half_range", [](Rango& r) { FijarSmallChange(r, 0); }, {0, 100, 50, 50}},
        CasoRango{"step_wider_than_range", [](Rango& r) { FijarSmallChange(r, 101); }, {0, 100, 50, 50}},
        CasoRango{"step_that_fits_is_kept", [](Rango& r) { FijarSmallChange(r, 7); }, {0, 100, 50, 7}},
        CasoRango{"extreme_range_halves_without_overflow",
                  [](Rango& r) {
                      // The range spans 4294967295, beyond int32_t; its half, 4294967295 / 2 =
                      // 2147483647, equals INT32_MAX, and the value 50 stays inside.
                      FijarMin(r, INT32_MIN);
                      FijarMax(r, INT32_MAX);
                      FijarSmallChange(r, 0);
                  },
                  {INT32_MIN, INT32_MAX, 50, INT32_MAX}},
        // The spin control's rules.
        CasoRango{"spin_value_above_max_is_max_unrounded",
                  [](Rango& r) {
                      // The spin setter clamps to 102 although 102 is not a multiple of 5.
                      FijarMax(r, 102);
                      FijarValueScroll(r, 103);
                  },
                  {0, 102, 102, 5}},
        CasoRango{"spin_value_below_min_is_min_unrounded",
                  [](Rango& r) {
                      // Clamps to -7 without snapping it to -5 or -10.
                      FijarMin(r, -7);
                      FijarValueScroll(r, -9);
                  },
                  {-7, 100, -7, 5}},
        CasoRango{"spin_value_inside_snaps_toward_zero", [](Rango& r) { FijarValueScroll(r, 47); }, {0, 100, 45, 5}},
        CasoRango{"spin_negative_value_snaps_toward_zero",
                  [](Rango& r) {
                      // -13 goes to -10, toward zero, rather than down to -15.
                      FijarMin(r, -20);
                      FijarValueScroll(r, -13);
                  },
                  {-20, 100, -10, 5}},
        CasoRango{"spin_snap_past_min_stops_at_min",
                  [](Rango& r) {
                      // 4 snaps toward zero to 0, below the min 3, so it stops at 3.
                      FijarMin(r, 3);
                      FijarValueScroll(r, 4);
                  },
                  {3, 100, 3, 5}},
        CasoRango{"spin_step_zero_is_kept_and_values_taken_as_they_are",
                  [](Rango& r) {
                      // With the step kept at 0 no snapping happens and 47 stays 47.
                      FijarSmallChangeScroll(r, 0);
                      FijarValueScroll(r, 47);
                  },
                  {0, 100, 47, 0}},
        CasoRango{"spin_negative_step_is_kept", [](Rango& r) { FijarSmallChangeScroll(r, -3); }, {0, 100, 50, -3}},
        CasoRango{"spin_step_that_fits_is_kept", [](Rango& r) { FijarSmallChangeScroll(r, 100); }, {0, 100, 50, 100}},
        CasoRango{"spin_step_wider_than_range_halves_it_at_least_one",
                  [](Rango& r) {
                      // A step of 2 over a range of 1 halves to 0, which the spin rule raises to
                      // 1; the value 50 clamps to 1.
                      FijarMax(r, 1);
                      FijarSmallChangeScroll(r, 2);
                  },
                  {0, 1, 1, 1}}),
    [](const testing::TestParamInfo<CasoRango>& caso) { return caso.param.nombre; });

// Avanzar moves one SmallChange in the given direction, clamping at Min and Max, and returns false
// once the value already sits at the end it moves toward.
TEST(RangoAvanzarTest, StepsStopAtTheEnds)
{
    Rango r;
    EXPECT_TRUE(Avanzar(r, 1));
    EXPECT_EQ(r.Value, 55);
    r.Value = 98;
    EXPECT_TRUE(Avanzar(r, 1));
    EXPECT_EQ(r.Value, 100);
    EXPECT_FALSE(Avanzar(r, 1));
    r.Value = 2;
    EXPECT_TRUE(Avanzar(r, -1));
    EXPECT_EQ(r.Value, 0);
    EXPECT_FALSE(Avanzar(r, -1));
}

}  // namespace
}  // namespace tesk::showcase
