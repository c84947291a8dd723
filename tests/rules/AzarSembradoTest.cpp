#include "game/rules/AzarSembrado.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace tesk
