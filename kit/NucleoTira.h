#pragma once

// What the check box and the push button share: a face drawn from a strip
// of frame rows, the events they both raise, and the pointer-leave poll.
//
// The strip holds one row per visual state, stacked top to bottom, each the
// full strip width; with a disabled row that row comes first and the state
// rows follow. A frame is the strip's width by its height divided by the row
// count (in single precision, rounded halves to even), and the face is sized
// to one frame. An enabled control shows its state row; a disabled one shows
// row 0, the disabled row when there is one. The hit test counts both far
// edges as inside, one pixel past the frame.

#include "kit/NucleoControl.h"
#include "platform/Event.h"

#include <cstdint>

namespace tesk {

// Button, Shift, X, Y.
using EventoRaton = platform::Event<std::int16_t, std::int16_t, std::int32_t, std::int32_t>;

// The events of both controls, in this order; each control adds its own.
struct EventosTira {
    EventoRaton MouseMove;
    EventoRaton MouseDown;
    EventoRaton MouseUp;
    platform::Event<> MouseIn;
    platform::Event<> MouseOut;
};

class NucleoTira : public NucleoControl {
public:
    // `filasEstado`: the state rows, without the disabled row.
    NucleoTira(EventosTira& eventos, std::int16_t filasEstado);

    void Liberar() override;

    bool Enabled() const { return enabled_; }
    bool ImagenCargada() const { return imagen_ != nullptr; }
    bool CuadroInhabilitado() const { return filaInhabilitada_ == 1; }
    // Copies the row shown into the face's drawing surface, then into its
    // window at once; nothing until a strip is given.
    void Refrescar();

protected:
    // Stores the value and redraws; false when it was the stored one.
    bool CambiarEnabled(bool valor);
    void Imagen(forms::PictureBox& imagen) { imagen_ = &imagen; }
    void FilaInhabilitada(bool valor) { filaInhabilitada_ = valor ? 1 : 0; }
    // The frame height from the strip and, with `ancho`, the frame width;
    // the face takes them.
    void Dimensionar(bool ancho);
    bool PuntoDentro(Vector punto) const;
    // The poll finds the pointer over the face.
    bool PunteroDentro() const;

    void Emitir(platform::Event<> EventosTira::*evento) const;
    void Emitir(EventoRaton EventosTira::*evento, const Raton& raton) const;
    // The control the owner holds, as its own class; null once released.
    template <class Control>
    Control* Dueño() const {
        return static_cast<Control*>(eventos_);
    }

    bool presionado_ = false;
    std::int16_t cuadroActual_ = 0;
    bool siguiendo_ = false;

private:
    EventosTira* eventos_;
    const std::int16_t filasEstado_;
    std::int16_t filaInhabilitada_ = 0;
    std::int32_t anchoCuadro_ = 0;
    std::int32_t altoCuadro_ = 0;
    bool enabled_ = true;
    forms::PictureBox* imagen_ = nullptr;
};

} // namespace tesk
