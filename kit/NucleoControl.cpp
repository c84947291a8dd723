/*
 * Binds a control's working part to one picture box and one timer of the owner's form, and copies
 * strip frames onto a face. EscucharRaton and EscucharTimer each drop any earlier binding before
 * connecting, and Liberar drops both, so the stored connection numbers belong to the box or timer
 * pointer they were taken with. Every handler reaches the part through a weak pointer. Presses
 * pass through Presion, which checks that the box can take input; moves and releases go straight
 * to the derived class.
 */
#include "kit/NucleoControl.h"

#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"


namespace tesk {

// The second copy goes straight to a context of the box's window so the frame shows before any
// repaint; it is skipped once the window is gone.
void MostrarEnCara(forms::PictureBox& cara, win::HDC tira, Vector origen, Vector tam) {
    CopiarBloque(cara.hDC(), VectorCero(), tam, tira, origen, win::SRCCOPY, 0);
    const win::HWND ventana = cara.hWnd();
    if (!ventana) return; // the form has unloaded
    const win::HDC pantalla = win::GetDC(ventana);
    CopiarBloque(pantalla, VectorCero(), tam, tira, origen, win::SRCCOPY, 0);
    win::ReleaseDC(ventana, pantalla);
}

std::optional<Vector> PunteroEn(const forms::PictureBox& caja) {
    const win::HWND ventana = caja.hWnd();
    win::POINT punto{};
    // No window, no cursor position or a failed conversion each give nothing rather than a stale
    // point.
    if (!ventana || !win::GetCursorPos(&punto) || !win::ScreenToClient(ventana, &punto)) return std::nullopt;
    return CrearVector(punto.x, punto.y);
}

NucleoControl::~NucleoControl() = default;

void NucleoControl::EscucharRaton(forms::PictureBox& caja) {
    DejarRaton();
    caja_ = &caja;
    // Each handler holds the part only while it runs.
    const std::weak_ptr<NucleoControl> parte = weak_from_this();
    // hacia turns a member into a box handler that rounds the float coordinates with Redondear and
    // narrows button and shift to 16 bits; each call locks the weak pointer, so a destroyed part
    // ignores the event and a live one stays alive until the member returns.
    auto hacia = [parte](void (NucleoControl::*paso)(const Raton&)) {
        return [parte, paso](int button, int shift, float x, float y) {
            const std::shared_ptr<NucleoControl> viva = parte.lock();
            if (!viva) return;
            ((*viva).*paso)(Raton{std::int16_t(button), std::int16_t(shift), {Redondear(x), Redondear(y)}});
        };
    };
    // Only MouseDown goes through Presion, so the input check applies to presses alone.
    conexionPresion_ = caja.MouseDown.Connect(hacia(&NucleoControl::Presion));
    conexionMovimiento_ = caja.MouseMove.Connect(hacia(&NucleoControl::AlMover));
    conexionSuelta_ = caja.MouseUp.Connect(hacia(&NucleoControl::AlSoltar));
}

void NucleoControl::Presion(const Raton& raton) {
    if (CajaAtiende()) AlPresionar(raton);
}

void NucleoControl::EscucharTimer(forms::Timer& timer) {
    DejarTimer();
    timer_ = &timer;
    // Same weak capture as the mouse handlers: a tick after the part is gone does nothing.
    conexionTick_ = timer.Tick.Connect([parte = weak_from_this()] {
        if (const std::shared_ptr<NucleoControl> viva = parte.lock()) viva->AlTick();
    });
}

void NucleoControl::Liberar() {
    DejarRaton();
    DejarTimer();
}

void NucleoControl::DejarRaton() {
    if (!caja_) return;
    // Disconnect takes the numbers Connect gave; clearing caja_ afterwards makes a second call do
    // nothing.
    caja_->MouseDown.Disconnect(conexionPresion_);
    caja_->MouseMove.Disconnect(conexionMovimiento_);
    caja_->MouseUp.Disconnect(conexionSuelta_);
    caja_ = nullptr;
}

void NucleoControl::DejarTimer() {
    if (!timer_) return;
    timer_->Tick.Disconnect(conexionTick_);
    timer_ = nullptr;
}

void NucleoControl::Sondeo(bool activo) const {
    if (timer_) timer_->Enabled(activo);
}

std::optional<Vector> NucleoControl::Puntero() const {
    if (!caja_) return std::nullopt;
    return PunteroEn(*caja_);
}

bool NucleoControl::CajaAtiende() const {
    // Walks from the box's native window up through Parent(); any hidden or disabled window on the
    // way refuses input, and so does a box with no native window.
    const platform::Window* ventana = caja_ ? caja_->Native() : nullptr;
    if (!ventana) return false;
    for (; ventana; ventana = ventana->Parent())
        if (!ventana->Visible() || !ventana->Enabled()) return false;
    return true;
}

} // namespace tesk
