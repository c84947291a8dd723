// Opens a real window with a board-like picture composed by the platform and
// the kit (a board in a persistent image, masked token sprites, one partly off
// the board, shadowed labels in the registered comic face, a button and a
// video overlay) and saves what the screen shows as a PNG.
//
// usage: kit_screenshot <file.png>   (run under Xvfb by screenshot.sh)

#include "kit/Manejo_Fuentes.h"
#include "kit/Proyector.h"
#include "platform/EventLoop.h"
#include "platform/Scheduler.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/PictureBox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <cstdio>
#include <string>

namespace tesk {
namespace {

constexpr int kCelda = 40;
const QColor kEquipos[4] = {QColor(230, 120, 20), QColor(240, 150, 170), QColor(230, 60, 120), QColor(60, 170, 60)};

// A board: a loop of track squares around four coloured nests.
QImage DibujarTablero() {
    QImage tablero(640, 442, QImage::Format_RGB32);
    tablero.fill(QColor(250, 240, 210));
    QPainter p(&tablero);
    p.setPen(QPen(QColor(90, 70, 40), 2));
    for (int i = 0; i < 14; ++i)
        for (int fila : {1, 9}) {
            p.setBrush(i % 7 == 3 ? QColor(200, 200, 255) : QColor(255, 255, 255));
            p.drawRect(40 + i * kCelda, fila * kCelda + 20, kCelda, kCelda);
        }
    for (int j = 2; j < 9; ++j)
        for (int col : {1, 14}) {
            p.setBrush(QColor(255, 255, 255));
            p.drawRect(col * kCelda, j * kCelda + 20, kCelda, kCelda);
        }
    const QPoint nidos[4] = {{110, 130}, {450, 130}, {110, 270}, {450, 270}};
    for (int e = 0; e < 4; ++e) {
        p.setBrush(kEquipos[e]);
        p.drawRoundedRect(QRect(nidos[e], QSize(80, 60)), 12, 12);
    }
    return tablero;
}

// One token frame per team, 30 x 30, each with its mask row below: the image
// black where transparent, the mask black where opaque.
QImage DibujarFichas() {
    QImage tira(4 * 30, 60, QImage::Format_RGB32);
    tira.fill(Qt::black);
    QPainter p(&tira);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(0, 30, tira.width(), 30, Qt::white);
    for (int e = 0; e < 4; ++e) {
        const QRect cuerpo(e * 30 + 3, 3, 24, 24);
        p.setPen(Qt::NoPen);
        p.setBrush(kEquipos[e]);
        p.drawEllipse(cuerpo);
        p.setBrush(QColor(40, 30, 20));
        p.drawEllipse(QRect(e * 30 + 10, 9, 4, 4));
        p.drawEllipse(QRect(e * 30 + 17, 9, 4, 4));
        p.setBrush(Qt::black);
        p.drawEllipse(cuerpo.translated(0, 30));
    }
    return tira;
}

struct Ventana : forms::Form {
    Ventana() : Form(720, 520) {
        Caption("TESK - Brolan: platform screenshot");
        BackColor(win::RGB(128, 128, 128));
        Tablero.AutoRedraw(true);
        Tablero.Picture(platform::detail::PictureOf(DibujarTablero()));
        Loader.AutoRedraw(true);
        Loader.Visible(false);
        Loader.Picture(platform::detail::PictureOf(DibujarFichas()));

        Sup.Caption("3");
        Sup.Transparent(true);
        Sup.ForeColor(win::RGB(255, 255, 0));
        Sup.Font({"Comic Sans MS", 36, false});
        Sup.AutoSize(true);
        Inf.Caption("3");
        Inf.Transparent(true);
        Inf.ForeColor(win::RGB(0, 0, 0));
        Inf.Font({"Comic Sans MS", 36, false});
        Inf.AutoSize(true);
        Fin.Caption(" Game Over");
        Fin.Transparent(true);
        Fin.ForeColor(win::RGB(0, 128, 0));
        Fin.Font({"Comic Sans MS", 20.25, true});
        Fin.Alignment(forms::Alignment::Center);
        Fin.WordWrap(true);
        Fin.AutoSize(true);
        Pausa.Caption("Paused (F3)");
        Pausa.Font({"Comic Sans MS", 14.25, false});
    }

    forms::PictureBox Tablero{*this, 40, 40, 640, 442};
    forms::Label Sup{Tablero, 396, -5, 29, 67};
    forms::Label Inf{Tablero, 399, -3, 29, 67};
    forms::Label Fin{Tablero, 240, 190, 160, 38};
    forms::CommandButton Pausa{Tablero, 220, 300, 200, 64};
    forms::PictureBox Loader{*this, 10, 289, 80, 32};
};

void Componer(Ventana& v) {
    Proyector fichas;
    fichas.ObjetoDestino(v.Tablero);
    fichas.UsarExtDC(v.Loader.hDC());
    fichas.Columnas(4);
    const int lugares[5][3] = {{0, 85, 65}, {1, 285, 65}, {2, 525, 385}, {3, 45, 225}, {0, -12, 380}};
    for (const auto& l : lugares) fichas.Transparencia(std::int16_t(l[0]), l[1], l[2], true, false);

    // A "video frame": a gradient drawn as an overlay over the board.
    std::uint32_t cuadro[64 * 48];
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x) cuadro[y * 64 + x] = std::uint32_t((x * 4) << 16 | (y * 5) << 8 | 160);
    v.Tablero.Native()->SetOverlay(1, cuadro, 64, 48, 64 * 4, {537, 6, 601, 54});
}

} // namespace
} // namespace tesk

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.png>\n", argv[0]);
        return 2;
    }
    const std::string salida = argv[1];
    return tesk::forms::RunProgram(argc, argv, [&] {
        std::string carpeta = tesk::forms::App::Path();
        tesk::AgregarFuente(carpeta, "comic.ttf");
        static tesk::Ventana ventana;
        ventana.Show();
        tesk::Componer(ventana);
        // Let the window reach the screen and every repaint finish.
        QWidget* marco = ventana.Native()->impl().Outer();
        auto& reloj = tesk::platform::Scheduler::Get();
        const std::int64_t listo = reloj.Now() + 500;
        tesk::platform::RunNestedLoop([&] {
            return reloj.Now() > listo && marco->windowHandle() && marco->windowHandle()->isExposed();
        });
        QScreen* pantalla = QGuiApplication::primaryScreen();
        const QPixmap foto = pantalla && QGuiApplication::platformName() == "xcb"
                                 ? pantalla->grabWindow(marco->winId())
                                 : marco->grab();
        const bool guardada = foto.save(QString::fromStdString(salida), "PNG");
        std::printf("%s %s (%dx%d, %s)\n", guardada ? "saved" : "could not save", salida.c_str(), foto.width(),
                    foto.height(), qPrintable(QGuiApplication::platformName()));
        ventana.Unload();
    });
}
