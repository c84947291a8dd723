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
    // `altura`: the top of the head above the feet; `radioBase`: half the
    // width of the disc under the feet.
    Animal(int jugador, double altura, double radioBase) : jugador_(jugador), altura_(altura), radioBase_(radioBase) {}
    virtual ~Animal() = default;

    int Jugador() const { return jugador_; }

    // Draws the token with its foot point on the origin, in a facing 0-3.
    void Dibujar(QPainter& p, int orientacion, Pose pose) const;

protected:
    // The parts of the figure, each looking right (or away from the viewer)
    // with the feet on the origin; the base draws them back to front.
    virtual void Cola(QPainter& p, const Pose& pose) const = 0;
    virtual void Pierna(QPainter& p, const Pose& pose, bool cercana) const = 0;
    virtual void Brazo(QPainter& p, const Pose& pose, bool cercano) const = 0;
    virtual void Cuerpo(QPainter& p, const Pose& pose) const = 0;
    virtual void Cabeza(QPainter& p, const Pose& pose) const = 0;

    // Where a limb swinging with the walk ends: `largo` below `raiz`,
    // turned forwards by `angulo` degrees.
    static QPointF Extremo(QPointF raiz, double largo, double angulo);
    // The angle of the near or far arm: swinging against the legs, raised
    // with the pose's arms, held out sideways guarding a wall.
    static double AnguloBrazo(const Pose& pose, bool cercano);

private:
    void Figura(QPainter& p, const Pose& pose) const;
    void Base(QPainter& p) const;
    void Muro(QPainter& p) const;
    void Estrellas(QPainter& p, const Pose& pose) const;

    int jugador_;
    double altura_;
    double radioBase_;
};

// The animal of team p: 1 tiger, 2 pig, 3 flamingo, 4 lizard.
std::unique_ptr<Animal> CrearAnimal(int jugador);

// Each in its own file.
std::unique_ptr<Animal> CrearTigre();
std::unique_ptr<Animal> CrearCerdo();
std::unique_ptr<Animal> CrearFlamenco();
std::unique_ptr<Animal> CrearLagarto();

} // namespace tesk::contenido
