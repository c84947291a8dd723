// The showcase program About.
//
// For a picture of the window without a person at the screen, set
// TESK_ABOUT_CLICK to a button row (1-10) and TESK_ABOUT_SCREENSHOT to a PNG
// path: the program clicks that button, saves the screen and closes.
#include <cstdlib>
#include <string>

#include "TablaBotones.h"
#include "VentanaPrincipal.h"
#include "platform/Application.h"
#include "platform/Scheduler.h"
#include "platform/winapi/RawWindows.h"

namespace {

using namespace tesk;

void Clicar(int fila)
{
    if (fila < 1 || fila > static_cast<int>(showcase::kBotones.size())) return;
    win::RECT r;
    winapi::GetWindowRect(showcase::BotonDeFila(fila - 1), &r);
    const win::POINT centro{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    platform::DeliverMouse(winapi::WM_MOUSEMOVE, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONDOWN, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONUP, centro);
}

// Once the window has shown itself: click, wait for the screen, save it, close.
void PrepararCaptura()
{
    const char* fila = std::getenv("TESK_ABOUT_CLICK");
    const char* ruta = std::getenv("TESK_ABOUT_SCREENSHOT");
    if (ruta == nullptr) return;
    static const std::string destino = ruta;
    static const int boton = fila ? std::atoi(fila) : 0;
    platform::Scheduler& s = platform::Scheduler::Get();
    static platform::Scheduler::TimerId clic = 0;
    static platform::Scheduler::TimerId captura = 0;
    clic = s.Create([] {
        platform::Scheduler::Get().Stop(clic);
        Clicar(boton);
    });
    captura = s.Create([] {
        platform::Scheduler::Get().Stop(captura);
        platform::SaveScreenshot(destino);
        winapi::PostMessage(showcase::VentanaPrincipal(), winapi::WM_CLOSE, 0, 0);
    });
    s.Start(clic, 800);
    s.Start(captura, 2000);
}

}  // namespace

int main(int argc, char** argv)
{
    platform::StartApplication(argc, argv);
    PrepararCaptura();
    return showcase::WinMain(0, 0, "", 0);
}
