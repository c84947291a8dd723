/*
 * Draws the team-2 pig for the shared Animal drawing. Cerdo fills Animal's part hooks in the
 * base's frame, feet on the origin and looking right, and each hook places its part from the pose:
 * Barriga gives the body centre, lowered when sitting, and the tail and arms hang off it while the
 * head takes the same drop. File-local helpers hold the shapes and colours, and CrearCerdo is the
 * file's one entry point.
 */
#include "Animal.h"
#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tesk::contenido {

namespace {

const QColor kRosa(255, 182, 193);
const QColor kHocico(238, 128, 150);
const QColor kPeto(55, 95, 225);
const QColor kPezuña(120, 70, 80);

// The curl is stroked twice, a 3 px outline then a 1.4 px pink line on the same path, giving a
// pink tail with a dark edge.
void PintarCola(QPainter& p, QPointF raiz) {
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

// The dungarees rectangle starts half a pixel above the centre and clipping to the body ellipse
// trims it to the belly's shape; the outline is stroked again at the end because the clipped fill
// covers the first one.
void PintarCuerpo(QPainter& p, QPointF c, bool espalda) {
    Elipse(p, c, 9.5, 7.5, kRosa);
    p.save();
    QPainterPath vientre;
    vientre.addEllipse(c, 9.5, 7.5);
    p.setClipPath(vientre, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(kPeto);
    p.drawRect(QRectF(c.x() - 10, c.y() - 0.5, 20, 9));
    p.setPen(QPen(kPeto, 1.8));
    // From behind the straps cross in an X; from the front two straight straps and a yellow button
    // show.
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

void PintarCabeza(QPainter& p, QPointF c, const Pose& pose) {
    // Ear tips lean 0.8 px towards the facing side, the other way from behind, where they show
    // pink backs instead of the darker inner colour.
    const double lado = pose.Espalda ? -1.0 : 1.0;
    for (const double x : {-3.5, 3.0}) {
        QPolygonF oreja;
        oreja << c + QPointF(x - 2.2, -5) << c + QPointF(x + lado * 0.8, -10.5) << c + QPointF(x + 2.6, -5.5);
        p.setPen(LapizContorno(1.0));
        p.setBrush(pose.Espalda ? kRosa : kHocico);
        p.drawPolygon(oreja);
    }
    // The head is drawn after the ears so it covers their bases; from behind nothing more is
    // drawn.
    Elipse(p, c, 7.8, 7.2, kRosa);
    if (pose.Espalda) return;
    // Snout at the right edge with two nostrils, then eyes, a blush and a mouth that follow the
    // pose's face.
    Elipse(p, c + QPointF(6.8, 1.2), 3.0, 2.6, kHocico, 1.0);
    Elipse(p, c + QPointF(6.1, 1.2), 0.55, 0.8, kTinta, 0);
    Elipse(p, c + QPointF(7.6, 1.2), 0.55, 0.8, kTinta, 0);
    Ojos(p, c + QPointF(3.6, -2.7), c + QPointF(-0.6, -2.7), 2.0, pose.Cara);
    Elipse(p, c + QPointF(1, 2.5), 1.6, 1.0, QColor(255, 140, 160), 0);
    Boca(p, c + QPointF(4.5, 4.6), 3.2, pose.Cara);
}

// Sitting lowers belly and head by 3 px towards the feet.
double Bajada(const Pose& pose) { return pose.Sentado ? 3.0 : 0.0; }
QPointF Barriga(const Pose& pose) { return {0, -11.5 + Bajada(pose)}; }

// The pig of team 2: pink, in blue dungarees, with a curly tail.
class Cerdo final : public Animal {
public:
    // Team 2, head top 30 above the feet, disc 8.5 out on each side.
    Cerdo() : Animal(2, 30.0, 8.5) {}

protected:
    void Cola(QPainter& p, const Pose& pose) const override {
        // The tail sits at the back edge of the body when facing right, or just below the belly
        // centre when seen from behind.
        PintarCola(p, Barriga(pose) + (pose.Espalda ? QPointF(0, 1) : QPointF(-9, -1)));
    }

    void Pierna(QPainter& p, const Pose& pose, bool cercana) const override {
        if (pose.Sentado) {
            // Seated, the thighs run nearly flat forwards from the hip, and only the near leg
            // shows a hoof.
            Miembro(p, cercana ? QPointF(2, -2.5) : QPointF(-3, -3), cercana ? QPointF(6, -1.5) : QPointF(1, -1.5), 4.0, kPeto);
            if (cercana) Elipse(p, {7, -1.5}, 1.6, 2.0, kPezuña, 0.8);
            return;
        }
        const double x = cercana ? 3.0 : -3.0;
        // Standing, the near foot moves forward and the far one back by 3.5 px per unit of
        // Zancada, so the legs scissor with the walk: Zancada 1 puts the feet at x 6.5 and -6.5.
        const double pie = x + (cercana ? 3.5 : -3.5) * pose.Zancada;
        Miembro(p, {x, -5}, {pie, -1}, 4.0, kPeto);
        Elipse(p, {pie, -0.8}, 2.2, 1.2, kPezuña, 0.8);
    }

    void Brazo(QPainter& p, const Pose& pose, bool cercano) const override {
        // Shoulders sit 4 px above the belly centre; each arm is 5.5 long at the angle AnguloBrazo
        // gives.
        const QPointF hombro = Barriga(pose) + QPointF(cercano ? 3.5 : -3, -4);
        Miembro(p, hombro, Extremo(hombro, 5.5, AnguloBrazo(pose, cercano)), 3.0, kRosa);
    }

    void Cuerpo(QPainter& p, const Pose& pose) const override { PintarCuerpo(p, Barriga(pose), pose.Espalda); }

    // Sacudir moves only the head sideways; the body stays put.
    void Cabeza(QPainter& p, const Pose& pose) const override { PintarCabeza(p, {2.5 + pose.Sacudir, -20.5 + Bajada(pose)}, pose); }
};

} // namespace

std::unique_ptr<Animal> CrearCerdo() { return std::make_unique<Cerdo>(); }

} // namespace tesk::contenido
