#pragma once

// How an animal token stands in one frame. An animal is drawn looking to
// the right; the frame's facing decides whether it is seen from the front
// or from behind and whether the drawing is mirrored.

namespace tesk::contenido {

enum class Gesto { Normal, Feliz, Asustado, Mareado, Dormido };

struct Pose {
    bool Espalda = false;       // seen from behind
    double Zancada = 0.0;       // -1 .. 1: how far the near leg is ahead
    double Salto = 0.0;         // pixels the body is lifted off the ground
    double Inclinar = 0.0;      // degrees of lean, forwards positive
    double Aplastar = 0.0;      // 0 .. 0.5: squashed lower and wider
    double Brazos = 0.0;        // 0 hanging .. 1 raised high
    double Sacudir = 0.0;       // sideways shake of the head, pixels
    Gesto Cara = Gesto::Normal;
    bool Muro = false;          // standing guard behind a little brick wall
    bool Sentado = false;       // resting in the nest
    double Estrellas = 0.0;     // 0 .. 1: dizzy stars circling the head
    double GiroEstrellas = 0.0; // where the stars are on their circle, 0 .. 1
};

// Facings of the board: 0 right and down, 1 left and down, 2 left and up,
// 3 right and up.
inline bool DeEspaldas(int orientacion) { return orientacion >= 2; }
inline bool Reflejado(int orientacion) { return orientacion == 1 || orientacion == 2; }

} // namespace tesk::contenido
