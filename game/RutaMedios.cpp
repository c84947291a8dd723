/*
 * Joins the program folder with a numbered tune or clip file name.
 */
#include "game/RutaMedios.h"

namespace tesk {

std::string ObtenerRutaMedio(const std::string& carpeta, int tipo, int numero) {
    // Any kind other than kMedioTema gives a clip path.
    if (tipo == kMedioTema) return carpeta + "Midi\\" + std::to_string(numero) + ".MID";
    return carpeta + "Video\\" + std::to_string(numero) + ".AVI";
}

} // namespace tesk
