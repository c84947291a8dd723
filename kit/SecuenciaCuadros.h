#pragma once

// The frame-sequence script of the animated sprite button (ControlProyector):
// an intro played once when the pointer enters, a loop repeated while it
// stays, an outro played once after it has left.
//
// The language, blanks (spaces) left out: items are frame numbers, each with
// an optional leading "*" that marks it for notification ("*" alone is frame
// 0), separated by ",". A script is a plain list, or an optional intro list
// and ",", one group of at least two items, optionally "," and an outro
// list. A group in "[" "]" starts again at its first item; in "{" "}" it runs
// forward and back. A script holds at least two items.
//
// ValidarSecuencia checks a text and, when it passes, takes and compiles it;
// a refused text changes nothing. Blanks only clear the script. The checker
// answers with the number of its message (Mensaje), 0 when the text passes.
// Beyond the twelve messages of the language, a number above 32767 is
// refused with "Cuadro invalido" (it can name no frame), and digits straight
// after a closing bracket are refused as an invalid character.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tesk {

inline constexpr const char* kCuadroInvalido = "Cuadro invalido";

struct ElementoGuion {
    std::int16_t Cuadro = 0;
    bool Notificar = false;
    friend bool operator==(const ElementoGuion&, const ElementoGuion&) = default;
};

class SecuenciaCuadros {
public:
    static constexpr int kNumeroDesbordado = 13;

    // 0 when `texto` passes and is now the script; else its message number.
    int ValidarSecuencia(std::string_view texto);
    // The text of message `numero` (1 to 13).
    static const char* Mensaje(int numero);

    // The script without blanks; empty when there is none.
    const std::string& Secuencia() const { return secuencia_; }
    const std::vector<ElementoGuion>& Iniciales() const { return listas_[0]; }
    const std::vector<ElementoGuion>& Intermedios() const { return listas_[1]; }
    const std::vector<ElementoGuion>& Finales() const { return listas_[2]; }
    bool Rebote() const { return rebote_; }
    // The first item of the last script compiled: the rest frame. Clearing
    // the script keeps it.
    ElementoGuion PrimerElemento() const { return primerElemento_; }

    friend bool operator==(const SecuenciaCuadros&, const SecuenciaCuadros&) = default;

private:
    static int Revisar(std::string_view texto, std::string& sinBlancos);
    void CompilarSecuencia();

    std::string secuencia_;
    std::array<std::vector<ElementoGuion>, 3> listas_; // intro, loop, outro
    bool rebote_ = false;
    ElementoGuion primerElemento_;
};

} // namespace tesk
