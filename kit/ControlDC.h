#pragma once

// An off-screen drawing surface: a memory device context with a bitmap of its
// own that only grows (unless an exact size is forced), the palette of a
// picture selected into it, or, instead, a device context of someone else's
// that it stands for. Callers draw with block copies into and out of hdc().
//
// The surface owns its context and every bitmap it creates; palettes it takes
// from other contexts are only selected, never deleted; the outside context
// is never created or released by it.

#include "platform/WinTypes.h"

#include <cstdint>

namespace tesk {

class ControlDC {
public:
    ControlDC() = default;
    ~ControlDC() { Terminar(); }
    ControlDC(const ControlDC&) = delete;
    ControlDC& operator=(const ControlDC&) = delete;

    // The outside context while standing for it (0 included); else the own
    // context, created on first use (0 if it cannot be).
    win::HDC hdc();

    // Makes sure a bitmap of at least (exactly, when forced) that size is
    // selected, then records the size asked for.
    bool AjustarTamaño(std::int32_t TamX, std::int32_t TamY, bool ForzarAjusteFisicoImagen = false);
    std::int32_t TamX() const { return tamX_; }
    std::int32_t TamY() const { return tamY_; }

    // Copies the whole bitmap selected in HdcOrigen, with its palette. While
    // standing for an outside context this is a misuse: a message box, then
    // the program ends.
    bool CargarImagen(win::HDC HdcOrigen);
    bool SeleccionarPaletaExterna(win::HDC HdcOrigen);

    bool UsarReferenciaExterna() const { return usarReferenciaExterna_; }
    void UsarReferenciaExterna(bool valor);
    // Stores a non-zero context as the outside one (0 keeps the stored one);
    // whether it was non-zero. Does not switch to it.
    bool ReferenciaExterna(win::HDC hDCExterno);

    // Creates the own context compatible with hdc (0: the screen) when there
    // is none and the outside one is not in use; true only when it did now.
    bool Inicializar(win::HDC hdc = {});
    void Terminar();

private:
    bool CrearContexto(win::HDC compatible);
    bool CrearBitmap(std::int32_t ancho, std::int32_t alto);
    bool SeleccionarPaleta(win::HPALETTE paleta);
    static bool MedirBitmap(win::HDC dc, std::int32_t& ancho, std::int32_t& alto);

    win::HDC dcPropio_;
    win::HBITMAP bitmapInicial_;
    win::HPALETTE paletaInicial_;
    std::int32_t anchoBitmap_ = 0;
    std::int32_t altoBitmap_ = 0;
    std::int32_t tamX_ = 0;
    std::int32_t tamY_ = 0;
    win::HDC referenciaExterna_;
    bool usarReferenciaExterna_ = false;
};

} // namespace tesk
