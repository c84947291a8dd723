/*
 * Composes preview scenes from the generated pictures, which are looked up by name. Every scene
 * starts from a copy of a base picture, so the pictures passed in stay unchanged. Copiar is the
 * only pixel writer. Sprite runs it twice, ANDing the mask band and then XORing the image band,
 * and Pegar runs it as a plain copy. VistasPrevias returns five named scenes in a fixed order.
 */
#include "VistaPrevia.h"

#include "Dados.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <QPainter>

#include <algorithm>
#include <stdexcept>

namespace tesk::contenido {

namespace {

const QImage& Buscar(const std::vector<Lamina>& laminas, const QString& nombre) {
    // The first picture with the name wins. A missing name throws, which ends the whole preview.
    // The reference stays valid only while laminas lives.
    const auto lamina = std::find_if(laminas.begin(), laminas.end(), [&](const Lamina& l) { return l.Nombre == nombre; });
    if (lamina == laminas.end()) throw std::runtime_error("no picture named " + nombre.toStdString());
    return lamina->Imagen;
}

// One raster operation of a block, clipped to both pictures.
template <typename Operacion>
void Copiar(QImage& destino, QPoint a, const QImage& fuente, QRect de, Operacion operacion) {
    for (int y = 0; y < de.height(); ++y)
        for (int x = 0; x < de.width(); ++x) {
            const QPoint d = a + QPoint(x, y);
            const QPoint f = de.topLeft() + QPoint(x, y);
            // Pixels falling outside either picture are skipped one by one, so blocks may hang
            // over any edge.
            if (!destino.rect().contains(d) || !fuente.rect().contains(f)) continue;
            QRgb& pixel = reinterpret_cast<QRgb*>(destino.scanLine(d.y()))[d.x()];
            // The operation sees only RGB, and the result is always written fully opaque.
            pixel = 0xff000000u | operacion(pixel & 0xffffffu, fuente.pixel(f) & 0xffffffu);
        }
}

// A frame of a strip with mask rows, drawn through its mask.
void Sprite(QImage& destino, QPoint a, const QImage& tira, QSize cuadro, int n, int columnas, int bandaY = -1) {
    // bandaY, when given, fixes the band for every frame. Otherwise the row follows the
    // TiraMascara layout, two frame heights per frame row.
    const QPoint origen(n % columnas * cuadro.width(), bandaY >= 0 ? bandaY : n / columnas * 2 * cuadro.height());
    // The mask goes first: AND keeps the background under white and blackens it under the figure.
    // The XOR of the image then fills those black holes and leaves the rest unchanged where the
    // image is black.
    Copiar(destino, a, tira, QRect(origen + QPoint(0, cuadro.height()), cuadro), [](QRgb d, QRgb s) { return d & s; });
    Copiar(destino, a, tira, QRect(origen, cuadro), [](QRgb d, QRgb s) { return d ^ s; });
}

void Ficha(QImage& tablero, const QImage& hoja, int jugador, int cuadro, Punto pie) {
    // The token is placed by the point it stands on. Subtracting that frame's anchor gives the
    // top-left corner of the frame.
    const Punto esquina = pie - kPuntoApoyo[jugador][cuadro];
    const QSize celda(kTamFicha[jugador].X, kTamFicha[jugador].Y);
    Sprite(tablero, {esquina.X, esquina.Y}, hoja, celda, cuadro, kCuadrosFicha, kBandaHojaFichas[jugador]);
}

void Pegar(QImage& destino, QPoint a, const QImage& fuente) {
    Copiar(destino, a, fuente, fuente.rect(), [](QRgb, QRgb s) { return s; });
}

void Bocadillo(QImage& tablero, const std::vector<Lamina>& laminas, int jugador) {
    const Punto esquina = kBocadilloMensaje[jugador];
    // The bubbles are frames 0 to 3 of a 4-column strip of 235x142 frames, one per player from 1
    // to 4.
    Sprite(tablero, {esquina.X, esquina.Y}, Buscar(laminas, "8"), {235, 142}, jugador - 1, 4);
}

QImage EscenaTirar(const std::vector<Lamina>& laminas) {
    QImage tablero = Buscar(laminas, "41").copy();
    const QImage& hoja = Buscar(laminas, "40");
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        for (int casilla = PrimeraCasillaCasa(jugador) + 1; casilla < PrimeraCasillaCasa(jugador) + 4; ++casilla)
            Ficha(tablero, hoja, jugador, kCuadroEnCasa, PuntoCasilla(casilla));
    Ficha(tablero, hoja, 1, 1, PuntoCasilla(5));
    Ficha(tablero, hoja, 2, 0, PuntoCasilla(27));
    Ficha(tablero, hoja, 3, 4 + 3, PuntoCasilla(46));
    Ficha(tablero, hoja, 4, 2, PuntoCasilla(97));
    Ficha(tablero, hoja, 1, 2, PuntoCasilla(64));
    Sprite(tablero, {279, 175}, Buscar(laminas, "1090"), {80, 80}, CuadroDeValor(4), 24);
    // Only the fourth 32x32 block (x = 96) is ANDed in, with no XOR pass.
    Copiar(tablero, {kLugarDadoEsquina[4].X, kLugarDadoEsquina[4].Y}, Buscar(laminas, "6"), QRect(3 * 32, 0, 32, 32),
           [](QRgb d, QRgb s) { return d & s; });
    Bocadillo(tablero, laminas, 1);
    const Punto a = kAnclaMensaje[1];
    Pegar(tablero, {a.X + 29, a.Y - 30}, Buscar(laminas, "510"));
    Pegar(tablero, {a.X + 59, a.Y - 12}, Buscar(laminas, "Form1/ImgDado").copy(150, 0, 50, 50));
    return tablero;
}

QImage EscenaElegir(const std::vector<Lamina>& laminas) {
    QImage tablero = Buscar(laminas, "41").copy();
    const QImage& hoja = Buscar(laminas, "40");
    Ficha(tablero, hoja, 2, 0, PuntoCasilla(22));
    Ficha(tablero, hoja, 2, 5, PuntoCasilla(29));
    Ficha(tablero, hoja, 3, 3, PuntoCasilla(39));
    Ficha(tablero, hoja, 4, 1, PuntoCasilla(60));
    Bocadillo(tablero, laminas, 2);
    const Punto a = kAnclaMensaje[2];
    Pegar(tablero, {a.X + 44, a.Y - 34}, Buscar(laminas, "512"));
    Pegar(tablero, {a.X + 43, a.Y - 8}, Buscar(laminas, "513"));
    Bocadillo(tablero, laminas, 4);
    const Punto b = kAnclaMensaje[4];
    for (int i = 0; i < 3; ++i)
        Pegar(tablero, {b.X + 85 - 12 * 3 + (21 + 3 * 3 / 2) * i, b.Y}, Buscar(laminas, i < 2 ? "Form1/fich2" : "Form1/fich"));
    // Draws frame 1 of the 2-column strip, so its column is 1 and its band is 0. It is placed 124
    // pixels left of and 87 above the point of square 60.
    Sprite(tablero, {PuntoCasilla(60).X - 149 + 25, PuntoCasilla(60).Y - 37 - 50}, Buscar(laminas, "7"), {149, 74}, 1, 2);
    Pegar(tablero, {kLugarMarcoVideo.X, kLugarMarcoVideo.Y}, Buscar(laminas, "18"));
    return tablero;
}

// A row of a strip of single-height rows.
QImage Fila(const QImage& tira, int filas, int fila) {
    // Integer division drops any leftover rows: a 120-high strip of 4 rows gives 30-high rows, and
    // row 2 spans y 60 to 89.
    const int alto = tira.height() / filas;
    return tira.copy(0, fila * alto, tira.width(), alto);
}

QImage DialogoNuevo(const std::vector<Lamina>& laminas) {
    QImage dialogo = Buscar(laminas, "Nuevo/Picture1").copy();
    const QPoint equipos[4] = {{47, 82}, {139, 81}, {227, 81}, {316, 81}};
    const QPoint computadoras[4] = {{63, 181}, {148, 179}, {239, 179}, {329, 180}};
    // Each slot shows a fixed row: team pictures are 4-row strips and computer pictures are 5-row
    // strips.
    const int filaEquipo[4] = {2, 0, 3, 1};
    const int filaComputadora[4] = {3, 0, 1, 0};
    for (int i = 0; i < 4; ++i) {
        Pegar(dialogo, equipos[i], Fila(Buscar(laminas, QString("Nuevo/ImgPersonaje%1").arg(i + 1)), 4, filaEquipo[i]));
        Pegar(dialogo, computadoras[i], Fila(Buscar(laminas, QString("Nuevo/ImgComputadora%1").arg(i + 1)), 5, filaComputadora[i]));
    }
    Pegar(dialogo, {80, 248}, Fila(Buscar(laminas, "514"), 4, 1));
    Pegar(dialogo, {261, 248}, Fila(Buscar(laminas, "515"), 3, 0));
    QPainter p(&dialogo);
    p.setRenderHint(QPainter::Antialiasing);
    QFont titulo("Comic Neue");
    titulo.setPixelSize(35);
    titulo.setBold(true);
    p.setFont(titulo);
    p.setPen(Qt::black);
    // The black pass sits 3 pixels right and 3 down from the green one drawn over it, so it shows
    // as a shadow.
    p.drawText(QRect(3, 27, 450, 45), Qt::AlignHCenter | Qt::AlignTop, " Who is going to Play?");
    p.setPen(QColor(0, 128, 0));
    p.drawText(QRect(0, 24, 450, 45), Qt::AlignHCenter | Qt::AlignTop, " Who is going to Play?");
    return dialogo;
}

QImage DialogoVolumen(const std::vector<Lamina>& laminas) {
    QImage dialogo = Buscar(laminas, "ControlVolumen/Picture").copy();
    const QPoint ranuras[3] = {{28, 55}, {77, 56}, {125, 56}};
    const char* nombres[3] = {"General", "Midi", "Wave"};
    const int valores[3] = {50, 95, 0};
    for (int i = 0; i < 3; ++i) {
        QImage ranura = Buscar(laminas, QString("ControlVolumen/Ranura") + nombres[i]).copy();
        const QImage& perilla = Buscar(laminas, QString("ControlVolumen/ImgSlide") + nombres[i]);
        const QSize cuadro(46, perilla.height() / 4);
        // A value of 0 puts the knob's centre at y 142 and a value of 95 puts it at y 25,
        // linearly. For 50, t is about 0.526 and the centre is about 80.4, less half a frame
        // height for the corner.
        const double t = valores[i] / 95.0;
        const int y = qRound(142 + t * (25 - 142) - cuadro.height() / 2.0);
        // The frame is value / 5 in a 10-column strip: 50 gives frame 10 (column 0, second band
        // pair) and 95 gives frame 19. The knob is drawn into a copy of the slot, which is then
        // pasted.
        Sprite(ranura, {0, y}, perilla, cuadro, valores[i] / 5, 10);
        Pegar(dialogo, ranuras[i], ranura);
    }
    Pegar(dialogo, {73, 235}, Fila(Buscar(laminas, "ControlVolumen/ImgAceptar"), 3, 1));
    return dialogo;
}

} // namespace

std::vector<Lamina> VistasPrevias(const std::vector<Lamina>& laminas) {
    // The end scene is just the base picture with one picture pasted at kLugarFinJuego.
    QImage fin = Buscar(laminas, "41").copy();
    Pegar(fin, {kLugarFinJuego.X, kLugarFinJuego.Y}, Buscar(laminas, "32"));
    return {{"scene: throw", EscenaTirar(laminas)},
            {"scene: choose", EscenaElegir(laminas)},
            {"scene: game over", fin},
            {"scene: New Game", DialogoNuevo(laminas)},
            {"scene: volume", DialogoVolumen(laminas)}};
}

} // namespace tesk::contenido
