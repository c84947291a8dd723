/*
 * Serializes packed pictures into one byte string, little-endian throughout. Each record is
 * written as eleven header fields (40 bytes), then min(biClrUsed, kEntradasPaleta) palette entries
 * in blue, green, red, reserved order, then the pixel bytes. A separate directory collects 16
 * bytes per picture: its id, a zero word, and the record's offset from the start of the file split
 * into low and high halves. The directory is appended after all records, and the picture count
 * comes last.
 */
#include "EscritorRf.h"

namespace tesk::aboutgen {

namespace {

void Poner32(std::string& s, uint32_t v)
{
    // Least significant byte first. For example 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void Poner16(std::string& s, uint16_t v)
{
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
}

void PonerRegistro(std::string& s, const showcase::DibEmpaquetado& dib)
{
    const showcase::CabeceraDib& c = dib.Cabecera();
    Poner32(s, c.biSize);
    Poner32(s, static_cast<uint32_t>(c.biWidth));
    Poner32(s, static_cast<uint32_t>(c.biHeight));
    Poner16(s, c.biPlanes);
    Poner16(s, c.biBitCount);
    Poner32(s, c.biCompression);
    // The size field is taken from the actual pixel buffer, not from the header.
    Poner32(s, static_cast<uint32_t>(dib.Pixeles.size()));
    Poner32(s, static_cast<uint32_t>(c.biXPelsPerMeter));
    Poner32(s, static_cast<uint32_t>(c.biYPelsPerMeter));
    Poner32(s, c.biClrUsed);
    Poner32(s, c.biClrImportant);
    for (uint32_t i = 0; i < c.biClrUsed && i < showcase::kEntradasPaleta; ++i) {
        const showcase::EntradaPaleta& e = dib.Paleta()[i];
        s.push_back(static_cast<char>(e.rgbBlue));
        s.push_back(static_cast<char>(e.rgbGreen));
        s.push_back(static_cast<char>(e.rgbRed));
        s.push_back(static_cast<char>(e.rgbReserved));
    }
    s.append(reinterpret_cast<const char*>(dib.Pixeles.data()), dib.Pixeles.size());
}

}  // namespace

std::string EscribirArchivoRf(const std::vector<ImagenRf>& imagenes)
{
    std::string archivo;
    std::string directorio;
    for (const ImagenRf& imagen : imagenes) {
        // The offset is taken before the record is appended, so it points at the record's first
        // byte.
        const auto desplazamiento = static_cast<uint64_t>(archivo.size());
        PonerRegistro(archivo, *imagen.Dib);
        Poner32(directorio, imagen.Id);
        Poner32(directorio, 0);
        Poner32(directorio, static_cast<uint32_t>(desplazamiento));
        Poner32(directorio, static_cast<uint32_t>(desplazamiento >> 32));
    }
    archivo += directorio;
    // With no pictures, the result is just a four-byte count of zero.
    Poner32(archivo, static_cast<uint32_t>(imagenes.size()));
    return archivo;
}

}  // namespace tesk::aboutgen
