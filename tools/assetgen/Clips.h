#pragma once

// The 28 clips "Video/0.AVI" to "Video/27.AVI": each team's event clips (a
// token sent home, out of the nest or home, a wall, the team finished, a
// capture), the four character videos and the four ambient clips, sized to
// their places on the board and painted over the board they cover.

#include "Salida.h"

#include <QImage>
#include <QSize>

namespace tesk::contenido {

// The size of clip n.
QSize TamañoClip(int numero);

void GenerarClips(Salida& salida, const QImage& tablero);

} // namespace tesk::contenido
