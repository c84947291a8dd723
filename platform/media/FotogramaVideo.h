#pragma once
// One decoded video frame, in the pixels every surface of ours uses.

#include <cstdint>
#include <vector>

namespace tesk::medios {

struct FotogramaVideo {
  int32_t ancho = 0;
  int32_t alto = 0;
  std::vector<uint32_t> pixeles;  // 0x00RRGGBB, row by row, no padding
};

}  // namespace tesk::medios
