// How each kind of film step plays: its ticks, the frame of each tick and
// the ticks at which its sound plays.

#include "game/TablaTramos.h"

#include <gtest/gtest.h>

#include <vector>

namespace tesk {
namespace {

// One row of the table: a kind of step, the count given to TicksDelTramo, the frame expected at
// each tick and the ticks whose sound plays. Kinds whose length needs no count pass 0.
struct Caso {
    const char* nombre;
    ClaseTramo clase;
    int pasos;
    // Its size is also the expected number of ticks, which the test checks before it compares any
    // frame.
    std::vector<int> cuadros;
    std::vector<int> ticksConSonido; // counted from 1
};

class Tramos : public testing::TestWithParam<Caso> {};

TEST_P(Tramos, ShowTheirFramesAndPlayTheirSounds) {
    const Caso& c = GetParam();
    const int ticks = TicksDelTramo(c.clase, c.pasos);
    // ASSERT stops the case on a wrong length, because the frames below are computed for `ticks`
    // entries and comparing them would only report a size mismatch.
    ASSERT_EQ(ticks, static_cast<int>(c.cuadros.size())) << c.nombre;
    std::vector<int> cuadros;
    std::vector<int> sonidos;
    for (int t = 0; t < ticks; ++t) {
        // Each frame comes from the tick's 0-based index and the step's total length. Every kind
        // gets the same 24 as the last argument.
        cuadros.push_back(CuadroDelTramo(c.clase, t, ticks, 24));
        // The sound rule is given the frame just computed. Ticks are recorded as t + 1 to match
        // the 1-based counts of the table.
        if (SuenaEnElTick(c.clase, t, ticks, cuadros.back())) sonidos.push_back(t + 1);
    }
    EXPECT_EQ(cuadros, c.cuadros) << c.nombre;
    EXPECT_EQ(sonidos, c.ticksConSonido) << c.nombre;
}

// For example, a walk of one step takes 6 ticks and sounds on its last tick, and a walk of three
// takes 14 ticks and sounds on ticks 5, 9 and 14. The roll of a four runs past frame 23 back to 0,
// so the die's frames wrap at 24. Cases are named by index because the descriptions contain
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Tabla, Tramos,
    testing::Values(
        Caso{"walk of three", ClaseTramo::Andar, 3, {1, 3, 2, 3, 4, 5, 6, 5, 4, 3, 2, 3, 1, 0}, {5, 9, 14}},
        Caso{"walk of one", ClaseTramo::Andar, 1, {1, 3, 2, 3, 1, 0}, {6}},
        Caso{"walk back of two", ClaseTramo::Retroceder, 2, {5, 6, 7, 8, 9, 8, 7, 6, 5, 6, 7, 8, 9, 8, 7, 6, 5},
             {1, 9, 17}},
        Caso{"knock", ClaseTramo::Golpe, 0, {0, 1, 2, 3, 4}, {1}},
        Caso{"recovery", ClaseTramo::Recuperar, 0, {10, 11, 12, 13, 14, 15}, {}},
        Caso{"stand in the nest", ClaseTramo::EnCasa, 0, {0, 1, 2, 3, 4}, {}},
        Caso{"walk to the exit", ClaseTramo::ASalida, 0, {5, 6, 7, 8, 9, 10, 11, 12}, {8}},
        Caso{"stand on the exit", ClaseTramo::EnSalida, 0, {13, 14, 15, 16}, {}},
        Caso{"die falls", ClaseTramo::DadoCae, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}, {}},
        Caso{"die rolls a five", ClaseTramo::DadoRueda, 5, {18, 19, 20}, {}},
        Caso{"die rolls a four", ClaseTramo::DadoRueda, 4,
             {18, 19, 20, 21, 22, 23, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}, {}}),
    [](const testing::TestParamInfo<Caso>& caso) { return "Case" + std::to_string(caso.index); });

// The roll ends on the face of its value.
TEST(Dado, SettlesOnTheFrameOfItsValue) {
    // This holds the last frame for each value, indexed by value − 1. A five ends on 20 and a four
    // on 16, as in the last two rows of the table above.
    const int caras[] = {0, 8, 4, 16, 20, 12};
    for (int valor = 1; valor <= 6; ++valor) {
        const int ticks = TicksDelTramo(ClaseTramo::DadoRueda, valor);
        // The last tick's index is ticks − 1, because ticks are counted from 0.
        EXPECT_EQ(CuadroDelTramo(ClaseTramo::DadoRueda, ticks - 1, ticks, 24), caras[valor - 1]) << valor;
    }
}

// This pins the code SonidoDelTramo returns for sample arguments of each kind. The walk and the
// stand in the nest share one result, and the walk back and the die's fall both give −1.
TEST(Sonidos, TheFlamingoChirpsWhereTheOthersStepOrKnock) {
    for (const auto clase : {ClaseTramo::Andar, ClaseTramo::EnCasa}) {
        EXPECT_EQ(SonidoDelTramo(clase, 1), 2);
        EXPECT_EQ(SonidoDelTramo(clase, 3), 0);
    }
    EXPECT_EQ(SonidoDelTramo(ClaseTramo::Golpe, 4), 1);
    EXPECT_EQ(SonidoDelTramo(ClaseTramo::Golpe, 3), 0);
    EXPECT_EQ(SonidoDelTramo(ClaseTramo::Retroceder, 1), -1) << "the walk back plays the knock's sound";
    EXPECT_EQ(SonidoDelTramo(ClaseTramo::DadoCae, 1), -1);
}

// This pins the strip number and the column count for sample arguments. The rolling die's 24
// columns agree with the frames wrapping at 24.
TEST(Tiras, OneStripPerPlayerFacingAndKind) {
    EXPECT_EQ(TiraDelTramo(ClaseTramo::Andar, 1, 2).Numero, 12);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::Andar, 1, 2).Columnas, 7);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::Golpe, 2, 3).Numero, 37);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::Recuperar, 2, 3).Columnas, 16);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::ASalida, 4, 0).Numero, 78);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::ASalida, 4, 0).Columnas, 17);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::DadoRueda, 0, 0).Numero, 90);
    EXPECT_EQ(TiraDelTramo(ClaseTramo::DadoRueda, 0, 0).Columnas, 24);
}

} // namespace
} // namespace tesk
