/*
 * Draws team 1's tiger by overriding the tail, leg, arm, body and head hooks of Animal. Each hook
 * paints in the animal's local frame, where the feet are near y = 0, up is negative y, and the
 * face looks along +x. Espalda hides the face and stripes both flanks, while Sentado lowers the
 * torso and head by 6 pixels and folds the legs. Zancada swings the legs and Sacudir shifts the
 * head sideways. Free helper functions paint the tail, stripes and head.
 */
#include "Animal.h"
#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>

namespace tesk::contenido {

namespace {

const QColor kNaranja(250, 140, 30);
const QColor kCrema(255, 244, 220);
const QColor kRayas(30, 20, 15);

void PintarCola(QPainter& p, bool espalda) {
    QPainterPath cola;
    // Seen from behind, the tail root moves 4 pixels toward the middle.
    const QPointF raiz = espalda ? QPointF(-2, -12) : QPointF(-6, -13);
    cola.moveTo(raiz);
    cola.cubicTo(raiz + QPointF(-9, 3), QPointF(-17, -10), QPointF(-14, -23));
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizContorno(5.4));
    p.drawPath(cola);
    // The orange stroke goes over a 5.4-pixel ink stroke, leaving a 1.1-pixel outline on each side
    // of the tail.
    p.setPen(QPen(kNaranja, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cola);
    p.setPen(QPen(kRayas, 1.4));
    // Two short stripes sit at 45% and 70% along the curve, and a dark ball marks the tip.
    for (const double t : {0.45, 0.7}) {
        const QPointF punto = cola.pointAtPercent(t);
        p.drawLine(punto + QPointF(-1.8, -0.8), punto + QPointF(1.8, 0.8));
    }
    Elipse(p, cola.pointAtPercent(1.0), 2.2, 2.2, kRayas, 0.8);
}

void RayasCuerpo(QPainter& p, QPointF centro, bool espalda) {
    p.setPen(QPen(kRayas, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Seen from the front, the stripes sit only 3.5 pixels back from the centre, away from the
    // belly. Seen from behind, a mirrored set is added on the right.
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

void PintarCabeza(QPainter& p, QPointF c, const Pose& pose) {
    // The ears shift 1 pixel toward the face when seen from the front. Their inner part is pink
    // from the front and darker orange from behind.
    const double oreja = pose.Espalda ? 0.0 : 1.0;
    for (const QPointF o : {QPointF(-6 + oreja, -7.5), QPointF(5 + oreja, -8)}) {
        Elipse(p, c + o, 3.6, 3.6, kNaranja);
        Elipse(p, c + o + QPointF(0, 0.5), 1.8, 1.8, pose.Espalda ? kNaranja.darker(115) : QColor(250, 170, 160), 0);
    }
    Elipse(p, c, 10, 9.5, kNaranja);
    p.setPen(QPen(kRayas, 1.4, Qt::SolidLine, Qt::RoundCap));
    const double frente = pose.Espalda ? 0.0 : 2.0;
    // Three forehead stripes narrow toward the top; they sit 2 pixels forward when seen from the
    // front.
    for (const double dx : {-3.0, 0.0, 3.0}) p.drawLine(c + QPointF(dx + frente, -9), c + QPointF(dx * 0.8 + frente, -5.5));
    // Seen from behind, only cheek stripes on both sides are drawn. The function returns before
    // the muzzle, eyes, nose, mouth and whiskers.
    if (pose.Espalda) {
        for (const double dy : {-1.0, 3.0}) {
            p.drawLine(c + QPointF(-9, dy), c + QPointF(-5, dy + 0.5));
            p.drawLine(c + QPointF(9, dy), c + QPointF(5, dy + 0.5));
        }
        return;
    }
    p.drawLine(c + QPointF(-9.5, 0), c + QPointF(-6, 1));
    Elipse(p, c + QPointF(5, 3.5), 5, 3.5, kCrema, 1.0);
    // Both eyes sit forward of the head centre, at x 5.4 and 0, because the face looks right.
    Ojos(p, c + QPointF(5.4, -2.6), c + QPointF(0, -2.6), 2.6, pose.Cara);
    p.setPen(LapizContorno(0.8));
    p.setBrush(QColor(230, 90, 110));
    p.drawEllipse(c + QPointF(8.3, 1.6), 1.7, 1.2);
    Boca(p, c + QPointF(6.2, 5.2), 4.0, pose.Cara);
    p.setPen(QPen(kRayas, 0.7));
    p.drawLine(c + QPointF(9.5, 3.5), c + QPointF(13, 2.5));
    p.drawLine(c + QPointF(9.5, 4.5), c + QPointF(13, 5));
}

// Sitting in the nest lowers the body onto the legs.
double Bajada(const Pose& pose) { return pose.Sentado ? 6.0 : 0.0; }
// The torso centre is 16.5 pixels above the feet, or 10.5 when sitting.
QPointF Torso(const Pose& pose) { return {0, -16.5 + Bajada(pose)}; }

// The tiger of team 1: orange with black stripes and a long striped tail.
class Tigre final : public Animal {
public:
    Tigre() : Animal(1, 40.0, 10.0) {}

protected:
    void Cola(QPainter& p, const Pose& pose) const override { PintarCola(p, pose.Espalda); }

    void Pierna(QPainter& p, const Pose& pose, bool cercana) const override {
        if (pose.Sentado) {
            // Sitting folds each leg into a short, nearly flat stub in front of the body.
            Miembro(p, cercana ? QPointF(2, -3) : QPointF(-3, -4), cercana ? QPointF(7, -2) : QPointF(1, -2), 4.5, kNaranja);
            return;
        }
        const double x = cercana ? 2.8 : -2.8;
        // The near foot moves forward and the far foot back, each by 4 pixels at full stride. For
        // example, zancada 0.5 puts the near foot at x 4.8 and the far foot at -4.8.
        const double paso = (cercana ? 4 : -4) * pose.Zancada;
        Miembro(p, {x, -9}, {x + paso, -1}, 4.5, kNaranja);
    }

    void Brazo(QPainter& p, const Pose& pose, bool cercano) const override {
        // The shoulder sits 3 pixels to one side and 4.5 pixels above the torso centre, so it
        // follows the body down when sitting. The arm is 7 long, along the angle from AnguloBrazo.
        const QPointF hombro = Torso(pose) + QPointF(cercano ? 3 : -3, -4.5);
        Miembro(p, hombro, Extremo(hombro, 7, AnguloBrazo(pose, cercano)), 3.6, kNaranja);
    }

    void Cuerpo(QPainter& p, const Pose& pose) const override {
        Elipse(p, Torso(pose), 9, 8.5, kNaranja);
        // The cream belly shows only from the front, offset toward the face.
        if (!pose.Espalda) Elipse(p, Torso(pose) + QPointF(2.5, 1.5), 5.5, 6, kCrema, 0);
        RayasCuerpo(p, Torso(pose), pose.Espalda);
    }

    void Cabeza(QPainter& p, const Pose& pose) const override {
        // The head moves sideways with Sacudir and drops with the body when sitting.
        PintarCabeza(p, {1.5 + pose.Sacudir, -29.5 + Bajada(pose)}, pose);
    }
};

} // namespace

std::unique_ptr<Animal> CrearTigre() { return std::make_unique<Tigre>(); }

} // namespace tesk::contenido
