/*
 * Sorts an animation tramo into a class by its trajectory number, walk-back flag and type. For
 * each class it then gives the tick count, the frame at a tick, whether that tick sounds, which
 * sound plays, and the strip and frame count used. The per-tick functions take the tick c and the
 * tick count from TicksDelTramo.
 */
#include "game/TablaTramos.h"

#include "game/ArmarPelicula.h"
#include "game/geometry/GeometriaTablero.h"

#include <array>

namespace tesk {

namespace {

constexpr int kSonidoFlamenco = 0;
constexpr int kSonidoGolpe = 1;
constexpr int kSonidoPaso = 2;
constexpr int kJugadorFlamenco = 3;
constexpr int kSinSonido = -1;

// Ticks of the die's roll for each value, so that it settles on its face.
constexpr std::array<int, 7> kTicksRodar{0, 7, 15, 11, 23, 3, 19};
// The frames of a forward walk after its first tick, and of a walk back.
constexpr std::array<int, 8> kCuadrosPaso{3, 2, 3, 4, 5, 6, 5, 4};
constexpr std::array<int, 8> kCuadrosRetroceso{5, 6, 7, 8, 9, 8, 7, 6};

// The flamingo chirps wherever the others make another sound.
int SonidoDe(int personaje, int sonido) { return personaje == kJugadorFlamenco ? kSonidoFlamenco : sonido; }

} // namespace

ClaseTramo ClaseDelTramo(int trayec, bool reculeo, int tipo) {
    // Tramos 1 to kTramos are board walks: a forward walk is Andar, and a walk back takes its
    // class from the type.
    if (trayec >= 1 && trayec <= kTramos) {
        if (!reculeo) return ClaseTramo::Andar;
        switch (tipo) {
        case kTipoNormal: return ClaseTramo::Retroceder;
        case kTipoGolpe: return ClaseTramo::Golpe;
        case kTipoRecuperacion: return ClaseTramo::Recuperar;
        default: return ClaseTramo::OtroReculeo;
        }
    }
    // Other numbers are tested against the thresholds in the order shown; the first that holds
    // wins.
    if (trayec <= kTrayecASalida) return ClaseTramo::EnCasa;
    if (trayec <= kTrayecEnSalida) return ClaseTramo::ASalida;
    if (trayec < kTrayecDadoCae) return ClaseTramo::EnSalida;
    return trayec == kTrayecDadoCae ? ClaseTramo::DadoCae : ClaseTramo::DadoRueda;
}

int TicksDelTramo(ClaseTramo clase, int pasos) {
    switch (clase) {
    // Three steps forward take 14 ticks; two steps back take 17.
    case ClaseTramo::Andar: return 4 * pasos + 2;
    case ClaseTramo::Retroceder: return 8 * pasos + 1;
    case ClaseTramo::Golpe: return 5;
    case ClaseTramo::Recuperar: return 6;
    case ClaseTramo::OtroReculeo: return 2;
    case ClaseTramo::EnCasa: return 5;
    case ClaseTramo::ASalida: return 8;
    case ClaseTramo::EnSalida: return 4;
    case ClaseTramo::DadoCae: return 18;
    // Here `pasos` is the die's value: a 4 rolls for 23 ticks.
    case ClaseTramo::DadoRueda: return kTicksRodar[static_cast<std::size_t>(pasos)];
    }
    return 2;
}

int CuadroDelTramo(ClaseTramo clase, int c, int ticks, int cuadrosTira) {
    switch (clase) {
    case ClaseTramo::Andar:
        // With 14 ticks, c 0 gives frame 1, c 1 to 11 cycle kCuadrosPaso from 3, c 12 gives frame
        // 1 and c 13 gives frame 0.
        if (c == 0 || c == ticks - 2) return 1;
        if (c == ticks - 1) return 0;
        return kCuadrosPaso[static_cast<std::size_t>((c - 1) % 8)];
    case ClaseTramo::Retroceder: return kCuadrosRetroceso[static_cast<std::size_t>(c % 8)];
    case ClaseTramo::Golpe: return c;
    case ClaseTramo::Recuperar: return c + 10;
    case ClaseTramo::OtroReculeo: return 0;
    case ClaseTramo::EnCasa: return c;
    case ClaseTramo::ASalida: return c + 5;
    case ClaseTramo::EnSalida: return c + 13;
    case ClaseTramo::DadoCae: return c % cuadrosTira;
    // The roll starts 18 frames into the strip and wraps by its frame count.
    case ClaseTramo::DadoRueda: return (c + 18) % cuadrosTira;
    }
    return 0;
}

bool SuenaEnElTick(ClaseTramo clase, int c, int ticks, int cuadro) {
    switch (clase) {
    // A walk sounds each time frame 4 shows, which happens twice per cycle of kCuadrosPaso, and on
    // its last tick.
    case ClaseTramo::Andar: return cuadro == 4 || c == ticks - 1;
    case ClaseTramo::Retroceder: return cuadro == 5;
    case ClaseTramo::Golpe: return c == 0;
    case ClaseTramo::ASalida: return c == ticks - 1;
    default: return false;
    }
}

int SonidoDelTramo(ClaseTramo clase, int personaje) {
    switch (clase) {
    case ClaseTramo::Andar:
    case ClaseTramo::EnCasa: return SonidoDe(personaje, kSonidoPaso);
    case ClaseTramo::Golpe: return SonidoDe(personaje, kSonidoGolpe);
    default: return kSinSonido;
    }
}

// Strips come in blocks of 20 per character: for character 2 facing 1, a walk uses strip 31, a
// walk back 35 and the home tramos 38.
TiraTramo TiraDelTramo(ClaseTramo clase, int personaje, int orientacion) {
    switch (clase) {
    case ClaseTramo::Andar: return {20 * personaje - 10 + orientacion, 7};
    case ClaseTramo::Retroceder:
    case ClaseTramo::Golpe:
    case ClaseTramo::Recuperar:
    case ClaseTramo::OtroReculeo: return {20 * personaje - 6 + orientacion, 16};
    case ClaseTramo::EnCasa:
    case ClaseTramo::ASalida:
    case ClaseTramo::EnSalida: return {20 * personaje - 2, 17};
    case ClaseTramo::DadoCae:
    case ClaseTramo::DadoRueda: break;
    }
    return {90, 24};
}

} // namespace tesk
