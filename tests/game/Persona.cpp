/*
 * Drives the game window as a person would, through a test pointer and the platform's event pump.
 * It clicks a control at its centre, presses and releases on a picture box, and clicks a token at
 * a board point found by probing the picking mask. Responder reads the prompt's mode and answers
 * it with a random valid choice from the seeded generator, either on the bubble's controls or on
 * the board.
 */
#include "tests/game/Persona.h"

#include "game/rules/TablasTablero.h"

namespace tesk::prueba {

void Persona::ClicEn(forms::Windowless& control) {
    // The control's left and top are used as board client coordinates, so the click lands on its
    // centre: a control at left 505 and 24 wide is clicked at x 517.
    Clic(j_.Ventana().Tablero, static_cast<int>(control.Left() + control.Width() / 2),
         static_cast<int>(control.Top() + control.Height() / 2));
}

void Persona::Presionar(forms::PictureBox& caja, int x, int y) {
    puntero_.Mover(caja, x, y);
    puntero_.Presionar();
    // Pending events are processed so the game has handled the press before the caller checks its
    // state.
    platform::ProcessPendingEvents();
}

void Persona::Soltar(forms::PictureBox& caja, int x, int y) {
    puntero_.Mover(caja, x, y);
    puntero_.Soltar();
    platform::ProcessPendingEvents();
}

std::optional<Punto> Persona::PuntoDeFicha(int ficha) {
    const DatosFicha& f = j_.Juego().Fichas[ficha];
    const int p = JugadorDeFicha(ficha);
    // The foot is the token's position plus the support offset for its player and frame.
    const Punto pie = f.Posicion + kPuntoApoyo[p][f.Cuadro];
    // From the foot upwards, the body lies above it.
    for (int dy = 4; dy < kTamFicha[p].Y; dy += 2)
        for (const int dx : {0, -3, 3, -6, 6}) {
            const Punto punto{pie.X + dx, pie.Y - dy};
            // Only a point where picking gives this very token counts, so a token covered by
            // another one found there may yield no point.
            if (j_.V().Selector().BuscarFichaEnPunto(p, punto.X, punto.Y) == ficha) return punto;
        }
    return std::nullopt;
}

void Persona::ClicEnFicha(int ficha) {
    const auto punto = PuntoDeFicha(ficha);
    if (punto) Clic(j_.Ventana().Tablero, punto->X, punto->Y);
}

int Persona::Elegir(const std::vector<int>& fichas) {
    // The list must not be empty: its last index would wrap around.
    return fichas[std::uniform_int_distribution<std::size_t>(0, fichas.size() - 1)(azar_)];
}

std::vector<int> Persona::FichasDelJugador(bool enCasa) {
    std::vector<int> fichas;
    const int j = j_.Juego().JugadorActual;
    for (int t = PrimeraFicha(j); t < PrimeraFicha(j) + 4; ++t) {
        const int s = j_.Juego().Fichas[t].Casilla;
        // A token is listed only if its square is above zero, lies in or out of the nest as asked,
        // and has a pickable point, so every token listed can be clicked.
        if (s > 0 && EsCasa(s) == enCasa && PuntoDeFicha(t)) fichas.push_back(t);
    }
    return fichas;
}

int Persona::Responder(bool enBurbuja) {
    Form1& v = j_.Ventana();
    const int modo = j_.Juego().ModoMensaje;
    switch (modo) {
    case kModoTirar: Clic(v.BotDadoPequeño, 25, 25); break;
    case kModoSacar:
        if (enBurbuja) {
            ClicEn(v.Mensaje_Sacar[std::uniform_int_distribution<int>(1, 2)(azar_)]);
        } else {
            const bool sacar = std::bernoulli_distribution(0.5)(azar_);
            std::vector<int> fichas = FichasDelJugador(sacar);
            // When the group chosen at random has no token, the other group is used.
            if (fichas.empty()) fichas = FichasDelJugador(!sacar);
            ClicEnFicha(Elegir(fichas));
        }
        break;
    case kModoElegir: ClicEnFicha(Elegir(FichasDelJugador(false))); break;
    case kModoCuantas: ResponderCuantas(enBurbuja); break;
    default: break;
    }
    // The mode is read before answering, so the caller records the prompt answered, not the one
    // that follows.
    return modo;
}

// In the bubble: some icons and Ok, or ALL and then Ok; on the board: the
// token of the stack, which moves all of it.
void Persona::ResponderCuantas(bool enBurbuja) {
    Form1& v = j_.Ventana();
    if (!enBurbuja) {
        ClicEnFicha(j_.Juego().FichaActual);
        return;
    }
    int iconos = 0;
    while (iconos < 4 && v.fich[iconos + 1].Visible()) ++iconos;
    const int elegidos = std::uniform_int_distribution<int>(0, iconos)(azar_);
    for (int i = 1; i <= elegidos; ++i) ClicEn(v.fich[i]);
    ClicEn(*v.men2);
    // With no icon chosen, the first click on men2 is ALL, which selects every icon, and this
    // second click is Ok, which moves them.
    if (elegidos == 0) ClicEn(*v.men2);
}

} // namespace tesk::prueba
