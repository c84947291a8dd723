/*
 * Both calls make the caller's folder end in a backslash, in place, then pass folder plus file to
 * the font add or remove call.
 */
#include "kit/Manejo_Fuentes.h"

#include "platform/FontRegistry.h"

namespace tesk {

namespace {

void TerminarEnSeparador(std::string& carpeta) {
    // An empty folder becomes "\" and "C:\Juego" becomes "C:\Juego\".
    if (carpeta.empty() || carpeta.back() != '\\') carpeta += '\\';
}

} // namespace

void AgregarFuente(std::string& carpeta, const std::string& archivo) {
    TerminarEnSeparador(carpeta);
    win::AddFontResource((carpeta + archivo).c_str());
}

void QuitarFuente(std::string& carpeta, const std::string& archivo) {
    TerminarEnSeparador(carpeta);
    win::RemoveFontResource((carpeta + archivo).c_str());
}

} // namespace tesk
