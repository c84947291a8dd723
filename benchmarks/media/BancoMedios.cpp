// What one playing tune and one playing clip cost in processor time, per
// second of media. Both play in real time, so each iteration lasts as long
// as its media; the counter cpu_ms_por_s is the figure to read.

#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include "platform/Window.h"
#include "platform/media/Mci.h"
#include "tests/media/FabricaMedios.h"

namespace tesk::win {
namespace {

// The waits run the window system's event loop: off screen when there is no display.
const bool kSinPantalla = setenv("QT_QPA_PLATFORM", "offscreen", 0) == 0;

double MsDeCpu() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

// Opens `ruta`, plays it to its end once per iteration, and reports the
// processor time per second of media. A clip draws into `anfitrion`.
void TocarHastaElFinal(benchmark::State& estado, const std::filesystem::path& ruta, double msMedia,
                       HWND anfitrion = HWND()) {
  MCI_DGV_OPEN_PARMS abrir;
  const std::string texto = ruta.string();
  abrir.lpstrElementName = texto.c_str();
  if (mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | MCI_WAIT, &abrir) != 0) {
    estado.SkipWithError("the media would not open");
    return;
  }
  if (anfitrion) {
    MCI_DGV_WINDOW_PARMS ventana;
    ventana.hWnd = anfitrion;
    mciSendCommand(abrir.wDeviceID, MCI_WINDOW, MCI_DGV_WINDOW_HWND | MCI_DGV_WINDOW_DISABLE_STRETCH, &ventana);
  }
  double cpu = 0;
  for (auto _ : estado) {
    MCI_SEEK_PARMS inicio;
    mciSendCommand(abrir.wDeviceID, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &inicio);
    const double antes = MsDeCpu();
    MCI_PLAY_PARMS tocar;
    mciSendCommand(abrir.wDeviceID, MCI_PLAY, MCI_WAIT, &tocar);
    cpu += MsDeCpu() - antes;
  }
  mciSendCommand(abrir.wDeviceID, MCI_CLOSE, MCI_WAIT, nullptr);
  estado.counters["cpu_ms_por_s"] = cpu / (msMedia / 1000.0 * static_cast<double>(estado.iterations()));
}

void BM_MelodiaMidi(benchmark::State& estado) {
  const auto carpeta = prueba::CarpetaTemporal("banco-midi");
  prueba::CrearMidi(carpeta / "1.MID", 8);  // 4000 ms
  TocarHastaElFinal(estado, carpeta / "1.MID", 4000);
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_MelodiaMidi)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

// A big clip of the board's middle, 260 by 216 at 15 frames a second, with
// sound, drawn into a board-sized window (off screen when there is no display).
void BM_ClipAvi(benchmark::State& estado) {
  const auto carpeta = prueba::CarpetaTemporal("banco-avi");
  prueba::CrearAvi(carpeta / "4.AVI",
                   {.ancho = 260, .alto = 216, .cuadros = 60, .porSegundo = 15, .conSonido = true});
  platform::WindowClient cliente;
  const auto tablero = platform::Window::CreateTopLevel(cliente, platform::WindowStyle{}, 640, 442);
  tablero->Show(true);
  TocarHastaElFinal(estado, carpeta / "4.AVI", 4000, tablero->Handle());
  std::filesystem::remove_all(carpeta);
}
BENCHMARK(BM_ClipAvi)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tesk::win
