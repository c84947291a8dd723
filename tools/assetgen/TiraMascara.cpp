/*
 * Turns painted frames into sprite strips drawn with an AND mask and an XOR image. Fotograma
 * paints one antialiased frame on transparency. TiraMascara places each frame in a grid where
 * every frame row is followed by a mask row of the same height. The constructor makes every cell
 * empty. PonerCuadro thresholds a frame's alpha into the two bands, and PintarCuadro chains
 * Fotograma and PonerCuadro.
 */
#include "TiraMascara.h"

namespace tesk::contenido {

namespace {
constexpr int kUmbralOpaco = 128; // alpha from which a smooth edge counts as opaque
}

QImage Fotograma(QSize tamaño, const std::function<void(QPainter&)>& pintar) {
    QImage fotograma(tamaño, QImage::Format_ARGB32_Premultiplied);
    fotograma.fill(Qt::transparent);
    QPainter pintor(&fotograma);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintar(pintor);
    return fotograma;
}

TiraMascara::TiraMascara(QSize cuadro, int columnas, int filas)
    : cuadro_(cuadro), columnas_(columnas),
      tira_(cuadro.width() * columnas, cuadro.height() * filas * 2, QImage::Format_RGB32) {
    tira_.fill(Qt::black);
    for (int fila = 0; fila < filas; ++fila)
        for (int y = 0; y < cuadro.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(tira_.scanLine((2 * fila + 1) * cuadro.height() + y)), tira_.width(),
                        qRgb(255, 255, 255));
}

void TiraMascara::PonerCuadro(int n, const QImage& fotograma) {
    // Converting to non-premultiplied ARGB32 keeps full colour in half-transparent edge pixels
    // before their alpha is forced to opaque.
    const QImage origen = fotograma.convertToFormat(QImage::Format_ARGB32);
    const int x0 = n % columnas_ * cuadro_.width();
    // With 4 columns and 32x32 frames, n = 5 gives x0 = 32 and y0 = 64, the image band of the
    // second frame row. The frame must be at least cuadro_ in size, because its rows and columns
    // are read up to cuadro_.
    const int y0 = n / columnas_ * 2 * cuadro_.height();
    for (int y = 0; y < cuadro_.height(); ++y) {
        const QRgb* fuente = reinterpret_cast<const QRgb*>(origen.constScanLine(y));
        QRgb* imagen = reinterpret_cast<QRgb*>(tira_.scanLine(y0 + y)) + x0;
        QRgb* mascara = reinterpret_cast<QRgb*>(tira_.scanLine(y0 + cuadro_.height() + y)) + x0;
        for (int x = 0; x < cuadro_.width(); ++x) {
            const bool opaco = qAlpha(fuente[x]) >= kUmbralOpaco;
            imagen[x] = opaco ? (fuente[x] | 0xff000000u) : qRgb(0, 0, 0);
            mascara[x] = opaco ? qRgb(0, 0, 0) : qRgb(255, 255, 255);
        }
    }
}

void TiraMascara::PintarCuadro(int n, const std::function<void(QPainter&)>& pintar) {
    PonerCuadro(n, Fotograma(cuadro_, pintar));
}

} // namespace tesk::contenido
