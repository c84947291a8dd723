#pragma once

// An animal token of one team: a cartoon figure on a small disc in the team
// colour, drawn with its feet on the foot point of its frame.

#include "Pose.h"

#include <QPainter>
#include <QPointF>

#include <memory>

namespace tesk::contenido {

class Animal {
public:
    explicit Animal(int jugador) : jugador_(jugador) {}
    virtual ~Animal() = default;

    int Jugador() const { return jugador_; }

    // Draws the token with its foot point on the origin, in a facing 0-3.
    void Dibujar(QPainter& p, int orientacion, Pose pose) const;

protected:
    // The figure looking right, or away from the viewer, feet on the origin.
    virtual void Figura(QPainter& p, const Pose& pose) const = 0;
    // Height of the top of the head above the feet.
    virtual double Altura() const = 0;
    // Half the width of the disc under the feet.
    virtual double RadioBase() const = 0;

    // Where a limb swinging with the walk ends: `largo` below `raiz`,
    // turned forwards by `angulo` degrees.
    static QPointF Extremo(QPointF raiz, double largo, double angulo);

private:
    void Base(QPainter& p) const;
    void Muro(QPainter& p) const;
    void Estrellas(QPainter& p, const Pose& pose) const;

    int jugador_;
};

// The animal of team p: 1 tiger, 2 pig, 3 flamingo, 4 lizard.
std::unique_ptr<Animal> CrearAnimal(int jugador);

} // namespace tesk::contenido
