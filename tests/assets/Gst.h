#pragma once

// Opening a media file in GStreamer the way the game's devices do, without
// playing it: the pipeline is brought to PAUSED, which parses and decodes
// up to the first frame, within a bounded wait.

#include <gst/gst.h>

#include <QString>

#include <cstdint>
#include <optional>

namespace tesk::prueba {

struct MedioAbierto {
    std::int64_t DuracionMs = -1;
    int Ancho = 0;
    int Alto = 0;
};

// Runs `descripcion` (a gst-launch pipeline whose sink is named "salida")
// to PAUSED; nothing when it fails or takes more than ten seconds.
std::optional<MedioAbierto> AbrirMedio(const QString& descripcion);

} // namespace tesk::prueba
