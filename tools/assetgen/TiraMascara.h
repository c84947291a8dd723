#pragma once

// Sprites as the game draws them: frames painted with smooth edges are cut
// into an image, black where the sprite is transparent, and a mask, black
// where it is opaque and white elsewhere, one frame height below it.

#include <QImage>
#include <QPainter>
#include <QSize>

#include <functional>

namespace tesk::contenido {

// A transparent frame painted by `pintar` with antialiasing.
QImage Fotograma(QSize tamaño, const std::function<void(QPainter&)>& pintar);

class TiraMascara {
public:
    TiraMascara(QSize cuadro, int columnas, int filas = 1);

    // Cuts the painted frame n (numbered row by row) into image and mask.
    void PonerCuadro(int n, const QImage& fotograma);
    void PintarCuadro(int n, const std::function<void(QPainter&)>& pintar);

    const QImage& Imagen() const { return tira_; }

private:
    QSize cuadro_;
    int columnas_;
    QImage tira_;
};

} // namespace tesk::contenido
