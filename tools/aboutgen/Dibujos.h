#pragma once
// The pictures of the showcase window, drawn in full colour.
#include <QImage>

#include "showcase/TablaBotones.h"

namespace tesk::aboutgen {

inline constexpr int kAnchoFondo = showcase::kTamañoVentana.X;
inline constexpr int kAltoFondo = showcase::kTamañoVentana.Y;
inline constexpr int kAnchoProducto = 170;
inline constexpr int kAltoProducto = 100;
inline constexpr int kAnchoBoton = 140;
inline constexpr int kAltoBoton = 128;
inline constexpr int kLadoBotonRedondo = 40;

QImage DibujarFondo();
// Game `titulo` (0-7) as the picture shown in the product area.
QImage DibujarProducto(int titulo);
// A product button's strip: normal, hover and pressed frames stacked, each
// drawn over the part of the background the button covers.
QImage DibujarTiraProducto(int titulo, const QImage& fondo, QPoint posicion);
// A round button's strip with a white symbol ("x" closes).
QImage DibujarTiraRedonda(const QString& simbolo, QColor color, const QImage& fondo, QPoint posicion);

}  // namespace tesk::aboutgen
