/*
 * Wraps a decoded frame's pixels as a QImage, scales it to the target rectangle, turns it into a
 * bitmap and copies that into the caller's context through a temporary memory context.
 */
#include "platform/media/ImagenFotograma.h"

#include <QImage>

#include "platform/Gdi.h"
#include "platform/detail/GdiObjects.h"

namespace tesk::medios {
namespace {

QImage ImagenDe(const FotogramaVideo& fotograma) {
  // The image reads the frame's buffer in place; each row is width times four bytes, as the frame
  // has no row padding.
  return QImage(reinterpret_cast<const uchar*>(fotograma.pixeles.data()), fotograma.ancho, fotograma.alto,
                fotograma.ancho * static_cast<int>(sizeof(uint32_t)), QImage::Format_RGB32);
}

}  // namespace

void DibujarFotograma(win::HDC contexto, const RectanguloMci& rectangulo, const FotogramaVideo& fotograma) {
  // An empty or negative rectangle draws nothing, before any scaling or bitmap work.
  if (rectangulo.ancho <= 0 || rectangulo.alto <= 0) return;
  const QImage escalada = ImagenDe(fotograma).scaled(rectangulo.ancho, rectangulo.alto);
  const win::HBITMAP mapa = platform::detail::CreateBitmapFromImage(escalada);
  const win::HDC memoria = win::CreateCompatibleDC(contexto);
  const win::HBITMAP anterior = win::SelectObject(memoria, mapa);
  win::BitBlt(contexto, rectangulo.x, rectangulo.y, rectangulo.ancho, rectangulo.alto, memoria, 0, 0, win::SRCCOPY);
  win::SelectObject(memoria, anterior);
  win::DeleteDC(memoria);
  win::DeleteObject(mapa);
}

}  // namespace tesk::medios
