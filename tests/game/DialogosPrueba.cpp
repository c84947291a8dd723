/*
 * Drives modal dialogs from tests, finds which strip row a control shows, and records the fixed
 * sounds the program loads. MostrarModal registers its actions with the script before the blocking
 * Show call, so they run while the form is up. SonidosPedidos swaps in a recording resource reader
 * for as long as it lives and restores the default reader afterwards.
 */
#include "tests/game/DialogosPrueba.h"

#include "kit/media/Sonido_WAVE.h"
#include "platform/Resources.h"
#include "platform/forms/Script.h"
#include "tests/game/JuegoPrueba.h"

#include <QApplication>

#include <gtest/gtest.h>

namespace tesk::prueba {

namespace {

// The program's fixed sound n is WAVE resource n + 2.
constexpr int kBaseSonidos = 2;

} // namespace

win::HWND VentanaModal() {
    auto* marco = dynamic_cast<platform::detail::FrameWidget*>(QApplication::activeModalWidget());
    EXPECT_NE(marco, nullptr) << "no modal form is shown";
    // With no modal frame, or a frame without an implementation, it records a failure and returns
    // an empty handle.
    return marco && marco->impl() ? marco->impl()->handle : win::HWND();
}

void CerrarConCaja(win::HWND ventana) {
    platform::Window::FromHandle(ventana)->impl().frame->close();
    platform::ProcessPendingEvents();
}

void MostrarModal(forms::Form& form, const std::function<void(test::Puntero&)>& acciones) {
    forms::Script::ActInModalForm([&] {
        test::Puntero puntero(VentanaModal());
        acciones(puntero);
        // A form its actions already closed returns at once; otherwise it is failed and unloaded,
        // so the modal Show can return.
        if (!form.Loaded()) return;
        ADD_FAILURE() << "the dialog stayed open";
        form.Unload();
    });
    form.Show(forms::Modal);
}

void Clic(test::Puntero& puntero, win::HWND ventana, int x, int y) {
    puntero.Mover(ventana, x, y);
    puntero.Presionar();
    puntero.Soltar();
    platform::ProcessPendingEvents();
}

// Row i of the strip starts at y = i × face height; with a height of 20, row 2 starts at y 40.
// Only every third pixel in each direction is compared, and the first row that matches is
// returned.
int FilaMostrada(forms::PictureBox& cara, forms::PictureBox& tira) {
    const int ancho = cara.Width();
    const int alto = cara.Height();
    for (int fila = 0; fila * alto < tira.Picture().Height(); ++fila) {
        bool igual = true;
        for (int y = 0; y < alto && igual; y += 3)
            for (int x = 0; x < ancho && igual; x += 3)
                igual = PixelMostrado(cara, x, y) == win::GetPixel(tira.hDC(), x, fila * alto + y);
        if (igual) return fila;
    }
    return -1;
}

SonidosPedidos::SonidosPedidos() {
    FijarLectorSonidos([this](const std::string& tipo, int id) {
        recursos_.push_back(id);
        return platform::ResourceData(tipo, id);
    });
    // Discards anything recorded and clears the sound cache, so the first Tomar sees only later
    // requests.
    Tomar();
}

SonidosPedidos::~SonidosPedidos() { FijarLectorSonidos(&platform::ResourceData); }

std::vector<int> SonidosPedidos::Tomar() {
    std::vector<int> fijos;
    // Resource ids are turned back into sound numbers; resource 5 is sound 3.
    for (const int recurso : recursos_) fijos.push_back(recurso - kBaseSonidos);
    CargarSonido(-kBaseSonidos); // resource 0, none
    recursos_.clear();
    return fijos;
}

} // namespace tesk::prueba
