#include "Bocadillos.h"

#include "Paleta.h"
#include "TiraMascara.h"

#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tesk::contenido {

namespace {

const QSize kCuadroMensaje(235, 142);
const QSize kCuadroNumero(149, 74);
constexpr double kLargoCola = 30.0;

// A bubble: its body with a tail whose tip lies at `punta`.
QPainterPath Globo(const QPainterPath& cuerpo, QPointF punta, double anchoCola) {
    // The tail starts a quarter of the way from the body's centre to its tip.
    const QPointF centro = cuerpo.boundingRect().center();
    const QPointF raiz = centro + (punta - centro) * 0.25;
    QPointF hacia = punta - centro;
    hacia /= std::hypot(hacia.x(), hacia.y());
    const QPointF lado(-hacia.y() * anchoCola, hacia.x() * anchoCola);
    QPainterPath cola;
    cola.moveTo(raiz + lado);
    cola.lineTo(punta);
    cola.lineTo(raiz - lado);
    cola.closeSubpath();
    return cuerpo.united(cola).simplified();
}

void PintarGlobo(QPainter& p, const QPainterPath& globo, const QColor& borde, double grosor) {
    p.setPen(QPen(borde, grosor, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kPapel);
    p.drawPath(globo);
}

// Where the tail of player p's bubble points: towards the player's
// character in its corner, ending a little outside the body.
QPointF PuntaMensaje(int jugador, const QRectF& cuerpo) {
    const Punto esquina = kBocadilloMensaje[jugador];
    const Punto video = kLugarVideoPersonaje[jugador];
    const QPointF personaje(video.X + 48 - esquina.X, video.Y + 48 - esquina.Y);
    QPointF hacia = personaje - cuerpo.center();
    hacia /= std::hypot(hacia.x(), hacia.y());
    // From the centre to the edge of the body along that direction, then on.
    const double hastaBorde = std::min(std::abs(cuerpo.width() / 2 / (hacia.x() + 1e-9)),
                                       std::abs(cuerpo.height() / 2 / (hacia.y() + 1e-9)));
    const QPointF punta = cuerpo.center() + hacia * (hastaBorde + kLargoCola);
    return {std::clamp(punta.x(), 4.0, kCuadroMensaje.width() - 4.0),
            std::clamp(punta.y(), 4.0, kCuadroMensaje.height() - 4.0)};
}

QImage BocadillosMensaje() {
    TiraMascara tira(kCuadroMensaje, kJugadores);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const Punto ancla = kAnclaMensaje[jugador] - kBocadilloMensaje[jugador];
        // The body holds everything a prompt lays out around the anchor.
        const QRectF cuerpo(ancla.X + 18, ancla.Y - 46, 139, 94);
        QPainterPath forma;
        forma.addRoundedRect(cuerpo, 28, 28);
        const QPainterPath globo = Globo(forma, PuntaMensaje(jugador, cuerpo), 15);
        tira.PintarCuadro(jugador - 1, [&](QPainter& p) {
            p.translate(0.5, 0.5);
            PintarGlobo(p, globo, ColorEquipoOscuro(jugador), 3.0);
        });
    }
    return tira.Imagen();
}

// Frame 0 opens to the right of the token, frame 1 to its left; the count
// is written where the game puts its label.
QImage BocadillosNumero() {
    TiraMascara tira(kCuadroNumero, 2);
    for (int cuadro = 0; cuadro < 2; ++cuadro) {
        const double numero = cuadro == 0 ? 93 : 29;
        QPainterPath forma;
        forma.addEllipse(QPointF(numero + 13, 30), 34, 26);
        const QPointF punta(cuadro == 0 ? 5 : kCuadroNumero.width() - 5, kCuadroNumero.height() - 5);
        const QPainterPath globo = Globo(forma, punta, 8);
        tira.PintarCuadro(cuadro, [&](QPainter& p) { PintarGlobo(p, globo, kTinta, 2.4); });
    }
    return tira.Imagen();
}

} // namespace

void GenerarBocadillos(Salida& salida) {
    salida.Bitmap(7, BocadillosNumero());
    salida.Bitmap(8, BocadillosMensaje());
}

} // namespace tesk::contenido
