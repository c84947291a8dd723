#include "Dados.h"

#include "Paleta.h"
#include "TiraMascara.h"
#include "Trazos.h"

#include "game/rules/TablasTablero.h"

#include <array>
#include <cmath>
#include <numbers>

namespace tesk::contenido {

namespace {

constexpr int kCuadrosDado = 24;
constexpr int kCuadrosPorVuelco = 4;
// The face on top every fourth frame: a roll of v ends on the frame of v.
constexpr std::array<int, 6> kCarasEnReposo{1, 3, 2, 6, 4, 5};
constexpr double kLadoDado = 34.0;
constexpr double kLadoDadoPequeño = 25.0;
constexpr int kTamCaraEsquina = 32;
constexpr int kTamDadoPequeño = 50;

// The orientation of the die at rest on each face of the cycle; the cycle
// closes on the first.
std::array<Giro, 7> Reposos() {
    std::array<Giro, 7> reposos;
    reposos[0] = Giro::Eje(0, 0, 1, 25);
    for (std::size_t i = 1; i < reposos.size(); ++i)
        reposos[i] = LlevarArriba(reposos[i - 1], kCarasEnReposo[i % kCarasEnReposo.size()]);
    return reposos;
}

QImage DadoGrande() {
    const QSize celda(kTamFicha[5].X, kTamFicha[5].Y);
    const double elevacion = EstiloDado{}.Elevacion * std::numbers::pi / 180.0;
    TiraMascara tira(celda, kCuadrosDado);
    for (int cuadro = 0; cuadro < kCuadrosDado; ++cuadro) {
        const double t = double(cuadro % kCuadrosPorVuelco) / kCuadrosPorVuelco;
        // Tipping over an edge lifts the die's centre.
        const double alzada = kLadoDado / 2 * (std::sqrt(2.0) * std::cos((t - 0.5) * std::numbers::pi / 2) - 1);
        const QPointF centro(celda.width() / 2.0, celda.height() / 2.0 + 2 - alzada * std::cos(elevacion));
        tira.PintarCuadro(cuadro, [&](QPainter& p) { PintarDado(p, centro, kLadoDado, OrientacionCuadro(cuadro)); });
    }
    return tira.Imagen();
}

// Drawn onto the board by AND: the white leaves the board as it is.
QImage CarasEsquina() {
    return Pintado({kTamCaraEsquina * 6, kTamCaraEsquina}, Qt::white, [](QPainter& p) {
        for (int valor = 1; valor <= 6; ++valor)
            PintarCara(p, QRectF((valor - 1) * kTamCaraEsquina + 1, 1, kTamCaraEsquina - 2, kTamCaraEsquina - 2), valor,
                       Qt::white, Qt::black);
    });
}

QImage DadoPequeño() {
    constexpr int kColumnas = 12;
    return Pintado({kTamDadoPequeño * kColumnas, kTamDadoPequeño * 2}, kPapel, [](QPainter& p) {
        EstiloDado estilo;
        estilo.Elevacion = 38;
        for (int cuadro = 0; cuadro < kCuadrosDado; ++cuadro) {
            const QPointF centro((cuadro % kColumnas + 0.5) * kTamDadoPequeño, (cuadro / kColumnas + 0.5) * kTamDadoPequeño);
            const Giro giro = Giro::Eje(0, 0, 1, 15.0 * cuadro) * Giro::Eje(1, 0, 0, 20) * Giro::Eje(0, 1, 0, 15);
            PintarDado(p, centro, kLadoDadoPequeño, giro, estilo);
        }
    });
}

} // namespace

int CuadroDeValor(int valor) {
    for (std::size_t i = 0; i < kCarasEnReposo.size(); ++i)
        if (kCarasEnReposo[i] == valor) return int(i) * kCuadrosPorVuelco;
    return 0;
}

Giro OrientacionCuadro(int cuadro) {
    static const auto reposos = Reposos();
    const int tramo = cuadro / kCuadrosPorVuelco;
    return Interpolar(reposos[tramo], reposos[tramo + 1], double(cuadro % kCuadrosPorVuelco) / kCuadrosPorVuelco);
}

void GenerarDados(Salida& salida) {
    salida.Bitmap(1090, DadoGrande());
    salida.Bitmap(6, CarasEsquina());
    salida.Diseño("Form1/ImgDado", DadoPequeño());
}

} // namespace tesk::contenido
