#pragma once

// The working part of a custom control of the kit. The control object an
// owner holds is only a handle; this part lives on the heap and hears the
// mouse of one picture box and the ticks of one timer of the owner's form.
//
// Each notification keeps the part alive until it returns, so an owner's
// handler may release the control, and unload the form, from inside any
// event the control raises. Released, the part lets go of the box and the
// timer: it hears nothing more, draws nothing and raises nothing, even in
// the rest of the notification it was handling.
//
// Presses reach the control only while its box takes input: the box and
// every window that holds it are shown and enabled. Input held back while a
// wait ran comes in after the wait, maybe after the owner hid or disabled
// what it was aimed at; such a press is dropped here, and each control
// treats such a release as one outside its box.
//
// The box and the timer belong to the owner's form and outlive the control
// (a form's controls outlive its unloading, and the owner releases its
// controls at the latest when the form unloads).

#include "kit/MathVector.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace tesk {

namespace forms {
class PictureBox;
class Timer;
} // namespace forms

// One mouse notification of the box: the button and shift masks, and the
// position in the box's pixels rounded to whole pixels, halves to even.
struct Raton {
    std::int16_t Button = 0;
    std::int16_t Shift = 0;
    Vector Punto;
};

// Copies the frame of `tira` at `origen`, `tam` in size, into the face's
// drawing surface, then into its window at once when it has one.
void MostrarEnCara(forms::PictureBox& cara, win::HDC tira, Vector origen, Vector tam);

// Where the pointer is, in the box's pixels; nothing while the box has no
// window.
std::optional<Vector> PunteroEn(const forms::PictureBox& caja);

class NucleoControl : public std::enable_shared_from_this<NucleoControl> {
public:
    NucleoControl() = default;
    virtual ~NucleoControl();
    NucleoControl(const NucleoControl&) = delete;
    NucleoControl& operator=(const NucleoControl&) = delete;

    // Hears the mouse of `caja` from now on, instead of any box before.
    void EscucharRaton(forms::PictureBox& caja);
    // Hears the ticks of `timer` from now on, instead of any timer before.
    void EscucharTimer(forms::Timer& timer);
    // The owner let go of the control.
    virtual void Liberar();

protected:
    virtual void AlPresionar(const Raton& raton) = 0;
    virtual void AlMover(const Raton& raton) = 0;
    virtual void AlSoltar(const Raton& raton) = 0;
    virtual void AlTick() = 0;

    // The box whose mouse is heard; null before binding and once released.
    forms::PictureBox* Caja() const { return caja_; }
    // Starts or stops the timer, when one is bound.
    void Sondeo(bool activo) const;
    // Where the pointer is, in the box's pixels; nothing while the box has
    // no window.
    std::optional<Vector> Puntero() const;
    bool CajaAtiende() const;

private:
    void Presion(const Raton& raton);
    void DejarRaton();
    void DejarTimer();

    forms::PictureBox* caja_ = nullptr;
    forms::Timer* timer_ = nullptr;
    int conexionPresion_ = 0;
    int conexionMovimiento_ = 0;
    int conexionSuelta_ = 0;
    int conexionTick_ = 0;
};

} // namespace tesk
