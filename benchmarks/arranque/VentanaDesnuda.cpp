// The yardstick for the game's start: a bare Qt window with a menu bar and a
// 640 x 442 picture, which also starts GStreamer, as the game does.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include <gst/gst.h>

int main(int argc, char** argv) {
    QApplication aplicacion(argc, argv);
    gst_init(&argc, &argv);
    QMainWindow ventana;
    ventana.setWindowTitle("Bare window");
    for (const char* menu : {"File", "Options", "Help"}) ventana.menuBar()->addMenu(menu)->addAction("Item");
    QPixmap dibujo(640, 442);
    dibujo.fill(QColor(40, 120, 60));
    auto* imagen = new QLabel;
    imagen->setPixmap(dibujo);
    ventana.setCentralWidget(imagen);
    ventana.show();
    return QApplication::exec();
}
