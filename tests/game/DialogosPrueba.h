#pragma once

// The game's modal dialogs worked from outside, as a person works them: the
// modal form shown now, clicks on it and its close box; which row of its
// strip a control's face shows; and the fixed sounds the program asks for.

#include "tests/kit/Puntero.h"

#include <functional>
#include <vector>

namespace tesk::prueba {

// The top-level window of the modal form shown now.
win::HWND VentanaModal();
// Its close box.
void CerrarConCaja(win::HWND ventana);

// Shows `form` modally; `acciones` run while it is up, with the pointer on
// it, and close it (a form they leave open fails the test, and is closed).
void MostrarModal(forms::Form& form, const std::function<void(test::Puntero&)>& acciones);

// A press and release at (x, y) of the window's client area.
void Clic(test::Puntero& puntero, win::HWND ventana, int x, int y);
inline void Clic(test::Puntero& puntero, const forms::PictureBox& caja, int x, int y) {
    Clic(puntero, caja.hWnd(), x, y);
}

// The row of strip holder `tira` whose frame face `cara` shows; -1 none.
int FilaMostrada(forms::PictureBox& cara, forms::PictureBox& tira);

// Records the fixed sounds the program loads to play, while it lives.
class SonidosPedidos {
public:
    SonidosPedidos();
    ~SonidosPedidos();
    SonidosPedidos(const SonidosPedidos&) = delete;
    SonidosPedidos& operator=(const SonidosPedidos&) = delete;

    // The fixed sounds asked for since the last call, in order. The sound
    // cache is emptied, so that the same sound asked for next is seen again.
    std::vector<int> Tomar();

private:
    std::vector<int> recursos_;
};

} // namespace tesk::prueba
