#pragma once

// Small drawing helpers for cartoon figures: outlined shapes, limbs, eyes
// and stars.

#include "Pose.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPointF>
#include <QPolygonF>

#include <functional>
#include <vector>

namespace tesk::contenido {

void Elipse(QPainter& p, QPointF centro, double rx, double ry, const QColor& relleno, double contorno = 1.2);
// A rounded limb from a to b, outlined.
void Miembro(QPainter& p, QPointF a, QPointF b, double grosor, const QColor& color);
// A pair of eyes looking right, in the mood of the face.
void Ojos(QPainter& p, QPointF cerca, QPointF lejos, double radio, Gesto cara);
// A mouth below the eyes.
void Boca(QPainter& p, QPointF centro, double ancho, Gesto cara);
// A five-pointed star.
void Estrella(QPainter& p, QPointF centro, double radio, const QColor& color);

// An opaque picture painted by `pintar` with antialiasing on `fondo`.
QImage Pintado(QSize tamaño, const QColor& fondo, const std::function<void(QPainter&)>& pintar);
// The same, painted over a copy of `debajo`.
QImage PintadoSobre(const QImage& debajo, const std::function<void(QPainter&)>& pintar);

// A strip of `filas` rows, one picture per row, top to bottom. Every row is
// painted over the same `debajo`, the piece of picture its face lies on, so
// that what the drawing leaves free shows what is under the face.
QImage TiraDeFilas(const QImage& debajo, int filas,
                   const std::function<void(QPainter&, const QRectF&, int)>& pintarFila);

// The smallest convex polygon around the points.
QPolygonF CascoConvexo(std::vector<QPointF> puntos);

// A colour between two colours.
QColor Mezcla(const QColor& a, const QColor& b, double t);

} // namespace tesk::contenido
