/*
 * Holds drawing helpers for cartoon figures and for opaque pictures. Each shape helper sets the
 * pen and brush it needs and leaves them set on the painter. Pintado, PintadoSobre and TiraDeFilas
 * return RGB32 images painted with antialiasing, and TiraDeFilas builds on PintadoSobre.
 * CascoConvexo and Mezcla are pure geometry and colour arithmetic.
 */
#include "Trazos.h"

#include "Paleta.h"

#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tesk::contenido {

void Elipse(QPainter& p, QPointF centro, double rx, double ry, const QColor& relleno, double contorno) {
    p.setPen(contorno > 0 ? LapizContorno(contorno) : QPen(Qt::NoPen));
    p.setBrush(relleno);
    p.drawEllipse(centro, rx, ry);
}

void Miembro(QPainter& p, QPointF a, QPointF b, double grosor, const QColor& color) {
    // The outline stroke is laid first, 2.2 wider than grosor, and the round-capped coloured
    // stroke goes over it, so only its rim stays around the limb.
    QPen borde = LapizContorno(grosor + 2.2);
    p.setPen(borde);
    p.drawLine(a, b);
    QPen relleno(color, grosor, Qt::SolidLine, Qt::RoundCap);
    p.setPen(relleno);
    p.drawLine(a, b);
}

void Ojos(QPainter& p, QPointF cerca, QPointF lejos, double radio, Gesto cara) {
    p.setBrush(Qt::NoBrush);
    // The far eye is drawn first, so the near eye covers it wherever the two overlap.
    for (const QPointF c : {lejos, cerca}) {
        switch (cara) {
        case Gesto::Feliz: {
            p.setPen(LapizContorno(1.3));
            QPainterPath arco;
            arco.moveTo(c + QPointF(-radio, radio * 0.3));
            arco.quadTo(c + QPointF(0, -radio * 1.2), c + QPointF(radio, radio * 0.3));
            p.drawPath(arco);
            break;
        }
        case Gesto::Dormido:
            p.setPen(LapizContorno(1.2));
            // The 0.3 offset is absolute, not scaled by radio.
            p.drawLine(c + QPointF(-radio, 0.3), c + QPointF(radio, 0.3));
            break;
        case Gesto::Mareado:
            p.setPen(LapizContorno(1.1));
            p.drawLine(c + QPointF(-radio * 0.8, -radio * 0.8), c + QPointF(radio * 0.8, radio * 0.8));
            p.drawLine(c + QPointF(-radio * 0.8, radio * 0.8), c + QPointF(radio * 0.8, -radio * 0.8));
            break;
        case Gesto::Asustado:
            Elipse(p, c, radio * 1.15, radio * 1.3, Qt::white, 0.9);
            // The pupil sits 0.2 radio to the right, so the eye looks right like the other moods.
            Elipse(p, c + QPointF(radio * 0.2, 0), radio * 0.35, radio * 0.35, kTinta, 0);
            break;
        case Gesto::Normal:
            // Shiny black eyes read best at the size of a token.
            Elipse(p, c, radio * 0.72, radio, kTinta, 0);
            Elipse(p, c + QPointF(radio * 0.22, -radio * 0.38), radio * 0.3, radio * 0.3, Qt::white, 0);
            break;
        }
    }
}

void Boca(QPainter& p, QPointF centro, double ancho, Gesto cara) {
    p.setPen(LapizContorno(1.1));
    switch (cara) {
    case Gesto::Feliz: {
        QPainterPath boca;
        boca.moveTo(centro + QPointF(-ancho / 2, 0));
        // The control point lies 0.9 ancho below the corners, because y grows downward.
        // closeSubpath adds the straight upper edge, so the red fill shows an open grin.
        boca.quadTo(centro + QPointF(0, ancho * 0.9), centro + QPointF(ancho / 2, 0));
        boca.closeSubpath();
        p.setBrush(QColor(200, 40, 60));
        p.drawPath(boca);
        break;
    }
    case Gesto::Asustado:
    case Gesto::Mareado:
        p.setBrush(QColor(120, 20, 30));
        p.drawEllipse(centro + QPointF(0, ancho * 0.2), ancho * 0.22, ancho * 0.3);
        break;
    case Gesto::Normal:
    case Gesto::Dormido: {
        QPainterPath boca;
        boca.moveTo(centro + QPointF(-ancho / 2, 0));
        // The control point is half as deep as in the happy mouth, giving an unfilled, shallower
        // smile.
        boca.quadTo(centro + QPointF(0, ancho * 0.45), centro + QPointF(ancho / 2, 0));
        p.setBrush(Qt::NoBrush);
        p.drawPath(boca);
        break;
    }
    }
}

void Estrella(QPainter& p, QPointF centro, double radio, const QColor& color) {
    QPolygonF puntas;
    for (int i = 0; i < 10; ++i) {
        // The ten vertices are 36 degrees apart, starting straight up at -pi/2, and alternate
        // between the outer radius (even i) and 0.45 radio (odd i). For example, i = 0 is at (0,
        // -radio) and i = 1 is at -54 degrees with 0.45 radio.
        const double angulo = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double r = i % 2 == 0 ? radio : radio * 0.45;
        puntas << centro + QPointF(r * std::cos(angulo), r * std::sin(angulo));
    }
    p.setPen(LapizContorno(0.9));
    p.setBrush(color);
    p.drawPolygon(puntas);
}

QImage Pintado(QSize tamaño, const QColor& fondo, const std::function<void(QPainter&)>& pintar) {
    QImage imagen(tamaño, QImage::Format_RGB32);
    imagen.fill(fondo);
    return PintadoSobre(imagen, pintar);
}

QImage PintadoSobre(const QImage& debajo, const std::function<void(QPainter&)>& pintar) {
    // convertToFormat yields a new image, so debajo is left unchanged. Ending the painter before
    // the return finishes all painting on the copy.
    QImage imagen = debajo.convertToFormat(QImage::Format_RGB32);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    pintar(p);
    p.end();
    return imagen;
}

QImage TiraDeFilas(const QImage& debajo, int filas,
                   const std::function<void(QPainter&, const QRectF&, int)>& pintarFila) {
    const QSize celda = debajo.size();
    QImage tira(celda.width(), celda.height() * filas, QImage::Format_RGB32);
    QPainter copia(&tira);
    // Every row first gets a plain copy of debajo. Then one antialiased painter runs pintarFila
    // for each row with that row's rectangle. For a 40x30 debajo and 3 rows, the strip is 40x90
    // and row 2 gets (0, 60, 40, 30).
    for (int fila = 0; fila < filas; ++fila) copia.drawImage(0, fila * celda.height(), debajo);
    copia.end();
    return PintadoSobre(tira, [&](QPainter& p) {
        for (int fila = 0; fila < filas; ++fila)
            pintarFila(p, QRectF(0, fila * celda.height(), celda.width(), celda.height()), fila);
    });
}

// Uses the monotone chain method: points sorted by x then y are swept once forward for the lower
// hull and once reversed for the upper. For the corners of a unit square plus its centre, the
// result is (0,0), (1,0), (1,1), (0,1), and the centre is dropped.
QPolygonF CascoConvexo(std::vector<QPointF> puntos) {
    std::sort(puntos.begin(), puntos.end(),
              [](QPointF a, QPointF b) { return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y()); });
    auto giro = [](QPointF o, QPointF a, QPointF b) {
        // Gives the cross product of o->a and o->b. A non-positive value pops the middle point, so
        // collinear points are left out as well.
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    // Lower hull, then upper hull, each without its last point.
    std::vector<QPointF> casco;
    for (int pasada = 0; pasada < 2; ++pasada) {
        // inicio keeps the second pass from popping points the first pass kept. The pop_back after
        // each pass removes the end point, which the next pass starts from.
        const std::size_t inicio = casco.size();
        for (const QPointF v : puntos) {
            while (casco.size() >= inicio + 2 && giro(casco[casco.size() - 2], casco.back(), v) <= 0) casco.pop_back();
            casco.push_back(v);
        }
        casco.pop_back();
        std::reverse(puntos.begin(), puntos.end());
    }
    return QPolygonF(QList<QPointF>(casco.begin(), casco.end()));
}

QColor Mezcla(const QColor& a, const QColor& b, double t) {
    // Interpolates each channel linearly: t = 0 gives a, t = 1 gives b, and t = 0.5 gives the
    // midpoint. The result is always opaque.
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace tesk::contenido
