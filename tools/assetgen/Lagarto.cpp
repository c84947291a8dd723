/*
 * Draws team 4's lizard as an Animal subclass whose overrides paint the tail, legs, arms, body and
 * head in coordinates where the foot rests at the origin and negative y goes up. Sitting lowers
 * the trunk and head by 4 and gives the legs a fixed bent position. A back view swaps the belly
 * and face for dark spots and shortens the tail. CrearLagarto hands out a new instance.
 */
#include "Animal.h"
#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>

namespace tesk::contenido {

namespace {

const QColor kVerde(92, 190, 70);
const QColor kVientre(214, 236, 130);
const QColor kManchas(40, 120, 40);

void PintarCola(QPainter& p, QPointF raiz, bool espalda) {
    QPainterPath cola;
    // From behind, the tail tip is nearer and higher, (−13, −1) instead of (−19, −3.5).
    const QPointF punta = espalda ? QPointF(-13, -1) : QPointF(-19, -3.5);
    cola.moveTo(raiz + QPointF(0, -3));
    cola.cubicTo(raiz + QPointF(-8, -2), punta + QPointF(3, -1), punta);
    // Two curves close the tail into a tapering shape 6 px thick at the root.
    cola.cubicTo(punta + QPointF(4, 2.5), raiz + QPointF(-6, 3.5), raiz + QPointF(0, 3));
    cola.closeSubpath();
    p.setPen(LapizContorno(1.1));
    p.setBrush(kVerde);
    p.drawPath(cola);
    for (const double t : {0.3, 0.55})
        Elipse(p, raiz + (punta - raiz) * t + QPointF(0, -0.3), 1.1, 0.9, kManchas, 0);
}

void PintarPata(QPainter& p, QPointF cadera, QPointF pie) {
    // The knee is the midpoint of hip and foot, moved 2 px forward and 1 px up.
    const QPointF rodilla = (cadera + pie) / 2 + QPointF(2, -1);
    Miembro(p, cadera, rodilla, 3.2, kVerde);
    Miembro(p, rodilla, pie, 3.2, kVerde);
    p.setPen(LapizContorno(1.0));
    for (const double dx : {-1.2, 1.0, 3.0}) p.drawLine(pie, pie + QPointF(dx, 1.2));
}

void PintarCabeza(QPainter& p, QPointF c, const Pose& pose) {
    const double frente = pose.Espalda ? 0.0 : 1.0;
    // Two eye bumps on top of the head; the front one moves 1 px further forward unless seen from
    // behind.
    for (const double x : {-2.0, 3.0 + frente}) Elipse(p, c + QPointF(x, -4), 2.8, 2.8, kVerde);
    Elipse(p, c, 7.5, 5.3, kVerde);
    if (pose.Espalda) {
        Elipse(p, c + QPointF(0, -1), 2.5, 1.5, kManchas, 0);
        return;
    }
    Ojos(p, c + QPointF(3.8, -4.3), c + QPointF(-1.2, -4.3), 2.2, pose.Cara);
    Elipse(p, c + QPointF(6.3, -1.2), 0.5, 0.5, kTinta, 0);
    Boca(p, c + QPointF(4.5, 1.5), 5.5, pose.Cara);
}

double Bajada(const Pose& pose) { return pose.Sentado ? 4.0 : 0.0; }
QPointF Tronco(const Pose& pose) { return {0, -14.5 + Bajada(pose)}; }

// The lizard of team 4: green, big-eyed, with a long tail.
class Lagarto final : public Animal {
public:
    Lagarto() : Animal(4, 33.0, 8.5) {}

protected:
    void Cola(QPainter& p, const Pose& pose) const override {
        // The tail root lies 5 px below the trunk centre, and 4 px back except from behind.
        PintarCola(p, Tronco(pose) + QPointF(pose.Espalda ? 0 : -4, 5), pose.Espalda);
    }

    void Pierna(QPainter& p, const Pose& pose, bool cercana) const override {
        if (pose.Sentado) {
            // Sitting legs are fixed and ignore Zancada.
            PintarPata(p, cercana ? QPointF(2.5, -3.5) : QPointF(-3, -4), cercana ? QPointF(6, -1) : QPointF(0, -1));
            return;
        }
        const double x = cercana ? 3.0 : -3.0;
        // The near foot moves forward by 3.5 × Zancada and the far one back by the same amount, so
        // they swing apart.
        PintarPata(p, {x, -8}, {x + (cercana ? 3.5 : -3.5) * pose.Zancada, -1});
    }

    void Brazo(QPainter& p, const Pose& pose, bool cercano) const override {
        // The shoulder sits 4 px above the trunk centre, 3 px forward for the near arm and 2.5 px
        // back for the far one.
        const QPointF hombro = Tronco(pose) + QPointF(cercano ? 3 : -2.5, -4);
        Miembro(p, hombro, Extremo(hombro, 5.5, AnguloBrazo(pose, cercano)), 2.4, kVerde);
    }

    void Cuerpo(QPainter& p, const Pose& pose) const override {
        const QPointF tronco = Tronco(pose);
        Elipse(p, tronco, 6.5, 7.8, kVerde);
        if (pose.Espalda) {
            for (const double dy : {-4.0, 0.0, 4.0}) Elipse(p, tronco + QPointF(0, dy), 1.4, 1.1, kManchas, 0);
            return;
        }
        Elipse(p, tronco + QPointF(2, 0.5), 3.8, 5.6, kVientre, 0);
        Elipse(p, tronco + QPointF(-4, -2), 1.1, 1.1, kManchas, 0);
    }

    // The head sits at y −25 standing and −21 sitting; Sacudir shifts it sideways.
    void Cabeza(QPainter& p, const Pose& pose) const override { PintarCabeza(p, {3 + pose.Sacudir, -25 + Bajada(pose)}, pose); }
};

} // namespace

std::unique_ptr<Animal> CrearLagarto() { return std::make_unique<Lagarto>(); }

} // namespace tesk::contenido
