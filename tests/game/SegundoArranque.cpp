// The game program started again in a process of its own, as after a
// restart: it opens a saved game through the file dialog, writes what the
// board shows and the game it continues, and, asked to, plays that game to
// its end, a person's turns answered through the rules.
//
// usage: partida_segundo_arranque <saved game> <output prefix> [play]
// writes <prefix>.pix (the board's pixels) and <prefix>.txt (the game as a
// text, then, after playing, the end: "Fin=", "Respuestas persona=", "Invariantes=").

#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/PartidaGuardadaPrueba.h"

#include <fstream>
#include <iostream>
#include <string>

using namespace tesk;
using namespace tesk::prueba;

namespace {

constexpr int kMaxTicks = 200000;

struct Final {
    bool fin = false;
    int respuestasPersona = 0;
    std::string fallo;
};

// A question when a player finishes is answered Yes: the game goes on for
// the places.
Final JugarHastaElFinal(JuegoPrueba& j) {
    Final final;
    final.fallo = j.JugarHastaElFinal(kMaxTicks, [&] {
        if (forms::Script::Pending() == 0) forms::Script::AnswerMessageBox(forms::vbYes);
        if (ResponderPersona(j.V())) ++final.respuestasPersona;
    });
    final.fin = j.Ventana().JuegoFinalizado[0].Visible();
    return final;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: partida_segundo_arranque <saved game> <output prefix> [play]\n";
        return 2;
    }
    const std::string salida = argv[2];
    JuegoPrueba j;
    j.Mostrar();
    forms::Script::AnswerFileDialog(argv[1]);
    j.V().Partidas().AbrirPartida();
    j.Tick(2);

    const std::vector<win::COLORREF> pixeles = PixelesTablero(j.Ventana());
    std::ofstream(salida + ".pix", std::ios::binary)
        .write(reinterpret_cast<const char*>(pixeles.data()),
               static_cast<std::streamsize>(pixeles.size() * sizeof(win::COLORREF)));
    std::ofstream texto(salida + ".txt");
    texto << DescribirPartida(j.V());
    if (argc > 3 && std::string(argv[3]) == "play") {
        const Final final = JugarHastaElFinal(j);
        texto << "Fin=" << final.fin << "\nRespuestas persona=" << final.respuestasPersona
              << "\nInvariantes=" << (final.fallo.empty() ? "ok" : final.fallo) << "\n";
    }
    return texto ? 0 : 1;
}
