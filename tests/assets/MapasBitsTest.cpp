// Every bitmap the game loads by number and every picture of its window
// designs: sizes, frame grids, and masks that match their images.

#include "Contenido.h"

#include "game/geometry/LugaresTablero.h"
#include "game/rules/TablasTablero.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tesk::prueba {
namespace {

// Layout of a strip: Columnas by Filas frames of size Cuadro. With ConMascara each row of frames
// is followed by a mask row of the same height, so bitmap 7 (149 x 74, 2 columns, masked) must be
// 298 x 148.
struct Rejilla {
    QSize Cuadro;
    int Columnas = 1;
    int Filas = 1;
    bool ConMascara = false;
    QSize Tamaño() const {
        return {Cuadro.width() * Columnas, Cuadro.height() * Filas * (ConMascara ? 2 : 1)};
    }
};

// Nombre is only used in failure messages and, for bitmaps, parsed back into the resource number.
struct Caso {
    std::string Nombre;
    QImage Imagen;
    Rejilla Forma;
};

// A token cell is the size the game uses for that player's tokens.
QSize Celda(int jugador) { return {kTamFicha[jugador].X, kTamFicha[jugador].Y}; }

std::vector<Caso> Bitmaps() {
    std::vector<Caso> casos = {
        {"6", Bitmap(6), {{32, 32}, 6, 1, false}},
        {"7", Bitmap(7), {{149, 74}, 2, 1, true}},
        {"8", Bitmap(8), {{235, 142}, 4, 1, true}},
        {"18", Bitmap(18), {{260, 216}}},
        {"32", Bitmap(32), {{248, 178}}},
        {"41", Bitmap(41), {{640, 442}}},
        {"510", Bitmap(510), {{115, 17}}},
        {"511", Bitmap(511), {{102, 50}}},
        {"512", Bitmap(512), {{82, 25}}},
        {"513", Bitmap(513), {{88, 39}}},
        {"514", Bitmap(514), {{97, 31}, 1, 4}},
        {"515", Bitmap(515), {{95, 31}, 1, 3}},
        {"1090", Bitmap(1090), {{80, 80}, 24, 1, true}},
    };
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        for (int orientacion = 0; orientacion < 4; ++orientacion) {
            // For player j the walking strips are 1000 + 20j - 10 + facing and the recoils 1000 +
            // 20j - 6 + facing; player 1 thus has 1010–1013 and 1014–1017, and exit strip 1018.
            const int caminar = 1000 + 20 * jugador - 10 + orientacion;
            const int retroceso = 1000 + 20 * jugador - 6 + orientacion;
            // Walking strips have 7 masked frames, recoils 16 and the nest exit 17, all in one row
            // of the player's cell size.
            casos.push_back({std::to_string(caminar), Bitmap(caminar), {Celda(jugador), 7, 1, true}});
            casos.push_back({std::to_string(retroceso), Bitmap(retroceso), {Celda(jugador), 16, 1, true}});
        }
        const int salida = 1000 + 20 * jugador - 2;
        casos.push_back({std::to_string(salida), Bitmap(salida), {Celda(jugador), 17, 1, true}});
    }
    return casos;
}

std::vector<Caso> Diseños() {
    std::vector<Caso> casos = {
        {"Form1/Tablero", Diseño("Form1/Tablero"), {{640, 442}}},
        {"Form1/ImgDado", Diseño("Form1/ImgDado"), {{50, 50}, 12, 2}},
        {"Form1/fich", Diseño("Form1/fich"), {{21, 23}}},
        {"Form1/fich2", Diseño("Form1/fich2"), {{21, 23}}},
        {"Form1/Icon", Diseño("Form1/Icon"), {{32, 32}}},
        {"Nuevo/Picture1", Diseño("Nuevo/Picture1"), {{450, 300}}},
        {"Nuevo/ImgAceptar", Diseño("Nuevo/ImgAceptar"), {{97, 31}, 1, 4}},
        {"Nuevo/ImgCancelar", Diseño("Nuevo/ImgCancelar"), {{95, 31}, 1, 3}},
        {"Nuevo/Icon", Diseño("Nuevo/Icon"), {{32, 32}}},
        {"ControlVolumen/Picture", Diseño("ControlVolumen/Picture"), {{203, 279}}},
        {"ControlVolumen/ImgAceptar", Diseño("ControlVolumen/ImgAceptar"), {{75, 41}, 1, 3}},
        {"ControlVolumen/Icon", Diseño("ControlVolumen/Icon"), {{32, 32}}},
        {"ControlVolumen/ImgSlideGeneral", Diseño("ControlVolumen/ImgSlideGeneral"), {{46, 46}, 10, 2, true}},
        {"ControlVolumen/ImgSlideMidi", Diseño("ControlVolumen/ImgSlideMidi"), {{46, 46}, 10, 2, true}},
        {"ControlVolumen/ImgSlideWave", Diseño("ControlVolumen/ImgSlideWave"), {{46, 49}, 10, 2, true}},
    };
    for (const char* ranura : {"General", "Midi", "Wave"}) {
        const QString nombre = QString("ControlVolumen/Ranura") + ranura;
        casos.push_back({nombre.toStdString(), Diseño(nombre), {{46, 170}}});
    }
    // Indexed by player from 1; entry 0 is unused.
    const int anchoEquipo[5] = {0, 90, 87, 89, 93};
    const int anchoComputadora[5] = {0, 64, 65, 61, 61};
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const QString equipo = QString("Nuevo/ImgPersonaje%1").arg(jugador);
        const QString computadora = QString("Nuevo/ImgComputadora%1").arg(jugador);
        casos.push_back({equipo.toStdString(), Diseño(equipo), {{anchoEquipo[jugador], 98}, 1, 4}});
        casos.push_back({computadora.toStdString(), Diseño(computadora), {{anchoComputadora[jugador], 59}, 1, 5}});
    }
    return casos;
}

// The origin of frame n, its image row; its mask lies one frame lower.
QPoint Origen(const Rejilla& forma, int n) {
    // Masked strips skip two frame heights per row: for ImgSlideGeneral (46 x 46, 10 columns)
    // frame 12 starts at (92, 92).
    return {n % forma.Columnas * forma.Cuadro.width(), n / forma.Columnas * forma.Cuadro.height() * (forma.ConMascara ? 2 : 1)};
}

// Copies only the image part of frame n, never its mask.
QImage Cuadro(const QImage& tira, const Rejilla& forma, int n) { return tira.copy(QRect(Origen(forma, n), forma.Cuadro)); }

// Mask pixels are pure black or pure white; where the mask is white the
// image is black; every frame shows something.
void ComprobarMascara(const QImage& tira, QPoint imagen, QPoint mascara, QSize cuadro, const std::string& nombre) {
    // A pixel can count twice in malos, once for a grey mask and once for showing colour where the
    // mask is white.
    int malos = 0, opacos = 0;
    for (int y = 0; y < cuadro.height(); ++y)
        for (int x = 0; x < cuadro.width(); ++x) {
            const QRgb m = tira.pixel(mascara + QPoint(x, y));
            const QRgb i = tira.pixel(imagen + QPoint(x, y));
            if (!Negro(m) && !Blanco(m)) ++malos;
            if (Blanco(m) && !Negro(i)) ++malos;
            if (Negro(m)) ++opacos;
        }
    EXPECT_EQ(malos, 0) << nombre << ": pixels where mask and image disagree";
    EXPECT_GT(opacos, 0) << nombre << ": an empty frame";
}

// Nothing of the sprite touches the edge of its cell: it is not cut off.
void ComprobarDentroDeCelda(const QImage& tira, QPoint mascara, QSize cuadro, const std::string& nombre) {
    int borde = 0;
    // Counts black mask pixels on all four edges; corners are counted twice, which does not matter
    // as only zero passes.
    for (int x = 0; x < cuadro.width(); ++x)
        borde += Negro(tira.pixel(mascara + QPoint(x, 0))) + Negro(tira.pixel(mascara + QPoint(x, cuadro.height() - 1)));
    for (int y = 0; y < cuadro.height(); ++y)
        borde += Negro(tira.pixel(mascara + QPoint(0, y))) + Negro(tira.pixel(mascara + QPoint(cuadro.width() - 1, y)));
    EXPECT_EQ(borde, 0) << nombre << ": the sprite reaches the edge of its cell";
}

// A click at the foot point, where the game places a token, hits it: the
// 3 x 3 block of the mask around it is black.
void ComprobarPie(const QImage& tira, QPoint mascara, Punto pie, const std::string& nombre) {
    // The foot point is relative to the cell, so the 3 x 3 block is read from the cell's mask.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            EXPECT_TRUE(Negro(tira.pixel(mascara + QPoint(pie.X + dx, pie.Y + dy)))) << nombre << ": not opaque at its foot";
}

TEST(MapasBits, EveryPictureHasItsSizeAndFrameGrid) {
    for (const auto& lista : {Bitmaps(), Diseños()})
        for (const Caso& caso : lista) {
            ASSERT_FALSE(caso.Imagen.isNull()) << caso.Nombre << " is missing";
            // The picture's full size, masks included, must equal the grid's.
            EXPECT_EQ(caso.Imagen.size(), caso.Forma.Tamaño()) << caso.Nombre;
        }
}

TEST(MapasBits, EveryMaskMatchesItsImage) {
    for (const auto& lista : {Bitmaps(), Diseños()})
        for (const Caso& caso : lista) {
            // Missing pictures are skipped here; the size test already reports them.
            if (!caso.Forma.ConMascara || caso.Imagen.isNull()) continue;
            for (int n = 0; n < caso.Forma.Columnas * caso.Forma.Filas; ++n) {
                const QPoint origen = Origen(caso.Forma, n);
                // Each frame's mask lies one frame height below its image.
                ComprobarMascara(caso.Imagen, origen, origen + QPoint(0, caso.Forma.Cuadro.height()), caso.Forma.Cuadro,
                                 caso.Nombre + " frame " + std::to_string(n));
            }
        }
}

TEST(MapasBits, TokenAndDieFramesStandOnTheirFootPointsInsideTheirCells) {
    for (const Caso& caso : Bitmaps()) {
        // Every bitmap name is its number; the strips below 1000 have no foot point.
        const int numero = std::stoi(caso.Nombre);
        if (numero < 1000) continue;
        // (numero - 990) / 20 gives the player: 1010–1018 → 1, 1030 → 2. The die, 1090, gets 5,
        // past the players, so its foot point stays at 40, 40, the middle of its 80 x 80 cells.
        const int jugador = numero == 1090 ? 5 : (numero - 1000 + 10) / 20;
        const int resto = numero - 1000 - 20 * jugador;
        // Walking and recoil strips stand on the foot point of their facing;
        // the nest exit on the facing it leaves in; the die on its middle.
        static constexpr int kSalida[5] = {0, 1, 0, 3, 2};
        Punto pie{40, 40};
        // resto is -10 to -7 for walking and -6 to -3 for recoil, so both map to facings 0 to 3
        // (1015 gives -5, facing 1); -2 is the nest exit.
        if (jugador <= kJugadores)
            pie = resto == -2  ? kPuntoApoyo[jugador][kSalida[jugador]]
                  : resto <= -7 ? kPuntoApoyo[jugador][resto + 10]
                                : kPuntoApoyo[jugador][resto + 6];
        // These strips are one row, so frames run over columns only.
        for (int n = 0; n < caso.Forma.Columnas; ++n) {
            const QPoint mascara = Origen(caso.Forma, n) + QPoint(0, caso.Forma.Cuadro.height());
            const std::string nombre = caso.Nombre + " frame " + std::to_string(n);
            ComprobarDentroDeCelda(caso.Imagen, mascara, caso.Forma.Cuadro, nombre);
            ComprobarPie(caso.Imagen, mascara, pie, nombre);
        }
    }
}

TEST(MapasBits, TheTokenSheetHoldsEachTeamsBandOfFramesWithMasks) {
    // Bitmap 40 holds one band per player at kBandaHojaFichas, each band an image row with its
    // mask row below.
    const QImage hoja = Bitmap(40);
    ASSERT_EQ(hoja.size(), QSize(540, 440));
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const QSize celda = Celda(jugador);
        const int banda = kBandaHojaFichas[jugador];
        for (int cuadro = 0; cuadro < kCuadrosFicha; ++cuadro) {
            const QPoint imagen(cuadro * celda.width(), banda);
            const QPoint mascara = imagen + QPoint(0, celda.height());
            const std::string nombre = "40 player " + std::to_string(jugador) + " frame " + std::to_string(cuadro);
            ComprobarMascara(hoja, imagen, mascara, celda, nombre);
            ComprobarDentroDeCelda(hoja, mascara, celda, nombre);
            ComprobarPie(hoja, mascara, kPuntoApoyo[jugador][cuadro], nombre);
        }
        // Beside a narrower band the sheet is transparent: black image, white mask.
        for (int y = 0; y < celda.height(); ++y)
            for (int x = kCuadrosFicha * celda.width(); x < hoja.width(); ++x) {
                // Past the player's frames the image must be black and the mask white up to the
                // sheet's width.
                ASSERT_TRUE(Negro(hoja.pixel(x, banda + y))) << "player " << jugador << " at " << x;
                ASSERT_TRUE(Blanco(hoja.pixel(x, banda + celda.height() + y))) << "player " << jugador << " at " << x;
            }
    }
}

TEST(MapasBits, AnimationFramesChangeFromOneToTheNext) {
    std::vector<Caso> animaciones;
    for (const Caso& caso : Bitmaps())
        if (caso.Nombre.size() == 4) animaciones.push_back(caso);
    // ImgDado is a design, not a bitmap, so it is added by hand; the four-character bitmap names
    // are the 1000-and-up strips, including 1090.
    animaciones.push_back({"Form1/ImgDado", Diseño("Form1/ImgDado"), {{50, 50}, 12, 2}});
    for (const Caso& caso : animaciones) {
        const int cuadros = caso.Forma.Columnas * caso.Forma.Filas;
        // Frames are compared pairwise in order, across rows for ImgDado's 24 frames.
        for (int n = 0; n + 1 < cuadros; ++n)
            EXPECT_NE(Cuadro(caso.Imagen, caso.Forma, n), Cuadro(caso.Imagen, caso.Forma, n + 1))
                << caso.Nombre << " frames " << n << " and " << n + 1 << " are the same";
    }
}

TEST(MapasBits, CornerDieFacesLeaveTheBoardAloneWhereWhite) {
    // The face is ANDed onto the board: only pure white and dark ink.
    const QImage caras = Bitmap(6);
    int oscuros = 0;
    for (int y = 0; y < caras.height(); ++y)
        for (int x = 0; x < caras.width(); ++x) {
            const QRgb p = caras.pixel(x, y);
            // Counts every pixel that is not pure white; some ink must exist.
            if (!Blanco(p)) ++oscuros;
        }
    EXPECT_GT(oscuros, 0);
    for (int cara = 0; cara < 6; ++cara) {
        // The six 32 x 32 faces sit side by side, so face n's top-left pixel is at x = 32n.
        const QRgb esquina = caras.pixel(cara * 32, 0);
        EXPECT_TRUE(Blanco(esquina)) << "face " << cara + 1 << " does not leave its corner clear";
    }
}

// An opaque face copied whole onto a picture: every frame is drawn over the
// piece of that picture it covers, so its corners, which no drawing reaches,
// show the picture and not a colour of their own.
TEST(MapasBits, OpaqueFacesShowThePictureUnderThemAtTheirCorners) {
    // Tira is the face's strip, Filas its row count, Debajo the picture it is copied onto and
    // Lugar where its top-left lands.
    struct Cara {
        std::string Nombre;
        QImage Tira;
        int Filas;
        QImage Debajo;
        QPoint Lugar;
    };
    const QImage nuevo = Diseño("Nuevo/Picture1");
    const QImage volumen = Diseño("ControlVolumen/Picture");
    std::vector<Cara> caras = {
        {"514", Bitmap(514), 4, nuevo, {80, 248}},
        {"515", Bitmap(515), 3, nuevo, {261, 248}},
        {"Nuevo/ImgAceptar", Diseño("Nuevo/ImgAceptar"), 4, nuevo, {80, 248}},
        {"Nuevo/ImgCancelar", Diseño("Nuevo/ImgCancelar"), 3, nuevo, {261, 248}},
        {"ControlVolumen/ImgAceptar", Diseño("ControlVolumen/ImgAceptar"), 3, volumen, {73, 235}},
        {"ControlVolumen/RanuraGeneral", Diseño("ControlVolumen/RanuraGeneral"), 1, volumen, {28, 55}},
        {"ControlVolumen/RanuraMidi", Diseño("ControlVolumen/RanuraMidi"), 1, volumen, {77, 56}},
        {"ControlVolumen/RanuraWave", Diseño("ControlVolumen/RanuraWave"), 1, volumen, {125, 56}},
        {"18", Bitmap(18), 1, Bitmap(41), {kLugarMarcoVideo.X, kLugarMarcoVideo.Y}},
    };
    // Where each player's team and computer pictures are drawn on Nuevo/Picture1.
    const QPoint equipos[4] = {{47, 82}, {139, 81}, {227, 81}, {316, 81}};
    const QPoint computadoras[4] = {{63, 181}, {148, 179}, {239, 179}, {329, 180}};
    for (int jugador = 1; jugador <= kJugadores; ++jugador) {
        const QString equipo = QString("Nuevo/ImgPersonaje%1").arg(jugador);
        const QString computadora = QString("Nuevo/ImgComputadora%1").arg(jugador);
        caras.push_back({equipo.toStdString(), Diseño(equipo), 4, nuevo, equipos[jugador - 1]});
        caras.push_back({computadora.toStdString(), Diseño(computadora), 5, nuevo, computadoras[jugador - 1]});
    }
    for (const Cara& cara : caras) {
        ASSERT_FALSE(cara.Tira.isNull() || cara.Debajo.isNull()) << cara.Nombre;
        // One frame's height is the strip's height over its rows, e.g. 124 / 4 = 31 for bitmap
        // 514.
        const int ancho = cara.Tira.width(), alto = cara.Tira.height() / cara.Filas;
        const QPoint esquinas[4] = {{0, 0}, {ancho - 1, 0}, {0, alto - 1}, {ancho - 1, alto - 1}};
        // Every row is drawn at the same spot, so each row's corners must equal the same picture
        // pixels at Lugar plus that corner.
        for (int fila = 0; fila < cara.Filas; ++fila)
            for (const QPoint esquina : esquinas)
                EXPECT_EQ(cara.Tira.pixel(esquina + QPoint(0, fila * alto)), cara.Debajo.pixel(cara.Lugar + esquina))
                    << cara.Nombre << " row " << fila << " corner " << esquina.x() << "," << esquina.y();
    }
}

} // namespace
} // namespace tesk::prueba
