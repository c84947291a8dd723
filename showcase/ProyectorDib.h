#pragma once
// Draws frames of a picture strip onto a packed picture or a device
// context, optionally saving the background under a frame first so that it
// can be put back before the frame moves.
//
// Frames lie in `Filas` rows of `Columnas` frames; frame n is in column
// n mod `Columnas` and row n div `Columnas`. A strip with mask rows has a
// mask row under each row of frames: where the mask holds index 255 the
// masked drawing stamps index 255, and elsewhere the frame's index 255 lets
// the destination show through.
#include <cstdint>
#include <memory>

#include "ControlDib.h"
#include "DibEmpaquetado.h"
#include "Vector.h"
#include "platform/Gdi.h"
#include "platform/winapi/RawTypes.h"

namespace tesk::showcase {

class ProyectorDib {
public:
    ProyectorDib();
    ~ProyectorDib();
    ProyectorDib(const ProyectorDib&) = delete;
    ProyectorDib& operator=(const ProyectorDib&) = delete;

    // The window whose area is invalidated after drawing, when asked.
    void FijarHwndDestino(winapi::HWND ventana);
    // Changing the kind of destination forgets a saved background.
    void DestinoDib(DibEmpaquetado* destino);
    void DestinoDC(win::HDC dc);

    // Sets the strip (not owned; nullptr for none) and computes the frame size.
    bool CargarTiraDib(const DibEmpaquetado* tira, bool filasMascara);
    // Counts below 1 are refused (false) and leave everything as it was.
    bool FijarColumnas(int32_t n);
    int32_t LeerColumnas() const { return columnas_; }
    bool FijarFilas(int32_t n);
    int32_t LeerFilas() const { return filas_; }
    Vector TamañoCuadro() const { return {anchoCuadro_, altoCuadro_}; }

    // Draws frame `cuadro` at (x, y) through its mask row.
    void DibujarTransparente(int32_t cuadro, int32_t x, int32_t y, bool invalidar, bool borrar, bool guardar);
    // Draws frame `cuadro` at (x, y) in one pass: onto a packed picture with
    // the CopiarDib mode, onto a context opaque.
    void DibujarCuadro(int32_t cuadro, int32_t x, int32_t y, bool invalidar, bool borrar, bool guardar,
                       uint32_t modo);
    // Puts the saved background back, once per save.
    void BorrarDib(bool invalidar, bool borrar);
    // Forgets the saved background: for an owner that recomposes the
    // destination itself.
    void DescartarFondo() { fondoGuardado_ = false; }

private:
    void CambiarTipoDestino(bool esDC);
    void CalcularCuadro();
    bool PuedeDibujar() const;
    void GuardarFondo(int32_t x, int32_t y);
    void EstamparEnDC(Vector cuadro, int32_t x, int32_t y) const;
    void InvalidarCuadro(Vector posicion, Vector tamaño, bool invalidar, bool borrar) const;

    winapi::HWND ventana_;
    DibEmpaquetado* destinoDib_ = nullptr;
    win::HDC destinoDc_;
    const DibEmpaquetado* tira_ = nullptr;
    std::unique_ptr<ControlDib> fondo_;
    Vector posicionFondo_;
    int32_t filas_ = 1;
    int32_t columnas_ = 1;
    bool fondoGuardado_ = false;
    bool filasMascara_ = false;
    int32_t anchoCuadro_ = 0;
    int32_t altoCuadro_ = 0;
    bool destinoEsDC_ = false;
};

}  // namespace tesk::showcase
