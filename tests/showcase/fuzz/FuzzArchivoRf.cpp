// Any bytes as a picture file: every entry is loaded, and whatever loads is
// drawn the ways About draws: copied whole into a window-sized background at
// the product's place, and copied with clipping, both ways and onto itself,
// at places, sizes and a mode taken from the input's first bytes.
#include <cstddef>
#include <cstdint>
#include <string>

#include "showcase/ArchivoRf.h"
#include "showcase/TablaBotones.h"

using namespace tesk::showcase;

namespace {

struct Copia {
    int32_t x = 0, y = 0, ancho = 0, alto = 0, origenX = 0, origenY = 0;
    uint32_t modo = kCopiaDirecta;
};

// Signed 16-bit places and sizes reach past every edge of every picture the
// reader accepts; the last byte picks a mode, or none that exists.
Copia CopiaDeEntrada(const uint8_t* data, size_t size)
{
    constexpr size_t kBytes = 13;
    if (size < kBytes) return {};
    const auto i16 = [data](size_t i) { return static_cast<int32_t>(static_cast<int16_t>(data[i] | data[i + 1] << 8)); };
    constexpr uint32_t kModos[] = {kCopiaDirecta, kCopiaMascara, kCopiaTransparente, 0};
    return {i16(0), i16(2), i16(4), i16(6), i16(8), i16(10), kModos[data[12] % 4]};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static DibEmpaquetado fondo = DibEmpaquetado::Crear(kTamañoVentana.X, kTamañoVentana.Y);
    ArchivoRf archivo;
    archivo.AbrirBytes(std::string(reinterpret_cast<const char*>(data), size));
    const Copia c = CopiaDeEntrada(data, size);
    for (const EntradaRf& entrada : archivo.Directorio()) {
        DibEmpaquetado dib;
        if (!archivo.Leer(entrada.Id, dib)) continue;
        CopiarDib(fondo, kPosicionProducto.X, kPosicionProducto.Y, dib.Ancho(), dib.Alto(), dib, 0, 0, kCopiaDirecta);
        CopiarDib(fondo, c.x, c.y, c.ancho, c.alto, dib, c.origenX, c.origenY, c.modo);
        CopiarDib(dib, c.x, c.y, c.ancho, c.alto, fondo, c.origenX, c.origenY, c.modo);
        CopiarDib(dib, c.origenX, c.origenY, c.ancho, c.alto, dib, c.x, c.y, c.modo);
    }
    return 0;
}
