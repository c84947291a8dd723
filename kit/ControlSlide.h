#pragma once

// A slider: a knob drawn as a masked sprite over a picture box of the
// owner's form (the track), dragged along a straight slot of the track from
// the point of Min to the point of Max, in any direction. The value follows
// the pointer's projection onto the slot, stays in the range, snaps down to
// a multiple of SmallChange (truncating toward zero) and raises Change once
// per changed value; the knob moves in those steps. A timer polls the
// pointer while it is over the knob and raises MouseOut when it has left.
//
// The knob's frames come from a strip in a hidden picture box: Filas rows
// and Columnas columns of frames, each with its mask row (Proyector.h); the
// owner chooses the frame with Cuadro. Nothing is drawn until the track,
// the strip and a slot are all given. The hit test of the knob counts both
// far edges as inside, one pixel past the frame.
//
// Bad values of Filas, Columnas, Cuadro and SmallChange throw
// ValorPropiedadInvalido (error 380) and change nothing. A bad slot text is
// reported in a message box and changes nothing. Destroying the object
// releases it, also from inside one of its own events (NucleoControl.h); the
// track, strip holder and timer must outlive it.

#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tesk {

namespace forms {
class PictureBox;
class Timer;
} // namespace forms

class ControlSlide {
public:
    ControlSlide();
    ~ControlSlide();
    ControlSlide(const ControlSlide&) = delete;
    ControlSlide& operator=(const ControlSlide&) = delete;

    // Disabled, the slider ignores the mouse; disabling ends a drag. The
    // knob looks the same either way.
    bool Enabled() const;
    void Enabled(bool valor);
    // The slot "(x1,y1)-(x2,y2)" in the track's pixels, numbers 0 to 32767,
    // blanks allowed anywhere; read back without blanks. "" removes the slot
    // and erases the knob. A bad text shows the first error found:
    // "parentesis abrir mal ubicado", "parentesis cerrar mal ubicado",
    // "separador mal ubicado", "coma mal ubicada", "numero mal ubicado",
    // "caracteres invalidos" (also for a number above 32767) or
    // "coordenadas mal cerradas".
    const std::string& CoordRanura() const;
    void CoordRanura(const std::string& valor);
    // Max and Min are not checked against each other. Writing either brings
    // Value into the range (unsnapped, without Change), sets SmallChange to
    // 1 when Max - Min is below it, and places the knob.
    std::int16_t Max() const;
    void Max(std::int16_t valor);
    std::int16_t Min() const;
    void Min(std::int16_t valor);
    // Written, the value is brought into the range and snapped; no Change.
    std::int16_t Value() const;
    void Value(std::int16_t valor);
    // At least 1; the half frame size follows and the knob is redrawn.
    std::int16_t Filas() const;
    void Filas(std::int16_t valor);
    std::int16_t Columnas() const;
    void Columnas(std::int16_t valor);
    // 0 to Filas x Columnas - 1; the knob is redrawn with it.
    std::int16_t Cuadro() const;
    void Cuadro(std::int16_t valor);
    // At least 1; the value is not snapped again.
    std::int16_t SmallChange() const;
    void SmallChange(std::int16_t valor);
    // The point lies on the knob, far edges included.
    bool Inside(std::int16_t X, std::int16_t Y) const;
    void DeclararTimer(forms::Timer& NewTimer);
    // The track: the knob is drawn into its persistent image, and its mouse
    // drives the slider.
    void CargarImagenRanura(forms::PictureBox& NuevaImagen);
    // The knob strip, a hidden picture box keeping its picture in a
    // persistent image.
    void CargarImagenTira(forms::PictureBox& NuevaImagen);

    // A drag changed Value.
    platform::Event<> Change;
    // Button, Shift: a button went down or up on the track.
    platform::Event<std::int16_t, std::int16_t> MouseDown;
    platform::Event<std::int16_t, std::int16_t> MouseUp;
    // The pointer came onto the knob (not during a drag) / the poll found
    // it gone.
    platform::Event<> MouseIn;
    platform::Event<> MouseOut;

private:
    class Nucleo;
    std::shared_ptr<Nucleo> nucleo_;
};

} // namespace tesk
