/*
 * Puts the game-over state on the board: both labels get the same text, the text is centred and
 * the shadow sits 3 pixels right of and below it. The character and central videos stop and the
 * game counts as unmodified. The bitmap is then copied and the labels appear.
 */
#include "game/FinJuego.h"

#include "game/Cargador.h"
#include "game/Conversiones.h"
#include "game/Form1.h"
#include "game/MediosJuego.h"
#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "kit/Manejo_de_Texto.h"

namespace tesk {

namespace {
constexpr int kTextoFinJuego = 56;
constexpr int kBitmapFinJuego = 32;
constexpr float kDesplazamientoSombra = 3.0f;
} // namespace

void MostrarFinJuego(Form1& ventana, MediosJuego& medios, EstadoJuego& juego) {
    forms::Label& texto = ventana.JuegoFinalizado[0];
    forms::Label& sombra = ventana.JuegoFinalizado[1];
    texto.Caption(Texto(kTextoFinJuego));
    sombra.Caption(Texto(kTextoFinJuego));
    texto.Move((kAnchoTablero - texto.Width()) / 2, (kAltoTablero - sombra.Height()) / 2);
    sombra.Move(texto.Left() + kDesplazamientoSombra, texto.Top() + kDesplazamientoSombra);
    medios.DetenerVideoPersonaje();
    medios.CerrarVideoCentral();
    juego.PartidaModificada = false;
    const Vector tam = CopiarBitmap(ventana, kBitmapFinJuego, AVector(kLugarFinJuego));
    // CopiarBitmap does not repaint, so the covered rectangle is invalidated here.
    InvalidarRectangulo(ventana.Tablero.hWnd(), AVector(kLugarFinJuego), tam);
    texto.Visible(true);
    sombra.Visible(true);
}

} // namespace tesk
