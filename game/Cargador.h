#pragma once

// Bitmap resources reach the board through the main window's hidden picture
// box Loader: copied whole onto the board's image, or into a surface kept.

#include "kit/ControlDC.h"
#include "kit/MathVector.h"

namespace tesk {

class Form1;

// Copies bitmap `bitmap` whole and unmasked onto the board's image with its
// top-left at `lugar`; gives its size. The caller invalidates what it needs.
Vector CopiarBitmap(Form1& ventana, int bitmap, Vector lugar);

// The whole of bitmap `bitmap` copied into `superficie`; Loader is left empty.
void CargarBitmap(Form1& ventana, int bitmap, ControlDC& superficie);

} // namespace tesk
