#pragma once

// An AVI file with one video stream of Motion JPEG frames, the plainest
// form that GStreamer's AVI demuxer and JPEG decoder play.

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

namespace tesk::contenido {

class ArchivoAvi {
public:
    ArchivoAvi(QSize tamaño, int cuadrosPorSegundo);

    void AgregarCuadro(const QImage& cuadro);
    QByteArray Escribir() const;

private:
    QSize tamaño_;
    int cuadrosPorSegundo_;
    std::vector<QByteArray> cuadros_;
};

} // namespace tesk::contenido
