/*
 * A counted string that owns its buffer. longitud_ counts the terminating zero, and capacity only
 * grows. A null text, or one of kLimiteTexto characters or more, leaves the string unchanged.
 * Concatenar joins two strings by dropping the first string's zero.
 */
#include "Cadena.h"

#include <algorithm>

namespace tesk::showcase {

namespace {

// Characters before the first zero, counting no further than the limit.
int32_t ContarCaracteres(const char* texto, int32_t limite)
{
    int32_t n = 0;
    while (n < limite && texto[n] != 0) ++n;
    return n;
}

}  // namespace

Cadena::Cadena(int32_t capacidad)
{
    AjustarLongitud(capacidad);
}

Cadena::Cadena(const char* texto)
{
    Asignar(texto);
}

Cadena::Cadena(const Cadena& otra)
{
    *this = otra;
}

Cadena& Cadena::operator=(const Cadena& otra)
{
    if (this == &otra) return *this;
    // Released first, so copying an empty string leaves no buffer at all.
    buffer_.reset();
    capacidad_ = 0;
    longitud_ = 0;
    if (otra.longitud_ > 0) {
        AjustarLongitud(otra.longitud_);
        CopiarBytes(buffer_.get(), otra.buffer_.get(), static_cast<size_t>(otra.longitud_));
    }
    return *this;
}

void Cadena::AjustarLongitud(int32_t n)
{
    if (n < 0) return;
    // Growing allocates a fresh buffer without copying the old contents. Shrinking keeps the
    // buffer and only lowers the length.
    if (capacidad_ < n) {
        buffer_ = std::make_unique<char[]>(static_cast<size_t>(n));
        capacidad_ = n;
    }
    longitud_ = n;
}

void Cadena::Asignar(const char* texto)
{
    if (texto == nullptr) return;
    const int32_t n = ContarCaracteres(texto, kLimiteTexto);
    if (n >= kLimiteTexto) return;
    AjustarLongitud(n + 1);
    CopiarBytes(buffer_.get(), texto, static_cast<size_t>(n + 1));
}

void Cadena::ActualizarLongitud()
{
    if (!buffer_) return;
    // With no zero within the capacity, the length becomes the whole capacity.
    const int32_t n = ContarCaracteres(buffer_.get(), std::min(capacidad_, kLimiteTexto));
    if (n >= kLimiteTexto) return;
    longitud_ = std::min(n + 1, capacidad_);
}

Cadena Concatenar(const Cadena& a, const Cadena& b)
{
    // A length of 1 is the zero alone and adds nothing. Example: "ab" (3) and "cd" (3) make 5
    // bytes: "ab" without its zero, then "cd" with it.
    const bool usaA = a.Longitud() >= 2;
    const bool usaB = b.Longitud() >= 2;
    if (usaA && usaB) {
        Cadena r(a.Longitud() + b.Longitud() - 1);
        const auto sinCero = static_cast<size_t>(a.Longitud() - 1);
        CopiarBytes(r.Buffer(), a.Texto(), sinCero);
        CopiarBytes(r.Buffer() + sinCero, b.Texto(), static_cast<size_t>(b.Longitud()));
        return r;
    }
    if (usaA) return a;
    if (usaB) return b;
    return Cadena();
}

Cadena ConcatenarTexto(const Cadena& a, const char* texto)
{
    return Concatenar(a, Cadena(texto));
}

void CopiarBytes(void* destino, const void* origen, size_t n)
{
    auto* d = static_cast<unsigned char*>(destino);
    const auto* o = static_cast<const unsigned char*>(origen);
    while (n > 0) {
        --n;
        d[n] = o[n];
    }
}

}  // namespace tesk::showcase
