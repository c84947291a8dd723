/*
 * Builds one overview picture from a list of pictures in two passes. The first pass places each
 * picture left to right in rows within a 2000 px width, wrapping when a row is full. The second
 * pass paints each name in a band above its picture. The layout has to come first because the
 * picture's height depends on where the last row ends.
 */
#include "HojaContactos.h"

#include "Paleta.h"

#include <QPainter>

#include <algorithm>

namespace tesk::contenido {

namespace {

constexpr int kAnchoHoja = 2000;
constexpr int kMargen = 10;
constexpr int kRotulo = 18;

} // namespace

QImage HojaContactos(const std::vector<Lamina>& laminas) {
    // Lay the pictures out in rows, left to right, in the order they were made.
    struct Lugar {
        QPoint Esquina;
        const Lamina* Contenido;
    };
    std::vector<Lugar> lugares;
    int x = kMargen, y = kMargen, altoFila = 0;
    for (const Lamina& lamina : laminas) {
        const QSize tam = lamina.Imagen.size();
        // Wraps only when the row already holds something, so a picture wider than the sheet still
        // gets a row of its own.
        if (x + tam.width() > kAnchoHoja - kMargen && x > kMargen) {
            x = kMargen;
            y += altoFila + kRotulo + kMargen;
            altoFila = 0;
        }
        lugares.push_back({{x, y}, &lamina});
        // Each slot is at least 60 px wide, so a narrow picture still leaves room for its name.
        x += std::max(tam.width(), 60) + kMargen;
        altoFila = std::max(altoFila, tam.height());
    }
    // The height covers the last row's label band, its tallest picture and a bottom margin.
    QImage hoja(kAnchoHoja, y + altoFila + kRotulo + kMargen, QImage::Format_RGB32);
    hoja.fill(QColor(96, 104, 112));
    QPainter p(&hoja);
    p.setFont(FuenteComic(13, true));
    p.setPen(Qt::white);
    for (const Lugar& lugar : lugares) {
        // The name's baseline sits 13 px down in the 18 px label band; the picture starts just
        // below that band.
        p.drawText(lugar.Esquina + QPoint(0, 13), lugar.Contenido->Nombre);
        p.drawImage(lugar.Esquina + QPoint(0, kRotulo), lugar.Contenido->Imagen);
    }
    return hoja;
}

} // namespace tesk::contenido
