#pragma once
// A parent window that records what its controls notify, for the control
// tests: each test gets a fresh parent at (100, 100) of the screen, 300 x 200,
// the virtual clock, and helpers to move the pointer and read pixels.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/winapi/RawWindows.h"
#include "showcase/Controles.h"
#include "showcase/DibEmpaquetado.h"

namespace tesk::showcase {

struct Grabacion {
    std::vector<int> notificaciones;
    std::vector<HWND> remitentes;
    std::vector<WPARAM> ofertas;
    std::vector<WPARAM> caracteres;
    LRESULT respuestaOferta = 0;
    // Runs after a notification is recorded: the parent's answer.
    std::function<void(HWND control, int codigo)> alNotificar;
};

Grabacion& GrabacionPadre();

// Registers the six control classes the first time; true when that worked.
bool RegistrarControlesUnaVez();

// A strip of `cuadros` frames stacked vertically, frame k filled with index
// 10 * (k + 1); entry i of its palette is grey (i, i, i).
DibEmpaquetado TiraGris(int32_t ancho, int32_t alto, int32_t cuadros);
// The colour a grey palette gives index i.
constexpr uint32_t Gris(uint32_t i) { return i * 0x010101u; }
// Colours as captured: 0x00RRGGBB.
constexpr uint32_t kAzul = 0x0000FF;
constexpr uint32_t kRojo = 0xFF0000;

// A set message, its value, and what the read message just below it then
// answers.
struct CasoPropiedad {
    UINT fijar;
    LPARAM valor;
    LRESULT esperado;
};

// Sends each case in turn and checks the answer of its read message.
void ComprobarPropiedades(HWND control, std::initializer_list<CasoPropiedad> casos);

class PadrePrueba : public testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    HWND Crear(const char* clase, int x, int y, winapi::DWORD estilo = 0x54000000);
    // A point of the parent's client area on the screen.
    static win::POINT EnPantalla(int x, int y) { return {kOrigen + x, kOrigen + y}; }
    // The pointer's message at a point of the parent's client area, then
    // every message it leads to.
    void Raton(UINT mensaje, int x, int y);
    // Moves the virtual clock on, a step at a time, handling what falls due.
    void Avanzar(int64_t ms, int64_t paso = 10);
    // What the parent shows at a point of its client area.
    uint32_t Pixel(int x, int y);

    static constexpr int kOrigen = 100;
    HWND padre_;
};

}  // namespace tesk::showcase
