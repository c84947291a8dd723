/*
 * Draws a die as a projected cube whose orientation is a quaternion. Quaternions compose by the
 * Hamilton product and turn vectors by conjugation. Interpolar follows the shorter arc between two
 * orientations, LlevarArriba tips a chosen face up, and CaraArriba reports the face that points
 * most upward. PintarDado turns each face's normal and surface axes and projects them
 * orthographically for a viewer looking down at the style's elevation. It paints the silhouette
 * first, then each face that looks toward the viewer as a rounded square with pips, all lit by a
 * fixed light.
 */
#include "Dado3D.h"

#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace tesk::contenido {

namespace {

struct Vec {
    double x, y, z;
};

// Face n of the cube, by the direction its outside points to in the die's
// own axes, and the two directions of its surface.
struct Cara {
    int Valor;
    Vec Normal, U, V;
};

// Each face's U × V equals its Normal; for example, (1,0,0) × (0,0,-1) = (0,1,0) for face 2. Pip
// layouts therefore keep a consistent handedness on every face, and opposite faces sum to seven.
constexpr std::array<Cara, 6> kCaras{{
    {1, {0, 0, 1}, {1, 0, 0}, {0, 1, 0}},
    {6, {0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    {2, {0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
    {5, {0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
    {3, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {4, {-1, 0, 0}, {0, -1, 0}, {0, 0, 1}},
}};

Vec Girar(const Giro& g, Vec v) {
    g.Aplicar(v.x, v.y, v.z);
    return v;
}

// Pip places of each value on a face spanning -1..1.
std::vector<QPointF> Puntos(int valor) {
    // With a = 0.5, the outer pips sit halfway between the face centre and its edge.
    constexpr double a = 0.5;
    switch (valor) {
    case 1: return {{0, 0}};
    case 2: return {{-a, -a}, {a, a}};
    case 3: return {{-a, -a}, {0, 0}, {a, a}};
    case 4: return {{-a, -a}, {a, -a}, {-a, a}, {a, a}};
    case 5: return {{-a, -a}, {a, -a}, {0, 0}, {-a, a}, {a, a}};
    default: return {{-a, -a}, {a, -a}, {-a, 0}, {a, 0}, {-a, a}, {a, a}};
    }
}

void Pips(QPainter& p, int valor, const QColor& puntos, const QColor& uno) {
    p.setPen(Qt::NoPen);
    p.setBrush(valor == 1 ? uno : puntos);
    // The single pip of a one is larger (0.3 against 0.19 in face units) and uses its own colour.
    const double radio = valor == 1 ? 0.3 : 0.19;
    for (const QPointF punto : Puntos(valor)) p.drawEllipse(punto, radio, radio);
}

} // namespace

Giro Giro::Eje(double x, double y, double z, double grados) {
    // The axis is normalised here, so it need not be unit length. mitad is half the angle in
    // radians. For 90° about z this gives (cos 45°, 0, 0, sin 45°), about (0.707, 0, 0, 0.707).
    const double largo = std::sqrt(x * x + y * y + z * z);
    const double mitad = grados * std::numbers::pi / 360.0;
    const double s = std::sin(mitad) / largo;
    return {std::cos(mitad), x * s, y * s, z * s};
}

// Hamilton product. Applied through Aplicar, a * b turns by b first and then by a.
Giro Giro::operator*(const Giro& o) const {
    return {W * o.W - X * o.X - Y * o.Y - Z * o.Z, W * o.X + X * o.W + Y * o.Z - Z * o.Y,
            W * o.Y - X * o.Z + Y * o.W + Z * o.X, W * o.Z + X * o.Y - Y * o.X + Z * o.W};
}

void Giro::Aplicar(double& x, double& y, double& z) const {
    const Giro v{0, x, y, z};
    // Computes q v q̄, where the conjugate stands in for the inverse. This holds only for unit
    // quaternions.
    const Giro r = *this * v * Giro{W, -X, -Y, -Z};
    x = r.X, y = r.Y, z = r.Z;
}

Giro Interpolar(Giro a, Giro b, double t) {
    double coseno = a.W * b.W + a.X * b.X + a.Y * b.Y + a.Z * b.Z;
    // q and -q describe the same turn. Flipping b when the dot product is negative keeps the path
    // on the shorter arc.
    if (coseno < 0) b = {-b.W, -b.X, -b.Y, -b.Z}, coseno = -coseno;
    // When the orientations are nearly equal, sin(angle) approaches zero. Linear interpolation
    // followed by renormalisation avoids dividing by it.
    if (coseno > 0.9995) {
        Giro r{a.W + (b.W - a.W) * t, a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t, a.Z + (b.Z - a.Z) * t};
        const double n = std::sqrt(r.W * r.W + r.X * r.X + r.Y * r.Y + r.Z * r.Z);
        return {r.W / n, r.X / n, r.Y / n, r.Z / n};
    }
    const double angulo = std::acos(coseno);
    const double sa = std::sin((1 - t) * angulo) / std::sin(angulo);
    const double sb = std::sin(t * angulo) / std::sin(angulo);
    return {sa * a.W + sb * b.W, sa * a.X + sb * b.X, sa * a.Y + sb * b.Y, sa * a.Z + sb * b.Z};
}

Giro LlevarArriba(const Giro& actual, int valor) {
    const auto cara = std::find_if(kCaras.begin(), kCaras.end(), [valor](const Cara& c) { return c.Valor == valor; });
    // The face's current direction in world axes.
    const Vec d = Girar(actual, cara->Normal);
    // Roll about the horizontal axis across the face's direction.
    return Giro::Eje(d.y, -d.x, 0, 90) * actual;
}

// alto starts below any unit z, so the first face always takes the lead. On a tie the earlier face
// in kCaras wins.
int CaraArriba(const Giro& orientacion) {
    int mejor = 1;
    double alto = -2;
    for (const Cara& cara : kCaras) {
        const double z = Girar(orientacion, cara.Normal).z;
        if (z > alto) alto = z, mejor = cara.Valor;
    }
    return mejor;
}

void PintarDado(QPainter& p, QPointF centro, double lado, const Giro& orientacion, const EstiloDado& estilo) {
    const double e = estilo.Elevacion * std::numbers::pi / 180.0;
    const double mitad = lado / 2;
    // World: x right, y away from the viewer, z up; the screen's y grows down.
    auto proyectar = [&](Vec v) {
        // Orthographic view, with elevation e = 58° by default. A vector pointing up (z = 1) moves
        // cos e ≈ 0.53 half-edges up the screen. One pointing at the viewer (y = -1) moves sin e ≈
        // 0.85 half-edges down it.
        return centro + QPointF(v.x * mitad, (-v.y * std::sin(e) - v.z * std::cos(e)) * mitad);
    };
    const Vec vista{0, -std::cos(e), std::sin(e)};
    const Vec luz{-0.45, -0.35, 0.82};

    // The silhouette in a shade of the body colour shows the rounded edges.
    std::vector<QPointF> vertices;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z, which yields the cube's eight corners.
    // Their convex hull, stroked in thick ink over a darker body, shows around the inset faces as
    // the rounded edges.
    for (int i = 0; i < 8; ++i)
        vertices.push_back(proyectar(Girar(orientacion, {i & 1 ? 1.0 : -1.0, i & 2 ? 1.0 : -1.0, i & 4 ? 1.0 : -1.0})));
    const QPolygonF silueta = CascoConvexo(vertices);
    QPainterPath borde;
    borde.addPolygon(silueta);
    borde.closeSubpath();
    p.setPen(QPen(kTinta, lado * 0.07, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(estilo.Cuerpo.darker(135));
    p.drawPath(borde);

    for (const Cara& cara : kCaras) {
        const Vec n = Girar(orientacion, cara.Normal);
        const double frente = n.x * vista.x + n.y * vista.y + n.z * vista.z;
        // Faces seen edge-on or from behind are skipped, and the small margin drops faces that are
        // almost edge-on.
        if (frente <= 0.02) continue;
        const Vec u = Girar(orientacion, cara.U);
        const Vec v = Girar(orientacion, cara.V);
        const QPointF c = proyectar(n);
        const QPointF pu = proyectar(u) - centro;
        const QPointF pv = proyectar(v) - centro;
        // Maps the face's own square -1..1 onto the screen.
        const QTransform plano(pu.x(), pu.y(), pv.x(), pv.y(), c.x(), c.y());
        // Brightness runs from 0.72 for faces turned away from the light up to 1.0 for faces
        // facing it. The body colour and the pips (except the red one) are blended by it.
        const double brillo = 0.72 + 0.28 * std::max(0.0, n.x * luz.x + n.y * luz.y + n.z * luz.z);
        p.save();
        p.setTransform(plano, true);
        QPainterPath losa;
        losa.addRoundedRect(QRectF(-0.93, -0.93, 1.86, 1.86), 0.32, 0.32);
        p.setPen(Qt::NoPen);
        p.setBrush(Mezcla(estilo.Cuerpo.darker(135), estilo.Cuerpo, brillo));
        p.drawPath(losa);
        Pips(p, cara.Valor, Mezcla(QColor(0, 0, 0), estilo.Puntos, brillo), estilo.PuntoUno);
        p.restore();
    }
}

void PintarCara(QPainter& p, const QRectF& cuadro, int valor, const QColor& fondo, const QColor& puntos) {
    p.save();
    p.translate(cuadro.center());
    // Scaling by half the box size makes the face's -1..1 square fill `cuadro`. The 0.1 pen width
    // is also in face units.
    p.scale(cuadro.width() / 2, cuadro.height() / 2);
    QPainterPath losa;
    losa.addRoundedRect(QRectF(-0.92, -0.92, 1.84, 1.84), 0.3, 0.3);
    p.setPen(QPen(puntos, 0.1));
    p.setBrush(fondo);
    p.drawPath(losa);
    Pips(p, valor, puntos, puntos);
    p.restore();
}

} // namespace tesk::contenido
