#pragma once

// Colours shared by every picture: the four teams, the outline ink and the
// paper of the speech bubbles.

#include <QColor>
#include <QFont>
#include <QPen>

namespace tesk::contenido {

// The team colour of player p (1-4): the colour of its numbers on the board.
QColor ColorEquipo(int jugador);
// A light tint of the team colour for large areas.
QColor ColorEquipoClaro(int jugador);
// A dark shade of the team colour for borders.
QColor ColorEquipoOscuro(int jugador);

inline const QColor kTinta{38, 26, 20};          // outlines
inline const QColor kPapel{255, 251, 236};       // speech bubbles and their pictures
inline const QColor kTextoPregunta{60, 40, 120}; // the questions in the bubbles

QPen LapizContorno(double grosor = 1.2);

// The comic face of the game at a pixel size.
QFont FuenteComic(double pixeles, bool negrita = false);

// The name of team p as the game writes it.
const char* NombreEquipo(int jugador);

} // namespace tesk::contenido
