/*
 * Draws frames cut from a picture strip onto either a packed picture or a device context, and can
 * keep the rectangle under a frame so that BorrarDib puts it back. Callers pick a destination,
 * load a strip and set the column and row counts; each of those three strip calls recomputes the
 * frame size. PuedeDibujar stops every drawing call until a destination of the current kind, a
 * strip and a non-zero frame size are all present. The saved background lives in `fondo_`, a
 * ControlDib built for the destination's kind, and switching kinds drops it.
 */
#include "ProyectorDib.h"

#include "DibujoDib.h"

namespace tesk::showcase {

ProyectorDib::ProyectorDib() = default;

ProyectorDib::~ProyectorDib() = default;

void ProyectorDib::FijarHwndDestino(winapi::HWND ventana) { ventana_ = ventana; }

void ProyectorDib::DestinoDib(DibEmpaquetado* destino)
{
    CambiarTipoDestino(false);
    destinoDib_ = destino;
}

void ProyectorDib::DestinoDC(win::HDC dc)
{
    CambiarTipoDestino(true);
    destinoDc_ = dc;
}

// A saved background is kept in the destination's own kind of surface.
void ProyectorDib::CambiarTipoDestino(bool esDC)
{
    // Re-pointing to another destination of the same kind keeps the saved background; only a
    // change of kind discards the ControlDib built for the other kind.
    if (esDC == destinoEsDC_) return;
    fondo_.reset();
    fondoGuardado_ = false;
    destinoEsDC_ = esDC;
}

bool ProyectorDib::CargarTiraDib(const DibEmpaquetado* tira, bool filasMascara)
{
    tira_ = tira;
    filasMascara_ = filasMascara;
    CalcularCuadro();
    // A nullptr strip is still stored, and CalcularCuadro then sets the frame size to 0, so every
    // drawing call is refused.
    return tira_ != nullptr;
}

bool ProyectorDib::FijarColumnas(int32_t n)
{
    if (n < 1) return false;
    columnas_ = n;
    CalcularCuadro();
    return true;
}

bool ProyectorDib::FijarFilas(int32_t n)
{
    if (n < 1) return false;
    filas_ = n;
    CalcularCuadro();
    return true;
}

void ProyectorDib::CalcularCuadro()
{
    if (tira_ == nullptr) {
        anchoCuadro_ = altoCuadro_ = 0;
        return;
    }
    // Integer division drops leftover pixels. For example, a strip 120 wide and 96 tall with 3
    // columns, 2 rows and mask rows gives frames of 120/3 = 40 by 96/(2*2) = 24. The 64-bit
    // product keeps the doubled row count from overflowing.
    anchoCuadro_ = tira_->Ancho() / columnas_;
    altoCuadro_ = static_cast<int32_t>(int64_t{tira_->Alto()} / (int64_t{filas_} * (filasMascara_ ? 2 : 1)));
}

bool ProyectorDib::PuedeDibujar() const
{
    // Only the pointer or handle of the current kind counts; the other kind's value may still be
    // set.
    const bool conDestino = destinoEsDC_ ? bool(destinoDc_) : destinoDib_ != nullptr;
    return conDestino && tira_ != nullptr && anchoCuadro_ > 0 && altoCuadro_ > 0;
}

void ProyectorDib::GuardarFondo(int32_t x, int32_t y)
{
    // The holder is created on the first save and reused by later saves.
    if (!fondo_) fondo_ = std::make_unique<ControlDib>(destinoEsDC_);
    posicionFondo_ = {x, y};
    if (!fondo_->AjustarTamañoDib(anchoCuadro_, altoCuadro_, false)) return;
    if (destinoEsDC_) {
        win::BitBlt(fondo_->HdcMemoria(), 0, 0, anchoCuadro_, altoCuadro_, destinoDc_, x, y, win::SRCCOPY);
    } else {
        // The palette goes first so that indices copied straight across keep their colours.
        CopiarPaleta(*destinoDib_, *fondo_->Dib());
        CopiarDib(*fondo_->Dib(), 0, 0, anchoCuadro_, altoCuadro_, *destinoDib_, x, y, kCopiaDirecta);
    }
    fondoGuardado_ = true;
}

// Row by row, the runs of pixels that are not see-through: a frame pixel
// other than 255, or a 255 that the mask stamps. Each keeps its own colour.
void ProyectorDib::EstamparEnDC(Vector cuadro, int32_t x, int32_t y) const
{
    // Pixels whose frame or mask position falls outside the strip count as hidden.
    const auto dentro = [this](int64_t px, int64_t py) {
        return px >= 0 && py >= 0 && px < tira_->Ancho() && py < tira_->Alto();
    };
    for (int32_t fila = 0; fila < altoCuadro_; ++fila) {
        const int64_t yImagen = int64_t{cuadro.Y} + fila;
        // The mask row for a frame row lies one frame height below it.
        const int64_t yMascara = yImagen + altoCuadro_;
        int32_t inicio = -1;
        // The loop runs one step past the frame width, and that extra step is never visible, so a
        // run that reaches the right edge is still drawn. For example, with pixels 2, 3 and 4
        // visible, the run opens at c=2 and is drawn at c=5 from x+2, 3 pixels wide and 1 tall.
        for (int32_t c = 0; c <= anchoCuadro_; ++c) {
            const int64_t px = int64_t{cuadro.X} + c;
            const bool visible = c < anchoCuadro_ && dentro(px, yImagen) && dentro(px, yMascara) &&
                                 (tira_->Indice(int32_t(px), int32_t(yImagen)) != kIndiceTransparente ||
                                  tira_->Indice(int32_t(px), int32_t(yMascara)) == kIndiceTransparente);
            if (visible && inicio < 0) inicio = c;
            if (visible || inicio < 0) continue;
            DibujarDib(destinoDc_, x + inicio, y + fila, c - inicio, 1, tira_, cuadro.X + inicio,
                       static_cast<int32_t>(yImagen));
            inicio = -1;
        }
    }
}

void ProyectorDib::InvalidarCuadro(Vector posicion, Vector tamaño, bool invalidar, bool borrar) const
{
    if (invalidar) InvalidarArea(ventana_, posicion, tamaño, borrar);
}

void ProyectorDib::DibujarTransparente(int32_t cuadro, int32_t x, int32_t y, bool invalidar, bool borrar,
                                       bool guardar)
{
    if (!PuedeDibujar()) return;
    // Positions are always laid out with mask rows here, since this drawing reads the mask row.
    const Vector p = CalcularPosicionCuadro(anchoCuadro_, altoCuadro_, static_cast<uint32_t>(cuadro),
                                            static_cast<uint32_t>(columnas_), true);
    // The background is saved before drawing, so it holds what was under the frame.
    if (guardar) GuardarFondo(x, y);
    if (destinoEsDC_) {
        EstamparEnDC(p, x, y);
    } else {
        // The mask pass must come first, then the frame pass over it. Where the mask holds 255, it
        // stamps 255; elsewhere, the frame's 255 leaves the destination showing.
        CopiarDib(*destinoDib_, x, y, anchoCuadro_, altoCuadro_, *tira_, p.X, p.Y + altoCuadro_, kCopiaMascara);
        CopiarDib(*destinoDib_, x, y, anchoCuadro_, altoCuadro_, *tira_, p.X, p.Y, kCopiaTransparente);
    }
    InvalidarCuadro({x, y}, TamañoCuadro(), invalidar, borrar);
}

void ProyectorDib::DibujarCuadro(int32_t cuadro, int32_t x, int32_t y, bool invalidar, bool borrar, bool guardar,
                                 uint32_t modo)
{
    if (!PuedeDibujar()) return;
    const Vector p = CalcularPosicionCuadro(anchoCuadro_, altoCuadro_, static_cast<uint32_t>(cuadro),
                                            static_cast<uint32_t>(columnas_), filasMascara_);
    if (guardar) GuardarFondo(x, y);
    // Onto a context the frame is copied opaque, and `modo` is not used.
    if (destinoEsDC_)
        DibujarDib(destinoDc_, x, y, anchoCuadro_, altoCuadro_, tira_, p.X, p.Y);
    else
        CopiarDib(*destinoDib_, x, y, anchoCuadro_, altoCuadro_, *tira_, p.X, p.Y, modo);
    InvalidarCuadro({x, y}, TamañoCuadro(), invalidar, borrar);
}

void ProyectorDib::BorrarDib(bool invalidar, bool borrar)
{
    // The flag is cleared first, so a second call restores nothing until the next save.
    if (!fondoGuardado_) return;
    fondoGuardado_ = false;
    // The area comes from the holder's own size, the frame size at the last save, not from the
    // current frame size.
    const Vector tamaño = fondo_->Tamaño();
    if (destinoEsDC_)
        win::BitBlt(destinoDc_, posicionFondo_.X, posicionFondo_.Y, tamaño.X, tamaño.Y, fondo_->HdcMemoria(), 0, 0,
                    win::SRCCOPY);
    else if (destinoDib_ != nullptr)
        CopiarDib(*destinoDib_, posicionFondo_.X, posicionFondo_.Y, tamaño.X, tamaño.Y, *fondo_->Dib(), 0, 0,
                  kCopiaDirecta);
    InvalidarCuadro(posicionFondo_, tamaño, invalidar, borrar);
}

}  // namespace tesk::showcase
