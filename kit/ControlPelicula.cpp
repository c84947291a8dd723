/*
 * Stores a 14-step film behind a 16-bit cursor. Both Paso overloads check that a table exists and
 * the index is in range, the writable one by reusing the const one.
 */
#include "kit/ControlPelicula.h"

#include <stdexcept>
#include <string>

namespace tesk {

void ControlPelicula::Reset() {
    tablaPasos_.emplace();
    indice_ = 0;
}

void ControlPelicula::Incrementar() {
    // 32767 is the cursor's 16-bit maximum.
    if (indice_ == 32767) throw std::overflow_error("ControlPelicula: Incrementar: overflow");
    ++indice_;
}

const PasoPelicula& ControlPelicula::Paso(int indice) const {
    if (!tablaPasos_) throw std::out_of_range("ControlPelicula: no film before Reset");
    if (indice < 0 || indice >= kPasos)
        throw std::out_of_range("ControlPelicula: step " + std::to_string(indice) + " is outside the film");
    return (*tablaPasos_)[std::size_t(indice)];
}

PasoPelicula& ControlPelicula::Paso(int indice) {
    return const_cast<PasoPelicula&>(static_cast<const ControlPelicula&>(*this).Paso(indice));
}

} // namespace tesk
