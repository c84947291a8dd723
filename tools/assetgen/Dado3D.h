#pragma once

// A die drawn as a cube with rounded edges, seen from the front and above,
// in any orientation. Orientations are unit quaternions; faces carry the
// usual pips, opposite faces adding up to seven.

#include <QColor>
#include <QPainter>
#include <QPointF>

namespace tesk::contenido {

struct Giro {
    double W = 1, X = 0, Y = 0, Z = 0;

    // A turn of `grados` about the axis (x, y, z).
    static Giro Eje(double x, double y, double z, double grados);
    Giro operator*(const Giro& otro) const;
    // Turns a vector.
    void Aplicar(double& x, double& y, double& z) const;
};

// Between two orientations along the shortest turn, t from 0 to 1.
Giro Interpolar(Giro a, Giro b, double t);

// The turn that brings face `valor` from where `actual` shows it to the top.
Giro LlevarArriba(const Giro& actual, int valor);

// Which face shows on top.
int CaraArriba(const Giro& orientacion);

struct EstiloDado {
    double Elevacion = 58.0;          // degrees the viewer looks down
    QColor Cuerpo{252, 250, 242};
    QColor Puntos{28, 28, 40};
    QColor PuntoUno{210, 30, 40};
};

// Draws the die centred on `centro` with edges `lado` long.
void PintarDado(QPainter& p, QPointF centro, double lado, const Giro& orientacion, const EstiloDado& estilo = {});

// Draws one face flat, seen from straight above, filling `cuadro`.
void PintarCara(QPainter& p, const QRectF& cuadro, int valor, const QColor& fondo, const QColor& puntos);

} // namespace tesk::contenido
