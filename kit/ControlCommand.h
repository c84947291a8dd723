#pragma once

// A push button drawn into a picture box of the owner's form (the face)
// from a strip of three frame rows: normal, under the pointer, pressed
// (after an optional disabled row). A press shows the pressed frame; held
// and dragged off the face it shows the hover frame; a release over the
// face raises Click, then MouseUp. A timer polls the pointer while it
// hovers without a press and shows the normal frame when it has left.
//
// The owner binds it in this order: Destino, DeclararTimer, CargarImagen,
// then CuadroInhabilitado and Enabled. Destroying the object releases it,
// also from inside one of its own events, Click included (NucleoControl.h);
// the face, strip holder and timer must outlive it.

#include "kit/NucleoTira.h"
#include "platform/Event.h"

#include <memory>

namespace tesk {

class ControlCommand : public EventosTira {
public:
    ControlCommand();
    ~ControlCommand();
    ControlCommand(const ControlCommand&) = delete;
    ControlCommand& operator=(const ControlCommand&) = delete;

    // The strip holder (a hidden picture box that keeps its picture in a
    // persistent image): sizes the frame and the face, shows the normal
    // frame.
    void CargarImagen(forms::PictureBox& vNewValue);
    // The strip starts with a disabled row (four rows); written, the frame
    // height and the face's height follow, and the frame shown is redrawn.
    bool CuadroInhabilitado() const;
    void CuadroInhabilitado(bool vNewValue);
    // Disabled, the button ignores presses, raises no MouseIn and shows row
    // 0; disabling drops a press (the normal frame comes back) and keeps the
    // poll of a hover.
    bool Enabled() const;
    void Enabled(bool BotHabilitado);
    void Refrescar();
    void Destino(forms::PictureBox& Objeto);
    void DeclararTimer(forms::Timer& Objeto);

    platform::Event<> Click;

private:
    class Nucleo;
    std::shared_ptr<Nucleo> nucleo_;
};

} // namespace tesk
