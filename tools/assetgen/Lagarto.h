#pragma once

// The lizard of team 4: green, big-eyed, with a long tail.

#include "Animal.h"

namespace tesk::contenido {

class Lagarto : public Animal {
public:
    Lagarto() : Animal(4) {}

protected:
    void Figura(QPainter& p, const Pose& pose) const override;
    double Altura() const override;
    double RadioBase() const override;
};

} // namespace tesk::contenido
