#pragma once

// The main loop: the main timer's tick, the user pause and its button, the
// suspension around modal dialogs, and the keys of the main window.

namespace tesk {

class ControlProyector;
class Form1;
class MediosJuego;
class MotorAnimacion;
class ReglasJuego;
struct DatosPrograma;
struct EstadoJuego;
struct EstadoVentana;

class BucleJuego {
public:
    BucleJuego(Form1& ventana, EstadoVentana& estado, EstadoJuego& juego, const DatosPrograma& programa,
               ReglasJuego& reglas, MotorAnimacion& animacion, MediosJuego& medios, ControlProyector& dado);

    void Timer_General_Timer();
    void PausarJuego();
    void BotPausa_Click() { ReanudarJuego(); }
    void SuspenderJuego();
    void ReanudarJuego();
    void Form_KeyUp(int& KeyCode, int& Shift);

private:
    void EsperarTirada();
    void ApagarResaltado();
    void VigilarPrimerPlano();
    void HabilitarMenus(bool habilitar);
    void AlternarBotonesDado();
    void Escape();

    Form1& ventana_;
    EstadoVentana& estado_;
    EstadoJuego& juego_;
    const DatosPrograma& programa_;
    ReglasJuego& reglas_;
    MotorAnimacion& animacion_;
    MediosJuego& medios_;
    ControlProyector& dado_;
};

} // namespace tesk
