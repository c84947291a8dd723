// The board picture: a token standing on any square, of any team, stands
// on that square as it is drawn.

#include "Contenido.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/rules/TablasTablero.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tesk::prueba {
namespace {

// The patch of one colour around a pixel, as far as it reaches.
std::vector<QPoint> Mancha(const QImage& imagen, QPoint desde) {
    const QRgb color = imagen.pixel(desde);
    std::vector<bool> visto(std::size_t(imagen.width() * imagen.height()), false);
    std::vector<QPoint> mancha, pendientes{desde};
    while (!pendientes.empty()) {
        const QPoint p = pendientes.back();
        pendientes.pop_back();
        if (!imagen.rect().contains(p) || imagen.pixel(p) != color) continue;
        auto marca = visto[std::size_t(p.y() * imagen.width() + p.x())];
        if (marca) continue;
        marca = true;
        mancha.push_back(p);
        for (const QPoint paso : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) pendientes.push_back(p + paso);
    }
    return mancha;
}

double Area(const std::vector<PuntoReal>& poligono) {
    double doble = 0;
    for (std::size_t i = 0; i < poligono.size(); ++i) {
        const PuntoReal a = poligono[i], b = poligono[(i + 1) % poligono.size()];
        doble += a.X * b.Y - a.Y * b.X;
    }
    return std::abs(doble) / 2;
}

// The foot points of player p's token on square s, as the game places it:
// on the track and in the columns at the end of a walk in any facing, in
// the nest by the nest table.
std::vector<Punto> PiesDeFicha(int jugador, int casilla) {
    if (EsCasa(casilla)) return {CalcularPosicionCasa(casilla, jugador) + kPuntoApoyo[jugador][kCuadroEnCasa]};
    std::vector<Punto> pies;
    for (int cuadro = 0; cuadro < 8; ++cuadro) {
        const Punto esquina = PuntoCasilla(casilla) - kPuntoApoyo[jugador][cuadro];
        pies.push_back(esquina + kPuntoApoyo[jugador][cuadro]);
    }
    return pies;
}

TEST(Tablero, EveryTokenFootLiesInsideItsDrawnSquare) {
    const QImage tablero = Bitmap(41);
    ASSERT_EQ(tablero.size(), QSize(kAnchoTablero, kAltoTablero));
    for (int casilla = 1; casilla <= kCasillas; ++casilla) {
        const auto contorno = ContornoCasilla(casilla);
        for (int jugador = 1; jugador <= kJugadores; ++jugador)
            for (const Punto pie : PiesDeFicha(jugador, casilla)) {
                // The square is drawn as one patch of colour: the patch under
                // the foot stays within the square's outline and fills most of it.
                const auto mancha = Mancha(tablero, {pie.X, pie.Y});
                int fuera = 0;
                for (const QPoint p : mancha)
                    fuera += DentroDePoligono(contorno, {p.x() + 0.5, p.y() + 0.5}, -1.5) ? 0 : 1;
                EXPECT_EQ(fuera, 0) << "square " << casilla << ": the patch under the foot runs out of the square";
                EXPECT_GT(double(mancha.size()), 0.4 * Area(contorno))
                    << "square " << casilla << " player " << jugador << ": the foot stands on a mark, not on the square";
            }
    }
}

TEST(Tablero, TheDesignPictureOfTheBoardIsTheBoardBitmap) {
    EXPECT_EQ(Diseño("Form1/Tablero"), Bitmap(41));
}

} // namespace
} // namespace tesk::prueba
