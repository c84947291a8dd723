#pragma once
// A small counted string of 8-bit characters: the program folder and the
// picture file's path are built with it.
#include <cstddef>
#include <cstdint>
#include <memory>

namespace tesk::showcase {

class Cadena {
public:
    // Texts of this many characters or more are refused.
    static constexpr int32_t kLimiteTexto = 1000;

    Cadena() = default;                             // IniciarCadena
    explicit Cadena(int32_t capacidad);             // IniciarCadenaCapacidad
    explicit Cadena(const char* texto);             // IniciarCadenaTexto
    Cadena(const Cadena& otra);                     // CopiarCadena
    Cadena& operator=(const Cadena& otra);
    Cadena(Cadena&&) noexcept = default;
    Cadena& operator=(Cadena&&) noexcept = default;
    ~Cadena() = default;                            // DestruirCadena

    void AjustarLongitud(int32_t n);
    void Asignar(const char* texto);
    void ActualizarLongitud();

    char* Buffer() { return buffer_.get(); }
    const char* Texto() const { return buffer_ ? buffer_.get() : ""; }
    // Bytes in use, the terminating zero included.
    int32_t Longitud() const { return longitud_; }
    int32_t Capacidad() const { return capacidad_; }

private:
    std::unique_ptr<char[]> buffer_;
    int32_t longitud_ = 0;
    int32_t capacidad_ = 0;
};

Cadena Concatenar(const Cadena& a, const Cadena& b);
Cadena ConcatenarTexto(const Cadena& a, const char* texto);
// Copies n bytes, the last one first.
void CopiarBytes(void* destino, const void* origen, size_t n);

}  // namespace tesk::showcase
