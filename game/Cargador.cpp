/*
 * Bitmap resources are loaded into Loader's picture. They are then either copied as a block onto
 * the board's device context or passed to a surface through Loader's device context.
 */
#include "game/Cargador.h"

#include "game/Form1.h"

namespace tesk {

Vector CopiarBitmap(Form1& ventana, int bitmap, Vector lugar) {
    ventana.Loader.Picture(forms::LoadResPicture(bitmap));
    const forms::Picture& dibujo = ventana.Loader.Picture();
    // The copied block takes the bitmap's own size.
    const Vector tam = CrearVector(dibujo.Width(), dibujo.Height());
    CopiarBloque(ventana.Tablero.hDC(), lugar, tam, ventana.Loader.hDC(), VectorCero(), win::SRCCOPY, 0);
    return tam;
}

void CargarBitmap(Form1& ventana, int bitmap, ControlDC& superficie) {
    ventana.Loader.Picture(forms::LoadResPicture(bitmap));
    superficie.CargarImagen(ventana.Loader.hDC());
    ventana.Loader.Picture(forms::Picture());
}

} // namespace tesk
