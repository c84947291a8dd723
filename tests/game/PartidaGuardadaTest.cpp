// Saved games through the real window and its file dialog, answered by the
// script: what a save writes, what a failed write and a refused file leave,
// and games continued after a start of the program of their own.

#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/rules/Invariantes.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "tests/game/PartidaGuardadaPrueba.h"
#include "tests/platform/DiscoLleno.h"
#include "tests/platform/TestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace tesk::prueba {
namespace {

namespace fs = std::filesystem;
using forms::Script;

// Holds a valid folder and a malformed folder of .TSK files used below.
const fs::path kCorpus = TESK_CORPUS_TSK;

// What a second start of the program showed after opening a saved game.
struct SegundoArranque {
    // Raw COLORREF values from the .pix file, in the same row-major order as PixelesTablero.
    std::vector<win::COLORREF> pixeles;
    // The .txt output, compared with DescribirPartida; with "play" it has further lines such as
    // "Fin=1" and "Invariantes=ok".
    std::string texto;
};

// Runs the second-start program through the shell, each argument in single quotes, with the game
// file and an output prefix. It is expected to write prefix.txt and prefix.pix.
SegundoArranque ArrancarDeNuevo(const std::string& partida, const std::string& salida, bool jugar) {
    const std::string orden = std::string("'") + TESK_SEGUNDO_ARRANQUE + "' '" + partida + "' '" + salida + "'" +
                              (jugar ? " play" : "");
    // A nonzero exit fails the test but reading goes on, so missing output shows up as empty text
    // or no pixels.
    EXPECT_EQ(std::system(orden.c_str()), 0) << orden;
    SegundoArranque visto;
    visto.texto = test::ReadFile(salida + ".txt");
    const std::string bytes = test::ReadFile(salida + ".pix");
    // A trailing partial value is dropped: with a 4-byte COLORREF, 10 bytes give 2 pixels and 8
    // bytes are copied.
    visto.pixeles.resize(bytes.size() / sizeof(win::COLORREF));
    std::memcpy(visto.pixeles.data(), bytes.data(), visto.pixeles.size() * sizeof(win::COLORREF));
    return visto;
}

// Tests whether a board point lies in any player's 64 by 64 corner die square, for players 1 to
// kJugadores.
bool EnDadoEsquina(int x, int y) {
    constexpr int kLado = 64;
    for (int p = 1; p <= kJugadores; ++p) {
        const Punto d = kLugarDadoEsquina[p];
        if (x >= d.X && x < d.X + kLado && y >= d.Y && y < d.Y + kLado) return true;
    }
    return false;
}

// Pixels that differ, leaving out the corner dice when asked: the last
// throw's die is no part of a saved game.
int PixelesDistintos(const std::vector<win::COLORREF>& a, const std::vector<win::COLORREF>& b, bool sinDados) {
    // Returns -1 on sizes that differ, so a short read can never count as a match of 0.
    if (a.size() != b.size()) return -1;
    int distintos = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Undoes the row-major index: i = kAnchoTablero + 3 gives x = 3, y = 1.
        const int x = static_cast<int>(i % kAnchoTablero);
        const int y = static_cast<int>(i / kAnchoTablero);
        // The bool adds 1 for each differing pixel that is not skipped as part of a die square.
        distintos += a[i] != b[i] && !(sinDados && EnDadoEsquina(x, y));
    }
    return distintos;
}

using test::DiscoLleno;

// Each test gets a fresh folder and game. The window is shown in the constructor so that board
// pixels are drawn before they are read.
class Guardadas : public testing::Test {
protected:
    Guardadas() { j.Mostrar(); }

    std::string Archivo(const std::string& nombre) const { return carpeta.File(nombre); }
    // The dialog answers `nombre`; a message box afterwards, `aviso`.
    void Guardar(const std::string& nombre, std::optional<int> aviso = std::nullopt) {
        // Answers are queued before the call because the dialog and any box are answered from the
        // script as the save shows them.
        Responder(nombre, aviso);
        j.V().Partidas().GuardarPartida();
    }
    void Abrir(const std::string& nombre, std::optional<int> aviso = std::nullopt) {
        Responder(nombre, aviso);
        j.V().Partidas().AbrirPartida();
    }
    // A new game of the tiger (a person) and the flamingo; the tiger throws.
    void EmpezarDosEquipos() {
        // Indexed by player with index 0 unused: player 1 is human, player 3 is the computer, and
        // 2 and 4 do not play.
        j.PrepararPartida({0, kTipoHumano, 0, kTipoComputadora, 0});
        j.V().Reglas().PasarTurno();
    }
    // Counts every message box in the script log since the test began, not just the latest one.
    int MensajesMostrados() const {
        return static_cast<int>(std::count_if(Script::Log().begin(), Script::Log().end(),
                                              [](const Script::Shown& s) { return s.kind == Script::Kind::MessageBox; }));
    }

    test::TestFolder carpeta;
    JuegoPrueba j;

private:
    // The file dialog answer goes first and the box answer second, the order in which they are
    // shown.
    static void Responder(const std::string& nombre, std::optional<int> aviso) {
        Script::AnswerFileDialog(nombre);
        if (aviso) Script::AnswerMessageBox(*aviso);
    }
};

TEST_F(Guardadas, ASaveWritesTheGameThroughTheSaveDialog) {
    EmpezarDosEquipos();
    // Marked changed so the test can see the save clear it.
    j.Juego().PartidaModificada = true;
    Guardar(Archivo("partida"));

    // The last entry is the file dialog because a successful save shows no box after it.
    const Script::Shown& dialogo = Script::Log().back();
    EXPECT_EQ(dialogo.kind, Script::Kind::FileDialog);
    EXPECT_EQ(dialogo.text, " Archivos de TESK (*.TSK)|*.tsk|");
    // Open dialogs below show 0x28100E, so this value is what marks the save dialog.
    EXPECT_EQ(dialogo.buttons, 0x28000E);
    EXPECT_EQ(j.Ventana().Diálogo.InitDir, TESK_PROGRAM_DIR "\\");
    // A name without an extension gets ".TSK" added, and the bytes must equal the corpus file
    // exactly.
    EXPECT_EQ(carpeta.Read("partida.TSK"), test::ReadFile(kCorpus / "valid" / "start_two_teams.TSK"));
    // The save writes through a .tmp file, which must be gone afterwards.
    EXPECT_FALSE(fs::exists(Archivo("partida.TSK.tmp")));
    EXPECT_FALSE(j.Juego().PartidaModificada);
    EXPECT_FALSE(j.Estado().Suspendido) << "play goes on after the dialog";
}

// The old file is not emptied first: keys the game no longer has go, keys
// it never writes stay.
TEST_F(Guardadas, SavingOverAnOlderGameDeletesWhatIsNowEmptyAndKeepsTheRest) {
    carpeta.Write("vieja.TSK", test::ReadFile(kCorpus / "valid" / "stale_keys.TSK"));
    EmpezarDosEquipos();
    // Described before the save and compared after reopening the overwritten file.
    const std::string partida = DescribirPartida(j.V());
    Guardar(Archivo("vieja.TSK"));

    const std::string texto = carpeta.Read("vieja.TSK");
    for (const char* borrada : {"Col12=", "Col30=", "Col84=", "Pieza0= 12,", "Pieza1= 30,", "[Wall]\nNum1="})
        EXPECT_EQ(texto.find(borrada), std::string::npos) << borrada << " in\n" << texto;
    for (const char* queda : {"; an older game\n", "Can12=2\n", "Can30=1\n", "Can50=3\n", "[Extra]\nKey=value\n"})
        EXPECT_NE(texto.find(queda), std::string::npos) << queda << " not in\n" << texto;
    // Reopening must ignore the kept stale counts such as Can50.
    Abrir(Archivo("vieja.TSK"));
    EXPECT_EQ(DescribirPartida(j.V()), partida) << "the stale counts are ignored";
}

TEST_F(Guardadas, ACancelledOrRefusedNameWritesNothing) {
    EmpezarDosEquipos();
    j.Juego().PartidaModificada = true;
    // An empty answer, a name starting with a dot, a name ending with a dot and the folder's own
    // path. Each is refused without a file or a box, and the game stays changed.
    for (const std::string& nombre : {std::string(), Archivo(".oculta"), Archivo("nombre."), Archivo("")}) Guardar(nombre);
    EXPECT_TRUE(fs::is_empty(carpeta.path()));
    EXPECT_TRUE(j.Juego().PartidaModificada);
    EXPECT_EQ(MensajesMostrados(), 0);
}

// "/" alone separates folders: a "\" belongs to the name, and a "." in a
// folder's name is no extension.
TEST_F(Guardadas, AChosenNameIsTheFileThatIsWrittenAndOpened) {
    // A folder whose name contains a dot, so the dot cannot be taken for an extension.
    fs::create_directories(carpeta.path() / "mis.juegos");
    EmpezarDosEquipos();
    const std::string partida = DescribirPartida(j.V());
    Guardar(Archivo("mis\\partidas"));
    Guardar(Archivo("mis.juegos/partida"));
    EXPECT_TRUE(fs::is_regular_file(carpeta.path() / "mis\\partidas.TSK"));
    // The backslash did not create a "mis" folder.
    EXPECT_FALSE(fs::exists(carpeta.path() / "mis"));
    EXPECT_TRUE(fs::is_regular_file(carpeta.path() / "mis.juegos" / "partida.TSK"));
    Abrir(Archivo("mis\\partidas.TSK"));
    EXPECT_EQ(DescribirPartida(j.V()), partida);
    EXPECT_EQ(MensajesMostrados(), 0);
}

TEST_F(Guardadas, AFolderThatCannotBeWrittenIsReportedAndTheGameStaysChanged) {
    // A regular file where a folder is expected, so no path through it can be created.
    carpeta.Write("archivo", "not a folder");
    EmpezarDosEquipos();
    j.Juego().PartidaModificada = true;
    // vbOK answers the error box that follows the failed write.
    Guardar(Archivo("archivo") + "/partida", forms::vbOK);

    const Script::Shown& aviso = Script::Log().back();
    EXPECT_EQ(aviso.kind, Script::Kind::MessageBox);
    // The message shows the path with ".TSK" already added.
    EXPECT_EQ(aviso.text, "The game could not be saved in\n" + Archivo("archivo") + "/partida.TSK");
    EXPECT_EQ(aviso.title, "TESK");
    EXPECT_TRUE(j.Juego().PartidaModificada) << "the next New or Open still asks";
}

TEST_F(Guardadas, AFullDiskLeavesTheOldGameWhole) {
    const std::string vieja = test::ReadFile(kCorpus / "valid" / "start_two_teams.TSK");
    carpeta.Write("partida.TSK", vieja);
    // Opening a different file makes the running game differ from the old file's content.
    Abrir((kCorpus / "valid" / "mid_game.TSK").string());
    j.Juego().PartidaModificada = true;
    {
        // The disk object lives only for the save. Its size is the old file's length plus 40
        // bytes.
        DiscoLleno disco(vieja.size() + 40);
        Guardar(Archivo("partida.TSK"), forms::vbOK);
    }
    EXPECT_EQ(carpeta.Read("partida.TSK"), vieja);
    // Only the old file remains in the folder.
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta.path()), fs::directory_iterator()), 1)
        << "no temporary file is left";
    EXPECT_EQ(Script::Log().back().kind, Script::Kind::MessageBox);
    EXPECT_TRUE(j.Juego().PartidaModificada);
}

// Only a game that could go on from the file is saved: none before the
// first game, none while a move's film shows tokens the records do not.
// Saved games kept elsewhere and linked into place.
TEST_F(Guardadas, ASaveThroughALinkWritesTheLinkedFileAndKeepsTheLink) {
    fs::create_directories(carpeta.path() / "juegos");
    carpeta.Write("juegos/partida.TSK", "");
    // partida.TSK in the test folder is a link to the empty file in juegos.
    fs::create_symlink(carpeta.path() / "juegos" / "partida.TSK", Archivo("partida.TSK"));
    EmpezarDosEquipos();
    Guardar(Archivo("partida"));
    // The save did not replace the link with a regular file.
    EXPECT_TRUE(fs::is_symlink(Archivo("partida.TSK")));
    EXPECT_EQ(carpeta.Read("juegos/partida.TSK"), test::ReadFile(kCorpus / "valid" / "start_two_teams.TSK"));
    EXPECT_EQ(MensajesMostrados(), 0);
}

TEST_F(Guardadas, NothingIsSavedWithoutAGameOrWhileAMoveIsPlayed) {
    // Queued in advance, this answer stays pending if no dialog opens.
    Script::AnswerFileDialog(Archivo("partida"));
    j.V().Partidas().GuardarPartida();
    EXPECT_EQ(Script::Pending(), 1u) << "no game: no dialog";
    j.EmpezarDemo();
    // Ticks until a move's film shows, for at most 2000 ticks.
    ASSERT_TRUE(j.TickHasta([&] { return j.PeliculaDeMovimiento(); }, 2000));
    j.V().Partidas().GuardarPartida();
    EXPECT_EQ(Script::Pending(), 1u) << "a move under way: no dialog";
    // Neither attempt wrote anything.
    EXPECT_TRUE(fs::is_empty(carpeta.path()));
}

TEST_F(Guardadas, OpeningAsksBeforeAbortingAChangedGame) {
    EmpezarDosEquipos();
    j.Juego().PartidaModificada = true;
    const std::string partida = DescribirPartida(j.V());
    // No answers the abort question, so the open goes no further.
    Script::AnswerMessageBox(forms::vbNo);
    j.V().Partidas().AbrirPartida();
    const Script::Shown& pregunta = Script::Log().back();
    EXPECT_EQ(pregunta.kind, Script::Kind::MessageBox);
    EXPECT_EQ(pregunta.text, "Do you want to abort this game?");
    // Differs from the title "TESK" that the error boxes use.
    EXPECT_EQ(pregunta.title, "TESK - BROLAN");
    EXPECT_EQ(pregunta.buttons, forms::vbYesNo + forms::vbQuestion);
    EXPECT_EQ(DescribirPartida(j.V()), partida) << "No keeps the game";

    // The Yes is queued before Abrir queues its file answer, because the abort question is shown
    // before the dialog.
    Script::AnswerMessageBox(forms::vbYes);
    Abrir((kCorpus / "valid" / "mid_game.TSK").string());
    const Script::Shown& dialogo = Script::Log().back();
    EXPECT_EQ(dialogo.kind, Script::Kind::FileDialog);
    EXPECT_EQ(dialogo.buttons, 0x28100E);
    EXPECT_EQ(dialogo.text, " Tesk File (*.TSK)|*.TSK|") << "the start-up's filter";
    // Square 84 holds 4 in mid_game.TSK; this serves as a sign that the file loaded.
    EXPECT_EQ(j.Juego().Casillas[84].Cantidad, 4);
}

// A game opened while a demo plays a move: the move stops, and the saved
// game goes on with the tiger's throw.
TEST_F(Guardadas, AnOpenedGameGoesOnWithTheSavedPlayer) {
    j.EmpezarDemo();
    ASSERT_TRUE(j.TickHasta([&] { return j.PeliculaDeMovimiento(); }, 2000));
    Abrir((kCorpus / "valid" / "mid_game.TSK").string());

    const EstadoJuego& juego = j.Juego();
    // An empty string means every invariant holds.
    EXPECT_EQ(ComprobarInvariantes(juego), "");
    EXPECT_FALSE(j.V().Animacion().PeliculaActiva());
    EXPECT_FALSE(juego.ModoDemo);
    EXPECT_FALSE(juego.PartidaModificada);
    EXPECT_TRUE(j.Ventana().Menu_Opciones[7].Enabled());
    EXPECT_EQ(juego.TipoJugador, (std::array<int, kJugadores + 1>{0, kTipoHumano, 0, kTipoComputadora, 0}));
    EXPECT_EQ(juego.Casillas[12].Cantidad, 2);
    EXPECT_EQ(juego.Barreras[1][1], 1);
    EXPECT_EQ(juego.Fichas[0].Posicion, (Punto{235, 92}));
    EXPECT_EQ(juego.Fichas[0].Cuadro, 4);
    EXPECT_EQ(juego.Ganadores, 1);
    EXPECT_EQ(juego.JugadorActual, 1);
    EXPECT_TRUE(juego.MensajeVisible);
    EXPECT_EQ(juego.ModoMensaje, kModoTirar);
    const Form1& v = j.Ventana();
    // Players 1 and 4 show no goal labels, while player 2 shows both.
    for (int p : {1, 4}) EXPECT_FALSE(v.EtiquetaSup[p].Visible() || v.EtiquetaInf[p].Visible()) << p;
    EXPECT_TRUE(v.EtiquetaSup[2].Visible() && v.EtiquetaInf[2].Visible());
    EXPECT_EQ(v.EtiquetaSup[2].Caption(), "4");
    EXPECT_EQ(v.EtiquetaInf[3].Caption(), "1");
    EXPECT_FALSE(v.JuegoFinalizado[0].Visible());

    // Answers the tiger's prompts until no person is asked and the turn is the flamingo's, within
    // 3000 ticks.
    EXPECT_TRUE(j.TickHasta([&] { return !ResponderPersona(j.V()) && juego.JugadorActual == 3; }, 3000))
        << "the tiger throws and the turn reaches the flamingo";
}

TEST_F(Guardadas, AGameSavedAtTheFlamingosTurnGoesOnWithTheFlamingosThrow) {
    Abrir((kCorpus / "valid" / "flamingo_to_move.TSK").string());
    EXPECT_EQ(j.Juego().JugadorActual, 3);
    // The computer's throw starts a film as soon as the game opens.
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the computer throws at once";
}

// Every file of the malformed corpus, opened over a game that has changed.
TEST_F(Guardadas, AMalformedGameLeavesTheRunningGameAsItWasAndSaysSo) {
    Abrir((kCorpus / "valid" / "mid_game.TSK").string());
    // A few ticks let the opened game settle before the snapshot.
    j.Tick(3);
    // Marked changed so each open asks the abort question first, which is answered Yes for each
    // file.
    j.Juego().PartidaModificada = true;
    const std::string partida = DescribirPartida(j.V());
    const std::vector<win::COLORREF> tablero = PixelesTablero(j.Ventana());
    int archivos = 0;
    for (const auto& e : fs::directory_iterator(kCorpus / "malformed")) {
        SCOPED_TRACE(e.path().filename().string());
        Script::AnswerMessageBox(forms::vbYes);
        Abrir(e.path().string(), forms::vbOK);
        const Script::Shown& aviso = Script::Log().back();
        EXPECT_EQ(aviso.kind, Script::Kind::MessageBox);
        EXPECT_EQ(aviso.text, "this is not the TESK - BROLAN file");
        EXPECT_EQ(aviso.title, "TESK");
        EXPECT_EQ(aviso.buttons, forms::vbOKOnly);
        // The question, the dialog and the error box have used up all three answers.
        EXPECT_EQ(Script::Pending(), 0u);
        EXPECT_EQ(DescribirPartida(j.V()), partida);
        EXPECT_TRUE(j.Juego().PartidaModificada);
        // Every pixel, dice included, is unchanged.
        EXPECT_EQ(PixelesDistintos(PixelesTablero(j.Ventana()), tablero, false), 0);
        ++archivos;
    }
    // At least 40 files, so an empty or missing corpus folder fails.
    EXPECT_GE(archivos, 40);
    // The tiger's prompt still answers after all the refused files.
    EXPECT_TRUE(ResponderPersona(j.V()));
    EXPECT_TRUE(j.V().Animacion().PeliculaActiva()) << "the tiger's throw goes on";
}

// The File menu has no Save item; when one is added, a save and an open
// leave it disabled until the game changes.
TEST_F(Guardadas, ASaveItemAddedToTheFileMenuIsDisabledBySaveAndOpen) {
    // Adds the item at index 2 of the File menu and keeps a reference to check its state.
    forms::MenuItem& guardar = j.Ventana().Menu_Archivo.Add(2, j.Ventana().Menu[0], "Save...");
    EmpezarDosEquipos();
    Guardar(Archivo("partida"));
    EXPECT_FALSE(guardar.Enabled());
    // Re-enabled so that the open, not the earlier save, is what disables it.
    guardar.Enabled(true);
    Abrir(Archivo("partida.TSK"));
    EXPECT_FALSE(guardar.Enabled());
}

// The File menu's handler saves at index 2 and opens at index 1, though the
// menu holds no items there.
TEST_F(Guardadas, TheFileMenuHandlerSavesAtIndexTwoAndOpensAtIndexOne) {
    EmpezarDosEquipos();
    Script::AnswerFileDialog(Archivo("partida"));
    // Index 2 saves through the save dialog.
    j.V().Menus().Menu_Archivo_Click(2);
    // The answer was used up, so a dialog was shown.
    ASSERT_EQ(Script::Pending(), 0u) << "a file was asked for";
    EXPECT_EQ(Script::Log().back().kind, Script::Kind::FileDialog);
    EXPECT_EQ(Script::Log().back().buttons, 0x28000E) << "the save dialog";
    EXPECT_EQ(carpeta.Read("partida.TSK"), test::ReadFile(kCorpus / "valid" / "start_two_teams.TSK"));

    Script::AnswerFileDialog((kCorpus / "valid" / "mid_game.TSK").string());
    j.V().Menus().Menu_Archivo_Click(1);
    ASSERT_EQ(Script::Pending(), 0u) << "a file was asked for";
    EXPECT_EQ(Script::Log().back().kind, Script::Kind::FileDialog);
    EXPECT_EQ(Script::Log().back().buttons, 0x28100E) << "the open dialog";
    EXPECT_EQ(j.Juego().Casillas[84].Cantidad, 4) << "the game opened";
}

TEST_F(Guardadas, ASavedGameDrawsTheSameBoardAfterAStartOfItsOwn) {
    Abrir((kCorpus / "valid" / "mid_game.TSK").string());
    // Two ticks pass before the save.
    j.Tick(2);
    Guardar(Archivo("partida"));
    // Without "play", the second start only opens the file, so its text and board must match this
    // process.
    const SegundoArranque visto = ArrancarDeNuevo(Archivo("partida.TSK"), Archivo("segundo"), false);
    EXPECT_EQ(visto.texto, DescribirPartida(j.V()));
    EXPECT_EQ(PixelesDistintos(visto.pixeles, PixelesTablero(j.Ventana()), false), 0);
}

// The tiger (a person) and the flamingo play on from a late position; the
// game is saved at the tiger's third throw, the program closed, started
// again in a process of its own, the game opened and played to its end.
TEST_F(Guardadas, APersonsGameSavedClosedAndStartedAgainPlaysToItsEnd) {
    j.PrepararPartida({0, kTipoHumano, 0, kTipoComputadora, 0});
    // Pairs of token index and square; the eight tokens are placed by index.
    for (const auto& [ficha, casilla] :
         {std::pair{0, 76}, std::pair{1, 76}, std::pair{2, 20}, std::pair{3, 30}, std::pair{8, 92}, std::pair{9, 92},
          std::pair{10, 45}, std::pair{11, 10}})
        j.PonerFicha(ficha, casilla);
    // Sets the goal counters of players 1 and 3 to 2.
    j.V().MostrarContadorMeta(1, 2);
    j.V().MostrarContadorMeta(3, 2);
    // The hand-built position must pass the invariants before play begins.
    ASSERT_EQ(ComprobarInvariantes(j.Juego()), "");
    j.V().Reglas().PasarTurno();

    const EstadoJuego& juego = j.Juego();
    int tiradas = 0;
    // Counts the tiger's throw prompts, each answered on the tick it appears. At the third,
    // tiradas is already 2, so it stops without answering and the save happens with the tiger to
    // throw. It gives up after 20000 ticks.
    ASSERT_TRUE(j.TickHasta(
        [&] {
            const bool tirar = juego.MensajeVisible && juego.ModoMensaje == kModoTirar && juego.JugadorActual == 1;
            if (tirar && tiradas == 2) return true;
            tiradas += tirar;
            ResponderPersona(j.V());
            return false;
        },
        20000));
    ASSERT_TRUE(juego.PartidaModificada);
    Guardar(Archivo("tigre"));
    ASSERT_FALSE(juego.PartidaModificada);
    const std::string partida = DescribirPartida(j.V());
    const std::vector<win::COLORREF> tablero = PixelesTablero(j.Ventana());
    // The click on File item 4 closes the program, so the window is no longer loaded.
    j.Ventana().Menu_Archivo[4].Click.Raise();
    ASSERT_FALSE(j.Ventana().Loaded());

    const SegundoArranque visto = ArrancarDeNuevo(Archivo("tigre.TSK"), Archivo("segundo"), true);
    // The text from the second start begins with this game's description; the lines from playing
    // it follow.
    ASSERT_EQ(visto.texto.substr(0, partida.size()), partida) << "the same game, the tiger to throw";
    // Dice are left out because the last throw's die is not saved.
    EXPECT_EQ(PixelesDistintos(visto.pixeles, tablero, true), 0);
    EXPECT_NE(visto.texto.find("Fin=1\n"), std::string::npos) << visto.texto;
    EXPECT_NE(visto.texto.find("Invariantes=ok\n"), std::string::npos) << visto.texto;
    // The count of person answers must not read zero.
    EXPECT_EQ(visto.texto.find("Respuestas persona=0\n"), std::string::npos) << visto.texto;
}

} // namespace
} // namespace tesk::prueba
