/*
 * Holds a picture in one of two modes fixed at construction: a packed DIB read from the program's
 * picture file, or a bitmap selected into a memory device context. In bitmap mode the context's
 * first bitmap is kept and put back before the owned bitmap is deleted. ancho_ and alto_ are the
 * size in use, while anchoAsignado_ and altoAsignado_ are what was allocated.
 */
#include "ControlDib.h"

#include <cassert>

#include "ArchivoRf.h"
#include "platform/Resources.h"

namespace tesk::showcase {

ControlDib::ControlDib() : ControlDib(false) {}

ControlDib::ControlDib(bool modoBitmap) : hdc_(win::CreateCompatibleDC(win::HDC())), modoBitmap_(modoBitmap) {}

ControlDib::~ControlDib()
{
    // Puts the initial bitmap back, so the owned one is no longer selected when it is deleted.
    if (modoBitmap_ && bitmapInicial_) {
        win::SelectObject(hdc_, bitmapInicial_);
        win::DeleteObject(bitmapPropio_);
    }
    win::DeleteDC(hdc_);
}

bool ControlDib::CargarImagenDib(uint32_t id)
{
    // In bitmap mode, only the low 16 bits of id name the resource.
    if (modoBitmap_) return SeleccionarBitmap(win::LoadBitmap(static_cast<int>(id & 0xFFFF)), true);
    auto dib = std::make_unique<DibEmpaquetado>();
    // Read into a fresh object, so a failed read keeps the previous picture.
    if (!ArchivoRfDelPrograma().Leer(id, *dib)) return false;
    dib_ = std::move(dib);
    return true;
}

Vector ControlDib::Tamaño() const
{
    if (modoBitmap_) return {ancho_, alto_};
    return dib_ ? Vector{dib_->Ancho(), dib_->Alto()} : Vector{0, 0};
}

win::HDC ControlDib::HdcMemoria() const
{
    assert(modoBitmap_);
    return hdc_;
}

DibEmpaquetado* ControlDib::Dib()
{
    assert(!modoBitmap_);
    return dib_.get();
}

const DibEmpaquetado* ControlDib::Dib() const
{
    assert(!modoBitmap_);
    return dib_.get();
}

win::HPALETTE ControlDib::Paleta() const
{
    return win::HPALETTE(win::GetCurrentObject(hdc_, win::OBJ_PAL));
}

void ControlDib::RealizarPaleta()
{
    win::RealizePalette(hdc_);
}

bool ControlDib::AjustarTamañoDib(int32_t ancho, int32_t alto, bool forzado)
{
    // A side outside 1..kLadoMaximo is refused, with nothing changed.
    if (ancho < 1 || alto < 1 || ancho > kLadoMaximo || alto > kLadoMaximo) return false;
    if (!modoBitmap_) {
        dib_.reset();
        dib_ = std::make_unique<DibEmpaquetado>(DibEmpaquetado::Crear(ancho, alto));
        anchoAsignado_ = ancho_ = ancho;
        altoAsignado_ = alto_ = alto;
        return true;
    }
    // Without forzado the allocation only grows: asking for 50x80 with 100x60 allocated makes
    // 100x80. A request within the current allocation only changes the size in use.
    const int32_t nuevoAncho = forzado ? ancho : std::max(ancho, anchoAsignado_);
    const int32_t nuevoAlto = forzado ? alto : std::max(alto, altoAsignado_);
    if (!forzado && nuevoAncho == anchoAsignado_ && nuevoAlto == altoAsignado_ && bitmapPropio_) {
        ancho_ = ancho;
        alto_ = alto;
        return true;
    }
    const win::HBITMAP bitmap = win::CreateCompatibleBitmap(win::HDC(), nuevoAncho, nuevoAlto);
    if (!bitmap) return false;
    const win::HBITMAP desplazado = win::SelectObject(hdc_, bitmap);
    if (!desplazado) {
        win::DeleteObject(bitmap);
        return false;
    }
    // The first bitmap displaced is the context's original and is kept for the destructor; later
    // ones were made here and are deleted.
    if (!bitmapInicial_)
        bitmapInicial_ = desplazado;
    else
        win::DeleteObject(desplazado);
    bitmapPropio_ = bitmap;
    anchoAsignado_ = nuevoAncho;
    altoAsignado_ = nuevoAlto;
    ancho_ = ancho;
    alto_ = alto;
    return true;
}

bool ControlDib::SeleccionarBitmap(win::HBITMAP bitmap, bool propio)
{
    if (!bitmap) return false;
    win::BITMAP datos;
    if (win::GetObject(bitmap, sizeof datos, &datos) == 0) return false;
    const win::HBITMAP desplazado = win::SelectObject(hdc_, bitmap);
    if (!desplazado) {
        if (propio) win::DeleteObject(bitmap);
        return false;
    }
    // A displaced bitmap is deleted only when it was owned here; one selected with propio false
    // stays with whoever gave it.
    if (!bitmapInicial_)
        bitmapInicial_ = desplazado;
    else if (desplazado == bitmapPropio_)
        win::DeleteObject(desplazado);
    bitmapPropio_ = propio ? bitmap : win::HBITMAP();
    anchoAsignado_ = ancho_ = datos.bmWidth;
    altoAsignado_ = alto_ = datos.bmHeight;
    // Bitmaps are true colour here: there is no colour table to make a palette of.
    return true;
}

}  // namespace tesk::showcase
