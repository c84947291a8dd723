/*
 * Draws eight title pictures with QPainter. kTitulos pairs each name with two colours and a scene
 * function. Each scene function first builds a Lienzo, which saves the painter, clips to the
 * target rectangle and scales a 160 x 100 scene onto it. On destruction it restores the painter,
 * so no scene's brush, clip or transform reaches the next. The scenes are built from shared fills:
 * a gradient sky, fixed star patterns, and centred text with a drop shadow in the FuenteTitulo
 * font.
 */
#include "Catalogo.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace tesk::aboutgen {

namespace {

// Maps the 160 x 100 scene space onto the target rectangle.
class Lienzo {
public:
    // The clip is set before the transform, so it stays in target coordinates. Translating and
    // then scaling maps scene point (160, 100) to the bottom-right corner; a 320 x 200 target
    // scales by 2 on each axis.
    Lienzo(QPainter& p, const QRectF& r) : p_(p)
    {
        p_.save();
        p_.setClipRect(r);
        p_.translate(r.topLeft());
        p_.scale(r.width() / 160.0, r.height() / 100.0);
        p_.setRenderHint(QPainter::Antialiasing);
        // With no pen, each shape is a fill only; Texto and PuzlesEstrellas set a pen and then put
        // NoPen back.
        p_.setPen(Qt::NoPen);
    }
    // The restore matches the save in the constructor, undoing the clip, transform, hint and pen.
    ~Lienzo() { p_.restore(); }
    // A copy would restore the painter a second time, so copying is deleted.
    Lienzo(const Lienzo&) = delete;
    Lienzo& operator=(const Lienzo&) = delete;

private:
    QPainter& p_;
};

// Only the band from 0 to alto is filled, with the gradient running top to bottom; the scenes
// paint their ground below it.
void Cielo(QPainter& p, QColor arriba, QColor abajo, double alto = 100)
{
    QLinearGradient g(0, 0, 0, alto);
    g.setColorAt(0, arriba);
    g.setColorAt(1, abajo);
    p.fillRect(QRectF(0, 0, 160, alto), g);
}

void Estrellas(QPainter& p, int cuantas, double alto)
{
    p.setBrush(QColor(255, 250, 210));
    for (int i = 0; i < cuantas; ++i) {
        // The positions are fixed by the index, so every draw gives the same stars. For example, i
        // = 0 is at (11, 5) and i = 1 is at (48.3, 28.7). x wraps within 160 and y within alto.
        const double x = std::fmod(i * 37.3 + 11, 160);
        const double y = std::fmod(i * 23.7 + 5, alto);
        // Every third star, from i = 0 on, is drawn larger.
        const double r = (i % 3 == 0) ? 1.6 : 0.9;
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void Texto(QPainter& p, const QRectF& r, const QString& t, double px, QColor color)
{
    p.setFont(FuenteTitulo(px));
    // A translucent black copy one unit down and right is drawn first as a shadow, then the text
    // in its colour on top.
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(r.translated(1, 1), Qt::AlignCenter, t);
    p.setPen(color);
    p.drawText(r, Qt::AlignCenter, t);
    // Scenes draw shapes with no pen, so NoPen is put back after the text.
    p.setPen(Qt::NoPen);
}

void CometaCocina(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(20, 24, 70), QColor(60, 40, 120));
    Estrellas(p, 28, 100);
    QLinearGradient cola(20, 10, 70, 40);
    // The tail fades from fully transparent at the far end to solid orange at the head.
    cola.setColorAt(0, QColor(255, 255, 255, 0));
    cola.setColorAt(1, QColor(255, 200, 90));
    p.setBrush(cola);
    p.drawPolygon(QPolygonF({QPointF(10, 8), QPointF(76, 36), QPointF(66, 46)}));
    p.setBrush(QColor(255, 226, 120));
    p.drawEllipse(QPointF(72, 42), 9, 9);
    p.setBrush(QColor(200, 70, 50));
    p.drawRoundedRect(QRectF(92, 62, 46, 28), 6, 6);
    p.setBrush(QColor(120, 40, 30));
    p.drawRect(QRectF(86, 60, 58, 6));
    p.setBrush(QColor(255, 255, 255, 170));
    // Three translucent puffs rise left to right, each 11 units on and 4 up.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(104 + i * 11, 50 - i * 4), 5, 7);
}

void FaroLetras(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(255, 190, 120), QColor(255, 230, 190), 70);
    p.fillRect(QRectF(0, 70, 160, 30), QColor(40, 120, 190));
    p.setBrush(QColor(255, 250, 200, 140));
    p.drawPolygon(QPolygonF({QPointF(46, 22), QPointF(160, 0), QPointF(160, 40)}));
    for (int i = 0; i < 5; ++i) {
        p.setBrush(i % 2 ? QColor(250, 250, 250) : QColor(220, 50, 50));
        // Each band moves 1 right and narrows by 2, so the tower tapers from x 34, width 22, at i
        // = 0 to x 38, width 14, at i = 4. Odd i are white and even i are red.
        p.drawRect(QRectF(34 + i, 26 + i * 9, 22 - 2 * i, 9));
    }
    p.setBrush(QColor(60, 60, 70));
    p.drawRect(QRectF(36, 16, 18, 10));
    p.setBrush(QColor(255, 240, 150));
    p.drawEllipse(QPointF(45, 21), 5, 4);
    Texto(p, QRectF(90, 40, 30, 30), "A", 22, QColor(255, 255, 255));
    Texto(p, QRectF(115, 52, 30, 30), "b", 20, QColor(255, 255, 120));
    Texto(p, QRectF(70, 58, 30, 30), "C", 18, QColor(255, 220, 240));
}

void PradoCanicas(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(120, 200, 255), QColor(200, 240, 255), 60);
    p.setBrush(QColor(110, 190, 80));
    // Both hills run past the 160 x 100 scene, and the Lienzo clip cuts them.
    p.drawEllipse(QRectF(-40, 45, 140, 90));
    p.setBrush(QColor(80, 165, 60));
    p.drawEllipse(QRectF(60, 52, 150, 90));
    p.setBrush(QColor(170, 120, 70));
    p.drawRoundedRect(QRectF(10, 74, 140, 8), 4, 4);
    const QColor colores[] = {QColor(230, 60, 60), QColor(60, 120, 230), QColor(250, 200, 40),
                              QColor(160, 80, 200), QColor(40, 190, 160)};
    for (int i = 0; i < 5; ++i) {
        // The white highlight sits 2 units left of and 2 above each marble's centre.
        QRadialGradient g(QPointF(24 + i * 26 - 2, 66), 9);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.35, colores[i]);
        g.setColorAt(1, colores[i].darker(160));
        p.setBrush(g);
        p.drawEllipse(QPointF(24 + i * 26, 68), 7, 7);
    }
    p.setBrush(QColor(255, 230, 80));
    p.drawEllipse(QPointF(135, 18), 11, 11);
}

void PiratasSumas(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(100, 190, 240), QColor(190, 235, 250), 72);
    p.fillRect(QRectF(0, 72, 160, 28), QColor(30, 100, 170));
    p.setBrush(QColor(255, 220, 80));
    p.drawEllipse(QPointF(25, 20), 12, 12);
    p.setBrush(QColor(130, 80, 40));
    p.drawPolygon(QPolygonF({QPointF(45, 66), QPointF(125, 66), QPointF(112, 84), QPointF(56, 84)}));
    p.setBrush(QColor(90, 55, 30));
    p.drawRect(QRectF(83, 14, 4, 54));
    p.setBrush(QColor(250, 245, 230));
    p.drawPolygon(QPolygonF({QPointF(89, 16), QPointF(122, 40), QPointF(89, 60)}));
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(87, 10), QPointF(100, 13), QPointF(87, 17)}));
    // The text goes on the sail at 9 units, which is scaled with the scene.
    Texto(p, QRectF(88, 26, 26, 22), "1+2", 9, QColor(40, 40, 90));
    p.setBrush(QColor(255, 255, 255, 140));
    for (int i = 0; i < 6; ++i) p.drawEllipse(QRectF(4 + i * 28, 86, 14, 3));
}

void RallyRobots(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(255, 200, 230), QColor(255, 240, 220), 64);
    p.fillRect(QRectF(0, 64, 160, 36), QColor(80, 80, 95));
    p.setBrush(QColor(255, 255, 255));
    for (int i = 0; i < 5; ++i) p.drawRect(QRectF(6 + i * 34, 80, 18, 3));
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 3; ++j) {
            // (i + j) % 2 alternates black and white, making a 4 x 3 chequered flag of 6-unit
            // squares.
            p.setBrush((i + j) % 2 ? QColor(20, 20, 20) : QColor(250, 250, 250));
            p.drawRect(QRectF(128 + i * 6, 12 + j * 6, 6, 6));
        }
    p.setBrush(QColor(90, 60, 40));
    p.drawRect(QRectF(126, 12, 2, 52));
    p.setBrush(QColor(70, 170, 230));
    p.drawRoundedRect(QRectF(40, 34, 46, 32), 6, 6);
    p.drawRoundedRect(QRectF(48, 14, 30, 22), 5, 5);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(57, 24), 4, 4);
    p.drawEllipse(QPointF(70, 24), 4, 4);
    p.setBrush(QColor(30, 30, 50));
    // The pupils sit 1 unit right of and 1 below the eye centres.
    p.drawEllipse(QPointF(58, 25), 2, 2);
    p.drawEllipse(QPointF(71, 25), 2, 2);
    p.drawEllipse(QPointF(50, 70), 8, 8);
    p.drawEllipse(QPointF(78, 70), 8, 8);
    p.setBrush(QColor(255, 90, 90));
    p.drawEllipse(QPointF(63, 10), 3, 3);
    p.setBrush(QColor(255, 255, 255, 160));
    for (int i = 0; i < 3; ++i) p.drawRect(QRectF(10 + i * 6, 40 + i * 8, 22, 3));
}

void ExcavarDinos(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(150, 210, 250), QColor(220, 240, 250), 40);
    const QColor capas[] = {QColor(230, 190, 120), QColor(210, 160, 100), QColor(185, 130, 80)};
    // The layers start at 40, 60 and 80. The last is 40 tall and reaches past the scene's bottom
    // at 100, where the clip cuts it.
    for (int i = 0; i < 3; ++i) p.fillRect(QRectF(0, 40 + i * 20, 160, 20 + (i == 2 ? 20 : 0)), capas[i]);
    p.setBrush(QColor(250, 245, 230));
    for (int i = 0; i < 4; ++i) {
        p.drawRoundedRect(QRectF(20 + i * 16, 82, 12, 5), 2, 2);
    }
    p.drawRoundedRect(QRectF(18, 64, 70, 6), 3, 3);
    p.drawEllipse(QPointF(18, 67), 5, 5);
    p.drawEllipse(QPointF(88, 67), 5, 5);
    p.setBrush(QColor(100, 190, 90));
    QPainterPath dino;
    dino.moveTo(104, 60);
    dino.cubicTo(100, 30, 120, 10, 140, 14);
    dino.cubicTo(156, 16, 158, 30, 146, 32);
    dino.cubicTo(136, 34, 130, 40, 128, 60);
    dino.closeSubpath();
    p.drawPath(dino);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(142, 21), 3, 3);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(143, 21), 1.5, 1.5);
    p.setBrush(QColor(120, 120, 130));
    p.drawRect(QRectF(60, 22, 3, 26));
    p.drawPolygon(QPolygonF({QPointF(52, 20), QPointF(72, 20), QPointF(62, 12)}));
}

void PuzlesEstrellas(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(15, 20, 60), QColor(50, 60, 130));
    Estrellas(p, 20, 100);
    p.setBrush(QColor(255, 245, 200));
    p.drawEllipse(QPointF(130, 24), 14, 14);
    // A disc in the sky's top colour covers most of the bright one, leaving a crescent.
    p.setBrush(QColor(15, 20, 60));
    p.drawEllipse(QPointF(137, 20), 12, 12);
    const QPointF puntos[] = {QPointF(20, 70), QPointF(40, 50), QPointF(62, 58), QPointF(80, 34), QPointF(104, 44)};
    // The joining lines need a pen, which is dropped again before the dots are filled.
    p.setPen(QPen(QColor(180, 200, 255), 1.2));
    for (int i = 0; i + 1 < 5; ++i) p.drawLine(puntos[i], puntos[i + 1]);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 140));
    for (const QPointF& c : puntos) p.drawEllipse(c, 3, 3);
    QPainterPath pieza;
    pieza.addRoundedRect(QRectF(96, 66, 30, 24), 3, 3);
    pieza.addEllipse(QPointF(111, 66), 6, 6);
    pieza.addEllipse(QPointF(126, 78), 6, 6);
    // The winding fill and simplified() merge the rectangle and its two knobs into a single
    // outline before filling.
    pieza.setFillRule(Qt::WindingFill);
    p.setBrush(QColor(250, 170, 60));
    p.drawPath(pieza.simplified());
}

void GnomosJardin(QPainter& p, const QRectF& r)
{
    Lienzo l(p, r);
    Cielo(p, QColor(170, 225, 255), QColor(230, 250, 255), 62);
    p.fillRect(QRectF(0, 62, 160, 38), QColor(90, 175, 70));
    const QColor flores[] = {QColor(255, 120, 160), QColor(255, 220, 60), QColor(170, 120, 255)};
    for (int i = 0; i < 9; ++i) {
        p.setBrush(flores[i % 3]);
        // The flowers alternate between two rows by i % 2 and cycle through three colours by i %
        // 3.
        p.drawEllipse(QPointF(8 + i * 18, 70 + (i % 2) * 12), 3.5, 3.5);
    }
    p.setBrush(QColor(70, 110, 200));
    p.drawRoundedRect(QRectF(62, 52, 30, 32), 8, 8);
    p.setBrush(QColor(255, 210, 170));
    p.drawEllipse(QPointF(77, 46), 10, 10);
    p.setBrush(QColor(250, 250, 250));
    p.drawPolygon(QPolygonF({QPointF(67, 48), QPointF(87, 48), QPointF(77, 68)}));
    p.setBrush(QColor(220, 40, 40));
    p.drawPolygon(QPolygonF({QPointF(64, 42), QPointF(90, 42), QPointF(80, 8)}));
    p.setBrush(QColor(230, 60, 50));
    p.drawEllipse(QRectF(110, 58, 30, 16));
    p.setBrush(QColor(250, 240, 220));
    p.drawRect(QRectF(120, 70, 10, 14));
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(118, 63), 2.5, 2.5);
    p.drawEllipse(QPointF(130, 61), 2.5, 2.5);
}

}  // namespace

// Each entry is a name, two colours and the scene function that draws it.
const std::array<Titulo, 8> kTitulos{{
    {"Marble Meadow", QColor(86, 170, 70), QColor(250, 210, 60), PradoCanicas},
    {"Comet Cooks", QColor(90, 70, 170), QColor(255, 190, 90), CometaCocina},
    {"Lighthouse Letters", QColor(40, 120, 190), QColor(255, 230, 150), FaroLetras},
    {"Pirate Sums", QColor(150, 95, 50), QColor(255, 225, 120), PiratasSumas},
    {"Dino Dig", QColor(200, 140, 70), QColor(140, 220, 110), ExcavarDinos},
    {"Robot Rally", QColor(220, 80, 120), QColor(120, 210, 255), RallyRobots},
    {"Starlight Puzzles", QColor(50, 60, 140), QColor(255, 235, 140), PuzlesEstrellas},
    {"Garden Gnomes", QColor(200, 60, 60), QColor(150, 230, 120), GnomosJardin},
}};

QFont FuenteTitulo(double pixeles)
{
    QFont f("Comic Neue");
    f.setBold(true);
    // Rounded to the nearest whole pixel size, so 9.5 becomes 10. Qt picks another family if this
    // one is not installed.
    f.setPixelSize(static_cast<int>(std::lround(pixeles)));
    return f;
}

}  // namespace tesk::aboutgen
