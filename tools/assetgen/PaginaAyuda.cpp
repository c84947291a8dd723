/*
 * Writes the help page into the program folder: the given HTML file copied unchanged, a PNG of the
 * board passed in, and one portrait per team. Each portrait is a team-coloured disc with that
 * team's animal drawn smiling inside it.
 */
#include "PaginaAyuda.h"

#include "Animal.h"
#include "Paleta.h"

#include "game/rules/TablasTablero.h"

#include <QFile>
#include <QPainter>

#include <stdexcept>

namespace tesk::contenido {

namespace {

// The picture is 64 by 64 pixels on a transparent ground, and the disc is inset 2 pixels with a
// 2-pixel dark border. The origin is moved to (32, 54), low in the disc, and scaled by 1.2 before
// the animal is drawn with facing 0.
QImage Retrato(int jugador) {
    QImage retrato(64, 64, QImage::Format_ARGB32_Premultiplied);
    retrato.fill(Qt::transparent);
    QPainter p(&retrato);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ColorEquipoOscuro(jugador), 2));
    p.setBrush(ColorEquipoClaro(jugador));
    p.drawEllipse(QRectF(2, 2, 60, 60));
    p.translate(32, 54);
    p.scale(1.2, 1.2);
    Pose pose;
    pose.Cara = Gesto::Feliz;
    CrearAnimal(jugador)->Dibujar(p, 0, pose);
    return retrato;
}

} // namespace

void GenerarAyuda(Salida& salida, const QString& pagina, const QImage& tablero) {
    QFile archivo(pagina);
    // A page that cannot be read throws before any help file is written.
    if (!archivo.open(QIODevice::ReadOnly)) throw std::runtime_error("cannot read " + pagina.toStdString());
    salida.Programa("help/index.htm", archivo.readAll());
    salida.ProgramaImagen("help/board.png", tablero);
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        salida.ProgramaImagen(QString("help/team-%1.png").arg(jugador), Retrato(jugador));
}

} // namespace tesk::contenido
