#pragma once
// The showcase window's button table and fixed places, shared by the
// program and by the generator that draws its pictures.
#include <array>
#include <cstdint>

#include "Vector.h"

namespace tesk::showcase {

enum class PapelBoton { Producto, Oculto, Cerrar };

struct FilaBoton {
    uint32_t Tira;         // picture id of the three-frame strip
    Vector Posicion;       // top-left in the window's client area
    uint32_t Producto;     // picture id of the product, 0 for none
    uint32_t Descripcion;  // string id of the description, 0 for none
    PapelBoton Papel;
};

inline constexpr std::array<FilaBoton, 10> kBotones{{
    {345, {15, 359}, 352, 2015, PapelBoton::Producto},
    {346, {17, 206}, 357, 2010, PapelBoton::Producto},
    {347, {406, 127}, 353, 2014, PapelBoton::Producto},
    {348, {601, 95}, 354, 2011, PapelBoton::Producto},
    {349, {408, 312}, 355, 2013, PapelBoton::Producto},
    {350, {204, 178}, 356, 2016, PapelBoton::Producto},
    {362, {214, 320}, 359, 2012, PapelBoton::Producto},
    {360, {614, 248}, 358, 2017, PapelBoton::Producto},
    {351, {585, 540}, 0, 0, PapelBoton::Oculto},
    {363, {719, 540}, 0, 0, PapelBoton::Cerrar},
}};

// The window's client area, which the background picture fills.
inline constexpr Vector kTamañoVentana{765, 590};
inline constexpr uint32_t kImagenFondo = 361;
inline constexpr Vector kPosicionProducto{585, 433};
inline constexpr Vector kPosicionTexto{20, 500};
inline constexpr int32_t kAnchoTexto = 565;
// Frames of a push button's strip: normal, hover, pressed.
inline constexpr int32_t kCuadrosBoton = 3;

}  // namespace tesk::showcase
