#include "Fichas.h"

#include "Animal.h"
#include "Poses.h"
#include "TiraMascara.h"

#include "game/rules/TablasTablero.h"

#include <algorithm>

namespace tesk::contenido {

namespace {

constexpr int kAnchoHoja = 540;
constexpr int kAltoHoja = 440;

// The facing a token leaves its nest in, and the one it rests in: looking
// at the viewer, on the side of that facing.
constexpr int kOrientacionSalida[5] = {0, 1, 0, 3, 2};
constexpr int kOrientacionCasa[5] = {0, 1, 0, 0, 1};

QSize Celda(int jugador) { return {kTamFicha[jugador].X, kTamFicha[jugador].Y}; }

// How much the figure must shrink about its foot to keep clear of the
// cell's edges: measured on a painting with room all round.
double Ajuste(const Animal& animal, QSize celda, Punto apoyo, int orientacion, const Pose& pose) {
    const QImage prueba = Fotograma(celda * 3, [&](QPainter& p) {
        p.translate(apoyo.X + celda.width(), apoyo.Y + celda.height());
        animal.Dibujar(p, orientacion, pose);
    });
    QRect caja;
    for (int y = 0; y < prueba.height(); ++y)
        for (int x = 0; x < prueba.width(); ++x)
            if (qAlpha(prueba.pixel(x, y)) >= 128) caja |= QRect(x, y, 1, 1);
    const QPoint pie(apoyo.X + celda.width(), apoyo.Y + celda.height());
    // Room from the foot to the cell's edge, less a pixel for the edge to
    // stay clear and one for the smoothing of the shrunk figure.
    const double izquierda = apoyo.X - 2, derecha = celda.width() - 3 - apoyo.X;
    const double arriba = apoyo.Y - 2, abajo = celda.height() - 3 - apoyo.Y;
    double escala = 1.0;
    auto limitar = [&](double sitio, int ocupa) {
        if (ocupa > sitio) escala = std::min(escala, sitio / ocupa);
    };
    limitar(izquierda, pie.x() - caja.left());
    limitar(derecha, caja.right() - pie.x());
    limitar(arriba, pie.y() - caja.top());
    limitar(abajo, caja.bottom() - pie.y());
    return escala;
}

void PintarFicha(QPainter& p, const Animal& animal, QSize celda, Punto apoyo, int orientacion, const Pose& pose) {
    const double escala = Ajuste(animal, celda, apoyo, orientacion, pose);
    p.translate(apoyo.X, apoyo.Y);
    p.scale(escala, escala);
    animal.Dibujar(p, orientacion, pose);
}

QImage BandaHoja(const Animal& animal) {
    const int jugador = animal.Jugador();
    TiraMascara banda(Celda(jugador), kCuadrosFicha);
    for (int cuadro = 0; cuadro < kCuadrosFicha; ++cuadro) {
        const int orientacion = cuadro == kCuadroEnCasa ? kOrientacionCasa[jugador] : cuadro % 4;
        banda.PintarCuadro(cuadro, [&](QPainter& p) {
            PintarFicha(p, animal, Celda(jugador), kPuntoApoyo[jugador][cuadro], orientacion, PoseHoja(cuadro));
        });
    }
    return banda.Imagen();
}

QImage HojaFichas() {
    QImage hoja(kAnchoHoja, kAltoHoja, QImage::Format_RGB32);
    hoja.fill(Qt::black);
    QPainter p(&hoja);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const QImage banda = BandaHoja(*CrearAnimal(jugador));
        const int alto = kTamFicha[jugador].Y;
        p.drawImage(0, kBandaHojaFichas[jugador], banda);
        // Beyond the frames the mask row stays transparent too.
        p.fillRect(banda.width(), kBandaHojaFichas[jugador] + alto, kAnchoHoja - banda.width(), alto, Qt::white);
    }
    return hoja;
}

template <typename PoseDe>
QImage Tira(const Animal& animal, int cuadros, int orientacion, PoseDe poseDe, int orientacionInicial = -1,
            int cuadrosIniciales = 0) {
    const int jugador = animal.Jugador();
    const Punto apoyo = kPuntoApoyo[jugador][orientacion];
    TiraMascara tira(Celda(jugador), cuadros);
    for (int cuadro = 0; cuadro < cuadros; ++cuadro) {
        const int facing = cuadro < cuadrosIniciales ? orientacionInicial : orientacion;
        tira.PintarCuadro(cuadro, [&](QPainter& p) { PintarFicha(p, animal, Celda(jugador), apoyo, facing, poseDe(cuadro)); });
    }
    return tira.Imagen();
}

} // namespace

void GenerarFichas(Salida& salida) {
    salida.Bitmap(40, HojaFichas());
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const auto animal = CrearAnimal(jugador);
        for (int orientacion = 0; orientacion < 4; ++orientacion) {
            salida.Bitmap(1000 + 20 * jugador - 10 + orientacion,
                          Tira(*animal, kCuadrosCaminar, orientacion, PoseCaminar));
            salida.Bitmap(1000 + 20 * jugador - 6 + orientacion,
                          Tira(*animal, kCuadrosRetroceso, orientacion, PoseRetroceso));
        }
        // The two sitting frames of the exit still look at the viewer, as in the nest.
        salida.Bitmap(1000 + 20 * jugador - 2, Tira(*animal, kCuadrosSalida, kOrientacionSalida[jugador], PoseSalida,
                                                     kOrientacionCasa[jugador], 2));
    }
}

} // namespace tesk::contenido
