/*
 * Draws cartoon buttons and strips of them. PintarBoton picks a base colour from the state, draws
 * a drop shadow unless pressed, then a gradient face with round ends and a caption; TiraBoton
 * calls it once per row that TiraDeFilas lays out over the given background.
 */
#include "Boton.h"

#include "Paleta.h"
#include "Trazos.h"

#include <QPainterPath>

namespace tesk::contenido {

void PintarBoton(QPainter& p, const QRectF& caja, const QString& texto, EstadoBoton estado, const QColor& color,
                 double tamañoTexto) {
    const bool apagado = estado == EstadoBoton::Inhabilitado;
    const bool hundido = estado == EstadoBoton::Presionado;
    // A disabled button loses its colour to grey; hover lightens the given colour by a quarter.
    const QColor base = apagado ? QColor(190, 190, 190) : estado == EstadoBoton::Encima ? color.lighter(125) : color;
    // Half the height as corner radius gives fully round ends.
    const double radio = caja.height() / 2;
    // A pressed face moves 1.5 px down onto where the shadow would be, and the shadow is skipped,
    // so the button looks pushed in.
    const QRectF cara = caja.adjusted(1.5, hundido ? 3.0 : 1.5, -1.5, hundido ? -1.5 : -3.5);
    if (!hundido) {
        p.setPen(Qt::NoPen);
        p.setBrush(base.darker(170));
        p.drawRoundedRect(caja.adjusted(1.5, 3.5, -1.5, -1.0), radio, radio);
    }
    QLinearGradient brillo(cara.topLeft(), cara.bottomLeft());
    brillo.setColorAt(0, base.lighter(140));
    brillo.setColorAt(0.5, base);
    brillo.setColorAt(1, base.darker(115));
    // Under the pointer the button glows with a golden rim.
    p.setPen(estado == EstadoBoton::Encima ? QPen(QColor(255, 200, 30), 2.4) : LapizContorno(1.4));
    p.setBrush(brillo);
    p.drawRoundedRect(cara, radio, radio);
    p.setFont(FuenteComic(tamañoTexto, true));
    p.setPen(apagado ? QColor(120, 120, 120) : QColor(255, 255, 255));
    const QRectF textoCaja = cara.adjusted(0, -1, 0, 0);
    // Enabled captions get a dark copy one pixel down and right under the white text; disabled
    // ones are drawn once in grey.
    if (!apagado) {
        p.setPen(base.darker(200));
        p.drawText(textoCaja.translated(1, 1), Qt::AlignCenter, texto);
        p.setPen(Qt::white);
    }
    p.drawText(textoCaja, Qt::AlignCenter, texto);
}

QImage TiraBoton(const QImage& debajo, const std::vector<EstadoBoton>& estados, const QString& texto,
                 const QColor& color, double tamañoTexto) {
    // Row i uses estados[i], so the row count passed is exactly the number of states.
    return TiraDeFilas(debajo, int(estados.size()), [&](QPainter& p, const QRectF& caja, int fila) {
        PintarBoton(p, caja, texto, estados[std::size_t(fila)], color, tamañoTexto);
    });
}

} // namespace tesk::contenido
