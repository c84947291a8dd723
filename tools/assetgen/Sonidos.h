#pragma once

// The sound effects (WAVE resources 2-6, synthesised here) and the spoken
// die values (resources 200-205, spoken by espeak-ng and resampled by sox),
// each in the format the game's sound table gives.

#include "Salida.h"

#include <QByteArray>

#include <vector>

namespace tesk::contenido {

// A RIFF WAVE file of mono PCM: 8-bit unsigned or 16-bit signed samples
// from values in -1 .. 1.
QByteArray ArchivoWave(int frecuencia, int bits, const std::vector<double>& muestras);

void GenerarSonidos(Salida& salida, const QString& carpetaTemporal);

} // namespace tesk::contenido
