// Draws the showcase program's pictures and writes them as its picture
// file; with a second argument also a preview of the window as a PNG.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <fstream>
#include <vector>

#include "Cuantizador.h"
#include "Dibujos.h"
#include "EscritorRf.h"
#include "showcase/TablaBotones.h"

using namespace tesk;
using namespace tesk::aboutgen;

namespace {

// Turns indices back into colours, forcing full opacity with 0xFF000000.
QImage AImagen(const showcase::DibEmpaquetado& dib)
{
    QImage img(dib.Ancho(), dib.Alto(), QImage::Format_RGB32);
    for (int y = 0; y < dib.Alto(); ++y)
        for (int x = 0; x < dib.Ancho(); ++x) img.setPixel(x, y, 0xFF000000u | dib.Color(dib.Indice(x, y)));
    return img;
}

QImage DibujarTiraDeFila(size_t fila, const QImage& fondo)
{
    const showcase::FilaBoton& b = showcase::kBotones[fila];
    const QPoint posicion(b.Posicion.X, b.Posicion.Y);
    switch (b.Papel) {
    case showcase::PapelBoton::Producto:
        // A product row's number doubles as its title index, so product rows must be numbered 0–7.
        return DibujarTiraProducto(static_cast<int>(fila), fondo, posicion);
    case showcase::PapelBoton::Cerrar:
        return DibujarTiraRedonda("x", QColor(220, 60, 70), fondo, posicion);
    case showcase::PapelBoton::Oculto:
        break;
    }
    // Hidden rows still get a strip; it is written to the file but skipped in the preview.
    return DibujarTiraRedonda("?", QColor(70, 120, 210), fondo, posicion);
}

// The window as it looks with the first product chosen.
void EscribirVistaPrevia(const char* ruta, const showcase::DibEmpaquetado& fondo,
                         const std::vector<showcase::DibEmpaquetado>& tiras,
                         const showcase::DibEmpaquetado& producto)
{
    QImage vista = AImagen(fondo);
    QPainter p(&vista);
    p.drawImage(QPoint(showcase::kPosicionProducto.X, showcase::kPosicionProducto.Y), AImagen(producto));
    for (size_t i = 0; i < tiras.size(); ++i) {
        if (showcase::kBotones[i].Papel == showcase::PapelBoton::Oculto) continue;
        const QImage tira = AImagen(tiras[i]);
        const int alto = tira.height() / showcase::kCuadrosBoton;
        // Row 1 is shown in its hover frame and every other row in its normal frame.
        const int cuadro = i == 1 ? 1 : 0;
        p.drawImage(QPoint(showcase::kBotones[i].Posicion.X, showcase::kBotones[i].Posicion.Y), tira,
                    QRect(0, cuadro * alto, tira.width(), alto));
    }
    vista.save(ruta);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: aboutgen <about.rf> [preview.png]\n");
        return 2;
    }
    // Set before QGuiApplication exists, so drawing and fonts work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    const QImage fondo = DibujarFondo();
    std::vector<QImage> productos;
    std::vector<const QImage*> conPaletaComun{&fondo};
    for (int i = 0; i < 8; ++i) productos.push_back(DibujarProducto(i));
    // The pointers are taken only after productos stops growing, so no reallocation can invalidate
    // them.
    for (const QImage& producto : productos) conPaletaComun.push_back(&producto);
    // Products are copied into the background by index, so they share its palette.
    const PaletaRf comun = ElegirPaleta(conPaletaComun);

    const showcase::DibEmpaquetado fondoDib = Cuantizar(fondo, comun);
    std::vector<showcase::DibEmpaquetado> tiras;
    for (size_t fila = 0; fila < showcase::kBotones.size(); ++fila) {
        const QImage tira = DibujarTiraDeFila(fila, fondo);
        // Each strip gets its own palette from its own pixels.
        tiras.push_back(Cuantizar(tira, ElegirPaleta({&tira})));
    }
    std::vector<showcase::DibEmpaquetado> cuantizados;
    for (const QImage& producto : productos) cuantizados.push_back(Cuantizar(producto, comun));

    std::vector<ImagenRf> imagenes{{showcase::kImagenFondo, &fondoDib}};
    for (size_t fila = 0; fila < showcase::kBotones.size(); ++fila) {
        imagenes.push_back({showcase::kBotones[fila].Tira, &tiras[fila]});
        if (showcase::kBotones[fila].Producto != 0)
            imagenes.push_back({showcase::kBotones[fila].Producto, &cuantizados[fila]});
    }
    std::ofstream archivo(argv[1], std::ios::binary);
    archivo << EscribirArchivoRf(imagenes);
    // flush also reports failure if the file could not be opened, since the stream is already
    // failed.
    if (!archivo.flush()) {
        std::fprintf(stderr, "aboutgen: cannot write %s\n", argv[1]);
        return 1;
    }
    if (argc > 2) EscribirVistaPrevia(argv[2], fondoDib, tiras, cuantizados[0]);
    return 0;
}
