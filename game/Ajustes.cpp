/*
 * Writes one key into the game's section of the settings file, naming on standard error the file
 * it could not write.
 */
#include "game/Ajustes.h"

#include "platform/Paths.h"

#include <iostream>

namespace tesk {

namespace {
constexpr char kSeccion[] = "TESK - BROLAN";
} // namespace

void EscribirAjuste(const std::string& clave, const ValorIni& valor) {
    if (!EscribirIni(kSeccion, clave, valor))
        std::cerr << "Teskplay: the settings file " << platform::NativePath(ArchivoIni()) << " could not be written\n";
}

} // namespace tesk
