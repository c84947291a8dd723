#pragma once

// A shown dialog with one check box or push button of the kit, bound as the
// owners bind them (face, timer, strip, option), released when the dialog
// unloads; and a runner that plays pointer steps on it and tells, step by
// step, the events raised and the strip row the face then shows.

#include "Puntero.h"

#include "kit/ControlCheck.h"
#include "kit/ControlCommand.h"
#include "platform/Scheduler.h"
#include "platform/forms/Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace tesk::test {

// Frames are 40 x 20; the face lies at (20, 30) of the dialog.
constexpr int kAncho = 40;
constexpr int kAlto = 20;

template <class Control>
struct Dialogo : forms::Form {
    explicit Dialogo(bool filaInhabilitada = false) : Form(200, 150) {
        Cara.AutoRedraw(true);
        Cara.BackColor(win::RGB(255, 255, 255));
        Imagen.Visible(false);
        Imagen.AutoRedraw(true);
        constexpr int filasEstado = std::is_same_v<Control, ControlCheck> ? 4 : 3;
        Imagen.Picture(TiraDeFilas(kAncho, kAlto, filasEstado + (filaInhabilitada ? 1 : 0)));
        control = std::make_unique<Control>();
        control->Destino(Cara);
        control->DeclararTimer(Sondeo);
        control->CargarImagen(Imagen);
        if (filaInhabilitada) control->CuadroInhabilitado(true);
        UnloadEvent.Connect([this] { control.reset(); });
        Registrar();
        Show();
        // The pointer starts away from the dialog, no button held.
        Puntero(*this).Apartar();
    }

    int Fila() const { return FilaEn(Cara.hWnd(), 0, 0); }

    forms::PictureBox Cara{*this, 20, 30, 5, 5};
    forms::PictureBox Imagen{Cara, 0, 0, 1, 1};
    forms::Timer Sondeo{*this, 69, false};
    std::unique_ptr<Control> control;
    std::vector<std::string> eventos;

private:
    void Registrar() {
        auto anotar = [this](const char* nombre) { return [this, nombre](auto...) { eventos.push_back(nombre); }; };
        control->MouseMove.Connect(anotar("MouseMove"));
        control->MouseDown.Connect(anotar("MouseDown"));
        control->MouseUp.Connect(anotar("MouseUp"));
        control->MouseIn.Connect(anotar("MouseIn"));
        control->MouseOut.Connect(anotar("MouseOut"));
        if constexpr (std::is_same_v<Control, ControlCheck>)
            control->Change.Connect([this](std::int16_t nuevo) { eventos.push_back("Change(" + std::to_string(nuevo) + ")"); });
        else
            control->Click.Connect(anotar("Click"));
    }
};

enum class Accion { Mover, Presionar, Soltar, Tic, Habilitar, Inhabilitar, Estado };

struct Paso {
    Accion accion;
    int x = 0;
    int y = 0;
};

// The pointer to (x, y) of the face; (100, 5) lies outside it.
inline Paso Mover(int x, int y) { return {Accion::Mover, x, y}; }
inline const Paso kFuera{Accion::Mover, 100, 5};
inline const Paso kPresionar{Accion::Presionar};
inline const Paso kSoltar{Accion::Soltar};
// One period of the poll timer.
inline const Paso kTic{Accion::Tic};
inline const Paso kHabilitar{Accion::Habilitar};
inline const Paso kInhabilitar{Accion::Inhabilitar};
inline Paso Estado(int valor) { return {Accion::Estado, valor}; }

// For each step, the events it raised and "=" the row shown, as
// "MouseIn MouseMove =1". Stops when the dialog has unloaded.
template <class Control>
std::vector<std::string> Recorrer(Dialogo<Control>& dialogo, const std::vector<Paso>& pasos) {
    Puntero puntero(dialogo);
    std::vector<std::string> vistos;
    for (const Paso& paso : pasos) {
        if (!dialogo.Loaded()) break;
        dialogo.eventos.clear();
        switch (paso.accion) {
        case Accion::Mover: puntero.Mover(dialogo.Cara, paso.x, paso.y); break;
        case Accion::Presionar: puntero.Presionar(); break;
        case Accion::Soltar: puntero.Soltar(); break;
        case Accion::Tic: platform::Scheduler::Get().Advance(69); break;
        case Accion::Habilitar: dialogo.control->Enabled(true); break;
        case Accion::Inhabilitar: dialogo.control->Enabled(false); break;
        case Accion::Estado:
            if constexpr (std::is_same_v<Control, ControlCheck>) dialogo.control->Estado(std::int16_t(paso.x));
            break;
        }
        std::string visto;
        for (const std::string& evento : dialogo.eventos) visto += evento + " ";
        vistos.push_back(visto + "=" + (dialogo.Loaded() ? std::to_string(dialogo.Fila()) : "unloaded"));
    }
    return vistos;
}

using Vistos = std::vector<std::string>;

// A table case: the steps from a freshly bound control, and what each shows.
struct Caso {
    const char* nombre;
    bool filaInhabilitada;
    std::vector<Paso> pasos;
    Vistos esperado;
};

template <class Control>
void Comprobar(const std::vector<Caso>& casos) {
    for (const Caso& caso : casos) {
        Dialogo<Control> dialogo(caso.filaInhabilitada);
        EXPECT_EQ(Recorrer(dialogo, caso.pasos), caso.esperado) << caso.nombre;
    }
}

// Tests of the controls run on the virtual clock.
class PruebaControl : public testing::Test {
protected:
    PruebaControl() { platform::Scheduler::Get().UseVirtualClock(); }
};

} // namespace tesk::test
