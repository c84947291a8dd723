#pragma once

// Scenes of play composed from the generated bitmaps the way the game
// composes them (masks ANDed, images XORed, pictures copied), for the
// contact sheet.

#include "Salida.h"

#include <QImage>

#include <vector>

namespace tesk::contenido {

std::vector<Lamina> VistasPrevias(const std::vector<Lamina>& laminas);

} // namespace tesk::contenido
