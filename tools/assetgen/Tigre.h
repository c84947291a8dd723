#pragma once

// The tiger of team 1: orange with black stripes and a long striped tail.

#include "Animal.h"

namespace tesk::contenido {

class Tigre : public Animal {
public:
    Tigre() : Animal(1) {}

protected:
    void Figura(QPainter& p, const Pose& pose) const override;
    double Altura() const override;
    double RadioBase() const override;
};

} // namespace tesk::contenido
