#pragma once

// An animated sprite button: a picture box of the owner's window (the face)
// becomes a button that shows one frame of a strip held by a second picture
// box (normally hidden). It follows the pointer over the face, raises mouse,
// hover, click and timer events, and either plays a frame-sequence script
// while the pointer is over it (automatic mode, MetodoProyección 0; the
// language is SecuenciaCuadros.h) or leaves the frame to its owner, who is
// asked on every tick of the sequencer (manual mode, 1).
//
// The owner binds, in this order: Destino (the face), DeclararTimers (the
// frame sequencer and the leave poll, two timers of its form), CargarImagen
// (the strip), then Columnas and Filas, then the rest. Frames lie in Filas
// rows of Columnas frames, numbered row by row, without mask rows; a frame
// is (strip width / Columnas, strip height / Filas) truncated, and the face
// takes that size. A frame n can be shown when 0 <= n <= 255 and
// n < Filas x Columnas. A frame change copies the frame into the face's
// drawing surface (its persistent image, with AutoRedraw) and onto its
// window.
//
// Messages (a message box with the application's title; the operation then
// changes nothing): "Cuadro invalido" for a frame that cannot be shown,
// "zrproyector:Cuadro: ..." for Cuadro set outside manual mode, "valor
// invalido" for Filas or Columnas below 1, or making more than 32767 frames
// (the frame count is 16-bit). The sequencer never shows a message: a frame
// it cannot show is passed over and the face keeps its frame. A script's
// frames that the strip cannot show are reported once, when it is set.
//
// Before the bindings exist every operation works on the control's own
// state and leaves out what needs them: nothing is drawn without a face and
// a strip, no timer runs without timers, and Interval reads 0 and ignores
// what it is given. Interval reads back through 16 bits: values above 32767
// read 32767.
//
// Lifetime. Events are raised synchronously and a handler may call back
// into the control. A handler may unload the form and destroy the control:
// the control then touches nothing of itself once the handler returns, and
// raises nothing more. The face, strip and timers must outlive the control's
// use of them (they are the form's); the control stays connected to their
// events after it is gone, and ignores them.

#include "kit/MathVector.h"
#include "kit/NucleoControl.h"
#include "kit/SecuenciaCuadros.h"
#include "platform/Event.h"

#include <cstdint>
#include <memory>
#include <string>

namespace tesk {

namespace forms {
class PictureBox;
class Timer;
} // namespace forms

class ControlProyector {
public:
    ControlProyector();
    ~ControlProyector();
    ControlProyector(const ControlProyector&) = delete;
    ControlProyector& operator=(const ControlProyector&) = delete;

    // Binds the strip and sizes the face to one frame; starts the leave
    // poll. Draws nothing.
    void CargarImagen(forms::PictureBox& NuevaImagen);
    // Draws the current frame: Cuadro while enabled; while disabled frame 0
    // (CuadroInhabilitado) or the rest frame.
    void Refrescar();

    // Only a change acts. False stops everything (Estado 0, sequencer off,
    // pointer and press forgotten, no MouseOut); true shows the rest frame.
    bool Enabled() const { return enabled_; }
    void Enabled(bool vNewValue);
    bool CuadroInhabilitado() const { return cuadroInhabilitado_; }
    void CuadroInhabilitado(bool vNewValue);
    // 0 automatic, 1 manual; any other value plays nothing. Only a change
    // acts: Estado becomes 0, and 0 shows the rest frame.
    std::int32_t MetodoProyección() const { return metodoProyeccion_; }
    void MetodoProyección(std::int32_t vNewValue);
    // Automatic: 0 idle, 1 intro, 2 loop, 3 outro. Manual: set by the owner;
    // the sequencer runs while it is not 0. Setting is ignored in automatic
    // mode.
    std::int32_t Estado() const { return estado_; }
    void Estado(std::int32_t vNewValue);
    // The script without blanks. Setting checks it (a message for a refused
    // one), compiles it and shows its first frame; blanks only clear it,
    // which stops a playing sequence on the rest frame.
    const std::string& Secuencia() const { return guion_.Secuencia(); }
    void Secuencia(const std::string& vNewValue);
    // The frame shown. Setting works in manual mode only.
    std::int16_t Cuadro() const { return cuadro_; }
    void Cuadro(std::int16_t vNewValue);
    // Resize the face to the new frame size; no redraw.
    std::int16_t Filas() const { return filas_; }
    void Filas(std::int16_t vNewValue);
    std::int16_t Columnas() const { return columnas_; }
    void Columnas(std::int16_t vNewValue);
    // Manual mode: raise Timer on each sequencer tick.
    bool TimerEnabled() const { return timerEnabled_; }
    void TimerEnabled(bool vNewValue) { timerEnabled_ = vNewValue; }
    // The sequencer timer's interval in milliseconds.
    std::int16_t Interval() const;
    void Interval(std::int32_t vNewValue);

    void Destino(forms::PictureBox& Dest);
    void DeclararTimers(forms::Timer& PrimerTimer, forms::Timer& SegundoTimer);

    // Button and Shift (passed on for the handler to read; what it leaves
    // there is not read back), X and Y in face pixels rounded half to even.
    platform::Event<std::int16_t&, std::int16_t&, std::int32_t, std::int32_t> MouseMove; // enabled or not
    platform::Event<std::int16_t&, std::int16_t&, std::int32_t, std::int32_t> MouseDown;
    platform::Event<std::int16_t&, std::int16_t&, std::int32_t, std::int32_t> MouseUp; // enabled or not
    platform::Event<> MouseIn;
    platform::Event<> MouseOut;
    // Manual mode, each sequencer tick with TimerEnabled: a copy of Cuadro
    // (the frame the handler leaves there is shown next), the control's own
    // Estado (the handler may stop or change the run), whether the pointer
    // is over the face.
    platform::Event<std::int16_t&, std::int32_t&, bool> Timer;
    // Pressed and released inside the frame while enabled; right after MouseUp.
    platform::Event<> Click;
    // A script item marked with "*" has just been shown.
    platform::Event<> Notificación;

private:
    struct PasoAutomatico;

    // Raises an event; false when a handler destroyed the control.
    template <class... Parametros, class... Argumentos>
    bool Avisar(platform::Event<Parametros...>& evento, Argumentos&&... argumentos);

    void AlPresionar(int button, int shift, float x, float y);
    void AlMover(int button, int shift, float x, float y);
    void AlSoltar(int button, int shift, float x, float y);
    void VigilarSalida();
    void Secuenciar();
    PasoAutomatico Intro();
    PasoAutomatico Bucle();
    PasoAutomatico TerminarBucle();
    PasoAutomatico Final();
    PasoAutomatico MostrarElemento(ElementoGuion elemento);
    PasoAutomatico MostrarReposo();

    bool CuadroValido(std::int32_t n) const;
    bool GuionMostrable() const;
    // Shows frame n if it can be shown; whether it could.
    bool MostrarCuadro(std::int16_t n);
    void DetenerGuion();
    // New rows and columns, if valid.
    void Dividir(std::int16_t filas, std::int16_t columnas);
    // TamCuadro from the strip, and the face to its size.
    void AjustarTamCuadro();
    bool DentroDelCuadro(Vector punto) const;
    bool PunteroDentro() const;
    static void Activar(forms::Timer* timer, bool valor);

    std::int32_t estado_ = 0;
    bool cuadroInhabilitado_ = false;
    std::int32_t metodoProyeccion_ = 0;
    SecuenciaCuadros guion_;
    std::int16_t cuadro_ = 0;
    std::size_t indice_ = 0;
    std::int16_t filas_ = 1;
    std::int16_t columnas_ = 1;
    Vector tamCuadro_;
    bool presionado_ = false;
    bool ratonAdentro_ = false;
    bool timerEnabled_ = false;
    bool restaurarPrimero_ = false;
    bool vigilar_ = false;
    bool enabled_ = true;
    bool reversa_ = false;

    forms::PictureBox* userControl_ = nullptr; // the face
    forms::PictureBox* picture1_ = nullptr;    // the strip
    forms::Timer* timer1_ = nullptr;           // the frame sequencer
    forms::Timer* timer2_ = nullptr;           // the leave poll

    // False once the control is destroyed; shared with whatever is running
    // inside the control at that moment.
    std::shared_ptr<bool> vivo_ = std::make_shared<bool>(true);
};

} // namespace tesk
