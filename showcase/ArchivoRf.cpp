/*
 * Reads pictures from a file whose tail holds a count of entries and, before it, a directory of
 * entries, each giving the offset of a record made of a header, a palette and pixels. Abrir or
 * AbrirBytes first closes whatever was open, records the total size, and LeerDirectorio decodes
 * the directory from the end. Leer then finds an entry by id, and LeerRegistro checks its record
 * and copies it out. Every read goes through LeerBytes, which serves the open descriptor when
 * there is one and the bytes in memory otherwise.
 */
#include "ArchivoRf.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tesk::showcase {

namespace {

// Little-endian: the byte at p is lowest, so bytes 01 02 03 04 give 0x04030201.
uint32_t U32(const uint8_t* p)
{
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}

uint16_t U16(const uint8_t* p)
{
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

int32_t I32(const uint8_t* p)
{
    return static_cast<int32_t>(U32(p));
}

CabeceraDib DecodificarCabecera(const uint8_t* b)
{
    CabeceraDib c;
    c.biSize = U32(b);
    c.biWidth = I32(b + 4);
    c.biHeight = I32(b + 8);
    c.biPlanes = U16(b + 12);
    c.biBitCount = U16(b + 14);
    c.biCompression = U32(b + 16);
    c.biSizeImage = U32(b + 20);
    c.biXPelsPerMeter = I32(b + 24);
    c.biYPelsPerMeter = I32(b + 28);
    c.biClrUsed = U32(b + 32);
    c.biClrImportant = U32(b + 36);
    return c;
}

// Only uncompressed, bottom-up, 8-bit pictures whose rows all fit their
// pixel block, and no larger than a picture About can show, are accepted.
bool CabeceraValida(const CabeceraDib& c)
{
    // BytesPorFila times biHeight is the smallest pixel block the rows need; biSizeImage may
    // exceed it, but not kBytesMaximosRf, which bounds the allocation in LeerRegistro.
    return c.biSize == kBytesCabecera && c.biWidth > 0 && c.biWidth <= kAnchoMaximoRf && c.biHeight > 0 &&
           c.biHeight <= kAltoMaximoRf && c.biPlanes == 1 && c.biBitCount == 8 && c.biCompression == 0 &&
           c.biClrUsed <= kEntradasPaleta && c.biSizeImage >= BytesPorFila(c.biWidth) * c.biHeight &&
           c.biSizeImage <= kBytesMaximosRf;
}

AperturaRf FalloDeApertura(int error)
{
    // A missing file and a missing folder on the path both count as absent; any other open error
    // is NoLegible.
    return error == ENOENT || error == ENOTDIR ? AperturaRf::NoExiste : AperturaRf::NoLegible;
}

// Regular files only; their size comes with the answer.
AperturaRf TipoDeArchivo(int descriptor, uint64_t& tamaño)
{
    struct stat datos {};
    if (::fstat(descriptor, &datos) != 0) return AperturaRf::NoLegible;
    if (!S_ISREG(datos.st_mode)) return AperturaRf::NoEsArchivoNormal;
    tamaño = static_cast<uint64_t>(datos.st_size);
    return AperturaRf::Abierto;
}

uint64_t DesplazamientoDe(const EntradaRf& e)
{
    // The high half goes through uint32_t so that it is not sign-extended. Example: Alto 1 and
    // Bajo 16 give 4294967312.
    return (static_cast<uint64_t>(static_cast<uint32_t>(e.DesplazamientoAlto)) << 32) |
           e.DesplazamientoBajo;
}

}  // namespace

ArchivoRf::~ArchivoRf()
{
    Cerrar();
}

// Opened without waiting, so that a named pipe cannot hold the start-up, and
// kept only when it is a regular file. Other openers are not shut out.
AperturaRf ArchivoRf::Abrir(const std::string& ruta)
{
    Cerrar();
    const int descriptor = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return FalloDeApertura(errno);
    const AperturaRf tipo = TipoDeArchivo(descriptor, tamaño_);
    if (tipo != AperturaRf::Abierto) {
        ::close(descriptor);
        return tipo;
    }
    // Set before LeerDirectorio, because LeerBytes uses the descriptor only once it is set.
    descriptor_ = descriptor;
    return LeerDirectorio();
}

AperturaRf ArchivoRf::AbrirBytes(std::string bytes)
{
    Cerrar();
    memoria_ = std::move(bytes);
    tamaño_ = memoria_.size();
    return LeerDirectorio();
}

void ArchivoRf::Cerrar()
{
    if (descriptor_ >= 0) ::close(descriptor_);
    descriptor_ = -1;
    memoria_.clear();
    tamaño_ = 0;
    directorio_.clear();
    inicioDirectorio_ = 0;
}

bool ArchivoRf::LeerBytes(uint64_t posicion, void* destino, uint64_t n)
{
    // Written as a subtraction so that the sum cannot overflow. Reading right up to the end
    // passes: size 10, position 6, n 4.
    if (posicion > tamaño_ || n > tamaño_ - posicion) return false;
    auto* d = static_cast<char*>(destino);
    if (descriptor_ < 0) {
        std::memcpy(d, memoria_.data() + posicion, n);
        return true;
    }
    while (n > 0) {
        // pread leaves the file offset alone and may return fewer bytes, so the loop goes on from
        // where it stopped. An interrupted call is retried, and reaching the end (0) early is a
        // failure.
        const ssize_t leidos = ::pread(descriptor_, d, n, static_cast<off_t>(posicion));
        if (leidos < 0 && errno == EINTR) continue;
        if (leidos <= 0) return false;
        d += leidos;
        posicion += static_cast<uint64_t>(leidos);
        n -= static_cast<uint64_t>(leidos);
    }
    return true;
}

AperturaRf ArchivoRf::LeerDirectorio()
{
    uint8_t cuenta[4];
    if (tamaño_ < 4 || !LeerBytes(tamaño_ - 4, cuenta, 4)) return AperturaRf::SinDirectorio;
    const uint32_t n = U32(cuenta);
    const uint64_t bytesDirectorio = uint64_t{n} * kBytesEntradaRf;
    // Checked before allocating, and this also keeps inicio from wrapping. Example: a 100-byte
    // file with n 5 has 80 bytes of entries starting at 16.
    if (n > kEntradasMaximas || bytesDirectorio + 4 > tamaño_) return AperturaRf::SinDirectorio;
    std::vector<uint8_t> bytes(bytesDirectorio);
    const uint64_t inicio = tamaño_ - 4 - bytesDirectorio;
    // With n 0 nothing is read, and the directory starts at the count itself.
    if (n > 0 && !LeerBytes(inicio, bytes.data(), bytesDirectorio)) return AperturaRf::SinDirectorio;
    directorio_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* p = bytes.data() + uint64_t{i} * kBytesEntradaRf;
        directorio_[i] = {U32(p), U32(p + 4), U32(p + 8), I32(p + 12)};
    }
    inicioDirectorio_ = inicio;
    return AperturaRf::Abierto;
}

bool ArchivoRf::Leer(uint32_t id, DibEmpaquetado& destino)
{
    for (const EntradaRf& e : directorio_)
        if (e.Id == id) return e.DesplazamientoAlto >= 0 && LeerRegistro(DesplazamientoDe(e), destino);
    return false;
}

// A record must lie whole before the directory.
bool ArchivoRf::LeerRegistro(uint64_t posicion, DibEmpaquetado& destino)
{
    // The subtractions are ordered so that they cannot wrap.
    if (posicion > inicioDirectorio_ || inicioDirectorio_ - posicion < kBytesCabecera) return false;
    uint8_t bytesCabecera[kBytesCabecera];
    if (!LeerBytes(posicion, bytesCabecera, kBytesCabecera)) return false;
    const CabeceraDib cabecera = DecodificarCabecera(bytesCabecera);
    if (!CabeceraValida(cabecera)) return false;
    // The palette and the pixels together must fit between the header and the directory.
    const uint64_t bytesPaleta = uint64_t{cabecera.biClrUsed} * 4;
    if (inicioDirectorio_ - posicion - kBytesCabecera < bytesPaleta + cabecera.biSizeImage)
        return false;

    // Built in a local, so destino changes only after every read has succeeded.
    DibEmpaquetado dib;
    dib.Cabecera() = cabecera;
    dib.Pixeles.resize(cabecera.biSizeImage);
    if (bytesPaleta > 0 && !LeerBytes(posicion + kBytesCabecera, dib.Paleta(), bytesPaleta))
        return false;
    if (!LeerBytes(posicion + kBytesCabecera + bytesPaleta, dib.Pixeles.data(), cabecera.biSizeImage))
        return false;
    destino = std::move(dib);
    return true;
}

ArchivoRf& ArchivoRfDelPrograma()
{
    // Made on the first call and closed by its destructor when the program exits.
    static ArchivoRf archivo;
    return archivo;
}

AperturaRf AbrirArchivoRf(const char* ruta)
{
    return ArchivoRfDelPrograma().Abrir(ruta);
}

void CerrarArchivoRf()
{
    ArchivoRfDelPrograma().Cerrar();
}

}  // namespace tesk::showcase
