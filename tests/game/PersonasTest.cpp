// People play: the prompts in their bubbles, their answers on the real
// controls and on the board, whole games of a person against the computer
// and of two people.

#include "game/geometry/LugaresTablero.h"
#include "platform/Gdi.h"
#include "tests/game/Persona.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace tesk::prueba {
namespace {

// The cap on ticks for a whole game.
constexpr int kMaxTicks = 400000;


// Plays a whole game in which the seats of `tipos` that are -1 are people
// answering through `persona`, alternately in the bubble and on the board.
struct Partida {
    // The seed is given to both the game and the person, so a run replays the same way.
    explicit Partida(std::array<int, kJugadores + 1> tipos, unsigned semilla) : j(semilla), persona(j, semilla) {
        j.Mostrar();
        j.PrepararPartida(tipos);
        // Passing the turn starts play once the seats are set.
        j.V().Reglas().PasarTurno();
    }

    void Jugar() {
        bool enBurbuja = true;
        const auto responder = [&] {
            // While no prompt shows, the callback returns without answering or counting.
            if (!j.Juego().MensajeVisible) return;
            const int modo = persona.Responder(enBurbuja);
            // The set holds the places each mode was answered in: size 2 means both the bubble and
            // the board.
            respuestas[modo].insert(enBurbuja);
            // Alternating makes each recurring mode likely to be answered both ways over a game.
            enBurbuja = !enBurbuja;
            ++preguntas;
        };
        // An empty string from JugarHastaElFinal means it found no failure.
        ASSERT_EQ(j.JugarHastaElFinal(kMaxTicks, responder), "");
    }

    JuegoPrueba j;
    Persona persona;
    std::map<int, std::set<bool>> respuestas;
    int preguntas = 0;
};

TEST(Personas, APersonPlaysTheComputerToTheEnd) {
    // Seat 1 is a person and seat 3 is the computer; the zero seats are empty.
    Partida p({0, -1, 0, 1, 0}, 3);
    p.Jugar();
    EXPECT_TRUE(p.j.Ventana().JuegoFinalizado[0].Visible());
    EXPECT_GT(p.preguntas, 50);
    for (const int modo : {kModoTirar, kModoSacar, kModoElegir, kModoCuantas}) EXPECT_TRUE(p.respuestas.count(modo)) << modo;
    EXPECT_EQ(p.respuestas[kModoSacar].size(), 2u) << "take-out answered in the bubble and on the board";
    EXPECT_EQ(p.respuestas[kModoCuantas].size(), 2u) << "how-many answered in the bubble and on the board";
}

TEST(Personas, TwoPeoplePlayToTheEnd) {
    // Two people, in seats 2 and 4, and no computer.
    Partida p({0, 0, -1, 0, -1}, 8);
    p.Jugar();
    EXPECT_TRUE(p.j.Ventana().JuegoFinalizado[0].Visible());
    int enJuego = 0;
    for (int jugador = 1; jugador <= kJugadores; ++jugador) enJuego += p.j.Juego().TipoJugador[jugador] != 0;
    // At the end exactly one seat still has a type other than zero.
    EXPECT_EQ(enJuego, 1) << "with two seated the first to finish ends the game";
}

// Tiger, a person: tokens placed, the die forced, the turn given.
class Mensajes : public testing::Test {
protected:
    // Seat 1 is a person and seat 2 a computer; every test here gets the same seed 1.
    Mensajes() : persona(j, 1) {
        j.Mostrar();
        j.PrepararPartida({0, -1, 1, 0, 0});
    }

    void Turno(int dado) {
        j.ForzarDado(dado);
        // With the last seat as the current player, passing the turn leads to the throw prompt,
        // which the assert checks.
        j.Juego().JugadorActual = 4;
        j.V().Reglas().PasarTurno();
        ASSERT_EQ(j.Juego().ModoMensaje, kModoTirar);
        persona.Responder(true);
        // After the throw, the wait ends on either a new prompt or a moving token, within 200
        // ticks.
        ASSERT_TRUE(j.TickHasta([&] { return j.Juego().MensajeVisible || j.PeliculaDeMovimiento(); }, 200));
    }

    JuegoPrueba j;
    Persona persona;
};

TEST_F(Mensajes, TheThrowPromptShowsTheQuestionAndTheSpinningDie) {
    j.Juego().JugadorActual = 4;
    j.V().Reglas().PasarTurno();
    EXPECT_TRUE(j.Ventana().BotDadoPequeño.Visible());
    EXPECT_EQ(j.Ventana().BotDadoPequeño.Left(), 503);
    EXPECT_EQ(j.Ventana().BotDadoPequeño.Top(), 202);
    // A pixel inside the question's area matches the same pixel of the question's bitmap.
    EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), 473 + 5, 184 + 8), PixelDeBitmap(510, 5, 8)) << "the question";
    const int cuadro = j.V().DadoPequeño().Cuadro();
    j.Tick(3);
    EXPECT_NE(j.V().DadoPequeño().Cuadro(), cuadro) << "the die turns";
}

// One click throws once: a second click of a double click, held back while
// the die's sound played, finds the die hidden and the prompt gone.
TEST_F(Mensajes, ADoubleClickOnTheDieThrowsOnce) {
    j.Juego().JugadorActual = 4;
    j.V().Reglas().PasarTurno();
    persona.Responder(true);
    // The die history of seat 1 is taken after the first throw, while its film runs.
    const auto historial = j.Juego().HistorialDado[1];
    ASSERT_TRUE(j.V().Animacion().PeliculaActiva());
    persona.Clic(j.Ventana().BotDadoPequeño, 25, 25);
    // Both the held-back click and a direct Click event come while the film is active; neither may
    // throw again.
    j.V().DadoPequeño().Click.Raise();
    EXPECT_EQ(j.Juego().HistorialDado[1], historial) << "thrown once";
    EXPECT_EQ(j.V().Animacion().Pelicula().Trayec(), 29);
}

TEST_F(Mensajes, AStackPickedAtTheTakeOutQuestionIsAskedHowMany) {
    // Tokens 0 and 1 on square 10 form a stack.
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    Turno(6);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoSacar);
    // Picking a token of the stack at the take-out prompt asks how many of it to move.
    persona.ClicEnFicha(0);
    EXPECT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    // The icons are laid out 24 apart.
    EXPECT_EQ(j.Ventana().fich[1].Left(), 505);
    EXPECT_EQ(j.Ventana().fich[2].Left(), 529);
    EXPECT_TRUE(j.Ventana().men2->Visible());
    // With no icon selected, men2 offers ALL.
    EXPECT_EQ(j.Ventana().men2->Caption(), "    ALL");
}

TEST_F(Mensajes, ANestTokenRefusedAtHowManyIsNotTheTokenOkMoves) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    // Token 3 is still in the nest.
    persona.ClicEnFicha(3);
    EXPECT_EQ(j.Juego().ModoMensaje, kModoCuantas) << "the nest token is refused";
    persona.ClicEn(j.Ventana().fich[1]);
    EXPECT_EQ(j.Ventana().men2->Caption(), "      Ok");
    persona.ClicEn(*j.Ventana().men2);
    EXPECT_FALSE(j.Juego().MensajeVisible);
    // With a 3 one token goes from square 10 to 13 and one stays.
    EXPECT_EQ(j.Juego().Casillas[13].Cantidad, 1) << "one token of the stack moves";
    EXPECT_EQ(j.Juego().Casillas[10].Cantidad, 1);
    EXPECT_EQ(j.Juego().Fichas[3].Casilla, 104) << "the nest token stays";
}

TEST_F(Mensajes, ATokenOfAnotherSquarePickedAtHowManyMovesThatSquaresStack) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    j.PonerFicha(2, 20);
    Turno(3);
    // A token on square 20 besides the stack gives two places to move from, so the choice prompt
    // shows first.
    ASSERT_EQ(j.Juego().ModoMensaje, kModoElegir);
    persona.ClicEnFicha(0);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    // Picking a token of another square at how-many moves that square's token, 20 to 23, at once.
    persona.ClicEnFicha(2);
    EXPECT_FALSE(j.Juego().MensajeVisible);
    EXPECT_EQ(j.Juego().Casillas[23].Cantidad, 1);
    EXPECT_EQ(j.Juego().Casillas[10].Cantidad, 2) << "the stack first chosen stays";
}

// Esc at a choice prompt takes the throw's decisions again from the start:
// the prompt is asked afresh, what was chosen in it forgotten.
TEST_F(Mensajes, EscAtAChoicePromptAsksTheThrowsQuestionAfresh) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    persona.ClicEn(j.Ventana().fich[1]);
    ASSERT_EQ(j.Ventana().men2->Caption(), "      Ok");
    int esc = 27;
    int sin = 0;
    // Form_KeyUp takes the key code and shift state as references, hence the variables.
    j.V().Bucle().Form_KeyUp(esc, sin);
    EXPECT_TRUE(j.Juego().MensajeVisible);
    EXPECT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    EXPECT_EQ(j.Ventana().men2->Caption(), "    ALL") << "the icon chosen is forgotten";
    // The selection mark of the icon chosen is hidden again.
    EXPECT_FALSE(j.Ventana().fich2[1].Visible());
    EXPECT_EQ(j.Juego().Casillas[10].Cantidad, 2) << "nothing moved";
}

TEST_F(Mensajes, AllSelectsEveryIconAndASecondClickMovesThemAll) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    j.PonerFicha(2, 10);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoCuantas);
    persona.ClicEn(j.Ventana().fich[1]);
    persona.ClicEn(j.Ventana().fich[2]);
    persona.ClicEn(j.Ventana().fich2[1]);
    // Clicking a selected icon's mark deselects it, so two clicks each on fich and fich2 leave
    // nothing selected.
    persona.ClicEn(j.Ventana().fich2[2]);
    EXPECT_EQ(j.Ventana().men2->Caption(), "    ALL") << "nothing selected again";
    persona.ClicEn(*j.Ventana().men2);
    // ALL selects all three icons of the stack.
    EXPECT_EQ(j.Juego().CantidadMover, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(j.Ventana().fich2[i].Visible());
    // Applying the texts again must not reset the selection or the caption.
    j.V().PonerTextos();
    for (int i = 1; i <= 3; ++i) EXPECT_TRUE(j.Ventana().fich2[i].Visible()) << "texts applied again keep the selection";
    EXPECT_EQ(j.Ventana().men2->Caption(), "      Ok");
    persona.ClicEn(*j.Ventana().men2);
    // The second click, now Ok, moves all three tokens from 10 to 13.
    EXPECT_EQ(j.Juego().Casillas[13].Cantidad, 3);
}

TEST_F(Mensajes, TakeOutAnswersInTheBubble) {
    j.PonerFicha(0, 10);
    Turno(6);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoSacar);
    // Answer 1 takes the nest token out onto player 1's starting square.
    persona.ClicEn(j.Ventana().Mensaje_Sacar[1]);
    EXPECT_FALSE(j.Juego().MensajeVisible);
    EXPECT_EQ(j.Juego().FichaActual, j.Juego().FichaEnCasa) << "the nest token comes out";
    EXPECT_EQ(j.Juego().Casillas[CasillaSalida(1)].Dueño, 1);
}

// While paused no answer counts, in the bubble or on the board.
TEST_F(Mensajes, WhilePausedAnswersAndPicksDoNothing) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 20);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoElegir);
    j.V().Bucle().PausarJuego();
    // While paused, the pick is ignored and the prompt stays.
    persona.ClicEnFicha(0);
    EXPECT_EQ(j.Juego().ModoMensaje, kModoElegir);
    // The pause button resumes, and the same pick is then taken.
    j.Ventana().BotPausa.Click.Raise();
    persona.ClicEnFicha(0);
    EXPECT_FALSE(j.Juego().MensajeVisible);
}

// How a press on token A ends: its release, over A while the game is
// paused, or over another token B.
struct FinDePresion {
    const char* nombre;
    bool enPausa;
    bool sobreOtra;
};

// Runs on the Mensajes fixture once for each way a press can end.
class PresionTerminada : public Mensajes, public testing::WithParamInterface<FinDePresion> {};

// That release picks nothing, and it ends the press: a later press on the
// empty board released over A picks nothing either.
TEST_P(PresionTerminada, ALaterReleaseOverTheTokenPicksNothing) {
    const FinDePresion caso = GetParam();
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 20);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoElegir);
    const auto a = persona.PuntoDeFicha(0);
    const auto b = persona.PuntoDeFicha(1);
    ASSERT_TRUE(a && b);
    // Point (5, 5) has no token of player 1 and serves as empty board.
    ASSERT_EQ(j.V().Selector().BuscarFichaEnPunto(1, 5, 5), -1) << "empty board";
    forms::PictureBox& tablero = j.Ventana().Tablero;
    persona.Presionar(tablero, a->X, a->Y);
    int p = 80;
    int sin = 0;
    // In the paused case a key-up with code 80 comes between the press and the release, and the
    // pause button is clicked after the release.
    if (caso.enPausa) j.V().Bucle().Form_KeyUp(p, sin);
    const Punto suelta = caso.sobreOtra ? *b : *a;
    persona.Soltar(tablero, suelta.X, suelta.Y);
    if (caso.enPausa) j.Ventana().BotPausa.Click.Raise();
    EXPECT_TRUE(j.Juego().MensajeVisible) << caso.nombre << ": nothing picked";
    // A fresh press on empty board released over A must not complete the earlier press on A.
    persona.Presionar(tablero, 5, 5);
    persona.Soltar(tablero, a->X, a->Y);
    EXPECT_TRUE(j.Juego().MensajeVisible) << caso.nombre << ": the press had ended";
    EXPECT_EQ(j.Juego().ModoMensaje, kModoElegir);
}

INSTANTIATE_TEST_SUITE_P(Tabla, PresionTerminada,
                         testing::Values(FinDePresion{"released over it while paused", true, false},
                                         FinDePresion{"released over another token", false, true}),
                         [](const testing::TestParamInfo<FinDePresion>& caso) {
                             // Test names are built from the index, as the case names contain
                             // spaces.
                             return "Case" + std::to_string(caso.index);
                         });

TEST_F(Mensajes, TheForcingButtonsActOnlyAtTheThrowPrompt) {
    // With seat 1 a computer no prompt shows; the computer throws at once.
    j.Juego().TipoJugador[1] = kTipoComputadora;
    j.Juego().JugadorActual = 4;
    j.V().Reglas().PasarTurno();
    ASSERT_TRUE(j.V().Animacion().PeliculaActiva()) << "the computer throws";
    const int valor = j.Juego().ValorDado;
    // The button pressed forces a value other than the one thrown, 5 when a 6 came up and 6
    // otherwise, so any effect would show.
    j.Ventana().boton[valor == 6 ? 5 : 6].Click.Raise();
    EXPECT_EQ(j.Juego().ValorDado, valor) << "no prompt: the button does nothing";
    EXPECT_FALSE(j.Juego().DadoForzadoPendiente);
}

// A prompt shown over one still shown saves no bubble as the board: once
// hidden, the board under it is clean.
TEST_F(Mensajes, APromptShownTwiceLeavesNoGhostBubble) {
    j.Juego().JugadorActual = 1;
    j.V().Reglas().MostrarMensaje(kModoElegir);
    // The second show comes while the first bubble is still visible.
    j.V().Reglas().MostrarMensaje(kModoElegir);
    j.V().Reglas().OcultarMensaje(false);
    const Punto b = kBocadilloMensaje[1];
    for (const auto& [dx, dy] : {std::pair{60, 40}, std::pair{120, 70}, std::pair{30, 100}})
        EXPECT_EQ(win::GetPixel(j.Ventana().Tablero.hDC(), b.X + dx, b.Y + dy), PixelDeBitmap(41, b.X + dx, b.Y + dy));
}

TEST_F(Mensajes, TheCountBubbleShowsTheSquaresTokensInTheOwnersColour) {
    // Seat 3 is made a computer, and its tokens 8 and 9 share square 30.
    j.Juego().TipoJugador[3] = kTipoComputadora;
    j.PonerFicha(8, 30);
    j.PonerFicha(9, 30);
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 20);
    Turno(3);
    ASSERT_EQ(j.Juego().ModoMensaje, kModoElegir);
    const auto punto = persona.PuntoDeFicha(8);
    ASSERT_TRUE(punto);
    persona.MoverA(j.Ventana().Tablero, punto->X, punto->Y);
    // Hovering over a token of that square shows the count 2 in its owner's colour.
    EXPECT_TRUE(j.Ventana().numero_bocadillo->Visible());
    EXPECT_EQ(j.Ventana().numero_bocadillo->Caption(), "2");
    EXPECT_EQ(j.Ventana().numero_bocadillo->ForeColor(), win::RGB(255, 0, 0));
    // Token 2 was never placed, so it is in the nest.
    const auto casa = persona.PuntoDeFicha(2);
    ASSERT_TRUE(casa);
    persona.MoverA(j.Ventana().Tablero, casa->X, casa->Y);
    EXPECT_FALSE(j.Ventana().numero_bocadillo->Visible()) << "a nest token shows no count";
}

TEST_F(Mensajes, PickingFollowsTheMaskNotTheRectangle) {
    j.PonerFicha(0, 10);
    const DatosFicha& f = j.Juego().Fichas[0];
    // Just inside the token's position lies the sprite's transparent corner, where picking finds
    // nothing.
    EXPECT_EQ(j.V().Selector().BuscarFichaEnPunto(1, f.Posicion.X + 1, f.Posicion.Y + 1), -1)
        << "the transparent corner of the sprite";
    const auto punto = persona.PuntoDeFicha(0);
    ASSERT_TRUE(punto);
    EXPECT_EQ(j.V().Selector().BuscarFichaEnPunto(1, punto->X, punto->Y), 0);
    // Two tokens in one place: the lower index is found, whichever is drawn in front.
    j.PonerFicha(1, 40);
    j.Juego().Fichas[1].Posicion = f.Posicion;
    // Token 1 is given token 0's position and frame, so both sprites cover the same pixels.
    j.Juego().Fichas[1].Cuadro = f.Cuadro;
    EXPECT_EQ(j.V().Selector().BuscarFichaEnPunto(1, punto->X, punto->Y), 0);
}

TEST_F(Mensajes, TheLabelButtonTurnsRedUnderThePointerAndBlackAfterIt) {
    j.PonerFicha(0, 10);
    j.PonerFicha(1, 10);
    Turno(3);
    forms::Label& men2 = *j.Ventana().men2;
    // The pointer moves over men2's area on the board, which turns its text red.
    persona.MoverA(j.Ventana().Tablero, static_cast<int>(men2.Left() + 5), static_cast<int>(men2.Top() + 5));
    EXPECT_EQ(men2.ForeColor(), win::RGB(255, 0, 0));
    j.Tick();
    // A tick without pointer movement keeps it red.
    EXPECT_EQ(men2.ForeColor(), win::RGB(255, 0, 0)) << "the pointer has not moved";
    persona.MoverA(j.Ventana().Tablero, 5, 5);
    j.Tick();
    // Once the pointer leaves and a tick passes, the text is black again.
    EXPECT_EQ(men2.ForeColor(), win::RGB(0, 0, 0));
}

} // namespace
} // namespace tesk::prueba
