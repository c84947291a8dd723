#include "game/PaginaAyuda.h"

#include "platform/Shell.h"

namespace tesk {

// Shown, not hidden: a page opened out of sight would leave the user waiting.
void AbrirPaginaAyuda(win::HWND propietario, const std::string& carpeta) {
    const std::string pagina = carpeta + "help" + "\\index.htm";
    win::ShellExecute(propietario, "open", pagina.c_str(), nullptr, nullptr, win::SW_SHOWNORMAL);
}

} // namespace tesk
