// The saved-game file without a window: names, what the writer writes, and
// what the reader takes and refuses, read from the checked-in corpus.

#include "game/ArchivoPartida.h"
#include "game/rules/Invariantes.h"
#include "kit/Modulo_Basico.h"
#include "tests/game/TextoPartida.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace tesk {
namespace {

namespace fs = std::filesystem;

// Folder of saved games set at build time, holding a valid and a malformed subfolder.
const fs::path kCorpus = TESK_CORPUS_TSK;

LectorPartida LectorDeArchivo(const fs::path& archivo) {
    // The path is copied into the closure, so the reader outlives the caller's argument.
    return [archivo](const std::string& seccion, const std::string& clave) {
        const ValorIni valor = LeerIni(seccion, clave, std::string(), archivo.string());
        // A value that LeerIni gives as anything but a string reads as empty, the same as the
        // empty default used for a missing key.
        const auto* texto = std::get_if<std::string>(&valor);
        return texto ? *texto : std::string();
    };
}

// Gives LeerPartida's message, which is empty when the game is taken.
std::string Leer(const fs::path& archivo, EstadoJuego& partida) {
    // Starts from the empty state so nothing already in partida, even an uninitialised one, leaks
    // into what is read.
    partida = EstadoVacio();
    return LeerPartida(LectorDeArchivo(archivo), partida);
}

TEST(ValidarNombreArchivo, ChecksTheFilePartAfterTheLastSlash) {
    struct Caso {
        const char* nombre;
        bool valido;
        const char* resultado;
    };
    const Caso casos[] = {
        {"/home/ana/partida", true, "/home/ana/partida.TSK"},
        {"/home/ana/partida.sav", true, "/home/ana/partida.sav"},
        {"/home/ana/partida.TSK", true, "/home/ana/partida.TSK"},
        {"/home/ana/mis.juegos/partida", true, "/home/ana/mis.juegos/partida.TSK"},
        {"/home/ana/a.b.", true, "/home/ana/a.b."},
        {"C:\\juegos\\partida", true, "C:\\juegos\\partida.TSK"},
        {"/home/ana/dir\\", true, "/home/ana/dir\\.TSK"},
        {"partida", true, "partida.TSK"},
        {"/home/ana/partida.", false, nullptr},
        {"/home/ana/", false, nullptr},
        {"/home/ana/.partida", false, nullptr},
        {"/home/ana/.", false, nullptr},
        {"/home/ana/..", false, nullptr},
        {"/", false, nullptr},
        {"", false, nullptr},
    };
    for (const Caso& c : casos) {
        // The name is changed in place, and the result is checked only for names taken.
        std::string nombre = c.nombre;
        EXPECT_EQ(ValidarNombreArchivo(nombre), c.valido) << c.nombre;
        if (c.valido) {
            EXPECT_EQ(nombre, c.resultado) << c.nombre;
        }
    }
}

// Casillas[5] = {2, 1} is a count of 2 owned by player 1, and Fichas hold square, frame and
// position, written as square, X, Y, frame.
TEST(ValoresPartida, WritesEveryKeyInOrderAndDeletesWhatIsEmpty) {
    EstadoJuego juego = EstadoVacio();
    juego.Casillas[5] = {2, 1};
    juego.Fichas[0] = {5, 2, {300, 40}};
    juego.Fichas[1] = {0, 3, {7, 7}};
    juego.Fichas[4] = {60, 1, {-2, 9}};
    juego.Barreras[3][1] = 4;
    juego.TipoJugador = {0, -1, 0, 1, 0};
    juego.JugadorActual = 3;
    juego.Ganadores = 2;
    const std::vector<ValorPartida> valores = ValoresPartida(juego);

    std::vector<std::string> lineas;
    // Each value becomes Section/Key=value, or Section/Key deleted when it has no value, to
    // compare by index.
    for (const ValorPartida& v : valores) lineas.push_back(v.Seccion + "/" + v.Clave + (v.Valor ? "=" + *v.Valor : " deleted"));
    // 116 squares give one line each plus one more for square 5, which alone holds tokens and so
    // writes both owner and count; then 16 records, 8 wall slots, 4 seats, the player to move and
    // the winners.
    ASSERT_EQ(lineas.size(), 116u + 1 + 16 + 8 + 4 + 2);
    // A square with no tokens deletes its owner and writes no count, so square 5's two lines sit
    // at 4 and 5.
    EXPECT_EQ(lineas[0], "Recuadros/Col1 deleted") << "an empty square's count is left alone";
    EXPECT_EQ(lineas[4], "Recuadros/Col5=1");
    EXPECT_EQ(lineas[5], "Recuadros/Can5=2");
    // A field that is not negative is written with a leading space, so -2 shows as ,-2 in record
    // 4.
    EXPECT_EQ(lineas[117], "Piezas/Pieza0= 5, 300, 40, 2");
    // Record 1 stands on square 0, off the board, so it is deleted.
    EXPECT_EQ(lineas[118], "Piezas/Pieza1 deleted");
    EXPECT_EQ(lineas[121], "Piezas/Pieza4= 60,-2, 9, 1");
    // Wall slots start at 1, so slot 3 falls two lines after slot 1.
    EXPECT_EQ(lineas[133], "Wall/Num1 deleted");
    EXPECT_EQ(lineas[135], "Wall/Num3=4");
    // Seat 0 of TipoJugador is not written; Num1 holds its value -1.
    EXPECT_EQ(lineas[141], "Jugadores/Num1=-1");
    EXPECT_EQ(lineas[142], "Jugadores/Num2=0");
    EXPECT_EQ(lineas[145], "Ficha/Num=3");
    EXPECT_EQ(lineas[146], "NumeroGanadores/Num=2");
}

// A game read back from what the writer wrote is the game written.
TEST(LeerPartida, ReadsBackWhatTheWriterWrote) {
    EstadoJuego leida = EstadoVacio();
    ASSERT_EQ(Leer(kCorpus / "valid" / "mid_game.TSK", leida), "");
    EstadoJuego otra = EstadoVacio();
    // The game read from the corpus is written to text and read back, so this checks writer and
    // reader against each other.
    const auto texto = TextoDePartida(leida);
    ASSERT_EQ(LeerPartida(LectorDe(texto), otra), "");
    for (int s = 1; s <= kCasillas; ++s) {
        EXPECT_EQ(otra.Casillas[s].Dueño, leida.Casillas[s].Dueño) << s;
        EXPECT_EQ(otra.Casillas[s].Cantidad, leida.Casillas[s].Cantidad) << s;
    }
    for (int t = 0; t < kFichas; ++t) {
        EXPECT_EQ(otra.Fichas[t].Casilla, leida.Fichas[t].Casilla) << t;
        // A token off the board has its record deleted, so only tokens on a square keep a position
        // and frame to compare.
        if (leida.Fichas[t].Casilla == 0) continue;
        EXPECT_EQ(otra.Fichas[t].Posicion, leida.Fichas[t].Posicion) << t;
        EXPECT_EQ(otra.Fichas[t].Cuadro, leida.Fichas[t].Cuadro) << t;
    }
    EXPECT_EQ(otra.Barreras, leida.Barreras);
    EXPECT_EQ(otra.TipoJugador, leida.TipoJugador);
    // These values pin what mid_game holds, so an empty read-back cannot pass.
    EXPECT_EQ(otra.JugadorActual, 1);
    EXPECT_EQ(otra.Ganadores, 1);
    EXPECT_EQ(otra.Fichas[0].Posicion, (Punto{235, 92}));
    EXPECT_EQ(otra.Fichas[0].Cuadro, 4);
    EXPECT_EQ(otra.Casillas[84].Cantidad, 4) << "the finished pig stays in its goal";
}

TEST(LeerPartida, TakesEveryValidGameOfTheCorpus) {
    int leidos = 0;
    for (const auto& e : fs::directory_iterator(kCorpus / "valid")) {
        EstadoJuego leida;
        EXPECT_EQ(Leer(e.path(), leida), "") << e.path().filename();
        ++leidos;
    }
    // At least four files must be read, so an empty or missing folder fails.
    EXPECT_GE(leidos, 4);
}

// Each malformed file breaks one thing, and the reader names that thing.
TEST(LeerPartida, RefusesEveryMalformedGameOfTheCorpusForItsFault) {
    // Keyed by file name without extension; each message must match the reader's exactly.
    const std::map<std::string, std::string> motivos = {
        {"empty_file", "[Jugadores] Num1: missing"},
        {"binary_garbage", "[Jugadores] Num1: missing"},
        {"garbage_in_a_section", "[Jugadores] Num1: missing"},
        {"missing_seat", "[Jugadores] Num3: missing"},
        {"missing_player_to_move", "[Ficha] Num: missing"},
        {"missing_winners", "[NumeroGanadores] Num: missing"},
        {"missing_count", "[Recuadros] Can30: missing"},
        {"owner_not_a_number", "[Recuadros] Col30: not a 32-bit number"},
        {"owner_nan", "[Recuadros] Col30: not a 32-bit number"},
        {"seat_inf", "[Jugadores] Num1: not a 32-bit number"},
        {"owner_with_letters", "[Recuadros] Col30: not a 32-bit number"},
        {"owner_with_a_point", "[Recuadros] Col30: not a 32-bit number"},
        {"owner_beyond_32_bits", "[Recuadros] Col30: not a 32-bit number"},
        {"x_beyond_32_bits", "[Piezas] Pieza1: not a 32-bit number"},
        {"record_five_fields", "[Piezas] Pieza1: not square, X, Y and frame"},
        {"record_three_fields", "[Piezas] Pieza1: not square, X, Y and frame"},
        {"record_empty_field", "[Piezas] Pieza1: not a 32-bit number"},
        {"owner_5", "square 30: out of range"},
        {"count_5", "square 30: out of range"},
        {"seat_2", "player 3: no such seat"},
        {"record_square_117", "record 1: no such square"},
        {"record_frame_9", "record 1: no such frame"},
        {"wall_holder_5", "wall slot 1: no such player"},
        {"winners_5", "more winners than players"},
        {"player_to_move_0", "the player to move has no seat"},
        {"player_to_move_5", "the player to move has no seat"},
        {"player_to_move_unseated", "the player to move has no seat"},
        {"x_off_the_board", "record 1: off the board"},
        {"y_off_the_board", "record 1: off the board"},
        {"owner_without_count", "square 30: count and owner disagree"},
        {"tokens_lost", "player 1 has 3 tokens"},
        {"two_in_a_nest_square", "square 103: more than one token in a nest square"},
        {"square_without_record", "square 30: 0 records shown"},
        {"record_on_empty_square", "square 50: record of a player who is not there"},
        {"two_records_on_a_square", "square 30: 2 records shown"},
        {"record_of_another_player", "square 30: record of a player who is not there"},
        {"record_on_a_goal", "square 92: 1 records shown"},
        {"nest_record_standing", "record 2: nest pose off its nest"},
        {"track_record_in_nest_pose", "record 1: nest pose off its nest"},
        {"wall_pose_without_wall", "record 1: wall pose without a wall"},
        {"two_tokens_without_their_wall", "record 0: wall pose without a wall"},
        {"wall_of_another_player", "record 0: wall pose without a wall"},
        {"wall_with_one_token", "wall on square 29 without two tokens"},
        {"wall_not_in_wall_pose", "wall on square 12 not in the wall pose"},
        {"unseated_team_with_tokens", "player 3 has tokens but no seat"},
        {"finished_team_off_its_goal", "player 2 has tokens but no seat"},
        {"seated_team_without_tokens", "player 4 has 0 tokens"},
        {"token_in_another_teams_column", "square 72: in another team's column or nest"},
    };
    // Names seen in the folder, so the check runs both ways: a file missing from the table fails,
    // and so does an entry without a file.
    std::set<std::string> vistos;
    for (const auto& e : fs::directory_iterator(kCorpus / "malformed")) {
        const std::string nombre = e.path().stem().string();
        vistos.insert(nombre);
        const auto motivo = motivos.find(nombre);
        if (motivo == motivos.end()) {
            ADD_FAILURE() << nombre << " is in the corpus but not in this table";
            continue;
        }
        EstadoJuego leida;
        EXPECT_EQ(Leer(e.path(), leida), motivo->second) << nombre;
    }
    for (const auto& [nombre, motivo] : motivos) EXPECT_TRUE(vistos.count(nombre)) << nombre << " is missing from the corpus";
}

// The state a game leaves between turns can be saved; a game over, or no
// game at all, cannot.
TEST(ComprobarPartida, WantsAPlayerToMoveWithASeat) {
    EstadoJuego juego = EstadoVacio();
    // The empty state has no player to move with a seat.
    EXPECT_EQ(ComprobarPartida(juego), "the player to move has no seat") << "no game yet";
    ASSERT_EQ(Leer(kCorpus / "valid" / "mid_game.TSK", juego), "");
    // Seat 1, whose player is to move in mid_game, is taken away; tokens 0 to 3 leave the board
    // and one wall slot is cleared.
    juego.TipoJugador[1] = kTipoNoJuega;
    juego.Casillas = {};
    for (int t = 0; t < 4; ++t) juego.Fichas[t].Casilla = 0;
    juego.Barreras[1][1] = 0;
    // The squares are rebuilt as counts and owners, four of player 1 on square 76 and four of
    // player 2 on square 84, so that the invariants hold again.
    juego.Casillas[76] = {4, 1};
    juego.Casillas[84] = {4, 2};
    juego.Casillas[88] = {1, 3};
    juego.Casillas[92] = {1, 3};
    juego.Casillas[109] = {1, 3};
    juego.Casillas[110] = {1, 3};
    // The state breaks no invariant, so the refusal below comes only from the player to move
    // having no seat.
    ASSERT_EQ(ComprobarInvariantes(juego), "");
    EXPECT_EQ(ComprobarPartida(juego), "the player to move has no seat") << "the tiger has just finished";
}

} // namespace
} // namespace tesk
