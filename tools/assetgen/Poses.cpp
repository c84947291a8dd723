/*
 * Maps each frame number of a token picture to a Pose. Walking frames come from Paso, which lifts
 * the body as the legs pass; the other frames come mostly from small per-phase tables. The frame
 * must lie in the ranges given in the header, because the tables are indexed without any check.
 */
#include "Poses.h"

#include <cmath>

namespace tesk::contenido {

namespace {

// A step of the walk: the legs at `zancada`, the body highest when they pass.
Pose Paso(double zancada, double inclinar) {
    Pose pose;
    pose.Zancada = zancada;
    // The lift peaks at 1.5 pixels when zancada is 0 and falls to 0 at -1 or 1; for example,
    // zancada -0.5 gives 0.75.
    pose.Salto = 1.5 * (1.0 - std::abs(zancada));
    pose.Inclinar = inclinar;
    return pose;
}

} // namespace

Pose PoseHoja(int cuadro) {
    Pose pose;
    // Frames 0-3 are plain standing, 4-7 the wall pose, and 8 resting asleep in the nest.
    pose.Muro = cuadro >= 4 && cuadro <= 7;
    pose.Sentado = cuadro == 8;
    if (pose.Sentado) pose.Cara = Gesto::Dormido;
    return pose;
}

Pose PoseCaminar(int cuadro) {
    if (cuadro == 0) return Pose{};
    if (cuadro == 1) {
        Pose pose;
        pose.Aplastar = 0.12;
        pose.Inclinar = 6;
        return pose;
    }
    // Frames 2-6 give zancada -1, -0.5, 0, 0.5, 1, which is one full stride from back to front.
    return Paso(-1.0 + 0.5 * (cuadro - 2), 5);
}

Pose PoseRetroceso(int cuadro) {
    Pose pose;
    if (cuadro <= 4) {
        // During the knock the token is squashed most at frame 1 and bounces up 3 pixels at frame
        // 2, leaning back less and less. The stars fade in, and each frame turns them a further
        // 0.08 of their circle.
        static constexpr double kAplastar[5] = {0.3, 0.4, 0.1, 0.0, 0.0};
        static constexpr double kSalto[5] = {0, 0, 3, 1.5, 0};
        static constexpr double kInclinar[5] = {-10, -16, -12, -8, -4};
        static constexpr double kEstrellas[5] = {0.0, 0.3, 0.6, 1.0, 1.0};
        pose.Aplastar = kAplastar[cuadro];
        pose.Salto = kSalto[cuadro];
        pose.Inclinar = kInclinar[cuadro];
        pose.Estrellas = kEstrellas[cuadro];
        pose.GiroEstrellas = cuadro * 0.08;
        pose.Cara = cuadro < 2 ? Gesto::Asustado : Gesto::Mareado;
        return pose;
    }
    if (cuadro <= 9) {
        // Frames 5-9 replay the same stride with a backward lean of 6 degrees, so the token walks
        // back while still dizzy.
        pose = Paso(-1.0 + 0.5 * (cuadro - 5), -6);
        pose.Cara = Gesto::Mareado;
        pose.Estrellas = 0.7;
        pose.GiroEstrellas = cuadro * 0.08;
        return pose;
    }
    static constexpr double kSacudir[6] = {2, -2, 1.5, 0, 0, 0};
    static constexpr double kEstrellas[6] = {0.6, 0.4, 0.2, 0, 0, 0};
    // cuadro - 10 indexes six-entry tables, so recovery frames run from 10 to 15 only. The shake
    // settles over frames 10-12, and frame 13 adds a small squash followed by a hop at 14.
    pose.Sacudir = kSacudir[cuadro - 10];
    pose.Estrellas = kEstrellas[cuadro - 10];
    pose.GiroEstrellas = cuadro * 0.08;
    pose.Cara = cuadro < 13 ? Gesto::Mareado : Gesto::Normal;
    pose.Aplastar = cuadro == 13 ? 0.1 : 0.0;
    pose.Salto = cuadro == 14 ? 1.5 : 0.0;
    return pose;
}

Pose PoseSalida(int cuadro) {
    Pose pose;
    if (cuadro <= 4) {
        // Frames 0 and 1 still sit in the nest, but only frame 0 sleeps. Frame 2 crouches, frame 3
        // jumps up with arms raised, and frame 4 lands leaning forward.
        pose.Sentado = cuadro < 2;
        pose.Cara = cuadro == 0 ? Gesto::Dormido : Gesto::Normal;
        static constexpr double kAplastar[5] = {0, 0, 0.25, 0, 0.18};
        static constexpr double kBrazos[5] = {0, 0, 0, 0.8, 0};
        pose.Aplastar = kAplastar[cuadro];
        pose.Brazos = kBrazos[cuadro];
        pose.Salto = cuadro == 3 ? 1.0 : 0.0;
        pose.Inclinar = cuadro == 4 ? 8 : 0;
        return pose;
    }
    if (cuadro <= 12) {
        static constexpr double kZancada[8] = {-1, -0.5, 0, 0.5, 1, 0.5, 0, -0.5};
        // Frames 5-12 index an eight-step cycle that goes forward and back through one stride. The
        // extra 2 pixels keep the body hopping throughout.
        pose = Paso(kZancada[cuadro - 5], 5);
        pose.Salto += 2.0;
        pose.Cara = Gesto::Feliz;
        return pose;
    }
    static constexpr double kAplastar[4] = {0.2, 0, 0, 0};
    static constexpr double kBrazos[4] = {0, 1, 0.5, 0};
    // On arrival the token squashes at 13, throws its arms up at 14 and half up at 15, and stays
    // happy until 15.
    pose.Aplastar = kAplastar[cuadro - 13];
    pose.Brazos = kBrazos[cuadro - 13];
    pose.Cara = cuadro < 16 ? Gesto::Feliz : Gesto::Normal;
    return pose;
}

} // namespace tesk::contenido
