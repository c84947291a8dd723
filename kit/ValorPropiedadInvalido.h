#pragma once

// The run-time error "invalid property value", number 380: a property write
// that refuses its value throws it to the caller, and the property keeps its
// old value.

#include <stdexcept>
#include <string>

namespace tesk {

class ValorPropiedadInvalido : public std::invalid_argument {
public:
    static constexpr int Numero = 380;

    explicit ValorPropiedadInvalido(const std::string& propiedad)
        : std::invalid_argument(propiedad + ": invalid property value (380)") {}
};

} // namespace tesk
