/*
 * Paints the showcase window's full-colour pictures with QPainter. These are the background, one
 * product picture per game, and button strips. A strip stacks kCuadrosBoton frames vertically, and
 * each frame is painted first over a copy of the background area the button covers, so its
 * transparent corners blend in. The background must therefore be drawn before any strip. Frame
 * number i takes its look from kCuadros[i], so that array's order decides which frame is normal,
 * hover or pressed. Each game's scene comes from the Escena function in kTitulos.
 */
#include "Dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "Catalogo.h"
#include "showcase/TablaBotones.h"

namespace tesk::aboutgen {

namespace {

enum class Cuadro { Normal, Encima, Pulsado };
constexpr Cuadro kCuadros[] = {Cuadro::Normal, Cuadro::Encima, Cuadro::Pulsado};

void TextoConSombra(QPainter& p, const QRectF& r, int alineacion, const QString& t, QColor color)
{
    // The translucent shadow is drawn first so the coloured text lands on top. The pen is left set
    // to the text colour.
    p.setPen(QColor(0, 0, 0, 140));
    p.drawText(r.translated(2, 2), alineacion, t);
    p.setPen(color);
    p.drawText(r, alineacion, t);
}

void Confeti(QPainter& p)
{
    const QColor colores[] = {QColor(255, 255, 255, 90), QColor(255, 220, 120, 110), QColor(255, 150, 190, 90),
                              QColor(150, 220, 255, 110)};
    for (int i = 0; i < 70; ++i) {
        // Fixed multipliers with fmod give the same scatter on every run. Radii step through 3,
        // 5.5, 8, 10.5 and 13.
        const double x = std::fmod(i * 131.7 + 17, kAnchoFondo);
        const double y = std::fmod(i * 71.3 + 29, 480);
        const double r = 3 + (i % 5) * 2.5;
        p.setBrush(colores[i % 4]);
        p.drawEllipse(QPointF(x, y), r, r);
    }
}

void Encabezado(QPainter& p)
{
    p.setFont(FuenteTitulo(54));
    QPainterPath logo;
    logo.addText(24, 66, FuenteTitulo(54), kFabricante);
    // The thick outline is stroked first, then the gradient fill drawn without a pen covers its
    // inner half. This leaves a rounded dark rim around the letters.
    p.setPen(QPen(QColor(60, 40, 110), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(logo);
    QLinearGradient relleno(0, 20, 0, 70);
    relleno.setColorAt(0, QColor(255, 240, 120));
    relleno.setColorAt(1, QColor(255, 150, 60));
    p.setPen(Qt::NoPen);
    p.setBrush(relleno);
    p.drawPath(logo);
    p.setFont(FuenteTitulo(21));
    TextoConSombra(p, QRectF(232, 30, 360, 40), Qt::AlignLeft | Qt::AlignVCenter,
                   "little games, big smiles", QColor(255, 255, 255));
    p.setFont(FuenteTitulo(16));
    p.setPen(QColor(60, 40, 110));
    p.drawText(QRectF(26, 100, 170, 90), Qt::AlignLeft | Qt::TextWordWrap, "Pick a game to see what it is about!");
}

// The framed screen where product pictures appear.
void Pantalla(QPainter& p)
{
    const showcase::Vector pos = showcase::kPosicionProducto;
    const QRectF dentro(pos.X, pos.Y, kAnchoProducto, kAltoProducto);
    p.setBrush(QColor(60, 40, 110));
    // The frame reaches 7 pixels past the product area. The caller has already set NoPen, so only
    // the fill shows.
    p.drawRoundedRect(dentro.adjusted(-7, -7, 7, 7), 10, 10);
    QLinearGradient g(dentro.topLeft(), dentro.bottomLeft());
    g.setColorAt(0, QColor(70, 80, 150));
    g.setColorAt(1, QColor(40, 40, 90));
    p.setBrush(g);
    p.drawRect(dentro);
    p.setFont(FuenteTitulo(17));
    // This placeholder shows until a product picture covers the area.
    TextoConSombra(p, dentro, Qt::AlignCenter, "Choose a game!", QColor(255, 240, 150));
}

void PanelTexto(QPainter& p)
{
    const showcase::Vector pos = showcase::kPosicionTexto;
    p.setBrush(QColor(40, 30, 90, 215));
    // Reaches 10 pixels past the text area on both sides, with a fixed height of 96.
    p.drawRoundedRect(QRectF(pos.X - 10, pos.Y - 9, showcase::kAnchoTexto + 20, 96), 12, 12);
}

void Pie(QPainter& p)
{
    p.setFont(FuenteTitulo(16));
    TextoConSombra(p, QRectF(600, 548, 112, 32), Qt::AlignRight | Qt::AlignVCenter, "Close",
                   QColor(255, 255, 255));
}

QImage Tira(int ancho, int alto)
{
    // A new QImage's pixels are not initialised, so FondoDeTira must cover every frame before
    // anything else is drawn.
    return QImage(ancho, alto * showcase::kCuadrosBoton, QImage::Format_RGB32);
}

// Paints the background under the button into each frame of a strip.
void FondoDeTira(QPainter& p, const QImage& fondo, QPoint posicion, QSize cuadro)
{
    // The same background area is copied under every frame, so all frames share one backdrop.
    for (int i = 0; i < showcase::kCuadrosBoton; ++i)
        p.drawImage(QPoint(0, i * cuadro.height()), fondo.copy(QRect(posicion, cuadro)));
}

}  // namespace

QImage DibujarFondo()
{
    QImage img(kAnchoFondo, kAltoFondo, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient cielo(0, 0, 0, kAltoFondo);
    cielo.setColorAt(0, QColor(140, 210, 245));
    cielo.setColorAt(0.55, QColor(190, 170, 240));
    cielo.setColorAt(1, QColor(250, 200, 150));
    // Layers go from back to front: sky, confetti, header, screen, text panel, then the close
    // label.
    p.fillRect(img.rect(), cielo);
    p.setPen(Qt::NoPen);
    Confeti(p);
    Encabezado(p);
    Pantalla(p);
    PanelTexto(p);
    Pie(p);
    return img;
}

QImage DibujarProducto(int titulo)
{
    // titulo indexes kTitulos directly, so it must be 0–7.
    const Titulo& t = kTitulos[static_cast<size_t>(titulo)];
    QImage img(kAnchoProducto, kAltoProducto, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    t.Escena(p, QRectF(0, 0, kAnchoProducto, kAltoProducto));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 120));
    // A 22-pixel dark band along the bottom keeps the name readable over any scene.
    p.drawRect(QRectF(0, kAltoProducto - 22, kAnchoProducto, 22));
    p.setFont(FuenteTitulo(15));
    TextoConSombra(p, QRectF(0, kAltoProducto - 22, kAnchoProducto, 22), Qt::AlignCenter, t.Nombre,
                   QColor(255, 255, 255));
    return img;
}

QImage DibujarTiraProducto(int titulo, const QImage& fondo, QPoint posicion)
{
    const Titulo& t = kTitulos[static_cast<size_t>(titulo)];
    QImage img = Tira(kAnchoBoton, kAltoBoton);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FondoDeTira(p, fondo, posicion, QSize(kAnchoBoton, kAltoBoton));
    for (int i = 0; i < showcase::kCuadrosBoton; ++i) {
        const Cuadro cuadro = kCuadros[i];
        const QPointF origen(0, i * kAltoBoton);
        const double hundido = cuadro == Cuadro::Pulsado ? 3 : 0;
        // The card is 126×116 inside a 140×128 frame. The pressed frame shifts it 3 pixels right
        // and down and draws no shadow, so it looks pushed in.
        const QRectF tarjeta(origen.x() + 6 + hundido, origen.y() + 4 + hundido, kAnchoBoton - 14, kAltoBoton - 12);
        p.setPen(Qt::NoPen);
        if (cuadro != Cuadro::Pulsado) {
            p.setBrush(QColor(40, 20, 80, 90));
            p.drawRoundedRect(tarjeta.translated(4, 5), 12, 12);
        }
        if (cuadro == Cuadro::Encima) {
            p.setBrush(QColor(255, 245, 150));
            p.drawRoundedRect(tarjeta.adjusted(-4, -4, 4, 4), 15, 15);
        }
        QColor color = t.Principal;
        if (cuadro == Cuadro::Encima) color = color.lighter(125);
        if (cuadro == Cuadro::Pulsado) color = color.darker(120);
        p.setBrush(color);
        p.drawRoundedRect(tarjeta, 12, 12);
        // The height is 0.625 of the width, the 160×100 shape the scenes are drawn for. For
        // example, width 110 gives height 68.75.
        const QRectF escena(tarjeta.x() + 8, tarjeta.y() + 8, tarjeta.width() - 16, (tarjeta.width() - 16) * 0.625);
        p.setBrush(QColor(255, 255, 255));
        p.drawRoundedRect(escena.adjusted(-2, -2, 2, 2), 5, 5);
        t.Escena(p, escena);
        p.setFont(FuenteTitulo(13));
        // On the normal frame the scene ends at y=80.75 and the card at 120, leaving a 35.25-pixel
        // band for the wrapped name.
        TextoConSombra(p, QRectF(tarjeta.x() + 4, escena.bottom() + 2, tarjeta.width() - 8, tarjeta.bottom() - escena.bottom() - 4),
                       Qt::AlignCenter | Qt::TextWordWrap, t.Nombre, cuadro == Cuadro::Encima ? t.Acento : QColor(255, 255, 255));
    }
    return img;
}

QImage DibujarTiraRedonda(const QString& simbolo, QColor color, const QImage& fondo, QPoint posicion)
{
    const int lado = kLadoBotonRedondo;
    QImage img = Tira(lado, lado);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    FondoDeTira(p, fondo, posicion, QSize(lado, lado));
    for (int i = 0; i < showcase::kCuadrosBoton; ++i) {
        const Cuadro cuadro = kCuadros[i];
        const double hundido = cuadro == Cuadro::Pulsado ? 2 : 0;
        // Each frame's centre sits 20 pixels into its own 40-pixel square. The hover halo of
        // radius 19.5 therefore stays inside that square.
        const QPointF centro(lado / 2.0 + hundido, i * lado + lado / 2.0 + hundido);
        p.setPen(Qt::NoPen);
        if (cuadro == Cuadro::Encima) {
            p.setBrush(QColor(255, 245, 150));
            p.drawEllipse(centro, 19.5, 19.5);
        }
        QColor relleno = cuadro == Cuadro::Encima ? color.lighter(120) : color;
        if (cuadro == Cuadro::Pulsado) relleno = color.darker(125);
        p.setBrush(relleno);
        p.setPen(QPen(QColor(255, 255, 255), 2.5));
        p.drawEllipse(centro, 16, 16);
        p.setFont(FuenteTitulo(22));
        p.setPen(QColor(255, 255, 255));
        // The 32-pixel box starts 17 pixels above centre, which lifts the symbol by one pixel.
        p.drawText(QRectF(centro.x() - 16, centro.y() - 17, 32, 32), Qt::AlignCenter, simbolo);
    }
    return img;
}

}  // namespace tesk::aboutgen
