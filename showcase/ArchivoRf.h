#pragma once
// The picture file: picture records followed by a directory of 16-byte
// entries and, in its last 4 bytes, the number of entries. Everything read
// from it is checked against the file before it is used or allocated.
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "DibEmpaquetado.h"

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

class ArchivoRf {
public:
    // Opens the file read-only when it exists and reads its directory; a
    // missing file or a directory that does not fit leaves it empty.
    void Abrir(const std::string& ruta);
    // The same over bytes held in memory.
    void AbrirBytes(std::string bytes);
    void Cerrar();

    size_t NumeroEntradas() const { return directorio_.size(); }
    const std::vector<EntradaRf>& Directorio() const { return directorio_; }
    // Reads picture `id` (the first entry carrying it). On any failure the
    // destination is left as it was and false is returned.
    bool Leer(uint32_t id, DibEmpaquetado& destino);

private:
    void LeerDirectorio();
    bool LeerBytes(uint64_t posicion, void* destino, uint64_t n);
    bool LeerRegistro(uint64_t posicion, DibEmpaquetado& destino);

    std::unique_ptr<std::istream> flujo_;
    uint64_t inicioDirectorio_ = 0;
    std::vector<EntradaRf> directorio_;
};

// The program's one picture file, open from start-up to the end of the loop.
void AbrirArchivoRf(const char* ruta);
void CerrarArchivoRf();
ArchivoRf& ArchivoRfDelPrograma();

}  // namespace tesk::showcase
