#pragma once

// The pig of team 2: pink, in blue dungarees, with a curly tail.

#include "Animal.h"

namespace tesk::contenido {

class Cerdo : public Animal {
public:
    Cerdo() : Animal(2) {}

protected:
    void Figura(QPainter& p, const Pose& pose) const override;
    double Altura() const override;
    double RadioBase() const override;
};

} // namespace tesk::contenido
