#pragma once

// Registers a font file while the program runs, and removes it again. The
// game registers "comic.ttf" of its folder; its face is then found as
// "Comic Sans MS" by every window created afterwards.

#include <string>

namespace tesk {

// Appends "\" to the caller's folder when it does not end in one, then
// registers (removes) the folder's file. Failures are not reported.
void AgregarFuente(std::string& carpeta, const std::string& archivo);
void QuitarFuente(std::string& carpeta, const std::string& archivo);

} // namespace tesk
