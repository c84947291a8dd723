/*
 * Builds, reads and copies 8-bit packed pictures. Crear sizes the header and zeroes the pixels.
 * Fila maps a row counted from the top onto the bottom-up storage. CopiarDib clips the requested
 * block against both pictures and then merges each byte in one of three modes, all built around
 * index 255. Only 8-bit pictures with enough pixel bytes are touched.
 */
#include "DibEmpaquetado.h"

#include "Vector.h"

namespace tesk::showcase {

// Only width, height and image size are set; biBitCount stays 0 until CopiarPaleta copies a depth,
// and CopiarDib touches no picture whose depth is not 8.
DibEmpaquetado DibEmpaquetado::Crear(int32_t ancho, int32_t alto)
{
    DibEmpaquetado dib;
    dib.Cabecera().biWidth = ancho;
    dib.Cabecera().biHeight = alto;
    // A width of 10 gives rows of 12 bytes, so a height of 3 gives 36 bytes.
    dib.Cabecera().biSizeImage = static_cast<uint32_t>(BytesPorFila(ancho) * alto);
    dib.Pixeles.assign(dib.Cabecera().biSizeImage, 0);
    return dib;
}

uint8_t* DibEmpaquetado::Fila(int32_t y)
{
    // Storage runs bottom row first: with a height of 3, row 0 from the top starts 2 rows into the
    // buffer.
    return Pixeles.data() + BytesPorFila(Ancho()) * (Alto() - 1 - y);
}

const uint8_t* DibEmpaquetado::Fila(int32_t y) const
{
    return Pixeles.data() + BytesPorFila(Ancho()) * (Alto() - 1 - y);
}

uint32_t DibEmpaquetado::Color(uint8_t indice) const
{
    const EntradaPaleta& e = Info.bmiColors[indice];
    // The entry is stored blue, green, red, and is returned as 0x00RRGGBB.
    return (uint32_t{e.rgbRed} << 16) | (uint32_t{e.rgbGreen} << 8) | e.rgbBlue;
}

void CopiarPaleta(const DibEmpaquetado& origen, DibEmpaquetado& destino)
{
    destino.Cabecera().biBitCount = origen.Cabecera().biBitCount;
    destino.Cabecera().biClrUsed = origen.Cabecera().biClrUsed;
    // At most 256 entries are copied, and a biClrUsed of 0 copies none.
    const uint32_t n = origen.Cabecera().biClrUsed < kEntradasPaleta ? origen.Cabecera().biClrUsed
                                                                    : kEntradasPaleta;
    for (uint32_t i = 0; i < n; ++i) destino.Paleta()[i] = origen.Paleta()[i];
}

namespace {

// Direct copies every byte; mask writes only where the source holds index 255, making the
// destination transparent there; transparent copies every byte except 255. Any other mode leaves
// the destination as it was.
void Combinar(uint8_t& destino, uint8_t origen, uint32_t modo)
{
    switch (modo) {
    case kCopiaDirecta:
        destino = origen;
        break;
    case kCopiaMascara:
        if (origen == kIndiceTransparente) destino = kIndiceTransparente;
        break;
    case kCopiaTransparente:
        if (origen != kIndiceTransparente) destino = origen;
        break;
    default:
        break;
    }
}

// The block [inicio, inicio + largo) lies inside [0, limite).
bool Dentro(int64_t inicio, int64_t largo, int64_t limite)
{
    // Computed in 64 bits, so inicio + largo cannot overflow.
    return inicio >= 0 && largo >= 0 && inicio + largo <= limite;
}

// Whole rows must exist for both pictures, or nothing is touched.
bool TieneFilas(const DibEmpaquetado& dib)
{
    // The pixel buffer must hold every declared row at its padded width.
    return dib.Cabecera().biBitCount == 8 && dib.Ancho() > 0 && dib.Alto() > 0 &&
           static_cast<int64_t>(dib.Pixeles.size()) >= BytesPorFila(dib.Ancho()) * dib.Alto();
}

}  // namespace

void CopiarDib(DibEmpaquetado& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto,
               const DibEmpaquetado& origen, int32_t origenX, int32_t origenY, uint32_t modo)
{
    if (ancho <= 0 || alto <= 0) return;
    // The block is clipped against the destination picture and, below, against the source.
    const ResultadoAreas enDestino =
        CombinarAreas(x, y, ancho, alto, 0, 0, destino.Ancho(), destino.Alto(), kModoInterseccion);
    if (!enDestino.Solapan) return;
    const ResultadoAreas enOrigen = CombinarAreas(origenX, origenY, ancho, alto, 0, 0, origen.Ancho(),
                                                  origen.Alto(), kModoInterseccion);
    if (!enOrigen.Solapan) return;
    // Each clip is taken back to offsets inside the requested block; their common part gives
    // comun, whose X and Y are offsets from both (x, y) and (origenX, origenY).
    const ResultadoAreas comun = CombinarAreas(
        static_cast<int32_t>(int64_t{enDestino.X} - x), static_cast<int32_t>(int64_t{enDestino.Y} - y),
        enDestino.Ancho, enDestino.Alto, static_cast<int32_t>(int64_t{enOrigen.X} - origenX),
        static_cast<int32_t>(int64_t{enOrigen.Y} - origenY), enOrigen.Ancho, enOrigen.Alto,
        kModoInterseccion);
    if (!comun.Solapan) return;
    if (!TieneFilas(destino) || !TieneFilas(origen)) return;
    // The clip keeps both blocks inside their pictures; this only makes sure.
    if (!Dentro(int64_t{x} + comun.X, comun.Ancho, destino.Ancho()) ||
        !Dentro(int64_t{y} + comun.Y, comun.Alto, destino.Alto()) ||
        !Dentro(int64_t{origenX} + comun.X, comun.Ancho, origen.Ancho()) ||
        !Dentro(int64_t{origenY} + comun.Y, comun.Alto, origen.Alto()))
        return;
    // For example, with x = 3 and comun.X = 1, each row writes the destination's columns 4 to 4 +
    // comun.Ancho - 1, last column first.
    for (int32_t r = comun.Alto - 1; r >= 0; --r) {
        uint8_t* filaDestino = destino.Fila(y + comun.Y + r);
        const uint8_t* filaOrigen = origen.Fila(origenY + comun.Y + r);
        for (int32_t c = comun.Ancho - 1; c >= 0; --c)
            Combinar(filaDestino[x + comun.X + c], filaOrigen[origenX + comun.X + c], modo);
    }
}

}  // namespace tesk::showcase
