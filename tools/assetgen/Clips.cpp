/*
 * Renders the animated AVI clips that play over the board. Clips() builds a fresh table on every
 * call; each entry holds a clip number, a frame size, a board position, a length and a scene
 * closure. Grabar crops the board image at that position, repaints the scene over a new copy of
 * the crop for every frame, and encodes the frames. TamañoClip searches the table by number, and
 * GenerarClips records every entry and hands the file to the output. Scenes receive the clip size
 * and a time t in [0, 1), and they share helpers for panels, figures, titles and framed windows.
 */
#include "Clips.h"

#include "Animal.h"
#include "ArchivoAvi.h"
#include "Paleta.h"
#include "Trazos.h"

#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <QPainterPath>

#include <cmath>
#include <functional>
#include <numbers>

namespace tesk::contenido {

namespace {

// Frames per clip come from seconds times this rate: int(2.0 * 12) = 24 frames for event and
// character clips, and int(2.5 * 12) = 30 for ambient clips.
constexpr int kCuadrosPorSegundo = 12;
constexpr double kPi = std::numbers::pi;
const QSize kPequeño(128, 96);
const QSize kGrande(200, 160);
const QSize kPersonaje(96, 96);
const QSize kAmbiente(128, 128);

using Escena = std::function<void(QPainter&, QSizeF, double)>; // t from 0 to 1 over the clip

// Big comic letters with a dark outline.
void Rotulo(QPainter& p, QPointF centro, const QString& texto, double pixeles, const QColor& color) {
    // The path is drawn twice. The first pass strokes only the outline, with a pen one sixth of
    // the text height wide (22 px gives about 3.7). The second pass fills the path with no pen, so
    // the fill covers the inner half of the stroke and leaves a dark rim. The offset puts the
    // text's horizontal middle at centro and its baseline ascent/2 - 2 below centro.
    QPainterPath letras;
    const QFont fuente = FuenteComic(pixeles, true);
    const QFontMetricsF medidas(fuente);
    letras.addText(centro - QPointF(medidas.horizontalAdvance(texto) / 2, -medidas.ascent() / 2 + 2), fuente, texto);
    p.setPen(QPen(kTinta, pixeles / 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(letras);
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPath(letras);
}

void Figura(QPainter& p, int jugador, QPointF pie, double escala, int orientacion, const Pose& pose) {
    // The save/restore pair keeps the translate and scale from reaching later drawing. The animal
    // is created anew on each call, and its local origin lands on the foot point `pie`.
    p.save();
    p.translate(pie);
    p.scale(escala, escala);
    CrearAnimal(jugador)->Dibujar(p, orientacion, pose);
    p.restore();
}

// A rounded panel in the team's colours over the board the clip covers.
void Panel(QPainter& p, QSizeF tam, int jugador) {
    // The gradient runs from a lighter shade at the top to the team's light colour at the bottom.
    // The rectangle is inset 2 px so that the 3 px outline stays inside the frame.
    QLinearGradient luz(0, 0, 0, tam.height());
    luz.setColorAt(0, ColorEquipoClaro(jugador).lighter(115));
    luz.setColorAt(1, ColorEquipoClaro(jugador));
    p.setPen(QPen(ColorEquipoOscuro(jugador), 3));
    p.setBrush(luz);
    p.drawRoundedRect(QRectF(QPointF(2, 2), tam - QSizeF(4, 4)), 14, 14);
}

void Confeti(QPainter& p, QSizeF tam, double t, int cuantos) {
    // Positions depend only on the index and t, so a given frame always looks the same. x sways by
    // up to 11 px around i * 37 and wraps into the width. y falls 1.5 frame heights over the clip
    // and wraps. Colours cycle through teams 1 to 4.
    for (int i = 0; i < cuantos; ++i) {
        const double x = std::fmod(i * 37.0 + 11 * std::sin(t * 2 * kPi + i), tam.width());
        const double y = std::fmod(i * 23.0 + t * tam.height() * 1.5, tam.height());
        p.setPen(Qt::NoPen);
        p.setBrush(ColorEquipo(i % 4 + 1));
        p.drawRect(QRectF(x, y, 3, 4));
    }
}

Escena Atrapado(int jugador) {
    return [jugador](QPainter& p, QSizeF tam, double t) {
        Panel(p, tam, jugador);
        Pose pose;
        pose.Cara = Gesto::Mareado;
        pose.Estrellas = 1;
        pose.GiroEstrellas = t * 3;
        // For the first 35% of the clip the animal drops linearly from 40 px to the ground (at t =
        // 0.175 it is at 20). After that it makes small bounces whose height shrinks with (1 - t).
        // The shake completes 6 cycles per clip.
        pose.Salto = t < 0.35 ? 40 * (1 - t / 0.35) : 6 * std::abs(std::sin((t - 0.35) * 3 * kPi)) * (1 - t);
        pose.Sacudir = 2 * std::sin(t * 12 * kPi);
        pose.Inclinar = -12;
        Figura(p, jugador, {tam.width() * 0.62, tam.height() - 10}, 1.7, 1, pose);
        Rotulo(p, {36, 22}, "Ouch!", 22, QColor(255, 90, 70));
    };
}

Escena Alegre(int jugador) {
    return [jugador](QPainter& p, QSizeF tam, double t) {
        Panel(p, tam, jugador);
        for (int i = 0; i < 5; ++i) {
            // Each star's phase wraps twice per clip, and the stars are staggered by 0.2. A star
            // rises 60 px, and its radius grows from 3 to 5 at mid-rise and shrinks back.
            const double fase = std::fmod(t * 2 + i * 0.2, 1.0);
            Estrella(p, {14.0 + i * 25, tam.height() - 20 - fase * 60}, 3 + 2 * std::sin(fase * kPi), QColor(255, 220, 40));
        }
        Pose pose;
        pose.Cara = Gesto::Feliz;
        pose.Brazos = 1;
        pose.Salto = 12 * std::abs(std::sin(t * 3 * kPi));
        Figura(p, jugador, {tam.width() * 0.6, tam.height() - 8}, 1.7, 0, pose);
        Rotulo(p, {32, 22}, "Yay!", 22, QColor(255, 230, 60));
    };
}

Escena Muralla(int jugador) {
    return [jugador](QPainter& p, QSizeF tam, double t) {
        Panel(p, tam, jugador);
        Pose pose;
        pose.Cara = Gesto::Feliz;
        // Both figures share one pose, with arms waving twice per clip. They differ only in
        // position and in the orientation value passed (0 or 1).
        pose.Brazos = 0.6 + 0.4 * std::sin(t * 4 * kPi);
        Figura(p, jugador, {tam.width() * 0.33, tam.height() - 22}, 2.0, 0, pose);
        Figura(p, jugador, {tam.width() * 0.67, tam.height() - 22}, 2.0, 1, pose);
        // The wall rises course by course in front of them.
        const int hileras = std::min(5, int(t * 7));
        const double alto = 11, ancho = 26;
        p.setPen(LapizContorno(1.2));
        for (int h = 0; h < hileras; ++h) {
            const double y = tam.height() - 8 - (h + 1) * alto;
            // Odd courses start half a brick to the left, which staggers the joints. The max/min
            // on the next line clip each brick to the span 20 .. width - 20. The red channel
            // varies by course: 196, 183, 170, 187, 174.
            for (double x = (h % 2 ? -ancho / 2 : 0) + 20; x < tam.width() - 20; x += ancho) {
                const double izquierda = std::max(x, 20.0), derecha = std::min(x + ancho, tam.width() - 20);
                p.setBrush(QColor(196 - (h * 13) % 30, 84, 52));
                p.drawRect(QRectF(izquierda, y, derecha - izquierda, alto));
            }
        }
        Rotulo(p, {tam.width() / 2, 20}, "Wall!", 26, QColor(230, 120, 70));
    };
}

Escena Terminado(int jugador) {
    return [jugador](QPainter& p, QSizeF tam, double t) {
        Panel(p, tam, jugador);
        Confeti(p, tam, t, 40);
        Pose pose;
        pose.Cara = Gesto::Feliz;
        pose.Brazos = 1;
        pose.Salto = 5 * std::abs(std::sin(t * 4 * kPi));
        Figura(p, jugador, {tam.width() / 2, tam.height() - 12}, 2.4, 0, pose);
        const double brillo = 0.5 + 0.5 * std::sin(t * 6 * kPi);
        // Eight stars sit on an ellipse 78 px wide and 30 px tall around (width/2, 72). Together
        // they turn half a circle over the clip and pulse three times.
        for (int i = 0; i < 8; ++i) {
            const double a = i * kPi / 4 + t * kPi;
            Estrella(p, QPointF(tam.width() / 2, 72) + QPointF(std::cos(a) * 78, std::sin(a) * 30), 3 + 2 * brillo,
                     QColor(255, 215, 40));
        }
        Rotulo(p, {tam.width() / 2, 22}, "Finished!", 26, QColor(255, 215, 40));
    };
}

Escena Captura(int jugador) {
    return [jugador](QPainter& p, QSizeF tam, double t) {
        Panel(p, tam, jugador);
        // `salto` goes from 0 to 1 over the first 45% of the clip. It slides the foot from x = 30
        // to the middle and lifts the figure on a 30 px arc that peaks near t = 0.225.
        const double salto = std::min(1.0, t / 0.45);
        const QPointF pie(30 + salto * (tam.width() / 2 - 30), tam.height() - 14);
        if (t > 0.4) {
            // A burst where it lands.
            const double r = 30 + 20 * std::sin(std::min(1.0, (t - 0.4) / 0.3) * kPi / 2);
            QPolygonF estallido;
            for (int i = 0; i < 24; ++i) {
                const double a = i * kPi / 12;
                const double radio = i % 2 ? r * 0.6 : r;
                estallido << QPointF(tam.width() / 2 + 10, tam.height() - 60) + QPointF(std::cos(a) * radio * 1.5, std::sin(a) * radio);
            }
            p.setPen(LapizContorno(1.5));
            p.setBrush(QColor(255, 235, 120));
            p.drawPolygon(estallido);
        }
        Pose pose;
        pose.Cara = Gesto::Feliz;
        pose.Brazos = t > 0.45 ? 1 : 0.3;
        pose.Zancada = std::sin(t * 8 * kPi);
        pose.Salto = 30 * std::sin(salto * kPi);
        pose.Inclinar = t < 0.45 ? 15 : 0;
        p.setPen(QPen(ColorEquipoOscuro(jugador), 2, Qt::SolidLine, Qt::RoundCap));
        // Speed lines trail the figure only while it is in the air. The title appears only after
        // it lands.
        if (t < 0.45)
            for (int i = 0; i < 3; ++i)
                p.drawLine(pie + QPointF(-30 - i * 6, -20 - pose.Salto - i * 9), pie + QPointF(-12 - i * 6, -20 - pose.Salto - i * 9));
        Figura(p, jugador, pie, 2.2, 0, pose);
        if (t > 0.45) Rotulo(p, {tam.width() / 2, 22}, "Gotcha!", 26, QColor(255, 90, 60));
    };
}

// The team's animal in its corner, waving at the player and blinking; the
// motion closes on itself so that the clip loops.
Escena Personaje(int jugador) {
    // Each motion returns to its starting value at t = 1: the arms repeat twice and the bob
    // repeats once. The blink window 0.45 < t < 0.52 covers frames 11 and 12 of 24. Players 1 and
    // 4 get orientation value 1.
    return [jugador](QPainter& p, QSizeF tam, double t) {
        p.setPen(QPen(ColorEquipoOscuro(jugador), 2));
        p.setBrush(ColorEquipoClaro(jugador).lighter(112));
        p.drawEllipse(QRectF(6, 6, tam.width() - 12, tam.height() - 12));
        Pose pose;
        pose.Brazos = 0.55 + 0.35 * std::sin(t * 4 * kPi);
        pose.Salto = 1.5 * std::abs(std::sin(t * 2 * kPi));
        pose.Cara = (t > 0.45 && t < 0.52) ? Gesto::Dormido : Gesto::Normal;
        const bool derecha = jugador == 1 || jugador == 4;
        Figura(p, jugador, {tam.width() / 2, tam.height() / 2 + 32}, 1.9, derecha ? 1 : 0, pose);
    };
}

// A window onto a little scene, its lower part from `suelo` on in `tierra`;
// what the scene draws next stays inside the window.
void Ventana(QPainter& p, QSizeF tam, const QColor& cielo, double suelo = 1.0, const QColor& tierra = {}) {
    // The clip path set here is never reset. Everything the scene draws afterwards on this painter
    // is confined to the window. Each frame uses a new painter, so the clip does not carry over
    // between frames.
    const QRectF marco(QPointF(3, 3), tam - QSizeF(6, 6));
    p.setPen(QPen(QColor(120, 80, 40), 4));
    p.setBrush(cielo);
    p.drawRoundedRect(marco, 16, 16);
    QPainterPath dentro;
    dentro.addRoundedRect(marco.adjusted(2, 2, -2, -2), 14, 14);
    p.setClipPath(dentro);
    // With the default suelo of 1.0 the window has sky only, and the default `tierra` colour is
    // never used.
    if (suelo >= 1.0) return;
    p.setPen(Qt::NoPen);
    p.setBrush(tierra);
    p.drawRoundedRect(QRectF(5, tam.height() * suelo, tam.width() - 10, tam.height() * (0.98 - suelo)), 12, 12);
}

void Mariposa(QPainter& p, QPointF c, double aleteo, const QColor& color) {
    // One wing pair is drawn twice, mirrored by the sign of the x scale. As aleteo goes from 0 to
    // 1 the width goes from 30% to 100%, so the wings never fold flat. The body is drawn after
    // restore, in unscaled coordinates.
    for (const double lado : {-1.0, 1.0}) {
        p.save();
        p.translate(c);
        p.scale(lado * (0.3 + 0.7 * aleteo), 1);
        Elipse(p, {5, -3}, 5, 4, color, 1);
        Elipse(p, {4, 3}, 3.5, 3, color.lighter(120), 1);
        p.restore();
    }
    Elipse(p, c, 1.2, 5, kTinta, 0);
}

Escena Mariposas() {
    return [](QPainter& p, QSizeF tam, double t) {
        Ventana(p, tam, QColor(170, 220, 255), 0.68, QColor(110, 190, 80));
        for (int i = 0; i < 5; ++i) {
            const QPointF flor(18 + i * 23, tam.height() * 0.74 + (i % 2) * 8);
            p.setPen(QPen(QColor(40, 130, 40), 2));
            p.drawLine(flor, flor + QPointF(0, 16));
            for (int k = 0; k < 5; ++k)
                Elipse(p, flor + QPointF(4 * std::cos(k * 2 * kPi / 5), 4 * std::sin(k * 2 * kPi / 5)), 3, 3,
                       ColorEquipo(i % 4 + 1).lighter(140), 0.6);
            Elipse(p, flor, 2, 2, QColor(255, 220, 40), 0);
        }
        for (int b = 0; b < 2; ++b) {
            // Using cos(a) with sin(2a) traces a figure eight that closes once per clip. The
            // second butterfly is half a loop behind the first.
            const double a = 2 * kPi * t + b * kPi;
            const QPointF lugar(tam.width() / 2 + 38 * std::cos(a), tam.height() * 0.4 + 20 * std::sin(2 * a));
            Mariposa(p, lugar, std::abs(std::sin(t * 10 * kPi + b)), b ? QColor(250, 140, 40) : QColor(230, 90, 200));
        }
    };
}

Escena Pajaro() {
    return [](QPainter& p, QSizeF tam, double t) {
        Ventana(p, tam, QColor(200, 235, 255));
        p.setPen(QPen(QColor(110, 70, 30), 6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 92), QPointF(tam.width() - 8, 80));
        for (const double x : {30.0, 84.0}) Elipse(p, {x, 82}, 7, 4, QColor(80, 170, 60), 0.8);
        // The bird hops four times per clip and opens its beak eight times. The three notes are a
        // third of a cycle apart, and each drifts up and to the right as its phase advances.
        const double salto = 6 * std::abs(std::sin(t * 4 * kPi));
        const QPointF c(tam.width() / 2, 68 - salto);
        Elipse(p, c, 13, 11, QColor(70, 140, 230));
        Elipse(p, c + QPointF(3, 3), 7, 6, QColor(250, 240, 200), 0);
        Elipse(p, c + QPointF(8, -9), 8, 7, QColor(70, 140, 230));
        Elipse(p, c + QPointF(10, -11), 1.6, 1.6, kTinta, 0);
        p.setPen(LapizContorno(0.8));
        p.setBrush(QColor(250, 170, 40));
        p.drawPolygon(QPolygonF({c + QPointF(15, -10), c + QPointF(22, -8 + 2 * std::sin(t * 16 * kPi)), c + QPointF(15, -6)}));
        for (int n = 0; n < 3; ++n) {
            const double fase = std::fmod(t * 1.5 + n / 3.0, 1.0);
            const QPointF nota = c + QPointF(22 + fase * 20, -20 - fase * 40);
            p.setPen(QPen(kTinta, 1.5));
            p.drawLine(nota, nota + QPointF(0, -10));
            Elipse(p, nota, 3, 2.4, kTinta, 0);
        }
    };
}

Escena Sol() {
    return [](QPainter& p, QSizeF tam, double t) {
        Ventana(p, tam, QColor(150, 210, 255));
        const QPointF sol(tam.width() / 2, tam.height() / 2 - 6);
        p.save();
        p.translate(sol);
        // The 12 rays are 30° apart. The quarter turn over the clip therefore moves each ray
        // exactly three places, so the last frame matches the first.
        p.rotate(t * 90);
        p.setPen(QPen(QColor(255, 190, 30), 4, Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 12; ++i) {
            p.drawLine(QPointF(26, 0), QPointF(36, 0));
            p.rotate(30);
        }
        p.restore();
        Elipse(p, sol, 21, 21, QColor(255, 220, 50), 1.5);
        Ojos(p, sol + QPointF(6, -4), sol + QPointF(-6, -4), 2.5, Gesto::Feliz);
        Boca(p, sol + QPointF(0, 7), 10, Gesto::Feliz);
        for (int n = 0; n < 2; ++n) {
            // Each cloud drifts from x = -30 to width + 30, wrapping over a span of width + 60.
            // The two clouds are 70 px apart in x.
            const double x = std::fmod(t * tam.width() + n * 70, tam.width() + 60) - 30;
            const QPointF nube(x, 28 + n * 64);
            for (const QPointF bola : {QPointF(-12, 3), QPointF(0, -4), QPointF(12, 3)})
                Elipse(p, nube + bola, 12, 9, Qt::white, 0);
        }
    };
}

Escena Estanque() {
    return [](QPainter& p, QSizeF tam, double t) {
        Ventana(p, tam, QColor(190, 230, 255), 0.55, QColor(60, 130, 210));
        // The fish leaps twice per clip, because `arco` wraps at t = 0.5. Each leap covers 80 px
        // across and 40 px up, and the body rotates from -60° to +60°. Each ripple fades as it
        // widens, with alpha 200 * (1 - onda).
        const double arco = std::fmod(t * 2, 1.0);
        const QPointF pez(24 + arco * 80, tam.height() * 0.58 - 40 * std::sin(arco * kPi));
        p.save();
        p.translate(pez);
        p.rotate(-60 + arco * 120);
        p.setPen(LapizContorno(1));
        p.setBrush(QColor(255, 140, 40));
        p.drawPolygon(QPolygonF({QPointF(-14, 0), QPointF(-22, -6), QPointF(-22, 6)}));
        p.drawEllipse(QPointF(0, 0), 13, 7);
        Elipse(p, {7, -2}, 1.5, 1.5, kTinta, 0);
        p.restore();
        for (int r = 0; r < 3; ++r) {
            const double onda = std::fmod(t * 2 + r / 3.0, 1.0);
            p.setPen(QPen(QColor(255, 255, 255, int(200 * (1 - onda))), 1.5));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(tam.width() / 2, tam.height() * 0.8), 10 + onda * 40, 3 + onda * 10);
        }
    };
}

// Lugar is the top-left corner on the board image. Tamaño is both the crop size and the size of
// the video frame.
struct Clip {
    int Numero;
    QSize Tamaño;
    Punto Lugar;
    double Segundos;
    Escena Pintar;
};

// Event clips come first, team by team, with one entry per class. The character clips follow, then
// the ambient clips. The `escenas` array must list scenes in the same class order that
// EsVideoGrande and NumeroVideoEvento use. The position tables are indexed from 1, by player or by
// ambient number.
std::vector<Clip> Clips() {
    std::vector<Clip> clips;
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const Escena escenas[kClasesVideo] = {Atrapado(jugador), Alegre(jugador), Muralla(jugador), Terminado(jugador),
                                              Captura(jugador)};
        for (int clase = 0; clase < kClasesVideo; ++clase) {
            const bool grande = EsVideoGrande(clase);
            clips.push_back({NumeroVideoEvento(jugador, clase), grande ? kGrande : kPequeño,
                             grande ? kLugarVideoGrande : kLugarVideoPequeño[jugador], 2.0, escenas[clase]});
        }
    }
    for (int jugador = 1; jugador <= kJugadores; ++jugador)
        clips.push_back({NumeroVideoPersonaje(jugador), kPersonaje, kLugarVideoPersonaje[jugador], 2.0, Personaje(jugador)});
    const Escena ambientes[kVideosAmbiente] = {Mariposas(), Pajaro(), Sol(), Estanque()};
    for (int a = 1; a <= kVideosAmbiente; ++a)
        clips.push_back({NumeroVideoAmbiente(a), kAmbiente, kLugarVideoAmbiente[a], 2.5, ambientes[a - 1]});
    return clips;
}

QByteArray Grabar(const Clip& clip, const QImage& tablero) {
    // The crop gives the clip the board pixels it covers, so the board shows outside the rounded
    // panel corners.
    const QImage fondo = tablero.copy(QRect(QPoint(clip.Lugar.X, clip.Lugar.Y), clip.Tamaño));
    ArchivoAvi avi(clip.Tamaño, kCuadrosPorSegundo);
    const int cuadros = int(clip.Segundos * kCuadrosPorSegundo);
    // Each frame starts from a fresh copy of the crop, so no drawing carries over from the
    // previous frame. t = n / cuadros never reaches 1, which means a looping scene does not repeat
    // its first frame at the end: the last of 24 frames has t = 23/24.
    for (int n = 0; n < cuadros; ++n) {
        QImage cuadro = fondo.copy();
        QPainter p(&cuadro);
        p.setRenderHint(QPainter::Antialiasing);
        clip.Pintar(p, QSizeF(clip.Tamaño), double(n) / cuadros);
        // Ending the painter finishes the drawing before the image is handed to the AVI writer.
        p.end();
        avi.AgregarCuadro(cuadro);
    }
    return avi.Escribir();
}

} // namespace

// The whole table, closures included, is rebuilt on every call. A number that no clip has yields a
// default-constructed, invalid QSize.
QSize TamañoClip(int numero) {
    for (const Clip& clip : Clips())
        if (clip.Numero == numero) return clip.Tamaño;
    return {};
}

void GenerarClips(Salida& salida, const QImage& tablero) {
    for (const Clip& clip : Clips()) salida.Programa(QString("Video/%1.AVI").arg(clip.Numero), Grabar(clip, tablero));
}

} // namespace tesk::contenido
