// Any bytes as a saved game, read as the game reads a file: the INI text
// gives the values, the reader takes or refuses them. A game it takes must
// be one the rules can play: written again it reads back the same, and
// played on by the computer (a person's seat too) for a bounded number of
// moves it keeps every invariant of the state.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "game/ArchivoPartida.h"
#include "game/rules/AzarSembrado.h"
#include "game/rules/PartidaSinVentana.h"
#include "platform/detail/IniDocument.h"
#include "tests/game/TextoPartida.h"

using namespace tesk;
using tesk::platform::detail::IniDocument;

namespace {

constexpr int kMaxMovimientos = 300;

[[noreturn]] void Fallo(const std::string& que)
{
    std::fprintf(stderr, "%s\n", que.c_str());
    std::abort();
}

bool MismasTablas(const EstadoJuego& a, const EstadoJuego& b)
{
    for (int s = 1; s <= kCasillas; ++s) {
        if (a.Casillas[s].Dueño != b.Casillas[s].Dueño || a.Casillas[s].Cantidad != b.Casillas[s].Cantidad) return false;
    }
    for (int t = 0; t < kFichas; ++t) {
        const DatosFicha& f = a.Fichas[t];
        const DatosFicha& g = b.Fichas[t];
        if (f.Casilla != g.Casilla || (f.Casilla > 0 && (f.Cuadro != g.Cuadro || !(f.Posicion == g.Posicion)))) return false;
    }
    return a.Barreras == b.Barreras && a.TipoJugador == b.TipoJugador && a.JugadorActual == b.JugadorActual &&
           a.Ganadores == b.Ganadores;
}

void ReleerLoEscrito(const EstadoJuego& leida)
{
    const IniDocument escrito = TextoDePartida(leida);
    EstadoJuego releida = EstadoVacio();
    if (const std::string fallo = LeerPartida(LectorDe(escrito), releida); !fallo.empty()) Fallo("written game refused: " + fallo);
    if (!MismasTablas(leida, releida)) Fallo("written game reads back different");
}

// As the window continues a game: the saved player throws next.
void JugarDesde(const EstadoJuego& leida)
{
    EstadoJuego juego = leida;
    for (int p = 1; p <= kJugadores; ++p) {
        if (juego.TipoJugador[p] == kTipoHumano) juego.TipoJugador[p] = kTipoComputadora;
    }
    PrepararParaSeguir(juego);
    AzarSembrado azar(2106);
    PartidaSinVentana partida(juego, azar);
    partida.Reglas().PasarTurno();
    const auto vigilancia = partida.JugarVigilando(kMaxMovimientos);
    if (!vigilancia.Fallo.empty()) Fallo("after move " + std::to_string(vigilancia.Movimientos) + ": " + vigilancia.Fallo);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const IniDocument archivo(std::string(reinterpret_cast<const char*>(data), size));
    EstadoJuego leida = EstadoVacio();
    if (!LeerPartida(LectorDe(archivo), leida).empty()) return 0;
    ReleerLoEscrito(leida);
    JugarDesde(leida);
    return 0;
}
