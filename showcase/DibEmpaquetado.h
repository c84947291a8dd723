#pragma once
// A packed 8-bit picture: its bitmap header, a palette area of 256 entries
// and its pixel rows, bottom row first, each row padded to 4 bytes.
#include <cstdint>
#include <vector>

#include "platform/winapi/BitmapInfo.h"

namespace tesk::showcase {

using CabeceraDib = win::BITMAPINFOHEADER;
// A palette entry as stored: blue, green, red, reserved.
using EntradaPaleta = win::RGBQUAD;

inline constexpr int kBytesCabecera = 40;
inline constexpr int kEntradasPaleta = 256;
// Palette index that the masked copies treat as transparent.
inline constexpr uint8_t kIndiceTransparente = 255;
// The largest width or height we accept, so that every coordinate and row
// offset stays well inside 32 bits.
inline constexpr int32_t kLadoMaximo = 32767;

// Bytes of one row of an 8-bit picture of the given width.
constexpr int64_t BytesPorFila(int64_t ancho) { return (ancho + 3) / 4 * 4; }

struct DibEmpaquetado {
    // The header and the palette area of 256 entries, as one block.
    win::BITMAPINFO Info{};
    std::vector<uint8_t> Pixeles;

    CabeceraDib& Cabecera() { return Info.bmiHeader; }
    const CabeceraDib& Cabecera() const { return Info.bmiHeader; }
    EntradaPaleta* Paleta() { return Info.bmiColors; }
    const EntradaPaleta* Paleta() const { return Info.bmiColors; }

    // A blank picture of that size, all indices 0 and a black palette.
    static DibEmpaquetado Crear(int32_t ancho, int32_t alto);

    int32_t Ancho() const { return Info.bmiHeader.biWidth; }
    int32_t Alto() const { return Info.bmiHeader.biHeight; }
    // Row y counted from the top.
    uint8_t* Fila(int32_t y);
    const uint8_t* Fila(int32_t y) const;
    uint8_t Indice(int32_t x, int32_t y) const { return Fila(y)[x]; }
    // 0x00RRGGBB of an entry.
    uint32_t Color(uint8_t indice) const;
};

// Modes of CopiarDib, keyed by the raster-operation codes.
inline constexpr uint32_t kCopiaDirecta = 0xCC0020;      // SRCCOPY
inline constexpr uint32_t kCopiaMascara = 0x8800C6;      // SRCAND
inline constexpr uint32_t kCopiaTransparente = 0x660046; // SRCINVERT

// Copies the source's first biClrUsed palette entries and its depth.
void CopiarPaleta(const DibEmpaquetado& origen, DibEmpaquetado& destino);

// Clipping pixel copy between two packed pictures; see the mode constants.
void CopiarDib(DibEmpaquetado& destino, int32_t x, int32_t y, int32_t ancho, int32_t alto,
               const DibEmpaquetado& origen, int32_t origenX, int32_t origenY, uint32_t modo);

}  // namespace tesk::showcase
