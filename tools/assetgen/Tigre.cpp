#include "Tigre.h"

#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>

namespace tesk::contenido {

namespace {

const QColor kNaranja(250, 140, 30);
const QColor kCrema(255, 244, 220);
const QColor kRayas(30, 20, 15);

void Cola(QPainter& p, bool espalda) {
    QPainterPath cola;
    const QPointF raiz = espalda ? QPointF(-2, -12) : QPointF(-6, -13);
    cola.moveTo(raiz);
    cola.cubicTo(raiz + QPointF(-9, 3), QPointF(-17, -10), QPointF(-14, -23));
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizContorno(5.4));
    p.drawPath(cola);
    p.setPen(QPen(kNaranja, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cola);
    p.setPen(QPen(kRayas, 1.4));
    for (const double t : {0.45, 0.7}) {
        const QPointF punto = cola.pointAtPercent(t);
        p.drawLine(punto + QPointF(-1.8, -0.8), punto + QPointF(1.8, 0.8));
    }
    Elipse(p, cola.pointAtPercent(1.0), 2.2, 2.2, kRayas, 0.8);
}

void RayasCuerpo(QPainter& p, QPointF centro, bool espalda) {
    p.setPen(QPen(kRayas, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    const double lado = espalda ? 0.0 : -3.5;
    for (const double dy : {-4.0, 0.0, 4.0}) {
        QPainterPath raya;
        raya.moveTo(centro + QPointF(lado - 6.5, dy - 1.5));
        raya.quadTo(centro + QPointF(lado - 3, dy + 0.5), centro + QPointF(lado - 1, dy - 1));
        p.drawPath(raya);
        if (espalda) {
            QPainterPath otra;
            otra.moveTo(centro + QPointF(6.5, dy - 1.5));
            otra.quadTo(centro + QPointF(3, dy + 0.5), centro + QPointF(1, dy - 1));
            p.drawPath(otra);
        }
    }
}

void Cabeza(QPainter& p, QPointF c, const Pose& pose) {
    const double oreja = pose.Espalda ? 0.0 : 1.0;
    for (const QPointF o : {QPointF(-6 + oreja, -7.5), QPointF(5 + oreja, -8)}) {
        Elipse(p, c + o, 3.6, 3.6, kNaranja);
        Elipse(p, c + o + QPointF(0, 0.5), 1.8, 1.8, pose.Espalda ? kNaranja.darker(115) : QColor(250, 170, 160), 0);
    }
    Elipse(p, c, 10, 9.5, kNaranja);
    p.setPen(QPen(kRayas, 1.4, Qt::SolidLine, Qt::RoundCap));
    const double frente = pose.Espalda ? 0.0 : 2.0;
    for (const double dx : {-3.0, 0.0, 3.0}) p.drawLine(c + QPointF(dx + frente, -9), c + QPointF(dx * 0.8 + frente, -5.5));
    if (pose.Espalda) {
        for (const double dy : {-1.0, 3.0}) {
            p.drawLine(c + QPointF(-9, dy), c + QPointF(-5, dy + 0.5));
            p.drawLine(c + QPointF(9, dy), c + QPointF(5, dy + 0.5));
        }
        return;
    }
    p.drawLine(c + QPointF(-9.5, 0), c + QPointF(-6, 1));
    Elipse(p, c + QPointF(5, 3.5), 5, 3.5, kCrema, 1.0);
    Ojos(p, c + QPointF(5.5, -2.2), c + QPointF(0.5, -2.2), 2.1, pose.Cara);
    p.setPen(LapizContorno(0.8));
    p.setBrush(QColor(230, 90, 110));
    p.drawEllipse(c + QPointF(8.3, 1.6), 1.7, 1.2);
    Boca(p, c + QPointF(6.2, 5.2), 4.0, pose.Cara);
    p.setPen(QPen(kRayas, 0.7));
    p.drawLine(c + QPointF(9.5, 3.5), c + QPointF(13, 2.5));
    p.drawLine(c + QPointF(9.5, 4.5), c + QPointF(13, 5));
}

} // namespace

double Tigre::Altura() const { return 40.0; }
double Tigre::RadioBase() const { return 10.0; }

void Tigre::Figura(QPainter& p, const Pose& pose) const {
    const double z = pose.Zancada;
    const double bajada = pose.Sentado ? 6.0 : 0.0;
    const QPointF torso(0, -16.5 + bajada);
    const QPointF cabeza(1.5 + pose.Sacudir, -29.5 + bajada);
    const double brazoCerca = pose.Muro ? 95 : -35 * z * (1 - pose.Brazos) + 145 * pose.Brazos;
    const double brazoLejos = pose.Muro ? -95 : 35 * z * (1 - pose.Brazos) - 145 * pose.Brazos;

    if (!pose.Espalda) Cola(p, false);
    if (pose.Sentado) {
        Miembro(p, {-3, -4}, {1, -2}, 4.5, kNaranja);
    } else {
        Miembro(p, {-2.8, -9}, {-2.8 - 4 * z, -1}, 4.5, kNaranja);
    }
    Miembro(p, torso + QPointF(-3, -4.5), Extremo(torso + QPointF(-3, -4.5), 7, brazoLejos), 3.6, kNaranja);
    Elipse(p, torso, 8, 8.5, kNaranja);
    if (!pose.Espalda) Elipse(p, torso + QPointF(3, 1), 4.5, 6, kCrema, 0);
    RayasCuerpo(p, torso, pose.Espalda);
    if (pose.Sentado) {
        Miembro(p, {2, -3}, {7, -2}, 4.5, kNaranja);
    } else {
        Miembro(p, {2.8, -9}, {2.8 + 4 * z, -1}, 4.5, kNaranja);
    }
    Miembro(p, torso + QPointF(3, -4.5), Extremo(torso + QPointF(3, -4.5), 7, brazoCerca), 3.6, kNaranja);
    Cabeza(p, cabeza, pose);
    if (pose.Espalda) Cola(p, true);
}

} // namespace tesk::contenido
