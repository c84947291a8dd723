#pragma once
// The picture file: picture records followed by a directory of 16-byte
// entries and, in its last 4 bytes, the number of entries. Everything read
// from it is checked against the file before it is used or allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "DibEmpaquetado.h"
#include "TablaBotones.h"

namespace tesk::showcase {

struct EntradaRf {
    uint32_t Id = 0;
    uint32_t SinUso = 0;
    uint32_t DesplazamientoBajo = 0;
    int32_t DesplazamientoAlto = 0;
};

inline constexpr int kBytesEntradaRf = 16;
// Entries are addressed with 16 bits.
inline constexpr uint32_t kEntradasMaximas = 65535;

// Every picture About shows fits its window, and a button's strip stacks at
// most four frames of it (disabled, normal, hover, pressed): a larger
// picture is refused, however consistent its file.
inline constexpr int32_t kAnchoMaximoRf = kTamañoVentana.X;
inline constexpr int32_t kAltoMaximoRf = 4 * kTamañoVentana.Y;
inline constexpr int64_t kBytesMaximosRf = BytesPorFila(kAnchoMaximoRf) * kAltoMaximoRf;

// What opening the picture file found.
enum class AperturaRf {
    Abierto,
    NoExiste,
    NoEsArchivoNormal,  // a folder, a named pipe, a device...
    NoLegible,
    SinDirectorio,      // too short, or its count does not fit it
};

class ArchivoRf {
public:
    ArchivoRf() = default;
    ~ArchivoRf();
    ArchivoRf(const ArchivoRf&) = delete;
    ArchivoRf& operator=(const ArchivoRf&) = delete;

    // Opens the file read-only, when it is a regular file, without waiting
    // on anything else, and reads its directory; on any failure the
    // directory is empty.
    AperturaRf Abrir(const std::string& ruta);
    // The same over bytes held in memory.
    AperturaRf AbrirBytes(std::string bytes);
    void Cerrar();

    size_t NumeroEntradas() const { return directorio_.size(); }
    const std::vector<EntradaRf>& Directorio() const { return directorio_; }
    // Reads picture `id` (the first entry carrying it). On any failure the
    // destination is left as it was and false is returned.
    bool Leer(uint32_t id, DibEmpaquetado& destino);

private:
    AperturaRf LeerDirectorio();
    bool LeerBytes(uint64_t posicion, void* destino, uint64_t n);
    bool LeerRegistro(uint64_t posicion, DibEmpaquetado& destino);

    int descriptor_ = -1;    // the open file, or -1
    std::string memoria_;    // the bytes, when they are held in memory
    uint64_t tamaño_ = 0;
    uint64_t inicioDirectorio_ = 0;
    std::vector<EntradaRf> directorio_;
};

// The program's one picture file, open from start-up to the end of the loop.
AperturaRf AbrirArchivoRf(const char* ruta);
void CerrarArchivoRf();
ArchivoRf& ArchivoRfDelPrograma();

}  // namespace tesk::showcase
