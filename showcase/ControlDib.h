#pragma once
// An image surface: a packed 8-bit picture loaded from the picture file, or
// (device-bitmap mode) a bitmap selected into its own memory context.
#include <cstdint>
#include <memory>

#include "DibEmpaquetado.h"
#include "Vector.h"
#include "platform/Gdi.h"

namespace tesk::showcase {

class ControlDib {
public:
    ControlDib();                             // packed mode
    explicit ControlDib(bool modoBitmap);
    ~ControlDib();
    ControlDib(const ControlDib&) = delete;
    ControlDib& operator=(const ControlDib&) = delete;

    // True when the surface now holds picture `id`; otherwise it keeps what
    // it had.
    bool CargarImagenDib(uint32_t id);
    // The picture's size; (0, 0) for a packed surface with no picture yet.
    Vector Tamaño() const;
    win::HDC HdcMemoria() const;
    // The packed picture, nullptr when none is loaded.
    DibEmpaquetado* Dib();
    const DibEmpaquetado* Dib() const;
    win::HPALETTE Paleta() const;
    void RealizarPaleta();
    bool AjustarTamañoDib(int32_t ancho, int32_t alto, bool forzado);
    bool SeleccionarBitmap(win::HBITMAP bitmap, bool propio);

    Vector TamañoAsignado() const { return {anchoAsignado_, altoAsignado_}; }

private:
    win::HDC hdc_;
    win::HBITMAP bitmapInicial_;
    win::HBITMAP bitmapPropio_;
    int32_t anchoAsignado_ = 1;
    int32_t altoAsignado_ = 1;
    int32_t ancho_ = 1;
    int32_t alto_ = 1;
    bool modoBitmap_ = false;
    std::unique_ptr<DibEmpaquetado> dib_;
};

}  // namespace tesk::showcase
