#pragma once

// Saving and opening games through the main window's file dialog. The File
// menu's handler serves them at indexes 1 and 2, but the menu holds New and
// Exit only, so no item reaches them.

#include <string>

namespace tesk {

class VentanaJuego;
struct DatosPrograma;
struct EstadoJuego;

class PartidaGuardada {
public:
    PartidaGuardada(VentanaJuego& ventana, const DatosPrograma& programa);

    // Asks for a file and writes the game into it, whole or not at all; a
    // write that fails is reported and the game still counts as changed. A
    // game that could not be continued from a file (no game, a move half
    // played, the game over) is not saved.
    void GuardarPartida();
    // Asks for a file and continues the game it holds with the player whose
    // turn it was. A file that holds no such game is refused with text 51
    // and the running game goes on as it was.
    void AbrirPartida();
    // Clears the board for a loaded game, as a new game does; the very first
    // board has nothing to clear.
    void ReiniciarTablero();

private:
    std::string PedirArchivo(bool guardar, long flags);
    void Continuar(const EstadoJuego& leida);
    void HabilitarGuardar(bool habilitar);

    VentanaJuego& ventana_;
    const DatosPrograma& programa_;
};

} // namespace tesk
