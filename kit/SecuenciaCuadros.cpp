/*
 * Checks and compiles the frame-sequence script. Revisar skips spaces and feeds each other
 * character to a Revision, a state machine that stops at the first fault and then checks the whole
 * at the end. Only a text that passes replaces the stored script. CompilarSecuencia then splits it
 * into the intro, loop and outro lists, switching lists at the opening and closing brackets.
 */
#include "kit/SecuenciaCuadros.h"

namespace tesk {

namespace {

// Message n is entry n − 1, so this order must match the numbers Revision returns, with
// kNumeroDesbordado (13) last.
constexpr std::array<const char*, 13> kMensajes = {
    "caracter invalido",
    "corchete o llave mal cerrada",
    "antes del corchete o llave cerrar solo numeros",
    "si se abre con corchete se debe cerrar con corchete",
    "si se abre con llave se debe cerrar con llave",
    "Corchete o llave abrir solo despues de una coma",
    "corchete o llave abierto dos veces",
    "no pueden haber dos comas juntas, una coma despues de un corchete o llave, o una coma al principio",
    "Caracter invalido antes del asterisco",
    "guion mal finalizado o, corchete o llave no cerrada",
    "se requieren al menos dos cuadros para hacer un guión",
    "No puede haber un solo cuadro intermedio",
    kCuadroInvalido,
};

constexpr std::int32_t kMayorNumero = 32767;

bool EsDigito(char c) { return c >= '0' && c <= '9'; }
bool AbreGrupo(char c) { return c == '[' || c == '{'; }
bool CierraGrupo(char c) { return c == ']' || c == '}'; }
// An item starts at the beginning, after a comma or after an opening bracket.
bool IniciaElemento(char previo) { return previo == 0 || previo == ',' || AbreGrupo(previo); }

// The checker's walk through the text, one character that is not a blank at
// a time; each step gives 0 or the number of the first fault.
class Revision {
public:
    int Caracter(char c) {
        // A faulty character is not kept as the previous one; the walk stops there anyway.
        const int fallo = Clasificar(c);
        if (!fallo) previo_ = c;
        return fallo;
    }

    int Final() const {
        // Checked in order: a trailing comma or an unclosed group (10), no comma at all, which
        // means one item (11), and a closed group with no comma inside it (12). Example: "1,[2]"
        // passes every character but ends with 12.
        if (previo_ == ',' || grupo_ == Grupo::Abierto) return 10;
        if (!comaVista_) return 11;
        if (grupo_ == Grupo::Cerrado && !comaEnGrupo_) return 12;
        return 0;
    }

private:
    enum class Grupo { Ninguno, Abierto, Cerrado };

    int Clasificar(char c) {
        if (c == ',') return Coma();
        // A star may only open an item: "1*" gives 9.
        if (c == '*') return IniciaElemento(previo_) ? 0 : 9;
        if (EsDigito(c)) return Digito(c);
        if (AbreGrupo(c)) return Apertura(c);
        if (CierraGrupo(c)) return Cierre(c);
        return 1;
    }

    int Coma() {
        // Example: ",1", "1,,2" and "[,1" each give 8.
        if (IniciaElemento(previo_)) return 8;
        comaVista_ = true;
        // comaEnGrupo_ turns true only for a comma inside an open group, which Final needs for the
        // rule that a group holds two items.
        comaEnGrupo_ = comaEnGrupo_ || grupo_ == Grupo::Abierto;
        numero_ = 0;
        return 0;
    }

    // After a closing bracket only a comma or the end may come: the compiler
    // skips exactly one separator there.
    int Digito(char c) {
        if (CierraGrupo(previo_)) return 1;
        // numero_ restarts at each comma, so it holds one item. Example: "32767" passes, and
        // "32768" gives 13 at its last digit.
        numero_ = numero_ * 10 + (c - '0');
        return numero_ > kMayorNumero ? SecuenciaCuadros::kNumeroDesbordado : 0;
    }

    int Apertura(char c) {
        // A group opens only at the start or after a comma, so "1[" gives 6. A second group gives
        // 7, even after the first has closed, as in "[1,2],[3".
        if (previo_ != 0 && previo_ != ',') return 6;
        if (grupo_ != Grupo::Ninguno) return 7;
        grupo_ = Grupo::Abierto;
        apertura_ = c;
        return 0;
    }

    int Cierre(char c) {
        // Example: "1]" gives 2, "[1,]" gives 3, "[1}" gives 4.
        if (grupo_ != Grupo::Abierto) return 2;
        if (!EsDigito(previo_)) return 3;
        if (apertura_ == '[' && c == '}') return 4;
        if (apertura_ == '{' && c == ']') return 5;
        grupo_ = Grupo::Cerrado;
        return 0;
    }

    char previo_ = 0; // the previous character that is not a blank; 0 at the start
    bool comaVista_ = false;
    bool comaEnGrupo_ = false;
    Grupo grupo_ = Grupo::Ninguno;
    char apertura_ = 0;
    std::int32_t numero_ = 0; // the number being read; refused once above 32767
};

} // namespace

// at throws std::out_of_range for numbers outside 1 to 13; 0 becomes a huge index and throws too.
const char* SecuenciaCuadros::Mensaje(int numero) { return kMensajes.at(std::size_t(numero - 1)); }

int SecuenciaCuadros::Revisar(std::string_view texto, std::string& sinBlancos) {
    Revision revision;
    for (const char c : texto) {
        if (c == ' ') continue;
        if (const int fallo = revision.Caracter(c)) return fallo;
        sinBlancos += c;
    }
    // Final runs only when something is left, so an empty or all-blank text passes and clears the
    // script.
    return sinBlancos.empty() ? 0 : revision.Final();
}

int SecuenciaCuadros::ValidarSecuencia(std::string_view texto) {
    std::string sinBlancos;
    if (const int fallo = Revisar(texto, sinBlancos)) return fallo;
    // The stored script changes only here, after the check has passed.
    secuencia_ = std::move(sinBlancos);
    if (secuencia_.empty()) {
        for (auto& lista : listas_) lista.clear();
    } else {
        CompilarSecuencia();
    }
    return 0;
}

void SecuenciaCuadros::CompilarSecuencia() {
    for (auto& lista : listas_) lista.clear();
    rebote_ = false;
    std::size_t actual = 0;
    std::int32_t numero = 0;
    bool marca = false;
    bool saltar = false; // the separator right after a closing bracket stores nothing
    bool primero = true;
    // The loop runs one step past the end with c as 0, so the last item is stored like the others.
    // Example: "1,[2,3],4" gives intro 1, loop 2 and 3, outro 4.
    for (std::size_t i = 0; i <= secuencia_.size(); ++i) {
        const char c = i < secuencia_.size() ? secuencia_[i] : 0; // 0: the end of the text
        // A closing bracket ends its last item and sets saltar, so the comma or end after it adds
        // no empty item; "[1,2]" leaves the outro empty.
        if (c == 0 || c == ',' || CierraGrupo(c)) {
            if (saltar) {
                saltar = false;
            } else {
                // A bare "*" stores frame 0 with its mark. The number fits in 16 bits because
                // Revision refused anything above 32767.
                const ElementoGuion elemento{std::int16_t(numero), marca};
                if (primero) primerElemento_ = elemento;
                primero = false;
                listas_[actual].push_back(elemento);
                numero = 0;
                marca = false;
            }
        }
        if (AbreGrupo(c)) {
            actual = 1;
            // The bracket kind decides whether the loop bounces.
            rebote_ = c == '{';
        } else if (CierraGrupo(c)) {
            actual = 2;
            saltar = true;
        } else if (c == '*') {
            marca = true;
        } else if (EsDigito(c)) {
            numero = numero * 10 + (c - '0');
        }
    }
}

} // namespace tesk
