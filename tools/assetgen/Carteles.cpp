/*
 * Paints the fixed pictures of the prompts and the board's middle and hands each to Salida under
 * its bitmap number or dialog name. Each picture is drawn by a lambda given either to Pintado,
 * with a size and background colour, or to PintadoSobre, with an image to draw over. Buttons come
 * from PintarBoton, animals from CrearAnimal and the die face from PintarCara. GenerarCarteles
 * needs the finished board image, because the clip frame is cut from it.
 */
#include "Carteles.h"

#include "Animal.h"
#include "Boton.h"
#include "Dado3D.h"
#include "Paleta.h"
#include "Trazos.h"

#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace tesk::contenido {

namespace {

// The question is centred in the whole picture in bold at `pixeles`; two-line prompts break with
// an explicit newline.
QImage Pregunta(QSize tamaño, const QString& texto, double pixeles) {
    return Pintado(tamaño, kPapel, [&](QPainter& p) {
        p.setFont(FuenteComic(pixeles, true));
        p.setPen(kTextoPregunta);
        p.drawText(QRect(QPoint(), tamaño), Qt::AlignCenter, texto);
    });
}

// The answer button fills the bottom 25 px at full width and any `antes` text is centred in the
// space above: for bitmap 513, 88 × 39, "or" gets the top 14 px and the button the last 25.
QImage Respuesta(QSize tamaño, const QString& texto, const QColor& color, const QString& antes = {}) {
    return Pintado(tamaño, kPapel, [&](QPainter& p) {
        const double alto = 25;
        if (!antes.isEmpty()) {
            p.setFont(FuenteComic(12, true));
            p.setPen(kTextoPregunta);
            p.drawText(QRectF(0, 0, tamaño.width(), tamaño.height() - alto), Qt::AlignCenter, antes);
        }
        PintarBoton(p, QRectF(0, tamaño.height() - alto, tamaño.width(), alto), texto, EstadoBoton::Normal, color, 12.5);
    });
}

// A little pawn for the how-many prompt, plain or picked.
QImage IconoFicha(bool elegida) {
    // A 21 × 23 pawn on paper: a flared body from the baseline at y 21 up to the neck, a round
    // head above; the picked one is gold with a green tick across the body.
    return Pintado({21, 23}, kPapel, [&](QPainter& p) {
        const QColor color = elegida ? QColor(255, 200, 30) : QColor(236, 236, 236);
        QPainterPath cuerpo;
        cuerpo.moveTo(4, 21);
        cuerpo.quadTo(6, 13, 9, 11);
        cuerpo.lineTo(12, 11);
        cuerpo.quadTo(15, 13, 17, 21);
        cuerpo.closeSubpath();
        p.setPen(LapizContorno(1.3));
        p.setBrush(color);
        p.drawPath(cuerpo);
        p.drawEllipse(QPointF(10.5, 7.5), 4.5, 4.5);
        if (elegida) {
            p.setPen(QPen(QColor(20, 150, 40), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(6, 15), QPointF(9.5, 19), QPointF(17, 9)}));
        }
    });
}

// A little theatre: curtains on the sides, a golden frame around the
// window where the big clips play. It is copied whole onto the board, so it
// is drawn over the board's middle, which shows round its rounded corners.
QImage MarcoVideo(const QImage& tablero) {
    // The frame's place on the board; only that piece is copied and painted over, so the corners
    // outside the rounded gold plate keep the board's pixels.
    const QRect lugar(kLugarMarcoVideo.X, kLugarMarcoVideo.Y, kTamMarcoVideo.X, kTamMarcoVideo.Y);
    return PintadoSobre(tablero.copy(lugar), [](QPainter& p) {
        const QRectF todo(0, 0, kTamMarcoVideo.X, kTamMarcoVideo.Y);
        // The window is inset from the frame's corner by the big clip's offset on every side,
        // which centres it in the frame.
        const QPointF hueco = QPointF(kLugarVideoGrande.X - kLugarMarcoVideo.X, kLugarVideoGrande.Y - kLugarMarcoVideo.Y);
        const QRectF ventana(hueco, QSizeF(todo.width() - 2 * hueco.x(), todo.height() - 2 * hueco.y()));
        QLinearGradient oro(todo.topLeft(), todo.bottomRight());
        oro.setColorAt(0, QColor(255, 226, 120));
        oro.setColorAt(0.5, QColor(214, 160, 40));
        oro.setColorAt(1, QColor(255, 210, 90));
        p.setPen(LapizContorno(2));
        p.setBrush(oro);
        p.drawRoundedRect(todo.adjusted(1, 1, -1, -1), 14, 14);
        // Curtains fold down each side.
        for (const bool izquierda : {true, false}) {
            // Three folds per side, 7 px apart and each a darker red (190, 165, 140); dx mirrors
            // the right side.
            const double x0 = izquierda ? 7 : todo.width() - 7;
            const double dx = izquierda ? 1 : -1;
            for (int pliegue = 0; pliegue < 3; ++pliegue) {
                QPainterPath tela;
                const double x = x0 + dx * pliegue * 7;
                tela.moveTo(x, 8);
                tela.lineTo(x + dx * 9, 8);
                tela.quadTo(x + dx * 14, todo.height() / 2, x + dx * 8, todo.height() - 8);
                tela.lineTo(x, todo.height() - 8);
                tela.closeSubpath();
                p.setPen(LapizContorno(1));
                p.setBrush(QColor(190 - pliegue * 25, 20, 40));
                p.drawPath(tela);
            }
        }
        QPainterPath cenefa;
        cenefa.moveTo(8, 8);
        // Nine scallops span the width less 8 px margins, each dipping to y 26 between points on y
        // 8.
        for (int i = 0; i <= 8; ++i) cenefa.quadTo(8 + (i + 0.5) * (todo.width() - 16) / 9, 26, 8 + (i + 1) * (todo.width() - 16) / 9, 8);
        p.setBrush(QColor(210, 30, 50));
        p.drawPath(cenefa);
        p.setPen(QPen(QColor(60, 30, 10), 3));
        p.setBrush(QColor(20, 16, 30));
        // The dark window is 2 px larger than the hole on each side, so its brown edge borders the
        // clip area.
        p.drawRect(ventana.adjusted(-2, -2, 2, 2));
    });
}

// The end of a game: a trophy over a card, confetti, and the four animals
// cheering below the place where the game writes " Game Over".
QImage FinJuego() {
    return Pintado({kTamFinJuego.X, kTamFinJuego.Y}, QColor(214, 160, 40), [](QPainter& p) {
        const QRectF todo(0, 0, kTamFinJuego.X, kTamFinJuego.Y);
        QRadialGradient rayos(todo.center(), 160);
        rayos.setColorAt(0, QColor(255, 250, 210));
        rayos.setColorAt(1, QColor(255, 196, 90));
        p.setPen(QPen(QColor(120, 60, 20), 3));
        p.setBrush(rayos);
        p.drawRect(todo.adjusted(1.5, 1.5, -1.5, -1.5));
        p.setPen(QPen(QColor(255, 236, 150), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(todo.adjusted(5, 5, -5, -5));
        for (int i = 0; i < 34; ++i) {
            // Confetti scatters by stepping 73 and 41 px through the inner width and height modulo
            // their span; dots inside a box round the plate are skipped, and colours cycle through
            // the four teams.
            const double x = 12 + std::fmod(i * 73.0, todo.width() - 24);
            const double y = 10 + std::fmod(i * 41.0, todo.height() - 20);
            if (QRectF(40, 60, 168, 60).contains(x, y)) continue;
            p.setPen(Qt::NoPen);
            p.setBrush(ColorEquipo(i % 4 + 1));
            p.drawEllipse(QPointF(x, y), 2.2, 2.2);
        }
        // The trophy.
        const QPointF copa(todo.width() / 2, 34);
        // The cup runs from 22 px above the trophy point to 8 below, with handles either side, a
        // stem and foot beneath and a star on the cup.
        QPainterPath taza;
        taza.moveTo(copa + QPointF(-16, -22));
        taza.lineTo(copa + QPointF(16, -22));
        taza.quadTo(copa + QPointF(15, 4), copa + QPointF(0, 8));
        taza.quadTo(copa + QPointF(-15, 4), copa + QPointF(-16, -22));
        p.setPen(LapizContorno(1.5));
        p.setBrush(QColor(255, 205, 40));
        p.drawEllipse(copa + QPointF(-18, -12), 6, 7);
        p.drawEllipse(copa + QPointF(18, -12), 6, 7);
        p.drawPath(taza);
        p.drawRect(QRectF(copa + QPointF(-3, 8), QSizeF(6, 8)));
        p.drawRoundedRect(QRectF(copa + QPointF(-12, 15), QSizeF(24, 7)), 2, 2);
        Estrella(p, copa + QPointF(0, -9), 6, QColor(255, 250, 220));
        // The plate the game's words stand on.
        p.setPen(QPen(QColor(150, 90, 30), 2));
        p.setBrush(QColor(255, 252, 236));
        p.drawRoundedRect(QRectF(30, 66, todo.width() - 60, 46), 14, 14);
        // The animals stand 57 px apart with feet on y 170, the first at x 38; jugador % 2
        // alternates facings 1, 0, 1, 0, all with arms up and happy faces. Each animal object
        // lives only for its own drawing call.
        for (int jugador = 1; jugador <= kJugadores; ++jugador) {
            p.save();
            p.translate(38 + (jugador - 1) * 57, 170);
            Pose pose;
            pose.Brazos = 1;
            pose.Cara = Gesto::Feliz;
            CrearAnimal(jugador)->Dibujar(p, jugador % 2, pose);
            p.restore();
        }
    });
}

} // namespace

QImage IconoVentana(int valor) {
    return Pintado({32, 32}, QColor(104, 168, 88), [valor](QPainter& p) {
        for (int jugador = 1; jugador <= kJugadores; ++jugador) {
            p.setPen(Qt::NoPen);
            p.setBrush(ColorEquipo(jugador));
            // Qt angles run in sixteenths of a degree counter-clockwise from 3 o'clock: player 1
            // gets -45° to 45°, the right quarter, player 2 the bottom, 3 the left and 4 the top.
            p.drawPie(QRectF(1, 1, 30, 30), (45 - 90 * jugador) * 16, 90 * 16);
        }
        // The die face of `valor` fills the middle 18 px, white with ink.
        PintarCara(p, QRectF(7, 7, 18, 18), valor, Qt::white, kTinta);
    });
}

void GenerarCarteles(Salida& salida, const QImage& tablero) {
    salida.Bitmap(510, Pregunta({115, 17}, "Throw the die!", 15));
    salida.Bitmap(511, Pregunta({102, 50}, "Which token\ndo you move?", 15));
    salida.Bitmap(512, Respuesta({82, 25}, "Take one out", QColor(40, 170, 60)));
    salida.Bitmap(513, Respuesta({88, 39}, "Move another", QColor(50, 110, 220), "or"));
    salida.Bitmap(18, MarcoVideo(tablero));
    salida.Bitmap(32, FinJuego());
    salida.Diseño("Form1/fich", IconoFicha(false));
    salida.Diseño("Form1/fich2", IconoFicha(true));
    salida.Diseño("Form1/Icon", IconoVentana(5));
}

} // namespace tesk::contenido
