/*
 * Paints the board in layers on one QPainter, since each layer covers the one before. The order is
 * felt, the four team corners, the dark bed under the cross, the track and column squares, each
 * goal and nest, and finally the centre star. Square outlines, places and counts come from the
 * game's geometry and rule tables, so the picture matches where the game puts tokens. The finished
 * image is saved both as bitmap 41 and as the board window's design picture.
 */
#include "Tablero.h"

#include "Animal.h"
#include "Paleta.h"
#include "Trazos.h"

#include "game/geometry/GeometriaTablero.h"
#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace tesk::contenido {

namespace {

const QColor kFieltro(104, 168, 88);
const QColor kLecho(92, 62, 40);
const QColor kLosa(255, 246, 222);
const QColor kJunta(140, 104, 70);
const QColor kPiedraMuro(214, 206, 196);
const QColor kLadrillo(190, 80, 50);
const QColor kPaja(226, 186, 110);

QPolygonF Poligono(const std::vector<PuntoReal>& contorno) {
    QPolygonF poligono;
    for (const PuntoReal p : contorno) poligono << QPointF(p.X, p.Y);
    return poligono;
}

QPointF Punto2(Punto p) { return {double(p.X), double(p.Y)}; }

bool EsMuro(int casilla) {
    // The search starts at the second entry, so entry 0 of kCasillasMuralla never counts as a
    // wall.
    return std::find(kCasillasMuralla.begin() + 1, kCasillasMuralla.end(), casilla) != kCasillasMuralla.end();
}

// Returns the team whose exit square this is, or 0 when it is nobody's.
int DueñoSalida(int casilla) {
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        if (CasillaSalida(jugador) == casilla) return jugador;
    return 0;
}

bool EsColumnaDe(int casilla, int jugador) {
    // A team's column runs from its first column square up to its goal, excluding the goal itself.
    return casilla >= PrimeraCasillaColumna(jugador) && casilla < CasillaMeta(jugador);
}

void Fondo(QPainter& p) {
    // The light is centred at (320, 215) with radius 380, lighter in the middle and darker toward
    // the edges.
    QRadialGradient luz(QPointF(320, 215), 380);
    luz.setColorAt(0, kFieltro.lighter(118));
    luz.setColorAt(1, kFieltro.darker(108));
    p.fillRect(QRect(0, 0, kAnchoTablero, kAltoTablero), luz);
    // A faint weave so the felt does not look flat; fixed, so every build is the same.
    p.setPen(QPen(QColor(0, 40, 0, 18), 1));
    // Lines of slope 1 are drawn every 6 pixels. Starting at -kAltoTablero lets diagonals that
    // begin left of the image still cross its lower-left part.
    for (int i = -kAltoTablero; i < kAnchoTablero; i += 6) p.drawLine(i, 0, i + kAltoTablero, kAltoTablero);
}

// The light panel of a team in its corner of the board, with the team's
// animal where its character video plays and a tray for its die.
void RinconEquipo(QPainter& p, int jugador) {
    // Teams 1 and 4 sit on the right and teams 3 and 4 at the bottom, so team 1 is top right, 2
    // top left, 3 bottom left and 4 bottom right.
    const bool derecha = jugador == 1 || jugador == 4;
    const bool abajo = jugador >= 3;
    // Panels start at -20, or extend past 640 and 440, so that their rounded corners toward the
    // image edge fall outside the picture.
    const QRectF panel(derecha ? 436 : -20, abajo ? 300 : -20, 224, 162);
    QPainterPath forma;
    forma.addRoundedRect(panel, 26, 26);
    p.setPen(QPen(ColorEquipoOscuro(jugador), 2.5));
    p.setBrush(ColorEquipoClaro(jugador));
    p.drawPath(forma);

    const Punto video = kLugarVideoPersonaje[jugador];
    const QRectF marco(video.X, video.Y, 96, 96);
    p.setPen(QPen(ColorEquipoOscuro(jugador), 2));
    p.setBrush(ColorEquipoClaro(jugador).lighter(112));
    p.drawEllipse(marco.adjusted(6, 6, -6, -6));
    p.save();
    // The animal's origin goes 32 pixels below the centre of its 96-pixel frame, at scale 1.9.
    // Right-hand teams get facing 1, which Pose.h marks as mirrored.
    p.translate(marco.center() + QPointF(0, 32));
    p.scale(1.9, 1.9);
    Pose pose;
    pose.Cara = Gesto::Feliz;
    CrearAnimal(jugador)->Dibujar(p, derecha ? 1 : 0, pose);
    p.restore();

    const Punto dado = kLugarDadoEsquina[jugador];
    p.setPen(QPen(ColorEquipoOscuro(jugador), 2));
    p.setBrush(Qt::white);
    // The tray reaches 3 pixels beyond the die's place on its top and left.
    p.drawRoundedRect(QRectF(dado.X - 3, dado.Y - 3, 38, 38), 7, 7);
}

// Collects the arm's track squares in number order, followed by its column squares. The goal is
// not included.
std::vector<int> CasillasDelBrazo(int jugador) {
    std::vector<int> casillas;
    for (int casilla = 1; casilla <= kUltimaCasillaPista; ++casilla)
        if (BrazoDeCasilla(casilla) == jugador) casillas.push_back(casilla);
    for (int casilla = PrimeraCasillaColumna(jugador); casilla < CasillaMeta(jugador); ++casilla) casillas.push_back(casilla);
    return casillas;
}

// The dark bed the squares of the cross lie in, with its shadow.
void Lecho(QPainter& p) {
    QPainterPath cruz;
    // Winding fill followed by simplified() merges the overlapping hulls and goal outlines into
    // one outline of the whole cross.
    cruz.setFillRule(Qt::WindingFill);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        std::vector<QPointF> puntos;
        for (const int casilla : CasillasDelBrazo(jugador))
            for (const PuntoReal v : ContornoCasilla(casilla)) puntos.push_back({v.X, v.Y});
        // Each arm becomes one convex blob covering every corner of its squares. The goal is added
        // as a separate polygon.
        cruz.addPolygon(CascoConvexo(puntos));
        cruz.closeSubpath();
        cruz.addPolygon(Poligono(ContornoCasilla(CasillaMeta(jugador))));
        cruz.closeSubpath();
    }
    const QPainterPath lecho = cruz.simplified();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 70), 12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The shadow is a black 12-pixel stroke at alpha 70, offset by (3, 4), and is drawn before the
    // bed. The bed's own 7-pixel stroke makes it reach 3.5 pixels beyond its outline.
    p.drawPath(lecho.translated(3, 4));
    p.setPen(QPen(kLecho, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(kLecho);
    p.drawPath(lecho);
}

QColor ColorLosa(int casilla) {
    // Colours are chosen in order of priority: an exit square in its team colour lightened, then a
    // column square in its team's light tint, then wall stone, and otherwise the plain slab.
    if (const int dueño = DueñoSalida(casilla)) return ColorEquipo(dueño).lighter(125);
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        if (EsColumnaDe(casilla, jugador)) return ColorEquipoClaro(jugador);
    if (EsMuro(casilla)) return kPiedraMuro;
    return kLosa;
}

// A wall square is edged in brick; the rest of every square is one plain
// colour, so that a token's foot always stands on the square itself.
void Losa(QPainter& p, int casilla) {
    // A wall square gets a 2.4-pixel brick edge with square corners; every other square gets a
    // thin joint line.
    p.setPen(EsMuro(casilla) ? QPen(kLadrillo, 2.4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin) : QPen(kJunta, 1.0));
    p.setBrush(ColorLosa(casilla));
    p.drawPolygon(Poligono(ContornoCasilla(casilla)));
}

void Meta(QPainter& p, int jugador) {
    p.setPen(QPen(ColorEquipoOscuro(jugador), 1.2));
    p.setBrush(ColorEquipo(jugador));
    p.drawPolygon(Poligono(ContornoCasilla(CasillaMeta(jugador))));
}

void Centro(QPainter& p) {
    const PuntoReal c = CentroTablero();
    Elipse(p, {c.X, c.Y}, 9, 9, QColor(255, 220, 60), 1.4);
    Estrella(p, {c.X, c.Y}, 7, QColor(255, 250, 200));
}

void Nido(QPainter& p, int jugador) {
    QPointF centro;
    // The nest centre is the mean of the team's four home points, which kPuntosCasa stores four
    // per team in player order.
    for (int i = 0; i < 4; ++i) centro += Punto2(kPuntosCasa[4 * (jugador - 1) + i]) / 4.0;
    // A slightly larger dark ellipse under a lighter one leaves a dark rim around the nest.
    Elipse(p, centro, 62, 42, ColorEquipoOscuro(jugador), 0);
    Elipse(p, centro, 59, 39, ColorEquipo(jugador).lighter(135), 1.0);
    for (int casilla = PrimeraCasillaCasa(jugador); casilla < PrimeraCasillaCasa(jugador) + 4; ++casilla) {
        const QPolygonF nido = Poligono(ContornoCasilla(casilla));
        p.setPen(QPen(kPaja.darker(150), 2.2));
        p.setBrush(kPaja);
        p.drawPolygon(nido);
    }
}

} // namespace

QImage DibujarTablero() {
    // The image has no alpha channel; Fondo covers every pixel.
    QImage tablero(kAnchoTablero, kAltoTablero, QImage::Format_RGB32);
    QPainter p(&tablero);
    p.setRenderHint(QPainter::Antialiasing);
    Fondo(p);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) RinconEquipo(p, jugador);
    Lecho(p);
    // Only a column square that is its own arm's goal is skipped here, because Meta paints each
    // goal later in full team colour.
    for (int casilla = 1; casilla <= kUltimaCasillaColumna; ++casilla)
        if (!EsColumna(casilla) || BrazoDeCasilla(casilla) == 0 || casilla != CasillaMeta(BrazoDeCasilla(casilla)))
            Losa(p, casilla);
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        Meta(p, jugador);
        Nido(p, jugador);
    }
    Centro(p);
    return tablero;
}

void GenerarTablero(Salida& salida) {
    const QImage tablero = DibujarTablero();
    salida.Bitmap(41, tablero);
    salida.Diseño("Form1/Tablero", tablero);
}

} // namespace tesk::contenido
