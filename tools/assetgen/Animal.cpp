/*
 * Draws one animal token in a given orientation and pose. Dibujar mirrors the drawing for some
 * orientations and paints the team-coloured base ellipse. It then draws the body under the jump,
 * tilt and squash transforms. The wall and stars are drawn outside those transforms, so they
 * neither jump nor squash. Figura layers the parts from farthest to nearest, moving the tail to
 * the front when the animal faces away. CrearAnimal picks a species from the player number.
 */
#include "Animal.h"

#include "Paleta.h"
#include "Trazos.h"

#include <cmath>
#include <numbers>

namespace tesk::contenido {

QPointF Animal::Extremo(QPointF raiz, double largo, double angulo) {
    const double radianes = angulo * std::numbers::pi / 180.0;
    // Angle 0 points straight down (+y) and 90 points to +x. For example, length 10 at 90 degrees
    // gives raiz + (10, 0).
    return raiz + QPointF(largo * std::sin(radianes), largo * std::cos(radianes));
}

double Animal::AnguloBrazo(const Pose& pose, bool cercano) {
    const double lado = cercano ? 1.0 : -1.0;
    if (pose.Muro) return lado * 95;
    // Blends the walking swing (-35 × Zancada) toward the raised arm (145) by Brazos. For example
    // Brazos=0 with Zancada=1 gives -35, and Brazos=1 gives 145. The far arm mirrors the sign.
    return lado * (-35 * pose.Zancada * (1 - pose.Brazos) + 145 * pose.Brazos);
}

void Animal::Dibujar(QPainter& p, int orientacion, Pose pose) const {
    // pose is a copy, so setting Espalda here stays local to this call.
    pose.Espalda = DeEspaldas(orientacion);
    p.save();
    if (Reflejado(orientacion)) p.scale(-1, 1);
    Base(p);
    p.save();
    p.translate(0, -pose.Salto);
    p.rotate(pose.Inclinar);
    // Width grows by 0.6 of the amount height shrinks. For example Aplastar=0.5 gives x×1.3 and
    // y×0.5.
    p.scale(1.0 + pose.Aplastar * 0.6, 1.0 - pose.Aplastar);
    Figura(p, pose);
    p.restore();
    if (pose.Muro) Muro(p);
    if (pose.Estrellas > 0) Estrellas(p, pose);
    p.restore();
}

// From behind, the tail is nearest the viewer; from the front, farthest.
void Animal::Figura(QPainter& p, const Pose& pose) const {
    if (!pose.Espalda) Cola(p, pose);
    Pierna(p, pose, false);
    Brazo(p, pose, false);
    Cuerpo(p, pose);
    Pierna(p, pose, true);
    Brazo(p, pose, true);
    Cabeza(p, pose);
    if (pose.Espalda) Cola(p, pose);
}

void Animal::Base(QPainter& p) const {
    Elipse(p, {0, 0.5}, radioBase_, radioBase_ * 0.36, ColorEquipo(jugador_), 1.1);
}

void Animal::Muro(QPainter& p) const {
    // Three courses of bricks in front of the legs.
    const double ancho = radioBase_ * 2.3;
    const double alto = 4.0;
    const QColor ladrillo(196, 84, 52);
    p.setPen(LapizContorno(0.9));
    for (int hilera = 0; hilera < 3; ++hilera) {
        // Rows rise 4 pixels each from just above the base: the first spans y −3 to 1.
        const double y = 1.0 - (hilera + 1) * alto;
        const double desfase = hilera % 2 == 0 ? 0.0 : ancho / 6;
        for (double x = -ancho / 2 - desfase; x < ancho / 2; x += ancho / 3) {
            const double izquierda = std::max(x, -ancho / 2);
            // The odd row starts a sixth of the width early, so its end bricks are clipped to the
            // wall's edges.
            const double derecha = std::min(x + ancho / 3, ancho / 2);
            p.setBrush(hilera == 1 ? ladrillo.darker(112) : ladrillo);
            p.drawRect(QRectF(izquierda, y, derecha - izquierda, alto));
        }
    }
}

void Animal::Estrellas(QPainter& p, const Pose& pose) const {
    const QPointF centro(0, -altura_ + 2);
    for (int i = 0; i < 3; ++i) {
        // The three stars sit 120 degrees apart on an 11×3.5 ellipse around head height.
        // GiroEstrellas turns them, counted in whole turns.
        const double angulo = 2 * std::numbers::pi * (i / 3.0 + pose.GiroEstrellas);
        const QPointF lugar = centro + QPointF(11 * std::cos(angulo), 3.5 * std::sin(angulo));
        Estrella(p, lugar, 1.5 + 1.6 * pose.Estrellas, QColor(255, 222, 40));
    }
}

std::unique_ptr<Animal> CrearAnimal(int jugador) {
    switch (jugador) {
    case 1: return CrearTigre();
    case 2: return CrearCerdo();
    case 3: return CrearFlamenco();
    // Any other number, including 0, gives the lizard.
    default: return CrearLagarto();
    }
}

} // namespace tesk::contenido
