/*
 * Paints the new-game dialog. The dotted card comes first, and every face is then drawn as a strip
 * of state rows over the piece of card it covers. The output receives these strips as design
 * pictures or bitmaps. The Casilla tables fix where each face sits and its size, and Debajo crops
 * the card there. Each team face and computer face therefore needs the card first, and the painter
 * for each row receives the state as a row index.
 */
#include "DialogoNuevo.h"

#include "Animal.h"
#include "Boton.h"
#include "Carteles.h"
#include "Paleta.h"
#include "Trazos.h"

#include "game/rules/TablasTablero.h"

#include <QPainterPath>

namespace tesk::contenido {

namespace {

const QColor kCartulina(250, 240, 210);
const QColor kVerdeAceptar(40, 160, 60);
const QColor kRojoCancelar(210, 60, 50);

// Where the faces of the dialog lie, and their sizes after binding.
struct Casilla {
    QPoint Lugar;
    QSize Tamaño;
};
constexpr int kFilaEquipo = 98;
constexpr int kFilaComputadora = 59;
// The tables are indexed by player from 1 to 4, and entry 0 is left empty so that the index
// matches directly.
const Casilla kEquipos[5] = {{}, {{47, 82}, {90, kFilaEquipo}}, {{139, 81}, {87, kFilaEquipo}},
                             {{227, 81}, {89, kFilaEquipo}}, {{316, 81}, {93, kFilaEquipo}}};
const Casilla kComputadoras[5] = {{}, {{63, 181}, {64, kFilaComputadora}}, {{148, 179}, {65, kFilaComputadora}},
                                  {{239, 179}, {61, kFilaComputadora}}, {{329, 180}, {61, kFilaComputadora}}};
const Casilla kAceptar{{80, 248}, {97, 31}};
const Casilla kCancelar{{261, 248}, {95, 31}};

// The faces are opaque: each frame is drawn over the piece of the card the
// face covers, so the card shows round what the frame leaves free.
QImage Debajo(const QImage& fondo, const Casilla& casilla) { return fondo.copy(QRect(casilla.Lugar, casilla.Tamaño)); }

void Retrato(QPainter& p, const QRectF& caja, int jugador, bool marcado, bool encima) {
    const QColor fondo = marcado ? ColorEquipoClaro(jugador) : QColor(226, 222, 214);
    // marcado means the team is seated; encima means the pointer is over it. Hover uses a thicker
    // outline and a lighter fill.
    p.setPen(QPen(marcado ? ColorEquipoOscuro(jugador) : QColor(150, 140, 130), encima ? 4 : 2.5));
    p.setBrush(encima ? fondo.lighter(110) : fondo);
    p.drawRoundedRect(caja.adjusted(2, 2, -2, -2), 12, 12);
    p.save();
    p.translate(caja.center().x(), caja.bottom() - 14);
    p.scale(1.65, 1.65);
    Pose pose;
    pose.Cara = marcado ? Gesto::Feliz : Gesto::Normal;
    pose.Brazos = marcado ? 0.8 : 0.0;
    CrearAnimal(jugador)->Dibujar(p, 0, pose);
    p.restore();
    if (!marcado && !encima) {
        // Not seated: the portrait rests under a pale veil.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 110));
        p.drawRoundedRect(caja.adjusted(4, 4, -4, -4), 10, 10);
    }
    // A seated team also gets a green badge with a white tick at the top-right corner.
    if (marcado) {
        Elipse(p, caja.topRight() + QPointF(-15, 15), 10, 10, QColor(40, 170, 60), 1.5);
        p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({caja.topRight() + QPointF(-20, 15), caja.topRight() + QPointF(-16, 19),
                                  caja.topRight() + QPointF(-10, 10)}));
    }
}

// Rows: unchecked, unchecked under the pointer, checked, checked under it.
QImage TiraEquipo(const QImage& fondo, int jugador) {
    return TiraDeFilas(Debajo(fondo, kEquipos[jugador]), 4, [&](QPainter& p, const QRectF& caja, int fila) {
        // Row 0 is unseated. Row 1 is unseated with the pointer over it. Row 2 is seated, and row
        // 3 is seated with the pointer over it: fila >= 2 selects seated, and odd rows add the
        // hover state.
        Retrato(p, caja, jugador, fila >= 2, fila % 2 == 1);
    });
}

void Computadora(QPainter& p, const QRectF& caja, const QColor& pantalla, bool apagada, bool encima) {
    const QPointF c = caja.center();
    // A disabled computer has a grey case and no face. A hovered one has a paler case plus an
    // orange frame.
    const QColor carcasa = apagada ? QColor(170, 170, 170) : encima ? QColor(236, 236, 250) : QColor(214, 214, 226);
    p.setPen(LapizContorno(1.4));
    p.setBrush(carcasa);
    p.drawRoundedRect(QRectF(c + QPointF(-22, -24), QSizeF(44, 34)), 5, 5);
    p.setBrush(pantalla);
    p.drawRoundedRect(QRectF(c + QPointF(-17, -20), QSizeF(34, 24)), 3, 3);
    p.setBrush(carcasa.darker(110));
    p.drawRect(QRectF(c + QPointF(-5, 10), QSizeF(10, 6)));
    p.drawRoundedRect(QRectF(c + QPointF(-16, 16), QSizeF(32, 8)), 3, 3);
    if (!apagada) {
        // A friendly face on the screen.
        Elipse(p, c + QPointF(-6, -11), 2, 2.5, kTinta, 0);
        Elipse(p, c + QPointF(6, -11), 2, 2.5, kTinta, 0);
        p.setPen(LapizContorno(1.3));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree. The span from 200° to 340° is the lower
        // part of the ellipse, which draws a smile.
        p.drawArc(QRectF(c + QPointF(-7, -10), QSizeF(14, 9)), 200 * 16, 140 * 16);
    }
    if (encima) {
        p.setPen(QPen(QColor(255, 170, 0), 2.5));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(caja.adjusted(2, 2, -2, -2), 8, 8);
    }
}

// Rows: disabled (red screen), not chosen, not chosen under the pointer,
// chosen (yellow screen), chosen under the pointer.
QImage TiraComputadora(const QImage& fondo, int jugador) {
    const QColor apagada(220, 50, 50), libre(120, 190, 230), elegida(255, 226, 60);
    const struct {
        QColor Pantalla;
        bool Apagada, Encima;
    } filas[5] = {{apagada, true, false}, {libre, false, false}, {libre, false, true}, {elegida, false, false}, {elegida, false, true}};
    // The `filas` table turns the row index into screen colour, disabled flag and hover flag, in
    // the order given above.
    return TiraDeFilas(Debajo(fondo, kComputadoras[jugador]), 5, [&](QPainter& p, const QRectF& caja, int fila) {
        Computadora(p, caja, filas[fila].Pantalla, filas[fila].Apagada, filas[fila].Encima);
    });
}

// The dialog's card: a dotted paper with a frame for every face.
QImage Fondo() {
    return Pintado({450, 300}, kCartulina, [](QPainter& p) {
        p.setPen(Qt::NoPen);
        // Dots fall every 12 px, and alternate rows are shifted by 6 px. The row at y = 6 starts
        // at x = 6, and the row at y = 18 starts at x = 12.
        for (int y = 6; y < 300; y += 12)
            for (int x = (y / 12) % 2 * 6 + 6; x < 450; x += 12) {
                p.setBrush(QColor(236, 222, 186));
                p.drawEllipse(QPointF(x, y), 1.6, 1.6);
            }
        p.setPen(QPen(QColor(170, 120, 60), 3));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(4, 4, 442, 292), 16, 16);
        for (int jugador = 1; jugador <= kJugadores; ++jugador) {
            for (const Casilla& casilla : {kEquipos[jugador], kComputadoras[jugador]}) {
                p.setPen(Qt::NoPen);
                p.setBrush(QColor(0, 0, 0, 40));
                // A translucent shadow, offset 3 px right and 4 px down, lies under every face
                // place. Since the strips crop the card at those places, the shadow becomes part
                // of what each face is drawn over.
                p.drawRoundedRect(QRectF(casilla.Lugar + QPoint(3, 4), casilla.Tamaño), 12, 12);
            }
        }
        for (const QPointF estrella : {QPointF(24, 40), QPointF(426, 40), QPointF(24, 266), QPointF(426, 266)})
            Estrella(p, estrella, 9, QColor(255, 210, 60));
    });
}

QImage TiraAceptar(const QImage& fondo) {
    // OK has four rows, starting with a disabled one. Cancel has no disabled row.
    return TiraBoton(Debajo(fondo, kAceptar),
                     {EstadoBoton::Inhabilitado, EstadoBoton::Normal, EstadoBoton::Encima, EstadoBoton::Presionado},
                     "OK", kVerdeAceptar, 17);
}

QImage TiraCancelar(const QImage& fondo) {
    return TiraBoton(Debajo(fondo, kCancelar), {EstadoBoton::Normal, EstadoBoton::Encima, EstadoBoton::Presionado},
                     "Cancel", kRojoCancelar, 17);
}

} // namespace

void GenerarDialogoNuevo(Salida& salida) {
    // The card is painted once and shared by every strip. The OK and Cancel strips are built
    // twice, once as bitmaps 514 and 515 and once as design pictures.
    const QImage fondo = Fondo();
    salida.Diseño("Nuevo/Picture1", fondo);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        salida.Diseño(QString("Nuevo/ImgPersonaje%1").arg(jugador), TiraEquipo(fondo, jugador));
        salida.Diseño(QString("Nuevo/ImgComputadora%1").arg(jugador), TiraComputadora(fondo, jugador));
    }
    salida.Bitmap(514, TiraAceptar(fondo));
    salida.Bitmap(515, TiraCancelar(fondo));
    salida.Diseño("Nuevo/ImgAceptar", TiraAceptar(fondo));
    salida.Diseño("Nuevo/ImgCancelar", TiraCancelar(fondo));
    salida.Diseño("Nuevo/Icon", IconoVentana(2));
}

} // namespace tesk::contenido
