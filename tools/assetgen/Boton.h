#pragma once

// Cartoon push buttons with a caption, in the looks of their states, and
// strips of them stacked one state per row as the dialogs' controls use.

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace tesk::contenido {

enum class EstadoBoton { Inhabilitado, Normal, Encima, Presionado };

void PintarBoton(QPainter& p, const QRectF& caja, const QString& texto, EstadoBoton estado,
                 const QColor& color, double tamañoTexto);

// One row per state, top to bottom, each over `debajo`: the piece of the
// window the button lies on, which gives the frame's size.
QImage TiraBoton(const QImage& debajo, const std::vector<EstadoBoton>& estados, const QString& texto,
                 const QColor& color, double tamañoTexto);

} // namespace tesk::contenido
