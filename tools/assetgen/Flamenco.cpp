/*
 * Draws team 3's flamingo as an Animal subclass whose overrides paint its parts in coordinates
 * where the foot rests at the origin and negative y goes up. The legs, body and head come from
 * free helpers; Cola and Brazo draw nothing because the tail feathers and the wing are part of
 * Cuerpo. Sitting lowers the chest and head by the same Bajada, so the neck stays joined, while
 * the legs fold into short stubs. A back view drops the beak, eyes and bow. CrearFlamenco hands
 * out a new instance.
 */
#include "Animal.h"
#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>
#include <QPolygonF>

namespace tesk::contenido {

namespace {

const QColor kRosa(255, 128, 160);
const QColor kAla(238, 88, 128);
const QColor kPata(235, 110, 140);
const QColor kLazo(230, 20, 30);

// A standing leg is two segments: hip at y −17, knee at −8.5, foot at −1, with a toe triangle. A
// sitting leg is one short stub near the ground with no toes.
void PintarPata(QPainter& p, double cadera, double pie, double rodilla, bool sentado) {
    if (sentado) {
        Miembro(p, {cadera, -4}, {cadera + 5, -1.5}, 1.8, kPata);
        return;
    }
    const QPointF arriba(cadera, -17);
    const QPointF codo(rodilla, -8.5);
    const QPointF abajo(pie, -1);
    Miembro(p, arriba, codo, 1.8, kPata);
    Miembro(p, codo, abajo, 1.8, kPata);
    QPolygonF dedos;
    dedos << abajo + QPointF(-1, -0.5) << abajo + QPointF(3.5, 0.6) << abajo + QPointF(-1, 1.2);
    p.setPen(LapizContorno(0.8));
    p.setBrush(kPata);
    p.drawPolygon(dedos);
}

void PintarCuerpo(QPainter& p, QPointF c, const Pose& pose) {
    // Tail feathers, body, then the wing, raised when the arms are.
    QPolygonF cola;
    cola << c + QPointF(-7, -2) << c + QPointF(-14, -4.5) << c + QPointF(-12, 0) << c + QPointF(-14, 2.5)
         << c + QPointF(-7, 2);
    p.setPen(LapizContorno(1.0));
    p.setBrush(kAla);
    p.drawPolygon(cola);
    Elipse(p, c, 9.5, 6.5, kRosa);
    p.save();
    p.translate(c + QPointF(-1, -1));
    // A wall pose sets the wing to −50°. Otherwise it turns −70° per unit of Brazos: 0 leaves it
    // flat and 1 raises it to −70°.
    p.rotate(pose.Muro ? -50 : -70 * pose.Brazos);
    Elipse(p, {-2.5, 0.5}, 6.5, 3.8, kAla, 1.0);
    p.setPen(QPen(kLazo, 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, 0.8), QPointF(-5, 2.8));
    p.restore();
}

void Cuello(QPainter& p, QPointF base, QPointF cabeza) {
    QPainterPath cuello;
    cuello.moveTo(base);
    // The same curve is stroked twice, first a 5 px outline and then a 2.8 px pink stroke, leaving
    // a pink tube with a dark edge and no fill.
    cuello.cubicTo(base + QPointF(6, -3), cabeza + QPointF(-5, 5), cabeza + QPointF(-0.5, 2));
    p.setBrush(Qt::NoBrush);
    p.setPen(LapizContorno(5.0));
    p.drawPath(cuello);
    p.setPen(QPen(kRosa, 2.8, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(cuello);
}

void PintarCabeza(QPainter& p, QPointF c, const Pose& pose) {
    Elipse(p, c, 4.2, 4.0, kRosa);
    // From behind, only the head circle shows.
    if (pose.Espalda) return;
    QPainterPath pico;
    pico.moveTo(c + QPointF(2.5, -1.5));
    pico.quadTo(c + QPointF(8, -1.5), c + QPointF(7.5, 5));
    pico.quadTo(c + QPointF(5.5, 1.5), c + QPointF(2.5, 1.8));
    pico.closeSubpath();
    p.setPen(LapizContorno(0.9));
    p.setBrush(QColor(255, 236, 225));
    p.drawPath(pico);
    // The beak's dark tip is a separate small shape laid over the lower end of the pale beak.
    QPainterPath punta;
    punta.moveTo(c + QPointF(7.6, 1.5));
    punta.quadTo(c + QPointF(8, 3), c + QPointF(7.5, 5));
    punta.quadTo(c + QPointF(6.6, 3.2), c + QPointF(6.2, 2.2));
    punta.closeSubpath();
    p.setBrush(kTinta);
    p.drawPath(punta);
    Ojos(p, c + QPointF(1.3, -1.3), c + QPointF(-1.5, -1.7), 1.5, pose.Cara);
}

void Lazo(QPainter& p, QPointF c) {
    QPolygonF izquierda, derecha;
    izquierda << c << c + QPointF(-3.5, -2.5) << c + QPointF(-3.5, 2.5);
    derecha << c << c + QPointF(3.5, -2.5) << c + QPointF(3.5, 2.5);
    p.setPen(LapizContorno(0.8));
    p.setBrush(kLazo);
    p.drawPolygon(izquierda);
    p.drawPolygon(derecha);
    Elipse(p, c, 1.2, 1.2, kLazo.darker(130), 0.6);
}

double Bajada(const Pose& pose) { return pose.Sentado ? 13.0 : 0.0; }
// The chest sits at y −21.5 standing and −8.5 sitting; the neck base and the body both hang from
// it.
QPointF Pecho(const Pose& pose) { return {-2, -21.5 + Bajada(pose)}; }

// The flamingo of team 3: pink, on long thin legs, with a red bow.
class Flamenco final : public Animal {
public:
    Flamenco() : Animal(3, 40.0, 9.0) {}

protected:
    // The tail feathers belong to the body; the wings are its arms.
    void Cola(QPainter&, const Pose&) const override {}
    void Brazo(QPainter&, const Pose&, bool) const override {}

    void Pierna(QPainter& p, const Pose& pose, bool cercana) const override {
        // The far leg takes the opposite stride so the legs swing apart. For the near leg at
        // Zancada 0.5: hip 1.5, foot 4, knee 0.5.
        const double z = cercana ? pose.Zancada : -pose.Zancada;
        const double cadera = cercana ? 1.5 : -1.5;
        PintarPata(p, cadera, cadera + 5 * z, cadera - 2 + 2 * z, pose.Sentado);
    }

    void Cuerpo(QPainter& p, const Pose& pose) const override { PintarCuerpo(p, Pecho(pose), pose); }

    void Cabeza(QPainter& p, const Pose& pose) const override {
        // The head sits at y −36 standing and −23 sitting; Sacudir shifts it sideways.
        const QPointF cabeza(4 + pose.Sacudir, -36 + Bajada(pose));
        const QPointF baseCuello = Pecho(pose) + QPointF(6, -3);
        Cuello(p, baseCuello, cabeza);
        // The bow sits just above the neck base and is left out from behind.
        if (!pose.Espalda) Lazo(p, baseCuello + QPointF(1, -1));
        PintarCabeza(p, cabeza, pose);
    }
};

} // namespace

std::unique_ptr<Animal> CrearFlamenco() { return std::make_unique<Flamenco>(); }

} // namespace tesk::contenido
