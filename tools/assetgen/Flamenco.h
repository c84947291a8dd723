#pragma once

// The flamingo of team 3: pink, on long thin legs, with a red bow.

#include "Animal.h"

namespace tesk::contenido {

class Flamenco : public Animal {
public:
    Flamenco() : Animal(3) {}

protected:
    void Figura(QPainter& p, const Pose& pose) const override;
    double Altura() const override;
    double RadioBase() const override;
};

} // namespace tesk::contenido
