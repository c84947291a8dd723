#pragma once
// Video frames meeting the platform's drawing: a frame drawn into a context.

#include "platform/WinTypes.h"
#include "platform/media/DispositivoMci.h"
#include "platform/media/FotogramaVideo.h"

namespace tesk::medios {

// Draws `fotograma` into `contexto`, scaled to fill `rectangulo`.
void DibujarFotograma(win::HDC contexto, const RectanguloMci& rectangulo, const FotogramaVideo& fotograma);

}  // namespace tesk::medios
