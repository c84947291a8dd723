/*
 * Draws the volume dialog's pictures and hands each to the output under a "ControlVolumen/" name.
 * The backdrop is painted first because each slider track and the OK strip are cut from it at
 * their own spot. The tracks get tick marks and a groove painted over that cut. The knobs are
 * painted as strips of one frame per level. A small speaker icon is drawn last.
 */
#include "DialogoVolumen.h"

#include "Boton.h"
#include "Paleta.h"
#include "TiraMascara.h"
#include "Trazos.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tesk::contenido {

namespace {

const QColor kPanel(64, 72, 110);
constexpr int kAnchoRanura = 46;
constexpr int kAltoRanura = 170;
// The slot runs from the 0 % point at the bottom to the 95 % point at the top.
constexpr double kRanuraX = 23, kRanuraAbajo = 142, kRanuraArriba = 25;
// One tick on each track and one knob frame per level, so level n of the track lines up with frame
// n of the knob.
constexpr int kNiveles = 20;

struct Deslizador {
    const char* Nombre;
    const char* Titulo;
    int Alto; // of a knob frame
};
// Alto is the knob frame height, so the Wave knob strip is three pixels taller than the other two.
const Deslizador kDeslizadores[3] = {{"General", "All", 46}, {"Midi", "Music", 46}, {"Wave", "Sounds", 49}};
// Top-left corner of each track in backdrop coordinates; the same x also centres the slider's
// title above it.
const QPoint kRanuras[3] = {{28, 55}, {77, 56}, {125, 56}};
// Area of the backdrop that the OK strip is drawn over.
const QRect kBotonAceptar(73, 235, 75, 41);

// The tracks and the OK button are opaque: each is drawn over the piece of
// the dialog's background it covers, whose shade changes down the window.
QImage Ranura(const QImage& fondo, QPoint lugar) {
    return PintadoSobre(fondo.copy(QRect(lugar, QSize(kAnchoRanura, kAltoRanura))), [](QPainter& p) {
        p.setPen(QPen(QColor(200, 210, 240), 1));
        for (int nivel = 0; nivel < kNiveles; ++nivel) {
            // Spreads the levels evenly from 142 down to 25: level 0 is at 142, level 19 at 25,
            // each step about 6.16 px up.
            const double y = kRanuraAbajo + (kRanuraArriba - kRanuraAbajo) * nivel / (kNiveles - 1);
            // Even levels get 8 px ticks and odd ones 4 px, on both sides of the groove.
            const double largo = nivel % 2 == 0 ? 8 : 4;
            p.drawLine(QPointF(kRanuraX - 9 - largo, y), QPointF(kRanuraX - 9, y));
            p.drawLine(QPointF(kRanuraX + 9, y), QPointF(kRanuraX + 9 + largo, y));
        }
        p.setPen(QPen(QColor(20, 20, 40), 1.5));
        p.setBrush(QColor(30, 30, 50));
        // The groove reaches 6 px past the first and last ticks: x 19 to 27, y 19 to 148.
        p.drawRoundedRect(QRectF(kRanuraX - 4, kRanuraArriba - 6, 8, kRanuraAbajo - kRanuraArriba + 12), 4, 4);
    });
}

// A round knob whose light goes from green at 0 % to red at 95 %.
QImage TiraPerilla(int alto) {
    TiraMascara tira({kAnchoRanura, alto}, 10, 2);
    for (int nivel = 0; nivel < kNiveles; ++nivel) {
        const double t = double(nivel) / (kNiveles - 1);
        // The first half of the levels blends green to yellow, the rest yellow to red; level 10
        // has t = 10/19 ≈ 0.526, so it takes the second blend at about 0.05, almost pure yellow.
        const QColor luz = t < 0.5 ? Mezcla(QColor(60, 210, 70), QColor(250, 220, 40), t * 2)
                                   : Mezcla(QColor(250, 220, 40), QColor(240, 60, 40), t * 2 - 1);
        tira.PintarCuadro(nivel, [&](QPainter& p) {
            const QPointF c(kAnchoRanura / 2.0, alto / 2.0);
            QRadialGradient metal(c + QPointF(-5, -5), 20);
            metal.setColorAt(0, QColor(250, 250, 255));
            metal.setColorAt(1, QColor(150, 155, 175));
            p.setPen(LapizContorno(1.5));
            p.setBrush(metal);
            p.drawEllipse(c, 15, 15);
            // A ring of lights, lit up to the level.
            for (int i = 0; i < 10; ++i) {
                // Ten lights spread over 1.5π from 0.75π to 2.25π; with y pointing down they run
                // from lower left over the top to lower right, leaving a gap at the bottom.
                const double angulo = std::numbers::pi * (0.75 + 1.5 * i / 9.0);
                const QPointF lugar = c + QPointF(11 * std::cos(angulo), 11 * std::sin(angulo));
                // A light is lit while its index is at most t·9, with 0.01 slack for rounding:
                // level 0 lights only light 0, and level 19 (t = 1) lights all ten.
                Elipse(p, lugar, 1.6, 1.6, i <= t * 9 + 0.01 ? luz : QColor(110, 110, 125), 0);
            }
            Elipse(p, c, 6.5, 6.5, luz, 1.2);
        });
    }
    return tira.Imagen();
}

QImage Fondo() {
    return Pintado({203, 279}, kPanel, [](QPainter& p) {
        QLinearGradient cielo(0, 0, 0, 279);
        // The backdrop fades from a lighter panel colour at the top to the plain colour at the
        // bottom, so copies cut from it differ in shade with height.
        cielo.setColorAt(0, kPanel.lighter(150));
        cielo.setColorAt(1, kPanel);
        p.fillRect(QRect(0, 0, 203, 279), cielo);
        p.setPen(QPen(QColor(255, 210, 80), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(3, 3, 197, 273), 12, 12);
        p.setFont(FuenteComic(17, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(0, 6, 203, 24), Qt::AlignCenter, "Volume");
        p.setFont(FuenteComic(11, true));
        p.setPen(QColor(255, 230, 150));
        for (int i = 0; i < 3; ++i)
            p.drawText(QRectF(kRanuras[i].x() - 6, 34, kAnchoRanura + 12, 18), Qt::AlignCenter, kDeslizadores[i].Titulo);
    });
}

} // namespace

void GenerarDialogoVolumen(Salida& salida) {
    const QImage fondo = Fondo();
    salida.Diseño("ControlVolumen/Picture", fondo);
    for (int i = 0; i < 3; ++i) {
        const Deslizador& deslizador = kDeslizadores[i];
        salida.Diseño(QString("ControlVolumen/Ranura") + deslizador.Nombre, Ranura(fondo, kRanuras[i]));
        salida.Diseño(QString("ControlVolumen/ImgSlide") + deslizador.Nombre, TiraPerilla(deslizador.Alto));
    }
    // Three frames (normal, hover, pressed), each painted over the same copied piece of the
    // backdrop.
    salida.Diseño("ControlVolumen/ImgAceptar",
                  TiraBoton(fondo.copy(kBotonAceptar),
                            {EstadoBoton::Normal, EstadoBoton::Encima, EstadoBoton::Presionado}, "OK",
                            QColor(40, 160, 60), 18));
    const QImage icono = Pintado({32, 32}, kPanel, [](QPainter& p) {
        p.setPen(LapizContorno(1.2));
        p.setBrush(QColor(255, 210, 80));
        // A speaker outline: a box on the left widening into a cone that ends at x = 18.
        p.drawPolygon(QPolygonF({QPointF(5, 12), QPointF(11, 12), QPointF(18, 5), QPointF(18, 27), QPointF(11, 20), QPointF(5, 20)}));
        p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        // Two 90° arcs of radius 5 and 9 centred at the cone's mouth; Qt angles are in sixteenths
        // of a degree, so these run from −45° to +45° on the right side.
        for (const double r : {5.0, 9.0}) p.drawArc(QRectF(18 - r, 16 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    });
    salida.Diseño("ControlVolumen/Icon", icono);
}

} // namespace tesk::contenido
