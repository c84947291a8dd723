#pragma once
// Turns drawn pictures into 8-bit packed pictures: a palette chosen by
// median cut over one or more pictures, then dithered index pixels.
#include <QImage>
#include <array>
#include <vector>

#include "showcase/DibEmpaquetado.h"

namespace tesk::aboutgen {

using PaletaRf = std::array<showcase::EntradaPaleta, showcase::kEntradasPaleta>;

// A palette for all the given pictures together; index 255 stays black,
// kept free for the transparent index of the masked copies.
PaletaRf ElegirPaleta(const std::vector<const QImage*>& imagenes);

// The picture as indices into that palette, with error diffusion.
showcase::DibEmpaquetado Cuantizar(const QImage& imagen, const PaletaRf& paleta);

}  // namespace tesk::aboutgen
