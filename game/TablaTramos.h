#pragma once

// How the animation engine plays each kind of film step: how many ticks it
// lasts, which frame of which strip each tick shows, and which sounds it
// loads and plays.

namespace tesk {

enum class ClaseTramo {
    Andar,        // walk forwards on a segment
    Retroceder,   // walk back after a knock
    Golpe,        // the knock against a wall or the goal
    Recuperar,    // stand up again after the walk back
    OtroReculeo,  // a recoil of no known kind: frame 0
    EnCasa,       // stand in the nest before leaving
    ASalida,      // walk from the nest to the exit square
    EnSalida,     // stand on the exit square
    DadoCae,
    DadoRueda,
};

ClaseTramo ClaseDelTramo(int trayec, bool reculeo, int tipo);

// Drawn ticks of a step; `pasos` is its squares, or the die value.
int TicksDelTramo(ClaseTramo clase, int pasos);

// The frame shown at tick `c` (0 first) of a step of `ticks` ticks;
// `cuadrosTira` is the number of frames of the loaded strip.
int CuadroDelTramo(ClaseTramo clase, int c, int ticks, int cuadrosTira);

// Whether the loaded sound plays at tick `c`, which shows `cuadro`.
bool SuenaEnElTick(ClaseTramo clase, int c, int ticks, int cuadro);

// The fixed sound the step loads when it starts, or -1 for none.
int SonidoDelTramo(ClaseTramo clase, int personaje);

// The strip (bitmap minus 1000) and its frames across for a step of
// `personaje` facing `orientacion`.
struct TiraTramo {
    int Numero = 0;
    int Columnas = 0;
};
TiraTramo TiraDelTramo(ClaseTramo clase, int personaje, int orientacion);

} // namespace tesk
