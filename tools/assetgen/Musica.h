#pragma once

// The four tunes "Midi/1.MID" to "Midi/4.MID", one per team, each as long
// as the game's table of marks says and with a bar line on every mark, so
// that a change of tune falls on a bar.

#include "Salida.h"

#include <QByteArray>

namespace tesk::contenido {

QByteArray Tema(int jugador);

void GenerarMusica(Salida& salida);

} // namespace tesk::contenido
