// The big die: the frame a roll ends on shows the thrown value on top, and
// its 24 frames turn as one cycle, so that the roll never jumps.

#include "Dado3D.h"
#include "Dados.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tesk::contenido {
namespace {

double Angulo(const Giro& a, const Giro& b) {
    const double coseno = std::abs(a.W * b.W + a.X * b.X + a.Y * b.Y + a.Z * b.Z);
    return 2 * std::acos(std::min(1.0, coseno)) * 180 / 3.14159265358979;
}

TEST(Dado, ARollEndsOnTheFrameThatShowsItsValue) {
    // The frames the animation engine stops on for the values 1 to 6.
    const int cuadros[7] = {0, 0, 8, 4, 16, 20, 12};
    for (int valor = 1; valor <= 6; ++valor) {
        EXPECT_EQ(CuadroDeValor(valor), cuadros[valor]) << "value " << valor;
        EXPECT_EQ(CaraArriba(OrientacionCuadro(cuadros[valor])), valor) << "value " << valor;
    }
}

TEST(Dado, TheTwentyFourFramesTurnEvenlyRoundOneCycle) {
    for (int cuadro = 0; cuadro < 24; ++cuadro) {
        const double paso = Angulo(OrientacionCuadro(cuadro), OrientacionCuadro((cuadro + 1) % 24));
        EXPECT_NEAR(paso, 22.5, 1.0) << "from frame " << cuadro;
    }
}

} // namespace
} // namespace tesk::contenido
