/*
 * Draws frames of a strip onto a picture box or a window with a mask AND followed by an image XOR,
 * and can save the destination area first so Borrar can restore it. CargarTira, UsarExtDC,
 * TamañoAlternativo, Filas and Columnas each recompute the frame size through CalcularCuadro, and
 * every draw uses that size. The destination context is taken before each draw and given back
 * after it. The saved background lives in its own context, sized to the frame when it was saved,
 * and only the latest save is kept.
 */
#include "kit/Proyector.h"

#include "platform/Gdi.h"
#include "platform/forms/PictureBox.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tesk {

namespace {

// Floating-point division rounded to the nearest integer, halves to even.
std::int32_t DividirRedondeando(std::int32_t dividendo, std::int32_t divisor) {
    // Divisors here are at least 1, since Filas and Columnas refuse lower values. Example: 100
    // over 3 is 33.33, giving 33; 5 over 2 is 2.5, which gives 2 under the default rounding mode.
    return std::int32_t(std::nearbyint(double(dividendo) / double(divisor)));
}

std::int16_t A16(std::int32_t valor, const char* que) {
    // Throws instead of wrapping, with the accessor's name in the message; values below -32768
    // throw as well.
    if (valor > 32767 || valor < -32768) throw std::overflow_error(std::string(que) + ": overflow");
    return std::int16_t(valor);
}

} // namespace

void Proyector::HwndDestino(win::HWND TransHD) {
    // Choosing one destination clears the other, so TomarDestino and SoltarDestino only ever see
    // one.
    hwndDestino_ = TransHD;
    objetoDestino_ = nullptr;
}

void Proyector::ObjetoDestino(forms::PictureBox& TransOD) {
    objetoDestino_ = &TransOD;
    hwndDestino_ = {};
}

win::HDC Proyector::TomarDestino() {
    // A window gets a fresh context that SoltarDestino releases; a picture box lends its own,
    // which is not released; with neither set the context is null.
    if (hwndDestino_) return win::GetDC(hwndDestino_);
    return objetoDestino_ ? objetoDestino_->hDC() : win::HDC();
}

void Proyector::SoltarDestino(win::HDC dc, bool refrescar, Vector pos, Vector tam) {
    // Refrescar matters only for a picture box destination; a window's context is simply released.
    if (hwndDestino_)
        win::ReleaseDC(hwndDestino_, dc);
    else if (refrescar && objetoDestino_)
        InvalidarRectangulo(objetoDestino_->hWnd(), pos, tam);
}

void Proyector::GuardarFondo(win::HDC destino, Vector pos) {
    posFondo_ = pos;
    // The size is kept in tamFondo_, so Borrar restores the same area even if the frame size
    // changes in between; a second save overwrites the first.
    fondo_.AjustarTamaño(cuadroTam_.X, cuadroTam_.Y);
    tamFondo_ = cuadroTam_;
    CopiarBloque(fondo_.hdc(), VectorCero(), tamFondo_, destino, posFondo_, win::SRCCOPY, 0);
    fondoGuardado_ = true;
}

void Proyector::Transparencia(std::int16_t Cuadro, std::int32_t Xcoor, std::int32_t Ycoor, bool Refrescar,
                              bool Conservarfondo) {
    const Vector origen =
        SumarVectores(PosicionCuadro(cuadroTam_, Cuadro, columnas_, true), posicionOrigenAlternativa_);
    const Vector destino = CrearVector(Xcoor, Ycoor);
    const win::HDC dc = TomarDestino();
    if (Conservarfondo) GuardarFondo(dc, destino);
    // The mask copy reads one frame height below the image and the image copy reads at offset 0,
    // following the strip's layout. The AND darkens the opaque pixels, then the XOR paints the
    // image there and leaves the pixels under its black parts unchanged.
    CopiarBloque(dc, destino, cuadroTam_, tira_.hdc(), origen, win::SRCAND, cuadroTam_.Y);
    CopiarBloque(dc, destino, cuadroTam_, tira_.hdc(), origen, win::SRCINVERT, 0);
    SoltarDestino(dc, Refrescar, destino, cuadroTam_);
}

void Proyector::TransparenciaParcial(std::int16_t Cuadro, std::int32_t Xcoor, std::int32_t Ycoor, bool Refrescar,
                                     bool Conservarfondo, std::int32_t ProcesoParcial) {
    const Vector origen =
        SumarVectores(PosicionCuadro(cuadroTam_, Cuadro, columnas_, conMascara_), posicionOrigenAlternativa_);
    const Vector destino = CrearVector(Xcoor, Ycoor);
    const win::HDC dc = TomarDestino();
    if (Conservarfondo) GuardarFondo(dc, destino);
    // Lets a caller run the two steps apart or copy plainly. Any other value draws nothing but
    // still saves the background when asked and still gives back the destination.
    switch (ProcesoParcial) {
    case 0:
        // Without masks the AND reads the image itself at offset 0.
        CopiarBloque(dc, destino, cuadroTam_, tira_.hdc(), origen, win::SRCAND, conMascara_ ? cuadroTam_.Y : 0);
        break;
    case 1: CopiarBloque(dc, destino, cuadroTam_, tira_.hdc(), origen, win::SRCINVERT, 0); break;
    case 2: CopiarBloque(dc, destino, cuadroTam_, tira_.hdc(), origen, win::SRCCOPY, 0); break;
    default: break;
    }
    SoltarDestino(dc, Refrescar, destino, cuadroTam_);
}

void Proyector::Borrar(bool TransRefrescar) {
    // With nothing saved, nothing is drawn and no context is taken. After restoring, the flag
    // drops, so a second call does nothing.
    if (!fondoGuardado_) return;
    const win::HDC dc = TomarDestino();
    CopiarBloque(dc, posFondo_, tamFondo_, fondo_.hdc(), VectorCero(), win::SRCCOPY, 0);
    fondoGuardado_ = false;
    SoltarDestino(dc, TransRefrescar, posFondo_, tamFondo_);
}

void Proyector::CargarTira(forms::PictureBox& TransObjInt, std::int32_t TransIdTira, bool TransLiberarMemoria,
                           bool TiraIncompleta) {
    TransObjInt.Picture(forms::LoadResPicture(TransIdTira));
    tira_.UsarReferenciaExterna(false);
    tira_.CargarImagen(TransObjInt.hDC());
    tamTira_ = CrearVector(tira_.TamX(), tira_.TamY());
    // TiraIncompleta means the strip has no mask rows, so CalcularCuadro divides the height by
    // Filas alone.
    conMascara_ = !TiraIncompleta;
    CalcularCuadro();
    if (TransLiberarMemoria) TransObjInt.Picture(forms::Picture());
}

void Proyector::UsarExtDC(win::HDC IntHdc, bool TiraIncompleta) {
    tira_.ReferenciaExterna(IntHdc);
    tira_.UsarReferenciaExterna(true);
    tamTira_ = CrearVector(tira_.TamX(), tira_.TamY());
    conMascara_ = !TiraIncompleta;
    CalcularCuadro();
}

void Proyector::TamañoAlternativo(std::int32_t TamX, std::int32_t TamY) {
    // Only the size used for frames changes; a later CargarTira or UsarExtDC sets it back from the
    // strip.
    tamTira_ = CrearVector(TamX, TamY);
    CalcularCuadro();
}

void Proyector::PosiciónOrigenAlternativa(std::int32_t PosX, std::int32_t PosY) {
    posicionOrigenAlternativa_ = CrearVector(PosX, PosY);
}

void Proyector::Filas(std::int16_t valor) {
    if (valor < 1) throw std::invalid_argument("Proyector: Filas must be at least 1");
    filas_ = valor;
    CalcularCuadro();
}

void Proyector::Columnas(std::int16_t valor) {
    if (valor < 1) throw std::invalid_argument("Proyector: Columnas must be at least 1");
    columnas_ = valor;
    CalcularCuadro();
}

void Proyector::CalcularCuadro() {
    cuadroTam_.X = DividirRedondeando(tamTira_.X, columnas_);
    // Example: a 200 by 120 strip with 4 columns and 3 rows with masks gives 50 by 20 frames;
    // without masks, 50 by 40.
    cuadroTam_.Y = DividirRedondeando(tamTira_.Y, filas_ * (conMascara_ ? 2 : 1));
}

std::int16_t Proyector::CuadroTamX() const { return A16(cuadroTam_.X, "CuadroTamX"); }
std::int16_t Proyector::CuadroTamY() const { return A16(cuadroTam_.Y, "CuadroTamY"); }

void Proyector::Terminar() {
    tira_.Terminar();
    fondo_.Terminar();
    // Dropping the flag keeps Borrar from restoring out of the ended background context.
    fondoGuardado_ = false;
}

} // namespace tesk
