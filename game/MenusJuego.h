#pragma once

// The handlers of the File, Options and Help menus of the main window.

namespace tesk {

class BucleJuego;
class Form1;
class MediosJuego;
class PartidaGuardada;
class ReglasJuego;
struct DatosPrograma;
struct EstadoJuego;
struct EstadoVentana;

class MenusJuego {
public:
    MenusJuego(Form1& ventana, EstadoJuego& juego, EstadoVentana& estado, const DatosPrograma& programa,
               ReglasJuego& reglas, MediosJuego& medios, BucleJuego& bucle, PartidaGuardada& partidas);

    void Menu_Archivo_Click(int Index);
    void Menu_Opciones_Click(int Index);
    void Menu_Ayuda_Click(int Index);

private:
    void Nuevo();
    // The seated teams start a game: the first turn is given.
    void EmpezarPartida(bool demo);
    void Musica();
    void Sonidos();
    void Animaciones();
    void ControlVolumen();
    void Demo();
    void AcercaDe();

    Form1& ventana_;
    EstadoJuego& juego_;
    EstadoVentana& estado_;
    const DatosPrograma& programa_;
    ReglasJuego& reglas_;
    MediosJuego& medios_;
    BucleJuego& bucle_;
    PartidaGuardada& partidas_;
};

} // namespace tesk
