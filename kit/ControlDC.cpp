/*
 * Gives a control its own off-screen drawing surface, a memory device context created on first
 * need, or lets hdc() stand for an outside context instead. The bitmap only grows unless an exact
 * size is forced, while tamX_/tamY_ record the size asked for. The first bitmap and palette pushed
 * out of the fresh context are kept so Terminar can put them back before deleting the context.
 * CargarImagen measures the source's selected bitmap, takes its palette, sizes the surface and
 * block-copies the picture.
 */
#include "kit/ControlDC.h"

#include "platform/Fatal.h"
#include "platform/Gdi.h"
#include "platform/forms/MsgBox.h"

#include <algorithm>

namespace tesk {

namespace {

constexpr const char* kCargaConReferencia =
    "ControlDC:CargarImagen:intento cargar una imagen con una referencia externa";

} // namespace

win::HDC ControlDC::hdc() {
    if (usarReferenciaExterna_) return referenciaExterna_;
    // A null compatible context means the screen; if creation fails, dcPropio_ stays 0 and 0 is
    // returned.
    if (!dcPropio_) CrearContexto(win::HDC());
    return dcPropio_;
}

bool ControlDC::CrearContexto(win::HDC compatible) {
    dcPropio_ = win::CreateCompatibleDC(compatible);
    return bool(dcPropio_);
}

bool ControlDC::Inicializar(win::HDC hdc) {
    if (dcPropio_ || usarReferenciaExterna_) return false;
    return CrearContexto(hdc);
}

bool ControlDC::AjustarTamaño(std::int32_t TamX, std::int32_t TamY, bool ForzarAjusteFisicoImagen) {
    if (!dcPropio_ && !CrearContexto(win::HDC())) return false;
    if (ForzarAjusteFisicoImagen) {
        if (!CrearBitmap(TamX, TamY)) return false;
    } else if (TamX > anchoBitmap_ || TamY > altoBitmap_) {
        // Example: with a 100x50 bitmap, asking 80x60 makes a 100x60 one and records 80x60;
        // forced, it would be exactly 80x60.
        if (!CrearBitmap(std::max(TamX, anchoBitmap_), std::max(TamY, altoBitmap_))) return false;
    }
    tamX_ = TamX;
    tamY_ = TamY;
    return true;
}

bool ControlDC::CrearBitmap(std::int32_t ancho, std::int32_t alto) {
    // The bitmap is made compatible with the screen, because a fresh memory context holds a
    // monochrome bitmap and a bitmap compatible with it would be monochrome too.
    const win::HDC pantalla = win::GetDC(win::HWND());
    const win::HBITMAP nuevo = win::CreateCompatibleBitmap(pantalla, ancho, alto);
    win::ReleaseDC(win::HWND(), pantalla);
    if (!nuevo) return false;
    const win::HBITMAP desplazado = win::SelectObject(dcPropio_, nuevo);
    if (!desplazado) {
        win::DeleteObject(nuevo);
        return false;
    }
    // Only the first bitmap pushed out is the context's own initial one, kept for Terminar; any
    // later one was made here and is deleted.
    if (!bitmapInicial_)
        bitmapInicial_ = desplazado;
    else
        win::DeleteObject(desplazado);
    anchoBitmap_ = ancho;
    altoBitmap_ = alto;
    return true;
}

bool ControlDC::MedirBitmap(win::HDC dc, std::int32_t& ancho, std::int32_t& alto) {
    const win::HGDIOBJ bitmap = win::GetCurrentObject(dc, win::OBJ_BITMAP);
    win::BITMAP descripcion;
    if (!bitmap || !win::GetObject(bitmap, sizeof descripcion, &descripcion)) return false;
    ancho = descripcion.bmWidth;
    alto = descripcion.bmHeight;
    return true;
}

bool ControlDC::CargarImagen(win::HDC HdcOrigen) {
    if (usarReferenciaExterna_) {
        forms::MsgBox(kCargaConReferencia, forms::vbOKOnly);
        platform::EndProgram(kCargaConReferencia);
    }
    if (!HdcOrigen) return false;
    if (!dcPropio_ && !CrearContexto(win::HDC())) return false;
    std::int32_t ancho = 0, alto = 0;
    if (!MedirBitmap(HdcOrigen, ancho, alto)) return false;
    // A failed palette selection stops the load before anything is resized.
    if (!SeleccionarPaleta(win::HPALETTE(win::GetCurrentObject(HdcOrigen, win::OBJ_PAL)))) return false;
    if (!AjustarTamaño(ancho, alto)) return false;
    // Copies only the recorded size, which can be smaller than the bitmap kept from an earlier,
    // larger load.
    return win::BitBlt(dcPropio_, 0, 0, tamX_, tamY_, HdcOrigen, 0, 0, win::SRCCOPY) != win::FALSE;
}

bool ControlDC::SeleccionarPaletaExterna(win::HDC HdcOrigen) {
    if (!dcPropio_ && !CrearContexto(HdcOrigen)) return false;
    return SeleccionarPaleta(win::HPALETTE(win::GetCurrentObject(HdcOrigen, win::OBJ_PAL)));
}

bool ControlDC::SeleccionarPaleta(win::HPALETTE paleta) {
    if (!paleta) return false;
    const win::HPALETTE desplazada = win::SelectPalette(dcPropio_, paleta, win::TRUE);
    if (!desplazada) return false;
    if (!paletaInicial_) paletaInicial_ = desplazada; // later ones were borrowed: let go, never deleted
    win::RealizePalette(dcPropio_);
    return true;
}

void ControlDC::UsarReferenciaExterna(bool valor) {
    std::int32_t ancho = 0, alto = 0;
    if (!valor) {
        if (!dcPropio_) return;
        // The own bitmap's physical size becomes the recorded size, which can exceed the last size
        // asked for, since the bitmap only grows.
        if (MedirBitmap(dcPropio_, ancho, alto)) {
            tamX_ = ancho;
            tamY_ = alto;
        }
        usarReferenciaExterna_ = false;
        return;
    }
    // Switching on needs a stored outside context with a measurable bitmap; otherwise nothing
    // changes, the flag included.
    if (!referenciaExterna_ || !MedirBitmap(referenciaExterna_, ancho, alto)) return;
    tamX_ = ancho;
    tamY_ = alto;
    usarReferenciaExterna_ = true;
}

bool ControlDC::ReferenciaExterna(win::HDC hDCExterno) {
    if (hDCExterno) referenciaExterna_ = hDCExterno;
    return bool(hDCExterno);
}

void ControlDC::Terminar() {
    if (!dcPropio_) return;
    // Selecting the initial bitmap back hands out the own one, which can only be deleted once it
    // is no longer selected.
    if (bitmapInicial_) win::DeleteObject(win::SelectObject(dcPropio_, bitmapInicial_));
    if (paletaInicial_) win::SelectPalette(dcPropio_, paletaInicial_, win::TRUE);
    win::DeleteDC(dcPropio_);
    dcPropio_ = {};
    bitmapInicial_ = {};
    paletaInicial_ = {};
    // A surface used again starts as a new one: its next size makes a bitmap.
    anchoBitmap_ = 0;
    altoBitmap_ = 0;
}

} // namespace tesk
