/*
 * Drives real MCI digital-video devices on AVI clips written once per suite into a temporary
 * folder. It checks playing to the end and replaying, waiting plays of a clip with sound, the
 * source and destination rectangles, drawing a frame into a memory device context, and drawing
 * into a host window with and without stretching. VideoEnVentana adds a shown top-level window
 * painted plain blue, so a repaint shows whether the clip's last frame is still on screen. Closing
 * in TearDown depends on id_, which every open sets.
 */
#include <gtest/gtest.h>

#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/Window.h"
#include "platform/media/Mci.h"
#include "tests/media/FabricaMedios.h"
#include "tests/media/Plazo.h"

namespace tesk::win {
namespace {

using prueba::Llega;
using prueba::MsQueTarda;

// Real digital-video devices on clips made for the test.
class Video : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    carpeta_ = new std::filesystem::path(prueba::CarpetaTemporal("video"));
    // 20.AVI runs 10 frames at 10 per second, which is 1 s. 24.AVI runs 6 frames, which is 600 ms,
    // so the waiting play below must take at least about 550 ms.
    prueba::CrearAvi(*carpeta_ / "20.AVI", {.ancho = 80, .alto = 60, .cuadros = 10, .porSegundo = 10});
    prueba::CrearAvi(*carpeta_ / "24.AVI",
                     {.ancho = 32, .alto = 24, .cuadros = 6, .porSegundo = 10, .conSonido = true});
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(*carpeta_);
    delete carpeta_;
  }
  void TearDown() override {
    if (id_ != 0) mciSendCommand(id_, MCI_CLOSE, MCI_WAIT, nullptr);
  }

  MCIERROR Abrir(const std::string& archivo) {
    MCI_DGV_OPEN_PARMS abrir;
    const std::string ruta = (*carpeta_ / archivo).string();
    // ruta stays alive until the open call has returned, which is as long as the pointer is used
    // here.
    abrir.lpstrElementName = ruta.c_str();
    // The game opens its clips with a flag of no meaning here.
    const MCIERROR error = mciSendCommand(0, MCI_OPEN, MCI_OPEN_ELEMENT | 0x100000, &abrir);
    id_ = abrir.wDeviceID;
    return error;
  }
  uint32_t Modo() {
    MCI_STATUS_PARMS p;
    p.dwItem = MCI_STATUS_MODE;
    // Any status error gives 0, which matches neither MCI_MODE_STOP nor MCI_MODE_PLAY, so a
    // failing query cannot pass for a mode.
    return mciSendCommand(id_, MCI_STATUS, MCI_STATUS_ITEM, &p) == 0 ? static_cast<uint32_t>(p.dwReturn) : 0;
  }

  static std::filesystem::path* carpeta_;
  MCIDEVICEID id_ = 0;
};

std::filesystem::path* Video::carpeta_ = nullptr;

TEST_F(Video, ElClipTocaHastaSuFinYVuelveATocarDesdeElPrincipio) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
  // Two rounds show that a clip that has reached its end can be sought to the start and played
  // again.
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    MCI_SEEK_PARMS inicio;
    ASSERT_EQ(mciSendCommand(id_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &inicio), 0u);
    MCI_PLAY_PARMS tocar;
    // Without MCI_WAIT the play returns at once, so the mode right after is PLAY and Llega waits
    // for the stop.
    ASSERT_EQ(mciSendCommand(id_, MCI_PLAY, 0x80000, &tocar), 0u);
    EXPECT_EQ(Modo(), MCI_MODE_PLAY) << vuelta;
    ASSERT_TRUE(Llega([&] { return Modo() == MCI_MODE_STOP; })) << vuelta;
  }
}

TEST_F(Video, EsperandoVuelveAlAcabarElClipConSonido) {
  ASSERT_EQ(Abrir("24.AVI"), 0u);
  MCI_PLAY_PARMS tocar;
  MCIERROR error = 1;
  const long long ms = MsQueTarda([&] { error = mciSendCommand(id_, MCI_PLAY, MCI_WAIT, &tocar); });
  EXPECT_EQ(error, 0u);
  EXPECT_GE(ms, 550);
  EXPECT_LT(ms, 6000);
  EXPECT_EQ(Modo(), MCI_MODE_STOP);
}

// The right and bottom fields carry width and height, not corners: Rect(5, 10, 40, 30) covers x
// 5..44 and y 10..39.
RECT Rect(LONG x, LONG y, LONG ancho, LONG alto) { return {x, y, ancho, alto}; }

TEST_F(Video, DaSuTamañoYElRectanguloDondeVa) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);
  MCI_DGV_RECT_PARMS donde;
  ASSERT_EQ(mciSendCommand(id_, MCI_WHERE, MCI_DGV_WHERE_SOURCE, &donde), 0u);
  EXPECT_EQ(donde.rc, Rect(0, 0, 80, 60));
  ASSERT_EQ(mciSendCommand(id_, MCI_WHERE, MCI_DGV_WHERE_DESTINATION, &donde), 0u);
  EXPECT_EQ(donde.rc, Rect(0, 0, 80, 60));
  MCI_DGV_RECT_PARMS poner;
  poner.rc = Rect(537, 6, 40, 30);
  ASSERT_EQ(mciSendCommand(id_, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, &poner), 0u);
  ASSERT_EQ(mciSendCommand(id_, MCI_WHERE, MCI_DGV_WHERE_DESTINATION, &donde), 0u);
  EXPECT_EQ(donde.rc, Rect(537, 6, 40, 30));
  ASSERT_EQ(mciSendCommand(id_, MCI_WHERE, MCI_DGV_WHERE_SOURCE, &donde), 0u);
  EXPECT_EQ(donde.rc, Rect(0, 0, 80, 60));
  // WHERE needs a source or destination flag, and PUT needs MCI_DGV_RECT to know a rectangle was
  // given.
  EXPECT_EQ(mciSendCommand(id_, MCI_WHERE, 0, &donde), MCIERR_MISSING_PARAMETER);
  EXPECT_EQ(mciSendCommand(id_, MCI_PUT, MCI_DGV_PUT_DESTINATION, &poner), MCIERR_MISSING_PARAMETER);
}

TEST_F(Video, DibujaElCuadroEnUnContexto) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);
  // A memory context made from a null DC with a 100 × 100 bitmap starts black, so any red pixel
  // must come from the frame.
  const HDC contexto = CreateCompatibleDC(HDC());
  const HBITMAP mapa = CreateCompatibleBitmap(contexto, 100, 100);
  const HBITMAP anterior = SelectObject(contexto, mapa);
  MCI_DGV_UPDATE_PARMS actualizar;
  actualizar.hDC = contexto;
  actualizar.rc = Rect(5, 10, 40, 30);
  ASSERT_EQ(mciSendCommand(id_, MCI_UPDATE, MCI_DGV_UPDATE_HDC | MCI_WAIT, &actualizar), 0u);
  // The clip is red; the frame is scaled into the rectangle and nowhere else.
  for (auto [x, y] : {std::pair{5, 10}, {44, 39}, {20, 20}}) EXPECT_EQ(GetPixel(contexto, x, y), RGB(255, 0, 0));
  // Each of these points lies one step outside the rectangle: left of x 5, right of x 44, and
  // below y 39.
  for (auto [x, y] : {std::pair{4, 10}, {45, 20}, {20, 40}}) EXPECT_EQ(GetPixel(contexto, x, y), RGB(0, 0, 0));
  SelectObject(contexto, anterior);
  DeleteObject(mapa);
  DeleteDC(contexto);
}

// The board's picture box: a window whose own painting is plain blue.
class VideoEnVentana : public Video {
 protected:
  // The window is painted once before any clip is opened, so every pixel starts blue.
  void SetUp() override {
    anfitrion_ = platform::Window::CreateTopLevel(cliente_, platform::WindowStyle{}, 200, 150);
    anfitrion_->SetBackground(kFondo);
    anfitrion_->Show(true);
    Repintar(nullptr);
  }
  void Repintar(const RECT* area) {
    InvalidateRect(anfitrion_->Handle(), area, TRUE);
    // Pumping events makes the invalidated area actually repaint before the caller goes on.
    platform::ProcessPendingEvents();
  }
  COLORREF Pixel(int x, int y) {
    // Pending paints are delivered before the read so the pixel reflects the latest repaint.
    platform::ProcessPendingEvents();
    const HDC contexto = GetDC(anfitrion_->Handle());
    const COLORREF color = GetPixel(contexto, x, y);
    ReleaseDC(anfitrion_->Handle(), contexto);
    return color;
  }
  // The destination is set before the window is attached, and estirar chooses whether the frame is
  // stretched into it.
  void Colocar(RECT destino, DWORD estirar) {
    MCI_DGV_RECT_PARMS poner;
    poner.rc = destino;
    ASSERT_EQ(mciSendCommand(id_, MCI_PUT, MCI_DGV_PUT_DESTINATION | MCI_DGV_RECT, &poner), 0u);
    MCI_DGV_WINDOW_PARMS ventana;
    ventana.hWnd = anfitrion_->Handle();
    ASSERT_EQ(mciSendCommand(id_, MCI_WINDOW, MCI_DGV_WINDOW_HWND | estirar, &ventana), 0u);
  }
  void TocarEsperando() {
    MCI_SEEK_PARMS inicio;
    ASSERT_EQ(mciSendCommand(id_, MCI_SEEK, MCI_SEEK_TO_START | MCI_WAIT, &inicio), 0u);
    MCI_PLAY_PARMS tocar;
    ASSERT_EQ(mciSendCommand(id_, MCI_PLAY, MCI_WAIT, &tocar), 0u);
  }

  static constexpr COLORREF kFondo = RGB(0, 0, 200);
  static constexpr COLORREF kClip = RGB(255, 0, 0);
  platform::WindowClient cliente_;
  std::unique_ptr<platform::Window> anfitrion_;
};

TEST_F(VideoEnVentana, DibujaLosCuadrosEnSuRectanguloYElUltimoQuedaHastaRepintar) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);  // 80 x 60
  // An 80 × 60 clip at (30, 40) covers x 30..109 and y 40..99; the edge checks below sit one pixel
  // either side.
  Colocar(Rect(30, 40, 80, 60), MCI_DGV_WINDOW_DISABLE_STRETCH);
  EXPECT_EQ(Pixel(30, 40), kFondo) << "nothing is drawn before the clip plays";
  TocarEsperando();
  EXPECT_EQ(Pixel(30, 40), kClip);
  EXPECT_EQ(Pixel(109, 99), kClip);
  EXPECT_EQ(Pixel(29, 40), kFondo);
  EXPECT_EQ(Pixel(110, 99), kFondo);
  EXPECT_EQ(Pixel(30, 100), kFondo);
  // The clip has ended: its last frame stays until the host repaints there.
  Repintar(nullptr);
  EXPECT_EQ(Pixel(30, 40), kFondo);
}

TEST_F(VideoEnVentana, SinEstirarElCuadroGuardaSuTamañoYConEstirarLlenaElDestino) {
  ASSERT_EQ(Abrir("20.AVI"), 0u);
  // Unstretched, the 80 × 60 frame is cut at the 40 × 30 destination, so the red ends at (49, 39).
  Colocar(Rect(10, 10, 40, 30), MCI_DGV_WINDOW_DISABLE_STRETCH);
  TocarEsperando();
  // Cut to the destination, not squeezed into it.
  EXPECT_EQ(Pixel(49, 39), kClip);
  EXPECT_EQ(Pixel(50, 20), kFondo);
  // The repaint clears the first clip's frame before the second placement.
  Repintar(nullptr);
  // Stretched into 90 × 90 at (100, 50), the red reaches (189, 139). Unstretched, an 80 × 60 frame
  // would stop at (179, 109).
  Colocar(Rect(100, 50, 90, 90), MCI_DGV_WINDOW_ENABLE_STRETCH);
  TocarEsperando();
  EXPECT_EQ(Pixel(189, 139), kClip);
  EXPECT_EQ(Pixel(99, 139), kFondo);
}

TEST_F(VideoEnVentana, AlDetenerLoQueHayBajoElClipVuelveConElRepintado) {
  // 50 frames at 10 per second is 5 s, long enough to stop the clip in mid-play.
  prueba::CrearAvi(*carpeta_ / "21.AVI", {.ancho = 40, .alto = 30, .cuadros = 50, .porSegundo = 10});
  ASSERT_EQ(Abrir("21.AVI"), 0u);
  Colocar(Rect(0, 0, 40, 30), MCI_DGV_WINDOW_DISABLE_STRETCH);
  MCI_PLAY_PARMS tocar;
  ASSERT_EQ(mciSendCommand(id_, MCI_PLAY, 0, &tocar), 0u);
  ASSERT_TRUE(Llega([&] { return Pixel(5, 5) == kClip; }));
  ASSERT_EQ(mciSendCommand(id_, MCI_STOP, 0, nullptr), 0u);
  // Stopping leaves the last frame on screen until the host repaints that area.
  EXPECT_EQ(Pixel(5, 5), kClip);
  const RECT area{0, 0, 40, 30};
  Repintar(&area);
  EXPECT_EQ(Pixel(5, 5), kFondo);
}

TEST_F(Video, UnSecuenciadorNoTieneImagen) {
  prueba::CrearMidi(*carpeta_ / "1.MID", 1);
  ASSERT_EQ(Abrir("1.MID"), 0u);
  MCI_DGV_RECT_PARMS donde;
  // A sequencer opened through the same helper answers image commands with
  // MCIERR_UNSUPPORTED_FUNCTION.
  EXPECT_EQ(mciSendCommand(id_, MCI_WHERE, MCI_DGV_WHERE_SOURCE, &donde), MCIERR_UNSUPPORTED_FUNCTION);
  MCI_DGV_WINDOW_PARMS ventana;
  EXPECT_EQ(mciSendCommand(id_, MCI_WINDOW, MCI_DGV_WINDOW_HWND, &ventana), MCIERR_UNSUPPORTED_FUNCTION);
}

TEST_F(Video, UnClipQueFaltaNoAbreNada) {
  // A failed open leaves id_ at 0, so TearDown closes nothing.
  EXPECT_EQ(Abrir("99.AVI"), MCIERR_FILE_NOT_FOUND);
  EXPECT_EQ(id_, 0u);
}

}  // namespace
}  // namespace tesk::win
