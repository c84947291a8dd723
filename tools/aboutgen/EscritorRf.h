#pragma once
// Writes a picture file: each picture's header, palette entries and pixel
// rows one after another, then the directory and the entry count.
#include <cstdint>
#include <string>
#include <vector>

#include "showcase/DibEmpaquetado.h"

namespace tesk::aboutgen {

struct ImagenRf {
    uint32_t Id = 0;
    const showcase::DibEmpaquetado* Dib = nullptr;
};

std::string EscribirArchivoRf(const std::vector<ImagenRf>& imagenes);

}  // namespace tesk::aboutgen
