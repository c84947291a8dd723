#pragma once

// The help page, opened with the desktop's browser.

#include "platform/WinTypes.h"

#include <string>

namespace tesk {

// `carpeta` is the program folder, ending in "\".
void AbrirPaginaAyuda(win::HWND propietario, const std::string& carpeta);

} // namespace tesk
