#include "Escenario.h"

#include <gtest/gtest.h>

#include <functional>

namespace tesk::prueba {
namespace {

struct Corrupcion {
    const char* nombre;
    std::function<void(Escenario&)> romper;
};

class InvariantesTest : public ::testing::TestWithParam<Corrupcion> {};

TEST_P(InvariantesTest, NoticesABrokenState) {
    Escenario e;
    e.Poner(1, 30, 2);
    e.Poner(2, 40);
    ASSERT_EQ(e.Invariantes(), "");
    GetParam().romper(e);
    EXPECT_NE(e.Invariantes(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, InvariantesTest,
    ::testing::Values(
        Corrupcion{"OwnerWithoutTokens", [](Escenario& e) { e.juego.Casillas[50].Dueño = 3; }},
        Corrupcion{"TokenLost", [](Escenario& e) { e.juego.Casillas[30].Cantidad = 1; }},
        Corrupcion{"TwoInANestSquare", [](Escenario& e) { e.juego.Casillas[102] = {2, 1}; e.juego.Casillas[30].Cantidad = 1; }},
        Corrupcion{"SquareWithoutRecord", [](Escenario& e) { e.juego.Fichas[e.Ficha(2, 40)].Casilla = 0; }},
        Corrupcion{"RecordOnEmptySquare", [](Escenario& e) { e.juego.Fichas[e.Ficha(1, 103)].Casilla = 50; }},
        Corrupcion{"WallWithOneToken", [](Escenario& e) { e.juego.Barreras[2][1] = 2; }},
        Corrupcion{"TwoOnWallSquareWithoutWall", [](Escenario& e) {
            e.juego.Fichas[e.Ficha(1, 30)].Casilla = 29;
            e.juego.Casillas[29] = e.juego.Casillas[30];
            e.juego.Casillas[30] = {};
        }}),
    [](const auto& p) { return std::string(p.param.nombre); });

} // namespace
} // namespace tesk::prueba
