/*
 * Supplies uniform numbers lazily from a file. Each Uniforme call reads lines until a non-blank
 * one, and the whole trimmed line must parse as a double in [0, 1). Any error names the file and
 * line.
 */
#include "AzarArchivo.h"

#include <charconv>

namespace tesk {

namespace {

std::string SinEspacios(const std::string& s) {
    const auto inicio = s.find_first_not_of(" \t\r");
    if (inicio == std::string::npos) return {};
    // Trims spaces, tabs and carriage returns at both ends. An all-blank line yields an empty
    // string and is skipped.
    return s.substr(inicio, s.find_last_not_of(" \t\r") - inicio + 1);
}

} // namespace

AzarArchivo::AzarArchivo(const std::string& ruta) : ruta_(ruta), archivo_(ruta) {}

double AzarArchivo::Uniforme() {
    std::string linea;
    while (std::getline(archivo_, linea)) {
        ++linea_;
        const std::string texto = SinEspacios(linea);
        if (texto.empty()) continue;
        double r = 0.0;
        const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), r);
        // Trailing text such as "0.5x" fails the end check, and NaN fails the range test. "1" is
        // rejected while "0.999" passes.
        if (error != std::errc() || fin != texto.data() + texto.size() || !(r >= 0.0 && r < 1.0)) {
            throw LineaInvalida(ruta_ + ":" + std::to_string(linea_) + ": \"" + texto + "\" is not a number in [0, 1)");
        }
        ++leidos_;
        return r;
    }
    throw Agotado(ruta_ + " ran out of random numbers after " + std::to_string(leidos_));
}

} // namespace tesk
