#pragma once

// A two-state check box drawn into a picture box of the owner's form (the
// face) from a strip of four frame rows: unchecked, unchecked under the
// pointer, checked, checked under the pointer (after an optional disabled
// row). A press previews the state a release would give; a release over the
// face toggles the box and raises Change. A timer polls the pointer while it
// hovers and shows the normal frame when it has left.
//
// The owner binds it in this order: Destino, DeclararTimer, CargarImagen,
// then CuadroInhabilitado and Enabled. Destroying the object releases it,
// also from inside one of its own events (NucleoControl.h); the face, strip
// holder and timer must outlive it.

#include "kit/NucleoTira.h"
#include "platform/Event.h"

#include <cstdint>
#include <memory>

namespace tesk {

class ControlCheck : public EventosTira {
public:
    ControlCheck();
    ~ControlCheck();
    ControlCheck(const ControlCheck&) = delete;
    ControlCheck& operator=(const ControlCheck&) = delete;

    // The strip holder (a hidden picture box that keeps its picture in a
    // persistent image): sizes the frame and the face, shows the state's
    // normal frame.
    void CargarImagen(forms::PictureBox& vNewValue);
    // Disabled, the box ignores presses, raises no MouseIn and shows row 0;
    // disabling also drops a press and stops the poll.
    bool Enabled() const;
    void Enabled(bool BotHabilitado);
    void Refrescar();
    // 1 checked, 0 unchecked. Written, the box is checked only by 1 (0, 2
    // and -1 uncheck it); a change drops a press and shows the normal frame,
    // and raises no Change.
    std::int16_t Estado() const;
    void Estado(std::int16_t vNewValue);
    // The strip starts with a disabled row (five rows); written, the frame
    // and face are sized again and the normal frame shown.
    bool CuadroInhabilitado() const;
    void CuadroInhabilitado(bool vNewValue);
    void DeclararTimer(forms::Timer& Objeto);
    void Destino(forms::PictureBox& Objeto);

    // NuevoEstado: 1 now checked, 0 now unchecked. Raised before the face
    // shows the hover frame of the state the handlers left.
    platform::Event<std::int16_t> Change;

private:
    class Nucleo;
    std::shared_ptr<Nucleo> nucleo_;
};

} // namespace tesk
