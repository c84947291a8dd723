#pragma once

// Uniform random numbers read one per line from a file, in order.

#include "game/rules/VistaJuego.h"

#include <fstream>
#include <stdexcept>
#include <string>

namespace tesk {

class AzarArchivo : public Azar {
public:
    // The file ran out of numbers.
    struct Agotado : std::runtime_error {
        using std::runtime_error::runtime_error;
    };
    // A line that is not a number in [0, 1).
    struct LineaInvalida : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

    explicit AzarArchivo(const std::string& ruta);
    bool Abierto() const { return archivo_.is_open(); }
    double Uniforme() override;

private:
    std::string ruta_;
    std::ifstream archivo_;
    long leidos_ = 0;
    long linea_ = 0;
};

} // namespace tesk
