#pragma once
// A control's look from a strip of frames stacked vertically, each as wide
// as the strip, with a leading disabled frame when the control is told so.
#include <cstdint>

#include "Controles.h"

namespace tesk::showcase {

struct TiraVertical {
    bool CuadroInhabilitado = false;
    const DibEmpaquetado* Tira = nullptr;  // not owned
    int32_t AnchoCuadro = 0;
    int32_t AltoCuadro = 0;
};

// The frame size of a strip of `cuadros` frames (the disabled one not
// counted); the window becomes one frame large and is repainted. Without a
// strip nothing changes.
void AjustarATira(HWND ventana, TiraVertical& t, int32_t cuadros);
// The frame shown for a look: frame 0 while disabled, which is the
// disabled frame when the strip has one.
int32_t CuadroMostrado(const TiraVertical& t, bool enabled, int32_t vista);
// Paints the invalid area from that frame; black without a strip.
void PintarCuadro(HWND ventana, const TiraVertical& t, int32_t cuadro);

}  // namespace tesk::showcase
