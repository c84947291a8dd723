/*
 * Three parallel colour tables are indexed directly by player number 1-4, with slot 0 left as a
 * default QColor. The file also builds the outline pen, the comic font and the team names.
 */
#include "Paleta.h"

namespace tesk::contenido {

QColor ColorEquipo(int jugador) {
    // Slot 0 is never a team, and nothing here checks that jugador lies in 1-4.
    static const QColor kColores[5] = {{}, {255, 127, 0}, {0, 0, 255}, {255, 0, 0}, {0, 128, 0}};
    return kColores[jugador];
}

QColor ColorEquipoClaro(int jugador) {
    static const QColor kColores[5] = {{}, {255, 204, 140}, {170, 190, 255}, {255, 170, 170}, {160, 220, 150}};
    return kColores[jugador];
}

QColor ColorEquipoOscuro(int jugador) {
    static const QColor kColores[5] = {{}, {170, 80, 0}, {0, 0, 150}, {160, 0, 0}, {0, 80, 0}};
    return kColores[jugador];
}

QPen LapizContorno(double grosor) {
    QPen lapiz(kTinta, grosor);
    lapiz.setJoinStyle(Qt::RoundJoin);
    // Round joins and caps keep thick outlines from ending in spikes at sharp corners.
    lapiz.setCapStyle(Qt::RoundCap);
    return lapiz;
}

QFont FuenteComic(double pixeles, bool negrita) {
    QFont fuente("Comic Neue");
    // The size is truncated, so 12.9 pixels becomes 12.
    fuente.setPixelSize(int(pixeles));
    fuente.setBold(negrita);
    fuente.setHintingPreference(QFont::PreferNoHinting);
    return fuente;
}

const char* NombreEquipo(int jugador) {
    static const char* const kNombres[5] = {"", "Tiger", "Pig", "Flamingo", "Lizard"};
    return kNombres[jugador];
}

} // namespace tesk::contenido
