#pragma once

// One picture showing every generated bitmap at once, each with its name,
// so that the content can be looked over in one place.

#include "Salida.h"

#include <QImage>

#include <vector>

namespace tesk::contenido {

QImage HojaContactos(const std::vector<Lamina>& laminas);

} // namespace tesk::contenido
