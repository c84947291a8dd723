#pragma once

// The poses of every frame of the token pictures: the sheet of standing,
// wall and nest frames, and the walking, recoil and nest-exit strips.

#include "Pose.h"

namespace tesk::contenido {

constexpr int kCuadrosCaminar = 7;
constexpr int kCuadrosRetroceso = 16;
constexpr int kCuadrosSalida = 17;

// Sheet frame 0-8: standing in a facing, the wall pose, resting in the nest.
Pose PoseHoja(int cuadro);
// Walking forwards: 0 standing, 1 setting off, 2-6 one stride.
Pose PoseCaminar(int cuadro);
// Recoil: knock 0-4, walking back 5-9, recovering 10-15.
Pose PoseRetroceso(int cuadro);
// Leaving the nest: getting up 0-4, walking 5-12, arriving 13-16.
Pose PoseSalida(int cuadro);

} // namespace tesk::contenido
