// The main window: its start and end, where the board sits and the order it
// draws overlapping tokens in, the main timer's tick, the pause and the
// suspension, the keys and the menus.

#include "game/RutaMedios.h"
#include "game/rules/TablasTablero.h"
#include "kit/Modulo_Basico.h"
#include "kit/media/Sonido_WAVE.h"
#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/Scheduler.h"
#include "platform/Shell.h"
#include "platform/Window.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/DialogosPrueba.h"
#include "tests/game/JuegoPrueba.h"
#include "tests/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace tesk::prueba {
namespace {

using forms::Script;

// The window comes to the front: the auto-pause is armed from then on.
void Activar(JuegoPrueba& j) {
    // This sets only the state flag. No window is actually brought to the front.
    j.Estado().VentanaActivada = true;
}

// Before Mostrar the form is loaded but hidden, and the order for tune 1 is already recorded.
// Mostrar runs the first tick, which shows the window and leaves FaseInicio at 2.
TEST(Arranque, TheWindowShowsOnTheFirstTickWithTuneOneAndNoGame) {
    JuegoPrueba j;
    EXPECT_FALSE(j.Ventana().Visible()) << "loaded hidden";
    EXPECT_EQ(j.Ventana().Caption(), "TESK - Brolan");
    // Ordenes(kind, device) filters the recorded media orders. Called without arguments it returns
    // all of them in order, so front() is the load's tune order.
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").size(), 1u) << "tune 1 starts with the window's load";
    EXPECT_EQ(j.Medios().Ordenes().front().numero, 1);
    // This count taken before Mostrar proves that the first tick adds no media order.
    const std::size_t antes = j.Medios().Ordenes().size();
    j.Mostrar();
    EXPECT_TRUE(j.Ventana().Visible());
    EXPECT_EQ(j.Medios().Ordenes().size(), antes) << "the first tick does nothing else";
    EXPECT_TRUE(j.Estado().PausaAutomatica);
    EXPECT_EQ(j.Estado().FaseInicio, 2);
    j.Tick(10);
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva()) << "no game runs";
    EXPECT_FALSE(j.Ventana().BotDadoPequeño.Visible());
    for (int i : {0, 1, 2}) EXPECT_TRUE(j.Ventana().Menu_Opciones[i].Checked());
    EXPECT_EQ(j.Ventana().Menu[0].Caption(), "File");
    EXPECT_EQ(j.Ventana().Menu_Archivo[4].Caption(), "Exit");
    EXPECT_EQ(j.Ventana().Menu_Opciones[5].Caption(), "Volume Control");
    EXPECT_FALSE(j.Ventana().Menu_Opciones[5].Enabled()) << "no mixer library beside the tests";
    EXPECT_EQ(j.Ventana().BotPausa.Caption(), "Paused (F3)");
    EXPECT_EQ(j.Ventana().Diálogo.Filter, " Tesk File (*.TSK)|*.TSK|");
}

TEST(Arranque, TheEndWritesTheSettingsAndClosesTheDevices) {
    JuegoPrueba j;
    j.Mostrar();
    // The folder is read before Exit unloads the window. The settings file is then read from that
    // folder.
    const std::string carpeta = j.CarpetaAjustes();
    j.Ventana().Menu_Archivo[4].Click.Raise();
    EXPECT_FALSE(j.Ventana().Loaded()) << "Exit ends the program without asking";
    EXPECT_TRUE(Script::Log().empty());
    const std::string ajustes = test::ReadFile(std::filesystem::path(carpeta) / "TeskGorte.INI");
    EXPECT_NE(ajustes.find("[TESK - BROLAN]"), std::string::npos) << ajustes;
    // The macro is a string literal, so the three pieces join into one key and value: "AppPath=",
    // the program folder and a trailing backslash.
    EXPECT_NE(ajustes.find("AppPath=" TESK_PROGRAM_DIR "\\"), std::string::npos) << ajustes;
    EXPECT_NE(ajustes.find("Idioma=1"), std::string::npos) << ajustes;
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Cerrar, "Midi").size(), 1u);
}

// The base is used as given, with no separator added, so it ends in a backslash. The medium's kind
// picks the folder and the extension, and the number becomes the file name.
TEST(Arranque, MediaPathsLieUnderTheProgramFolder) {
    EXPECT_EQ(ObtenerRutaMedio("/juego\\", kMedioTema, 3), "/juego\\Midi\\3.MID");
    EXPECT_EQ(ObtenerRutaMedio("/juego\\", kMedioVideo, 24), "/juego\\Video\\24.AVI");
}

// Each case holds the screen size, the client size the window is resized to, and the Left and Top
// expected for the board.
struct Colocacion {
    int pantallaX, pantallaY, clienteX, clienteY, x, y;
};

class Tablero : public testing::TestWithParam<Colocacion> {};

// The board is centred in the window's client area, not by the screen, so
// all of it shows under the menu bar.
TEST_P(Tablero, IsPlacedInTheClientArea) {
    const Colocacion c = GetParam();
    // The screen size is overridden before JuegoPrueba is built, so the window is created against
    // it. It is reset with 0, 0 at the end, which still runs after a failed EXPECT.
    platform::OverrideScreenSize(c.pantallaX, c.pantallaY);
    JuegoPrueba j;
    j.Ventana().WindowState(forms::WindowState::Normal);
    j.Mostrar();
    j.Ventana().Native()->Resize(c.clienteX, c.clienteY);
    // This lets the resize event reach the form's handler before the board's position is read.
    platform::ProcessPendingEvents();
    EXPECT_EQ(j.Ventana().Tablero.Left(), c.x);
    EXPECT_EQ(j.Ventana().Tablero.Top(), c.y);
    platform::OverrideScreenSize(0, 0);
}

// The two larger cases fit a 640 by 442 board centred in the client area: (792 − 640) / 2 = 76,
// (554 − 442) / 2 = 56, (1280 − 640) / 2 = 320 and (980 − 442) / 2 = 269. The 640 and 800 screens
// expect the corner 0, 0.
INSTANTIATE_TEST_SUITE_P(Pantallas, Tablero,
                         testing::Values(Colocacion{640, 480, 640, 460, 0, 0}, Colocacion{1024, 768, 792, 554, 76, 56},
                                         Colocacion{1280, 1024, 1280, 980, 320, 269},
                                         Colocacion{800, 600, 600, 400, 0, 0}));

struct Encimadas {
    const char* nombre;
    std::vector<int> fichas;
    // Each value is added to the shared foot point's Y, so a larger value stands lower on the
    // board.
    std::vector<int> lineasDePie; // of each token, in the order of `fichas`
    std::vector<int> orden;       // the drawing order, the front last
    std::vector<int> otroOrden;   // an order the case tells apart from it
};

class FichasEncimadas : public testing::TestWithParam<Encimadas> {
protected:
    // What the board shows at (x, y) with the tokens drawn in `orden` over
    // the clean board: each through its mask, then its image.
    win::COLORREF Compuesto(int x, int y, const std::vector<int>& orden) {
        // The composition starts from the clean board's pixel. Tokens are applied in `orden`, so a
        // later token covers an earlier one.
        win::COLORREF c = tablero.Pixel(x, y);
        for (const int t : orden) {
            const int p = JugadorDeFicha(t);
            const DatosFicha& f = j.Juego().Fichas[t];
            const Punto tam = kTamFicha[p];
            const int dx = x - f.Posicion.X;
            const int dy = y - f.Posicion.Y;
            // A token whose box does not contain (x, y) leaves the colour unchanged.
            if (dx < 0 || dy < 0 || dx >= tam.X || dy >= tam.Y) continue;
            // The frame selects a column of token-wide cells in the sheet, and the player selects
            // a band of rows.
            const int sx = f.Cuadro * tam.X + dx;
            const int sy = kBandaHojaFichas[p] + dy;
            // The mask is read one token height below the image. ANDing with the mask clears the
            // token's shape, and XOR then paints the image into it.
            c = (c & hoja.Pixel(sx, sy + tam.Y)) ^ hoja.Pixel(sx, sy);
        }
        return c;
    }

    JuegoPrueba j;
    // The clean board is read from picture 41 and the token sheet from picture 40.
    MapaDeBits tablero{41};
    MapaDeBits hoja{40};
};

// Tokens overlap around one foot point: a token standing lower on the board
// is drawn in front, and equal foot lines fall as the exchange sort leaves
// them. The picture expected is composed here, in the order the case gives.
TEST_P(FichasEncimadas, AreDrawnByTheirFootLines) {
    const Encimadas e = GetParam();
    j.Mostrar();
    const Punto pie{300, 250};
    for (std::size_t i = 0; i < e.fichas.size(); ++i) {
        const int t = e.fichas[i];
        const Punto apoyo = kPuntoApoyo[JugadorDeFicha(t)][0];
        j.Juego().Fichas[t] = {30, 0, Punto{pie.X - apoyo.X, pie.Y + e.lineasDePie[i] - apoyo.Y}};
    }
    // The checked zone is 100 by 90, from (250, 180), around the foot point. Only that zone is
    // redrawn.
    const Punto zona{pie.X - 50, pie.Y - 70};
    const Punto tam{100, 90};
    j.V().RedibujarZona(zona, tam, false);

    int decisivos = 0;
    int distintos = 0;
    for (int y = zona.Y; y < zona.Y + tam.Y; ++y)
        for (int x = zona.X; x < zona.X + tam.X; ++x) {
            const win::COLORREF esperado = Compuesto(x, y, e.orden);
            // This counts pixels where the two orders compose differently. The ASSERT below needs
            // more than 100 of them, so that a passing case really shows which order was drawn.
            decisivos += esperado != Compuesto(x, y, e.otroOrden);
            // This counts the pixels the board control actually shows that differ from the
            // expected composition.
            distintos += win::GetPixel(j.Ventana().Tablero.hDC(), x, y) != esperado;
        }
    ASSERT_GT(decisivos, 100) << e.nombre << ": the case does not tell the two orders apart";
    EXPECT_EQ(distintos, 0) << e.nombre;
}

INSTANTIATE_TEST_SUITE_P(
    Tabla, FichasEncimadas,
    testing::Values(Encimadas{"the lower foot line in front, whatever the index", {0, 8}, {10, 0}, {8, 0}, {0, 8}},
                    Encimadas{"foot lines 5, 5, 1 in index order: third, second, first",
                              {0, 4, 8},
                              {5, 5, 1},
                              {8, 4, 0},
                              {8, 0, 4}}),
    [](const testing::TestParamInfo<Encimadas>& caso) { return "Case" + std::to_string(caso.index); });

TEST(BucleJuego, TheThrowIsProcessedOnTheEighthTickAfterTheDieSettled) {
    JuegoPrueba j;
    j.Mostrar();
    j.PrepararPartida({0, 1, 1, 0, 0});
    j.ForzarDado(4);
    j.V().Reglas().PasarTurno();
    int ticks = 0;
    // This counts ticks until the wait after the throw starts.
    while (j.Estado().EsperaTirada == 0) {
        j.Tick();
        ++ticks;
    }
    // After the 43 ticks of the die's film, the wait takes 8 more ticks before the throw is
    // processed.
    EXPECT_EQ(ticks, 43) << "the die film of a four";
    int espera = 0;
    while (j.Estado().EsperaTirada != 0) {
        j.Tick();
        ++espera;
    }
    EXPECT_EQ(espera, 8);
}

TEST(BucleJuego, EscDuringTheDieShortensTheFilmNotTheWait) {
    JuegoPrueba j;
    j.Mostrar();
    j.PrepararPartida({0, 1, 1, 0, 0});
    j.ForzarDado(4);
    j.V().Reglas().PasarTurno();
    j.Tick(3);
    int tecla = 27;
    int mayusculas = 0;
    // Form_KeyUp takes the key and the modifiers by reference. It clears the key when it uses it.
    j.V().Bucle().Form_KeyUp(tecla, mayusculas);
    EXPECT_EQ(tecla, 0) << "the key is used up";
    j.Tick(2);
    EXPECT_EQ(j.Estado().EsperaTirada, 2) << "the skipped film ended on the next tick";
    int espera = 0;
    while (j.Estado().EsperaTirada != 0) {
        j.Tick();
        ++espera;
    }
    // Esc cut the film, but the full wait of 8 ticks still follows.
    EXPECT_EQ(espera, 8);
}

TEST(BucleJuego, LosingTheFrontPausesUntilThePauseButtonIsClicked) {
    JuegoPrueba j;
    {
        // While this object lives, the foreground belongs to another window. The window has not
        // yet been in front, so the auto-pause is not armed.
        platform::ForegroundElsewhere otra;
        j.Mostrar();
        j.EmpezarDemo();
        j.Tick(5);
        EXPECT_FALSE(j.Estado().Pausado) << "not before the window has been in front once";
    }
    // This tick runs with the window in front, which arms the auto-pause.
    j.Tick();
    {
        platform::ForegroundElsewhere otra;
        j.Tick();
        EXPECT_TRUE(j.Estado().Pausado) << "within one tick";
    }
    EXPECT_TRUE(j.Ventana().BotPausa.Visible());
    // The pause button shows at 220, 189. The second menu and the main timer are disabled, and the
    // tune is paused once.
    EXPECT_EQ(j.Ventana().BotPausa.Left(), 220);
    EXPECT_EQ(j.Ventana().BotPausa.Top(), 189);
    EXPECT_FALSE(j.Ventana().Menu[1].Enabled());
    EXPECT_FALSE(j.Ventana().Timer_General.Enabled());
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Pausar, "Midi").size(), 1u);
    // The last frame and place drawn are recorded here, so the 20 paused ticks can be shown to
    // move nothing.
    const int cuadro = j.V().Animacion().UltimoCuadro();
    const Vector lugar = j.V().Animacion().UltimoLugar();
    j.Tick(20);
    EXPECT_EQ(j.V().Animacion().UltimoCuadro(), cuadro) << "nothing moves while paused";
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), lugar);
    // 80 is the P named in the message below. It does not toggle the pause off; only the button
    // resumes the game.
    int p = 80;
    int sin = 0;
    j.V().Bucle().Form_KeyUp(p, sin);
    EXPECT_TRUE(j.Estado().Pausado) << "P while paused leaves it paused";
    j.Ventana().BotPausa.Click.Raise();
    EXPECT_FALSE(j.Estado().Pausado);
    EXPECT_FALSE(j.Ventana().BotPausa.Visible());
    EXPECT_TRUE(j.Ventana().Menu[1].Enabled());
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reanudar, "Midi").size(), 1u);
    j.Tick(3);
    EXPECT_NE(j.V().Animacion().UltimoLugar(), lugar) << "the game goes on";
}

// Each case holds a key code, the modifier mask (7 for Shift+Ctrl+Alt and 6 for Ctrl+Alt, by the
// case names), whether the game is paused first, and whether the six buttons are expected to show.
struct Tecla {
    const char* nombre;
    int codigo;
    int mayusculas;
    bool pausado;
    bool botonesVisibles;
};

class Teclas : public testing::TestWithParam<Tecla> {};

// The six buttons that force the die show with Shift+Ctrl+Alt+K only, and no
// key but the pause keys acts while the game is paused.
TEST_P(Teclas, ShowTheForcingButtonsOnlyWithTheFullChord) {
    const Tecla t = GetParam();
    JuegoPrueba j;
    j.Mostrar();
    if (t.pausado) j.V().Bucle().PausarJuego();
    int codigo = t.codigo;
    int mayusculas = t.mayusculas;
    j.V().Bucle().Form_KeyUp(codigo, mayusculas);
    // The forcing buttons are numbered 1 to 6.
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(j.Ventana().boton[i].Visible(), t.botonesVisibles) << t.nombre;
    EXPECT_EQ(j.Estado().Pausado, t.pausado) << t.nombre;
    // Every case expects both the key and the modifiers to be cleared, including a plain K and an
    // Esc with nothing to cut.
    EXPECT_EQ(codigo, 0);
    EXPECT_EQ(mayusculas, 0);
}

INSTANTIATE_TEST_SUITE_P(Tabla, Teclas,
                         testing::Values(Tecla{"shift ctrl alt K", 75, 7, false, true},
                                         Tecla{"ctrl alt K", 75, 6, false, false}, Tecla{"K", 75, 0, false, false},
                                         Tecla{"shift ctrl alt K while paused", 75, 7, true, false},
                                         Tecla{"Esc with nothing to cut", 27, 0, false, false}),
                         [](const testing::TestParamInfo<Tecla>& tecla) { return "Key" + std::to_string(tecla.index); });

class TeclasDePausa : public testing::TestWithParam<int> {};

TEST_P(TeclasDePausa, PauseTheGame) {
    JuegoPrueba j;
    j.Mostrar();
    int codigo = GetParam();
    int mayusculas = 0;
    j.V().Bucle().Form_KeyUp(codigo, mayusculas);
    EXPECT_TRUE(j.Estado().Pausado);
    EXPECT_TRUE(j.Ventana().BotPausa.Visible());
}

// These are the three pause key codes. 80 is the P used in the auto-pause test above.
INSTANTIATE_TEST_SUITE_P(Tabla, TeclasDePausa, testing::Values(80, 114, 19));

TEST(BucleJuego, WhilePausedTheForcingButtonsAndEscDoNothing) {
    JuegoPrueba j;
    j.Mostrar();
    // The −1 in this set-up gives the turn to a person, as the ASSERT below confirms.
    j.PrepararPartida({0, -1, 1, 0, 0});
    j.V().Reglas().PasarTurno();
    ASSERT_TRUE(j.Juego().MensajeVisible) << "the person is asked to throw";
    j.V().Bucle().PausarJuego();
    // Button 6 forces a six, but only once the game has resumed, as the value checked at the end
    // shows.
    j.Ventana().boton[6].Click.Raise();
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva()) << "no throw while paused";
    j.Ventana().BotPausa.Click.Raise();
    j.Ventana().boton[6].Click.Raise();
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the forcing button throws once resumed";
    EXPECT_EQ(j.Juego().ValorDado, 6);
}

TEST(BucleJuego, ASuspensionKeepsOnlyTheMusicGoing) {
    JuegoPrueba j;
    j.Mostrar();
    j.EmpezarDemo();
    j.Tick(5);
    // The auto-pause is armed before the suspension, so only the suspension can explain why no
    // pause follows.
    Activar(j);
    const Vector lugar = j.V().Animacion().UltimoLugar();
    j.V().Bucle().SuspenderJuego();
    {
        platform::ForegroundElsewhere dialogo;
        // Thirty ticks pass with the foreground elsewhere while the game is suspended.
        j.Tick(30);
    }
    EXPECT_FALSE(j.Estado().Pausado) << "no auto-pause while a dialog suspends the game";
    EXPECT_EQ(j.V().Animacion().UltimoLugar(), lugar);
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Pausar, "Midi").size(), 0u) << "the music plays on";
    j.V().Bucle().ReanudarJuego();
    j.Tick(2);
    EXPECT_NE(j.V().Animacion().UltimoLugar(), lugar);
}

// A question answered while the game was auto-paused leaves the tune where
// it was, not back at its second bar mark.
TEST(BucleJuego, TheTuneGoesOnWhereItWasAfterAnAutoPausedQuestion) {
    JuegoPrueba j;
    j.Mostrar();
    Activar(j);
    // A changed game makes New ask its question.
    j.Juego().PartidaModificada = true;
    j.Tick(40);
    // While the box is open, three ticks run with the game in the background, so the game
    // auto-pauses during the question. Answering Yes then opens a modal form, which the next line
    // closes.
    Script::AnswerMessageBox(forms::vbYes, [&j] { j.Tick(3); });
    Script::ActInModalForm([] { CerrarConCaja(VentanaModal()); });
    j.Ventana().Menu_Archivo[0].Click.Raise();
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Pausar, "Midi").size(), 1u) << "the question paused the game";
    j.Tick(5);
    // Exactly one resume order follows, and no new start order, so the tune goes on from where it
    // was paused.
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reanudar, "Midi").size(), 1u);
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").size(), 1u) << "the tune was not started again";
}

TEST(Menus, NewAndDemoAskOnlyAboutAChangedGame) {
    JuegoPrueba j;
    j.Mostrar();
    j.EmpezarDemo();
    // A demo started with no changed game opens no message box. All four players become computers.
    EXPECT_TRUE(Script::Log().empty()) << "nothing to lose before a game";
    EXPECT_TRUE(j.Juego().ModoDemo);
    for (int p = 1; p <= 4; ++p) EXPECT_EQ(j.Juego().TipoJugador[p], kTipoComputadora);

    j.Juego().PartidaModificada = true;
    Script::AnswerMessageBox(forms::vbNo);
    j.Ventana().Menu_Archivo[0].Click.Raise();
    ASSERT_EQ(Script::Log().size(), 1u);
    EXPECT_EQ(Script::Log()[0].text, "Do you want to abort this game?");
    EXPECT_EQ(Script::Log()[0].title, "TESK - BROLAN");
    // New's question uses Yes/No buttons with the question icon.
    EXPECT_EQ(Script::Log()[0].buttons, forms::vbYesNo + forms::vbQuestion);

    Script::AnswerMessageBox(forms::vbNo);
    const auto antes = j.Juego().Fichas;
    j.EmpezarDemo();
    ASSERT_EQ(Script::Log().size(), 2u);
    EXPECT_EQ(Script::Log()[1].text, "This game has changed. Do you want to quit and start the Demo Mode?");
    // The demo's question uses the plain Yes/No buttons.
    EXPECT_EQ(Script::Log()[1].buttons, forms::vbYesNo);
    for (int t = 0; t < kFichas; ++t) EXPECT_EQ(j.Juego().Fichas[t].Casilla, antes[t].Casilla) << "No keeps the game";
}

TEST(Menus, SoundsAndAnimationsToggleTheirCheckMarks) {
    JuegoPrueba j;
    j.Mostrar();
    forms::MenuItem& sonidos = j.Ventana().Menu_Opciones[1];
    // Sound is forced on first, so the first click is known to turn it off. Silencio is reached
    // through free functions rather than j, so it is set back to silent at the end.
    FijarSilencio(false);
    sonidos.Click.Raise();
    EXPECT_TRUE(Silencio());
    EXPECT_FALSE(sonidos.Checked());
    sonidos.Click.Raise();
    EXPECT_FALSE(Silencio());
    EXPECT_TRUE(sonidos.Checked());
    FijarSilencio(true);

    forms::MenuItem& animaciones = j.Ventana().Menu_Opciones[2];
    // Two queued videos let the test show that turning animations off empties the queue.
    j.Juego().CantidadVideos = 2;
    animaciones.Click.Raise();
    EXPECT_FALSE(animaciones.Checked());
    EXPECT_TRUE(j.V().Medios().VideosApagados());
    EXPECT_EQ(j.Juego().CantidadVideos, 0) << "the queue is emptied";
    animaciones.Click.Raise();
    EXPECT_TRUE(animaciones.Checked());
    EXPECT_FALSE(j.V().Medios().VideosApagados());
}

TEST(Menus, MusicOffClosesTheTuneAndOnStartsItAgain) {
    JuegoPrueba j;
    j.Mostrar();
    forms::MenuItem& musica = j.Ventana().Menu_Opciones[0];
    musica.Click.Raise();
    EXPECT_FALSE(musica.Checked());
    EXPECT_FALSE(j.V().Medios().MusicaActiva());
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Cerrar, "Midi").size(), 1u);
    musica.Click.Raise();
    EXPECT_TRUE(musica.Checked());
    EXPECT_TRUE(j.V().Medios().MusicaActiva());
    // The count is two: the first order is the window load's tune, and the second comes from
    // switching music back on.
    EXPECT_EQ(j.Medios().Ordenes(OrdenMedio::Reproducir, "Midi").size(), 2u);
}

TEST(Menus, HelpOpensThePageVisiblyAndAboutStartsTheShowcase) {
    JuegoPrueba j;
    j.Mostrar();
    std::vector<std::pair<std::string, int>> abiertos;
    // The replacement records each file opened and how it is shown, and returns a nonzero result.
    platform::ReplaceShellExecute([&](const char*, const std::string& archivo, int mostrar) {
        abiertos.emplace_back(archivo, mostrar);
        return 42;
    });
    j.Ventana().Menu_Ayuda[0].Click.Raise();
    int f1 = 112;
    int sin = 0;
    j.V().Bucle().Form_KeyUp(f1, sin);
    j.Ventana().Menu_Ayuda[1].Click.Raise();
    // The replacement is removed before the ASSERTs, so a failing case does not leave it installed
    // for later tests.
    platform::ReplaceShellExecute(nullptr);
    // Both the help page and About are opened from under the program folder.
    const std::string carpeta = TESK_PROGRAM_DIR "\\";
    ASSERT_EQ(abiertos.size(), 3u);
    EXPECT_EQ(abiertos[0], std::pair(carpeta + "help\\index.htm", win::SW_SHOWNORMAL));
    EXPECT_EQ(abiertos[1], abiertos[0]) << "F1 opens the same page";
    EXPECT_EQ(abiertos[2].first, carpeta + "About.exe");
    EXPECT_FALSE(j.Estado().Suspendido) << "the start of About is bracketed by a suspension";
}

} // namespace
} // namespace tesk::prueba
