// Any bytes as a picture file: every entry is loaded, and whatever loads is
// copied into and out of another picture, touching every row it claims.
#include <cstddef>
#include <cstdint>
#include <string>

#include "showcase/ArchivoRf.h"

using namespace tesk::showcase;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ArchivoRf archivo;
    archivo.AbrirBytes(std::string(reinterpret_cast<const char*>(data), size));
    DibEmpaquetado lienzo = DibEmpaquetado::Crear(13, 7);
    for (const EntradaRf& entrada : archivo.Directorio()) {
        DibEmpaquetado dib;
        if (!archivo.Leer(entrada.Id, dib)) continue;
        CopiarDib(lienzo, -3, -2, dib.Ancho(), dib.Alto(), dib, 0, 0, kCopiaTransparente);
        CopiarDib(dib, 1, 1, lienzo.Ancho(), lienzo.Alto(), lienzo, 0, 0, kCopiaDirecta);
        CopiarDib(dib, 0, 0, dib.Ancho(), dib.Alto(), dib, 0, 0, kCopiaMascara);
    }
    return 0;
}
