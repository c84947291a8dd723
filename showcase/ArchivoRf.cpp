#include "ArchivoRf.h"

#include <fstream>
#include <sstream>

namespace tesk::showcase {

namespace {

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
// pixel block are accepted.
bool CabeceraValida(const CabeceraDib& c)
{
    return c.biSize == kBytesCabecera && c.biWidth > 0 && c.biWidth <= kLadoMaximo &&
           c.biHeight > 0 && c.biHeight <= kLadoMaximo && c.biPlanes == 1 && c.biBitCount == 8 &&
           c.biCompression == 0 && c.biClrUsed <= kEntradasPaleta &&
           c.biSizeImage >= BytesPorFila(c.biWidth) * c.biHeight;
}

uint64_t DesplazamientoDe(const EntradaRf& e)
{
    return (static_cast<uint64_t>(static_cast<uint32_t>(e.DesplazamientoAlto)) << 32) |
           e.DesplazamientoBajo;
}

}  // namespace

void ArchivoRf::Abrir(const std::string& ruta)
{
    Cerrar();
    auto archivo = std::make_unique<std::ifstream>(ruta, std::ios::binary);
    if (!archivo->is_open()) return;
    flujo_ = std::move(archivo);
    LeerDirectorio();
}

void ArchivoRf::AbrirBytes(std::string bytes)
{
    Cerrar();
    flujo_ = std::make_unique<std::istringstream>(std::move(bytes), std::ios::binary);
    LeerDirectorio();
}

void ArchivoRf::Cerrar()
{
    flujo_.reset();
    directorio_.clear();
    inicioDirectorio_ = 0;
}

bool ArchivoRf::LeerBytes(uint64_t posicion, void* destino, uint64_t n)
{
    flujo_->clear();
    flujo_->seekg(static_cast<std::streamoff>(posicion));
    flujo_->read(static_cast<char*>(destino), static_cast<std::streamsize>(n));
    return flujo_->good() && static_cast<uint64_t>(flujo_->gcount()) == n;
}

void ArchivoRf::LeerDirectorio()
{
    flujo_->seekg(0, std::ios::end);
    const std::streamoff fin = flujo_->tellg();
    if (fin < 4) return;
    const auto tamano = static_cast<uint64_t>(fin);
    uint8_t cuenta[4];
    if (!LeerBytes(tamano - 4, cuenta, 4)) return;
    const uint32_t n = U32(cuenta);
    const uint64_t bytesDirectorio = uint64_t{n} * kBytesEntradaRf;
    if (n > kEntradasMaximas || bytesDirectorio + 4 > tamano) return;
    std::vector<uint8_t> bytes(bytesDirectorio);
    const uint64_t inicio = tamano - 4 - bytesDirectorio;
    if (n > 0 && !LeerBytes(inicio, bytes.data(), bytesDirectorio)) return;
    directorio_.resize(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t* p = bytes.data() + uint64_t{i} * kBytesEntradaRf;
        directorio_[i] = {U32(p), U32(p + 4), U32(p + 8), I32(p + 12)};
    }
    inicioDirectorio_ = inicio;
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
    if (posicion > inicioDirectorio_ || inicioDirectorio_ - posicion < kBytesCabecera) return false;
    uint8_t bytesCabecera[kBytesCabecera];
    if (!LeerBytes(posicion, bytesCabecera, kBytesCabecera)) return false;
    const CabeceraDib cabecera = DecodificarCabecera(bytesCabecera);
    if (!CabeceraValida(cabecera)) return false;
    const uint64_t bytesPaleta = uint64_t{cabecera.biClrUsed} * 4;
    if (inicioDirectorio_ - posicion - kBytesCabecera < bytesPaleta + cabecera.biSizeImage)
        return false;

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
    static ArchivoRf archivo;
    return archivo;
}

void AbrirArchivoRf(const char* ruta)
{
    ArchivoRfDelPrograma().Abrir(ruta);
}

void CerrarArchivoRf()
{
    ArchivoRfDelPrograma().Cerrar();
}

}  // namespace tesk::showcase
