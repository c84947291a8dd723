#include "game/rules/AzarSembrado.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace tesk {
namespace {

// The seeded games of the tests and the benchmark are the games the
// library's uniform distribution over the same engine would give.
TEST(AzarSembrado, DrawsTheNumbersOfTheLibrarysUniformDistribution) {
    for (unsigned semilla : {0u, 7u, 20261214u, 4294967295u}) {
        AzarSembrado azar(semilla);
        std::mt19937 motor(semilla);
        std::uniform_real_distribution<double> uniforme(0.0, 1.0);
        for (int i = 0; i < 200000; ++i) {
            const double esperado = uniforme(motor);
            ASSERT_EQ(azar.Uniforme(), esperado) << "seed " << semilla << ", draw " << i;
        }
    }
}

// Single numbers and pairs in any mix are the engine's numbers in order,
// also when a pair spans the end of a block.
TEST(MotorMersenne, DrawsTheEnginesNumbersOneOrTwoAtATime) {
    MotorMersenne motor(5489u);
    std::mt19937 referencia(5489u);
    for (int i = 0; i < 5000; ++i) {
        if (i % 3 == 0) {
            ASSERT_EQ(motor(), referencia()) << "draw " << i;
        } else {
            const std::uint64_t dos = motor.DosSeguidos();
            ASSERT_EQ(static_cast<std::uint32_t>(dos), referencia()) << "draw " << i << ", low word";
            ASSERT_EQ(static_cast<std::uint32_t>(dos >> 32), referencia()) << "draw " << i << ", high word";
        }
    }
}

} // namespace
} // namespace tesk
