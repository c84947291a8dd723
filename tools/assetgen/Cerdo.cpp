#include "Cerdo.h"

#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tesk::contenido {

namespace {

const QColor kRosa(255, 182, 193);
const QColor kHocico(238, 128, 150);
const QColor kPeto(55, 95, 225);

void Cola(QPainter& p, QPointF raiz) {
    QPainterPath rizo;
    rizo.moveTo(raiz);
    rizo.cubicTo(raiz + QPointF(-4, 1), raiz + QPointF(-5, -4), raiz + QPointF(-2.5, -3.5));
    rizo.cubicTo(raiz + QPointF(-0.5, -3), raiz + QPointF(-2, -0.5), raiz + QPointF(-4, -1.5));
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizContorno(3.0));
    p.drawPath(rizo);
    p.setPen(QPen(kRosa, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(rizo);
}

void Cuerpo(QPainter& p, QPointF c, bool espalda) {
    Elipse(p, c, 9.5, 7.5, kRosa);
    p.save();
    QPainterPath vientre;
    vientre.addEllipse(c, 9.5, 7.5);
    p.setClipPath(vientre, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(kPeto);
    p.drawRect(QRectF(c.x() - 10, c.y() - 0.5, 20, 9));
    p.setPen(QPen(kPeto, 1.8));
    if (espalda) {
        p.drawLine(c + QPointF(-5, -7), c + QPointF(4, 0));
        p.drawLine(c + QPointF(5, -7), c + QPointF(-4, 0));
    } else {
        p.drawLine(c + QPointF(-1, -7), c + QPointF(-1, 0));
        p.drawLine(c + QPointF(5.5, -6), c + QPointF(5.5, 0));
        Elipse(p, c + QPointF(2.3, 2.5), 1.0, 1.0, QColor(250, 210, 60), 0.6);
    }
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizContorno(1.2));
    p.drawEllipse(c, 9.5, 7.5);
}

void Cabeza(QPainter& p, QPointF c, const Pose& pose) {
    const double lado = pose.Espalda ? -1.0 : 1.0;
    for (const double x : {-3.5, 3.0}) {
        QPolygonF oreja;
        oreja << c + QPointF(x - 2.2, -5) << c + QPointF(x + lado * 0.8, -10.5) << c + QPointF(x + 2.6, -5.5);
        p.setPen(LapizContorno(1.0));
        p.setBrush(pose.Espalda ? kRosa : kHocico);
        p.drawPolygon(oreja);
    }
    Elipse(p, c, 7.8, 7.2, kRosa);
    if (pose.Espalda) return;
    Elipse(p, c + QPointF(6.8, 1.2), 3.0, 2.6, kHocico, 1.0);
    Elipse(p, c + QPointF(6.1, 1.2), 0.55, 0.8, kTinta, 0);
    Elipse(p, c + QPointF(7.6, 1.2), 0.55, 0.8, kTinta, 0);
    Ojos(p, c + QPointF(3.6, -2.5), c + QPointF(-0.4, -2.5), 1.7, pose.Cara);
    Elipse(p, c + QPointF(1, 2.5), 1.6, 1.0, QColor(255, 140, 160), 0);
    Boca(p, c + QPointF(4.5, 4.6), 3.2, pose.Cara);
}

} // namespace

double Cerdo::Altura() const { return 30.0; }
double Cerdo::RadioBase() const { return 8.5; }

void Cerdo::Figura(QPainter& p, const Pose& pose) const {
    const double z = pose.Zancada;
    const double bajada = pose.Sentado ? 3.0 : 0.0;
    const QPointF cuerpo(0, -11.5 + bajada);
    const QPointF cabeza(2.5 + pose.Sacudir, -20.5 + bajada);
    const double brazoCerca = pose.Muro ? 95 : -35 * z * (1 - pose.Brazos) + 145 * pose.Brazos;
    const double brazoLejos = pose.Muro ? -95 : 35 * z * (1 - pose.Brazos) - 145 * pose.Brazos;
    const QColor pezuña(120, 70, 80);

    if (!pose.Espalda) Cola(p, cuerpo + QPointF(-9, -1));
    if (pose.Sentado) {
        Miembro(p, {-3, -3}, {1, -1.5}, 4.0, kPeto);
    } else {
        Miembro(p, {-3, -5}, {-3 - 3.5 * z, -1}, 4.0, kPeto);
        Elipse(p, {-3 - 3.5 * z, -0.8}, 2.2, 1.2, pezuña, 0.8);
    }
    Miembro(p, cuerpo + QPointF(-3, -4), Extremo(cuerpo + QPointF(-3, -4), 5.5, brazoLejos), 3.0, kRosa);
    Cuerpo(p, cuerpo, pose.Espalda);
    if (pose.Sentado) {
        Miembro(p, {2, -2.5}, {6, -1.5}, 4.0, kPeto);
        Elipse(p, {7, -1.5}, 1.6, 2.0, pezuña, 0.8);
    } else {
        Miembro(p, {3, -5}, {3 + 3.5 * z, -1}, 4.0, kPeto);
        Elipse(p, {3 + 3.5 * z, -0.8}, 2.2, 1.2, pezuña, 0.8);
    }
    Miembro(p, cuerpo + QPointF(3.5, -4), Extremo(cuerpo + QPointF(3.5, -4), 5.5, brazoCerca), 3.0, kRosa);
    Cabeza(p, cabeza, pose);
    if (pose.Espalda) Cola(p, cuerpo + QPointF(0, 1));
}

} // namespace tesk::contenido
