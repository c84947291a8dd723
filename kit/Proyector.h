#pragma once

// A sprite strip: draws one frame at a time out of a strip of frames onto a
// destination, transparent through the frame's mask, and can save the
// destination's pixels under the frame first and put them back later.
//
// Frames lie in Filas rows and Columnas columns, numbered row by row. In a
// strip with masks every row of frames is two frame heights tall: images on
// top, each mask one frame height below its image; a mask is black where the
// sprite is opaque, an image black where it is transparent. A draw ANDs the
// mask onto the destination, then XORs the image.
//
// The destination is a picture box (its hDC and hWnd are read at every draw)
// or a window whose context is taken for each draw.

#include "kit/ControlDC.h"
#include "kit/MathVector.h"

#include <cstdint>

namespace tesk {

namespace forms {
class PictureBox;
}

class Proyector {
public:
    Proyector() = default;
    Proyector(const Proyector&) = delete;
    Proyector& operator=(const Proyector&) = delete;

    void HwndDestino(win::HWND TransHD);
    void ObjetoDestino(forms::PictureBox& TransOD);

    // Draws frame Cuadro with its top-left at (Xcoor, Ycoor), always through
    // the mask row below its image; Conservarfondo saves what lies under it
    // first; Refrescar repaints that area of the destination picture box.
    void Transparencia(std::int16_t Cuadro, std::int32_t Xcoor, std::int32_t Ycoor, bool Refrescar,
                       bool Conservarfondo);
    // One copy of a frame: 0 AND (its mask, or the image itself without
    // masks), 1 XOR, 2 plain copy, any other nothing.
    void TransparenciaParcial(std::int16_t Cuadro, std::int32_t Xcoor, std::int32_t Ycoor, bool Refrescar,
                              bool Conservarfondo, std::int32_t ProcesoParcial);
    // Puts the saved background back, once.
    void Borrar(bool TransRefrescar);
    // Forgets the saved background without putting it back.
    void IgnorarFondo() { fondoGuardado_ = false; }

    // The strip from bitmap resource TransIdTira, through the host picture box
    // (which keeps it in its persistent image); TransLiberarMemoria clears the
    // host's picture afterwards.
    void CargarTira(forms::PictureBox& TransObjInt, std::int32_t TransIdTira, bool TransLiberarMemoria = false,
                    bool TiraIncompleta = false);
    // The strip is what is selected in the outside context IntHdc, not copied.
    void UsarExtDC(win::HDC IntHdc, bool TiraIncompleta = false);
    void TamañoAlternativo(std::int32_t TamX, std::int32_t TamY);
    void PosiciónOrigenAlternativa(std::int32_t PosX, std::int32_t PosY);

    // Filas and Columnas below 1 throw std::invalid_argument.
    std::int16_t Filas() const { return filas_; }
    void Filas(std::int16_t valor);
    std::int16_t Columnas() const { return columnas_; }
    void Columnas(std::int16_t valor);
    // Throw std::overflow_error above 32767.
    std::int16_t CuadroTamX() const;
    std::int16_t CuadroTamY() const;

    void Terminar();

private:
    void CalcularCuadro();
    win::HDC TomarDestino();
    // Lets go of a window's context, or repaints the area of the picture box.
    void SoltarDestino(win::HDC dc, bool refrescar, Vector pos, Vector tam);
    void GuardarFondo(win::HDC destino, Vector pos);

    forms::PictureBox* objetoDestino_ = nullptr;
    ControlDC tira_;
    Vector tamTira_;
    Vector posicionOrigenAlternativa_;
    std::int16_t filas_ = 1;
    std::int16_t columnas_ = 1;
    bool fondoGuardado_ = false;
    ControlDC fondo_;
    Vector posFondo_;
    Vector tamFondo_;
    bool conMascara_ = false;
    win::HWND hwndDestino_;
    Vector cuadroTam_;
};

} // namespace tesk
