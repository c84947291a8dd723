#include "game/rules/AzarSembrado.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <vector>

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

// Hands the library's distribution the two words of one number, low first.
class DosPalabras {
public:
    using result_type = std::uint32_t;
    explicit DosPalabras(std::uint64_t dos) : dos_(dos) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() {
        const auto palabra = static_cast<result_type>(dos_);
        dos_ >>= 32;
        return palabra;
    }

private:
    std::uint64_t dos_;
};

int CaraDeLaBiblioteca(std::uint64_t dos) {
    DosPalabras palabras(dos);
    return Azar::Cara(std::uniform_real_distribution<double>(0.0, 1.0)(palabras));
}

// The face worked out in integers is the face of the library's number, most
// of all where six times the number lies next to a whole number and the
// rounding of the doubles decides.
TEST(AzarSembrado, FacesInIntegersAreTheFacesOfTheLibrarysNumbers) {
    std::vector<std::uint64_t> numeros{0, 1, std::numeric_limits<std::uint64_t>::max()};
    std::vector<std::int64_t> cerca;
    for (int d = -300; d <= 300; ++d) cerca.push_back(d);
    for (int b = 9; b <= 24; ++b) {
        for (std::int64_t d : {std::int64_t{1} << b, (std::int64_t{1} << b) - 1, (std::int64_t{1} << b) + 1}) {
            cerca.push_back(d);
            cerca.push_back(-d);
        }
    }
    constexpr std::uint64_t kSexto = std::numeric_limits<std::uint64_t>::max() / 6;
    for (std::uint64_t k = 1; k <= 6; ++k) {
        for (std::int64_t d : cerca) numeros.push_back(k * kSexto + static_cast<std::uint64_t>(d));
    }
    std::mt19937_64 azar(11);
    for (int i = 0; i < 200000; ++i) numeros.push_back(azar());
    for (std::uint64_t x : numeros) ASSERT_EQ(AzarSembrado::CaraDe(x), CaraDeLaBiblioteca(x)) << std::hex << x;
}

// Looking ahead takes the first face that counts and the words up to it; it
// gives up where no face counts or the doubles' rounding decides one.
TEST(AzarSembrado, LooksAheadOnlyWhereTheIntegersDecide) {
    constexpr std::uint64_t kSexto = std::numeric_limits<std::uint64_t>::max() / 6;
    auto centro = [](int cara) { return (cara - 1) * kSexto + kSexto / 2; };
    const std::uint64_t dudoso = 2 * kSexto + 3;
    auto bits = [](std::initializer_list<int> caras) {
        unsigned fuera = 0;
        for (int cara : caras) fuera |= 1u << cara;
        return fuera;
    };
    struct Caso {
        std::vector<std::uint64_t> numeros;
        unsigned fuera;
        int cara;
        int palabras;
    };
    const std::vector<std::uint64_t> cuatro{centro(3), centro(5), centro(1), centro(2)};
    const std::vector<Caso> casos{
        {cuatro, 0, 3, 2},
        {cuatro, bits({3}), 5, 4},
        {cuatro, bits({1, 3, 5}), 2, 8},
        {cuatro, bits({1, 2, 3, 5}), 0, 0},
        {{centro(6), dudoso, centro(1), centro(2)}, 0, 0, 0},
        {{centro(6), centro(4), centro(1), dudoso}, 0, 0, 0},
    };
    for (const Caso& caso : casos) {
        std::vector<std::uint32_t> palabras;
        for (std::uint64_t x : caso.numeros) {
            palabras.push_back(static_cast<std::uint32_t>(x));
            palabras.push_back(static_cast<std::uint32_t>(x >> 32));
        }
        const AzarSembrado::Vista vista = AzarSembrado::MirarAdelante(palabras.data(), caso.fuera);
        EXPECT_EQ(vista.Cara, caso.cara) << "out " << caso.fuera;
        if (caso.cara != 0) {
            EXPECT_EQ(vista.Palabras, caso.palabras) << "out " << caso.fuera;
        }
    }
}

// Azar's own loop over the numbers alone, to hold the seeded one to.
class SoloNumeros : public Azar {
public:
    explicit SoloNumeros(unsigned semilla) : azar_(semilla) {}
    double Uniforme() override { return azar_.Uniforme(); }

private:
    AzarSembrado azar_;
};

// Throwing until a face falls outside a set gives the faces, and draws the
// numbers, of Azar's loop: with few faces left out and with all but one (long
// runs of repeats), across many block ends.
TEST(AzarSembrado, ThrowsTheFacesOfAzarsLoop) {
    const std::vector<unsigned> conjuntos{0b0000000, 0b0000010, 0b1000000, 0b0010100, 0b1001010,
                                          0b0111000, 0b1111100, 0b0111110};
    for (unsigned semilla : {3u, 7u}) {
        AzarSembrado azar(semilla);
        SoloNumeros bucle(semilla);
        for (int i = 0; i < 100000; ++i) {
            const unsigned fuera = conjuntos[(i * 7 + i / 5) % conjuntos.size()];
            ASSERT_EQ(azar.DadoFueraDe(fuera), bucle.DadoFueraDe(fuera)) << "seed " << semilla << ", throw " << i;
        }
        EXPECT_EQ(azar.Uniforme(), bucle.Uniforme()) << "as many numbers drawn";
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
