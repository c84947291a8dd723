#pragma once
// What the push button and the check box have in common: a vertical strip,
// the shared pointer behaviour, and the messages both answer alike.
#include <optional>

#include "PunteroControl.h"
#include "TiraVertical.h"

namespace tesk::showcase {

inline constexpr UINT kLeerCuadroInhabilitado = 1334;
inline constexpr UINT kFijarCuadroInhabilitado = 1335;

struct BotonTira {
    TiraVertical Tira;
    PunteroControl Puntero;
};

// Follows the pointer: enabled and with a strip.
bool Activo(const BotonTira& b);

// Answers Enabled, Tira and CuadroInhabilitado, the hover poll and the
// pointer (a release over the control is a click), for a strip of
// `cuadros` frames; nullopt for every other message.
std::optional<LRESULT> AtenderBotonTira(HWND ventana, BotonTira& b, int32_t cuadros, UINT mensaje, LPARAM lParam);

}  // namespace tesk::showcase
