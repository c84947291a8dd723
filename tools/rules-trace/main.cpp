// rules-trace: plays four-computer games on the rules core with random
// numbers read from a file and prints one line per move.

#include "AzarArchivo.h"
#include "Traza.h"

#include <cstdio>
#include <optional>
#include <sstream>

namespace {

using namespace tesk;

// Code 1 covers bad options, an unopenable file and an invalid line. Code 2 means the file ran out
// of numbers.
constexpr int kErrorUso = 1;
constexpr int kErrorAgotado = 2;

struct Opciones {
    // Indexed by team from 1 to kJugadores; entry 0 is unused.
    std::array<int, kJugadores + 1> asientos{};
    long partidas = 0;
    std::string archivo;
};

const char* const kUso = "usage: rules-trace --seats A,B,C,D --games N --rfile FILE\n"
                         "  seats: 1 computer, 0 not playing, for teams 1 to 4 (at least two seated)\n";

std::optional<std::array<int, kJugadores + 1>> LeerAsientos(const std::string& texto) {
    std::array<int, kJugadores + 1> asientos{};
    std::istringstream entrada(texto);
    std::string campo;
    int p = 0;
    while (std::getline(entrada, campo, ',')) {
        // Exactly kJugadores fields, each "0" or "1", are required. "1,0,1,1" passes, while
        // "1,1,1" and "1,1,1,1,0" fail.
        if (++p > kJugadores || (campo != "0" && campo != "1")) return std::nullopt;
        asientos[p] = campo == "1" ? kTipoComputadora : kTipoNoJuega;
    }
    // The sum of the stored seat types must reach 2.
    if (p != kJugadores || asientos[1] + asientos[2] + asientos[3] + asientos[4] < 2) return std::nullopt;
    return asientos;
}

std::optional<Opciones> LeerOpciones(int argc, char** argv) {
    Opciones o;
    bool asientos = false;
    // Options come as name and value pairs. A repeated option takes its last value.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string nombre = argv[i];
        const std::string valor = argv[i + 1];
        if (nombre == "--seats") {
            auto a = LeerAsientos(valor);
            if (!a) return std::nullopt;
            o.asientos = *a;
            asientos = true;
        } else if (nombre == "--games") {
            try {
                std::size_t fin = 0;
                o.partidas = std::stol(valor, &fin);
                // The whole value must be a number of at least 1, so "10x", "0" and "-3" are all
                // rejected.
                if (fin != valor.size() || o.partidas < 1) return std::nullopt;
            } catch (const std::exception&) {
                return std::nullopt;
            }
        } else if (nombre == "--rfile") {
            o.archivo = valor;
        } else {
            return std::nullopt;
        }
    }
    // An even argc means an odd number of arguments, that is, a name left without a value.
    if (argc % 2 == 0 || !asientos || o.partidas < 1 || o.archivo.empty()) return std::nullopt;
    return o;
}

void Volcar(std::string& salida) {
    std::fwrite(salida.data(), 1, salida.size(), stdout);
    salida.clear();
}

// What was traced so far stays on stdout; the reason goes to stderr.
int Fallar(std::string& salida, const std::exception& e, int codigo) {
    Volcar(salida);
    // stdout is flushed before the message, so the partial trace comes out ahead of the reason.
    std::fflush(stdout);
    std::fprintf(stderr, "rules-trace: %s\n", e.what());
    return codigo;
}

int Jugar(const Opciones& o, AzarArchivo& azar) {
    EstadoJuego juego;
    juego.PrepararTablasFijas();
    PartidaSinVentana partida(juego, azar);
    // The game runs as a demo when the seat types sum to kJugadores.
    const bool demo = o.asientos[1] + o.asientos[2] + o.asientos[3] + o.asientos[4] == kJugadores;
    std::string salida;
    Traza traza(juego, partida, salida);
    // The hook makes the trace write its line after each executed move.
    partida.AlTerminarMovimiento([&] { traza.Movimiento(); });
    try {
        for (long n = 0; n < o.partidas; ++n) {
            // The trace counters are reset before the game starts, so each game's moves count from
            // 1.
            traza.EmpezarPartida();
            partida.EmpezarPartida(o.asientos, demo);
            // A false Paso also ends the game. The buffer is written out whenever it passes 65536
            // bytes, which bounds memory on long runs.
            while (!partida.Terminada() && partida.Paso()) {
                if (salida.size() > (1u << 16)) Volcar(salida);
            }
            traza.TerminarPartida();
        }
    } catch (const AzarArchivo::Agotado& e) {
        return Fallar(salida, e, kErrorAgotado);
    } catch (const AzarArchivo::LineaInvalida& e) {
        // Any other exception is not caught here.
        return Fallar(salida, e, kErrorUso);
    }
    Volcar(salida);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const auto opciones = LeerOpciones(argc, argv);
    if (!opciones) {
        std::fputs(kUso, stderr);
        return kErrorUso;
    }
    AzarArchivo azar(opciones->archivo);
    // This check comes first because an unopened file would only show up as running out of
    // numbers, with code 2.
    if (!azar.Abierto()) {
        std::fprintf(stderr, "rules-trace: cannot open %s\n", opciones->archivo.c_str());
        return kErrorUso;
    }
    return Jugar(*opciones, azar);
}
