#pragma once

// A repeatable source of die draws for headless games: the same seed plays
// the same games.

#include "MotorMersenne.h"
#include "VistaJuego.h"

#include <cstdint>

namespace tesk {

class AzarSembrado : public Azar {
public:
    explicit AzarSembrado(unsigned semilla) : motor_(semilla) {}

    // The numbers of std::uniform_real_distribution<double>(0, 1) over
    // std::mt19937 with the same seed: two 32-bit draws, low word first,
    // as one 64-bit number scaled by 2^-64. Written out because the
    // library's version goes through long double and a division, which cost
    // as much as a whole move of the rules.
    double Uniforme() override { return Escalar(motor_.DosSeguidos()); }

    // The faces Azar's loop throws, from the same numbers. Whether a face is
    // thrown again is as good as random, so the next few faces are worked
    // out at once and the first one that counts is taken without a branch;
    // the loop is left for a block's end, a long run of repeats and a number
    // whose face the doubles' rounding decides.
    int DadoFueraDe(unsigned fuera) override {
        const std::uint32_t* palabras = motor_.Adelante(2 * kVistas);
        if (palabras == nullptr) return Lanzar(fuera);
        const Vista vista = MirarAdelante(palabras, fuera);
        if (vista.Cara == 0) [[unlikely]] return Lanzar(fuera);
        motor_.Saltar(vista.Palabras);
        return vista.Cara;
    }

    // The first face not in `fuera` among the next kVistas numbers in
    // `palabras` (two words each), and the words up to it; face 0 when none
    // of them is, or the doubles decide one of them.
    static constexpr int kVistas = 4;
    struct Vista {
        int Cara = 0;
        int Palabras = 0;
    };
    static Vista MirarAdelante(const std::uint32_t* palabras, unsigned fuera) {
        Vista vista;
        bool cerca = false;
        for (int i = kVistas - 1; i >= 0; --i) {
            const std::uint64_t dos = palabras[2 * i] | std::uint64_t{palabras[2 * i + 1]} << 32;
            const int v = CaraEntera(dos);
            const bool vale = (fuera >> v & 1u) == 0;
            vista.Cara = vale ? v : vista.Cara;
            vista.Palabras = vale ? 2 * (i + 1) : vista.Palabras;
            cerca |= CercaDeOtraCara(dos);
        }
        if (cerca) vista.Cara = 0;
        return vista;
    }

    // Cara(Uniforme()) for the two words `dos`.
    static int CaraDe(std::uint64_t dos) {
        if (CercaDeOtraCara(dos)) [[unlikely]] return Cara(Escalar(dos));
        return CaraEntera(dos);
    }

private:
    // Six times a 64-bit number, whole: one multiplication.
    __extension__ typedef unsigned __int128 Producto;
    // The face is the top of six times the 64-bit number, worked out in
    // integers. Rounding the number to a double and then six times it moves
    // it by less than 2^-49, which changes the face only where six times it
    // lies that close to a whole number: those are scaled as Uniforme does.
    // The top word of the product is the whole part, the low word the
    // fraction.
    static Producto SeisVeces(std::uint64_t dos) { return static_cast<Producto>(dos) * 6u; }
    static int CaraEntera(std::uint64_t dos) { return static_cast<int>(SeisVeces(dos) >> 64) + 1; }
    static bool CercaDeOtraCara(std::uint64_t dos) {
        const auto fraccion = static_cast<std::uint64_t>(SeisVeces(dos));
        return fraccion + kCerca < 2 * kCerca;
    }

    // Each word is scaled on its own, which is exact, so that one rounding
    // addition gives the library's number.
    static double Escalar(std::uint64_t dos) {
        const double bajo = static_cast<double>(static_cast<std::uint32_t>(dos)) * 0x1p-64;
        const double alto = static_cast<double>(static_cast<std::uint32_t>(dos >> 32)) * 0x1p-32;
        const double r = alto + bajo;
        // Past the last double below 1, the sum rounds up to 1.
        return r < 1.0 ? r : kJustoBajoUno;
    }

    int Lanzar(unsigned fuera) {
        return TirarFueraDe(fuera, [this] { return CaraDe(motor_.DosSeguidos()); });
    }

    // Within 2^-44 of a whole number: a margin well past the rounding's.
    static constexpr std::uint64_t kCerca = std::uint64_t{1} << 20;
    static constexpr double kJustoBajoUno = 0x1.fffffffffffffp-1;
    MotorMersenne motor_;
};

} // namespace tesk
