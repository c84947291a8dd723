#pragma once

// A recorded animation, a film: a fixed table of 14 steps with a cursor. A
// writer fills it step by step and ends it with a negative end mark; the
// animation engine rewinds it and plays it one step after the other. It only
// stores: every field means what the engine makes of it.
//
// Every field access and NotificarFinal check the index they use against 0
// to 13; outside that range, or before the first Reset, they throw
// std::out_of_range and store nothing.

#include <array>
#include <cstdint>
#include <optional>

namespace tesk {

struct PasoPelicula {
    std::int16_t Trayec = 0;
    float PosIni = 0;
    float PosFin = 0;
    bool Reculeo = false;
    std::int16_t Pasos = 0;
    std::int16_t Tipo = 0;
    std::int16_t Personaje = 0;
};

class ControlPelicula {
public:
    std::int16_t Trayec() const { return Paso(indice_).Trayec; }
    void Trayec(std::int16_t vNewValue) { Paso(indice_).Trayec = vNewValue; }
    float PosIni() const { return Paso(indice_).PosIni; }
    void PosIni(float vNewValue) { Paso(indice_).PosIni = vNewValue; }
    float PosFin() const { return Paso(indice_).PosFin; }
    void PosFin(float vNewValue) { Paso(indice_).PosFin = vNewValue; }
    bool Reculeo() const { return Paso(indice_).Reculeo; }
    void Reculeo(bool vNewValue) { Paso(indice_).Reculeo = vNewValue; }
    std::int16_t Pasos() const { return Paso(indice_).Pasos; }
    void Pasos(std::int16_t vNewValue) { Paso(indice_).Pasos = vNewValue; }
    std::int16_t Tipo() const { return Paso(indice_).Tipo; }
    void Tipo(std::int16_t vNewValue) { Paso(indice_).Tipo = vNewValue; }
    std::int16_t Personaje() const { return Paso(indice_).Personaje; }
    void Personaje(std::int16_t vNewValue) { Paso(indice_).Personaje = vNewValue; }

    // A new table: 14 steps, every field 0; the cursor at 0.
    void Reset();
    // The cursor moves on; past 32767 it throws std::overflow_error.
    void Incrementar();
    // The cursor back to 0; the steps stay.
    void ResetIndice() { indice_ = 0; }
    // The step after the cursor holds the end mark (a negative Trayec).
    bool NotificarFinal() const { return Paso(indice_ + 1).Trayec < 0; }

    std::int16_t Indice() const { return indice_; }

private:
    static constexpr int kPasos = 14;

    PasoPelicula& Paso(int indice);
    const PasoPelicula& Paso(int indice) const;

    std::optional<std::array<PasoPelicula, kPasos>> tablaPasos_;
    std::int16_t indice_ = 0;
};

} // namespace tesk
