#pragma once

// The game program's start: the settings file, texts, font and sounds, then
// the main window, loaded hidden; its first tick shows it.

#include "game/DatosPrograma.h"
#include "game/VentanaJuego.h"

#include <memory>
#include <string>
#include <utility>

namespace tesk {

class Programa {
public:
    // `carpeta` is the program folder: where the tunes, clips, font, help
    // page and About lie.
    Programa(Azar& azar, std::string carpeta) : azar_(azar), carpeta_(std::move(carpeta)) {}

    void Main();
    VentanaJuego& Ventana() { return *ventana_; }
    const DatosPrograma& Datos() const { return datos_; }

private:
    Azar& azar_;
    std::string carpeta_;
    DatosPrograma datos_;
    std::unique_ptr<VentanaJuego> ventana_;
};

} // namespace tesk
