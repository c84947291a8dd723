#pragma once
// The maker's eight games, in the order of the window's product buttons:
// their names, colours and the little scene that stands for each.
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <array>

namespace tesk::aboutgen {

inline constexpr const char* kFabricante = "Brolan";

struct Titulo {
    const char* Nombre;
    QColor Principal;
    QColor Acento;
    // Draws the game's scene into a rectangle of any size (drawn as 160 x 100).
    void (*Escena)(QPainter&, const QRectF&);
};

extern const std::array<Titulo, 8> kTitulos;

// A friendly bold face for titles and labels.
QFont FuenteTitulo(double pixeles);

}  // namespace tesk::aboutgen
