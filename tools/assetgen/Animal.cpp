#include "Animal.h"

#include "Cerdo.h"
#include "Flamenco.h"
#include "Lagarto.h"
#include "Paleta.h"
#include "Tigre.h"
#include "Trazos.h"

#include <cmath>
#include <numbers>

namespace tesk::contenido {

QPointF Animal::Extremo(QPointF raiz, double largo, double angulo) {
    const double radianes = angulo * std::numbers::pi / 180.0;
    return raiz + QPointF(largo * std::sin(radianes), largo * std::cos(radianes));
}

void Animal::Dibujar(QPainter& p, int orientacion, Pose pose) const {
    pose.Espalda = DeEspaldas(orientacion);
    p.save();
    if (Reflejado(orientacion)) p.scale(-1, 1);
    Base(p);
    p.save();
    p.translate(0, -pose.Salto);
    p.rotate(pose.Inclinar);
    p.scale(1.0 + pose.Aplastar * 0.6, 1.0 - pose.Aplastar);
    Figura(p, pose);
    p.restore();
    if (pose.Muro) Muro(p);
    if (pose.Estrellas > 0) Estrellas(p, pose);
    p.restore();
}

void Animal::Base(QPainter& p) const {
    Elipse(p, {0, 0.5}, RadioBase(), RadioBase() * 0.36, ColorEquipo(jugador_), 1.1);
}

void Animal::Muro(QPainter& p) const {
    // Three courses of bricks in front of the legs.
    const double ancho = RadioBase() * 2.3;
    const double alto = 4.0;
    const QColor ladrillo(196, 84, 52);
    p.setPen(LapizContorno(0.9));
    for (int hilera = 0; hilera < 3; ++hilera) {
        const double y = 1.0 - (hilera + 1) * alto;
        const double desfase = hilera % 2 == 0 ? 0.0 : ancho / 6;
        for (double x = -ancho / 2 - desfase; x < ancho / 2; x += ancho / 3) {
            const double izquierda = std::max(x, -ancho / 2);
            const double derecha = std::min(x + ancho / 3, ancho / 2);
            p.setBrush(hilera == 1 ? ladrillo.darker(112) : ladrillo);
            p.drawRect(QRectF(izquierda, y, derecha - izquierda, alto));
        }
    }
}

void Animal::Estrellas(QPainter& p, const Pose& pose) const {
    const QPointF centro(0, -Altura() + 2);
    for (int i = 0; i < 3; ++i) {
        const double angulo = 2 * std::numbers::pi * (i / 3.0 + pose.GiroEstrellas);
        const QPointF lugar = centro + QPointF(11 * std::cos(angulo), 3.5 * std::sin(angulo));
        Estrella(p, lugar, 1.5 + 1.6 * pose.Estrellas, QColor(255, 222, 40));
    }
}

std::unique_ptr<Animal> CrearAnimal(int jugador) {
    switch (jugador) {
    case 1: return std::make_unique<Tigre>();
    case 2: return std::make_unique<Cerdo>();
    case 3: return std::make_unique<Flamenco>();
    default: return std::make_unique<Lagarto>();
    }
}

} // namespace tesk::contenido
