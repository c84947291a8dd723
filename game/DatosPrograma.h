#pragma once

// What the program's start sets for the whole of it: the program folder, the
// interface language and the mixer ids of the three volume lines.

#include <cstdint>
#include <string>

namespace tesk {

struct DatosPrograma {
    std::string RutaAplicacion;     // ends in "\"
    std::uint8_t IdiomaActual = 1;
    // Mixer ids of the volume controls; 0 where none was found.
    std::int32_t IdVolumenGeneral = 0;
    std::int32_t IdVolumenWave = 0;
    std::int32_t IdVolumenMidi = 0;
};

} // namespace tesk
