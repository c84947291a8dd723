#include "Lagarto.h"

#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>

namespace tesk::contenido {

namespace {

const QColor kVerde(92, 190, 70);
const QColor kVientre(214, 236, 130);
const QColor kManchas(40, 120, 40);

void Cola(QPainter& p, QPointF raiz, bool espalda) {
    QPainterPath cola;
    const QPointF punta = espalda ? QPointF(-13, -1) : QPointF(-19, -3.5);
    cola.moveTo(raiz + QPointF(0, -3));
    cola.cubicTo(raiz + QPointF(-8, -2), punta + QPointF(3, -1), punta);
    cola.cubicTo(punta + QPointF(4, 2.5), raiz + QPointF(-6, 3.5), raiz + QPointF(0, 3));
    cola.closeSubpath();
    p.setPen(LapizContorno(1.1));
    p.setBrush(kVerde);
    p.drawPath(cola);
    for (const double t : {0.3, 0.55})
        Elipse(p, raiz + (punta - raiz) * t + QPointF(0, -0.3), 1.1, 0.9, kManchas, 0);
}

void Pata(QPainter& p, QPointF cadera, QPointF pie) {
    const QPointF rodilla = (cadera + pie) / 2 + QPointF(2, -1);
    Miembro(p, cadera, rodilla, 3.2, kVerde);
    Miembro(p, rodilla, pie, 3.2, kVerde);
    p.setPen(LapizContorno(1.0));
    for (const double dx : {-1.2, 1.0, 3.0}) p.drawLine(pie, pie + QPointF(dx, 1.2));
}

void Cabeza(QPainter& p, QPointF c, const Pose& pose) {
    const double frente = pose.Espalda ? 0.0 : 1.0;
    for (const double x : {-2.0, 3.0 + frente}) Elipse(p, c + QPointF(x, -4), 2.8, 2.8, kVerde);
    Elipse(p, c, 7.5, 5.3, kVerde);
    if (pose.Espalda) {
        Elipse(p, c + QPointF(0, -1), 2.5, 1.5, kManchas, 0);
        return;
    }
    Ojos(p, c + QPointF(3.8, -4.3), c + QPointF(-1.2, -4.3), 1.9, pose.Cara);
    Elipse(p, c + QPointF(6.3, -1.2), 0.5, 0.5, kTinta, 0);
    Boca(p, c + QPointF(4.5, 1.5), 5.5, pose.Cara);
}

} // namespace

double Lagarto::Altura() const { return 33.0; }
double Lagarto::RadioBase() const { return 8.5; }

void Lagarto::Figura(QPainter& p, const Pose& pose) const {
    const double z = pose.Zancada;
    const double bajada = pose.Sentado ? 4.0 : 0.0;
    const QPointF cuerpo(0, -14.5 + bajada);
    const QPointF cabeza(3 + pose.Sacudir, -25 + bajada);
    const double brazoCerca = pose.Muro ? 95 : -35 * z * (1 - pose.Brazos) + 145 * pose.Brazos;
    const double brazoLejos = pose.Muro ? -95 : 35 * z * (1 - pose.Brazos) - 145 * pose.Brazos;

    if (!pose.Espalda) Cola(p, cuerpo + QPointF(-4, 5), false);
    if (pose.Sentado) {
        Pata(p, {-3, -4}, {0, -1});
    } else {
        Pata(p, {-3, -8}, {-3 - 3.5 * z, -1});
    }
    Miembro(p, cuerpo + QPointF(-2.5, -4), Extremo(cuerpo + QPointF(-2.5, -4), 5.5, brazoLejos), 2.4, kVerde);
    Elipse(p, cuerpo, 6.5, 7.8, kVerde);
    if (pose.Espalda) {
        for (const double dy : {-4.0, 0.0, 4.0}) Elipse(p, cuerpo + QPointF(0, dy), 1.4, 1.1, kManchas, 0);
    } else {
        Elipse(p, cuerpo + QPointF(2, 0.5), 3.8, 5.6, kVientre, 0);
        Elipse(p, cuerpo + QPointF(-4, -2), 1.1, 1.1, kManchas, 0);
    }
    if (pose.Sentado) {
        Pata(p, {2.5, -3.5}, {6, -1});
    } else {
        Pata(p, {3, -8}, {3 + 3.5 * z, -1});
    }
    Miembro(p, cuerpo + QPointF(3, -4), Extremo(cuerpo + QPointF(3, -4), 5.5, brazoCerca), 2.4, kVerde);
    Cabeza(p, cabeza, pose);
    if (pose.Espalda) Cola(p, cuerpo + QPointF(0, 5), true);
}

} // namespace tesk::contenido
