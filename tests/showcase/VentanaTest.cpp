// The showcase window and its push buttons, offscreen, with the virtual clock.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "PadrePrueba.h"
#include "platform/Scheduler.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/Script.h"
#include "platform/winapi/RawWindows.h"
#include "showcase/ArchivoRf.h"
#include "showcase/ControlComando.h"
#include "showcase/Controles.h"
#include "showcase/TablaBotones.h"
#include "showcase/VentanaPrincipal.h"
#include "tools/aboutgen/EscritorRf.h"

namespace tesk::showcase {
namespace {

namespace fs = std::filesystem;

// Palette entry 1 of Lleno stores red in its third byte; the capture shows it as this 0xRRGGBB
// value.
constexpr uint32_t kRojo = 0xFF0000;

// A picture filled with one index; entry i of its palette is (i, i, i) but
// for index 1, red.
DibEmpaquetado Lleno(int32_t ancho, int32_t alto, uint8_t indice)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    // biClrUsed of 256 makes every palette entry count, so indices 0 to 255 all have a colour.
    dib.Cabecera().biClrUsed = 256;
    for (int i = 0; i < 256; ++i) dib.Paleta()[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
    // This overrides the grey (1, 1, 1) so that a product filled with index 1 can be told apart in
    // a capture.
    dib.Paleta()[1] = {0, 0, 255, 0};
    for (int32_t y = 0; y < alto; ++y)
        for (int32_t x = 0; x < ancho; ++x) dib.Fila(y)[x] = indice;
    return dib;
}

// A strip of three 20 x 10 frames: indices 10, 20 and 30.
DibEmpaquetado Tira()
{
    DibEmpaquetado dib = Lleno(20, 30, 0);
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 20; ++x) dib.Fila(y)[x] = static_cast<uint8_t>(10 * (y / 10 + 1));
    return dib;
}

// Each test runs in its own process, in parallel with the others: the
// process's id keeps their files apart.
fs::path RutaTemporal(const std::string& nombre)
{
    return fs::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + nombre);
}

// What a test file leaves out.
enum class Falta { Nada, Fondo, PrimeraTira, FondoGrande };

// The pictures are static, so the pointers stored in imagenes stay valid during the write and
// across calls. Button 0's product is 8 x 6 of index 1, and button 1's is 4 x 3 of index 2.
std::string ArchivoDePrueba(Falta falta = Falta::Nada)
{
    static const DibEmpaquetado fondo = Lleno(kTamañoVentana.X, kTamañoVentana.Y, 0);
    static const DibEmpaquetado fondoGrande = Lleno(kTamañoVentana.X + 1, kTamañoVentana.Y, 0);
    static const DibEmpaquetado tira = Tira();
    static const DibEmpaquetado grande = Lleno(8, 6, 1);
    static const DibEmpaquetado pequeño = Lleno(4, 3, 2);
    std::vector<aboutgen::ImagenRf> imagenes;
    // FondoGrande puts a background one pixel wider than the window in place of the normal one,
    // and Fondo leaves the background out.
    if (falta == Falta::FondoGrande) imagenes.push_back({kImagenFondo, &fondoGrande});
    if (falta != Falta::Fondo && falta != Falta::FondoGrande) imagenes.push_back({kImagenFondo, &fondo});
    for (const FilaBoton& b : kBotones)
        if (falta != Falta::PrimeraTira || b.Tira != kBotones[0].Tira) imagenes.push_back({b.Tira, &tira});
    if (falta != Falta::PrimeraTira) imagenes.push_back({kBotones[0].Producto, &grande});
    imagenes.push_back({kBotones[1].Producto, &pequeño});
    // The Falta value in the name keeps each variant in its own file.
    const fs::path ruta = RutaTemporal(std::to_string(static_cast<int>(falta)) + "-about.rf");
    // The temporary stream is flushed and closed at the end of this statement, before the path is
    // handed back to be opened.
    std::ofstream(ruta, std::ios::binary) << aboutgen::EscribirArchivoRf(imagenes);
    return ruta.string();
}

uint32_t Pixel(winapi::HWND ventana, int x, int y)
{
    int ancho = 0;
    int alto = 0;
    const std::vector<uint32_t> pixeles = platform::CaptureRawWindow(ventana, &ancho, &alto);
    // Row-major index. at() throws if (x, y) lies outside the capture.
    return pixeles.at(static_cast<size_t>(y * ancho + x));
}

win::POINT CentroDe(winapi::HWND ventana)
{
    win::RECT r;
    winapi::GetWindowRect(ventana, &r);
    // Screen coordinates from the window rectangle, the form DeliverMouse is given.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Clicar(winapi::HWND boton)
{
    const win::POINT centro = CentroDe(boton);
    platform::DeliverMouse(winapi::WM_MOUSEMOVE, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONDOWN, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONUP, centro);
    // Pumping lets the button's notifications reach the window before the test checks.
    platform::PumpRawMessages();
}

class VentanaTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Scheduler::Get().UseVirtualClock();
        // The static runs registration once per process, even if the suite is set up again; the
        // virtual clock is in place before any window exists.
        static const bool registrado = RegistrarControlesUnaVez() && RegistrarVentanaPrincipal(0);
        ASSERT_TRUE(registrado);
    }

    void Abrir(Falta falta = Falta::Nada)
    {
        // The file is opened before the window is created, and TearDown closes it only after the
        // window is destroyed.
        ASSERT_EQ(AbrirArchivoRf(ArchivoDePrueba(falta).c_str()), AperturaRf::Abierto);
        ASSERT_TRUE(CrearVentanaPrincipal());
        platform::PumpRawMessages();
    }

    void TearDown() override
    {
        winapi::DestroyWindow(VentanaPrincipal());
        platform::PumpRawMessages();
        CerrarArchivoRf();
    }
};

TEST_F(VentanaTest, ProductClicksLeaveOnlyTheLastPictureAndItsText)
{
    Abrir();
    EXPECT_STREQ(DescripcionDeVentana(), "");
    // Before any click there is no description, and the product area is index 0, black.
    EXPECT_EQ(Pixel(VentanaPrincipal(), kPosicionProducto.X, kPosicionProducto.Y), 0u);

    Clicar(BotonDeFila(0));
    EXPECT_EQ(DescripcionIdDeVentana(), 2015u);
    // (7, 5) is the last pixel of the 8 x 6 product, so the whole picture was copied.
    EXPECT_EQ(FondoDeVentana()->Indice(kPosicionProducto.X + 7, kPosicionProducto.Y + 5), 1);
    EXPECT_EQ(Pixel(VentanaPrincipal(), kPosicionProducto.X + 7, kPosicionProducto.Y + 5), kRojo);

    Clicar(BotonDeFila(1));
    EXPECT_EQ(DescripcionIdDeVentana(), 2010u);
    EXPECT_EQ(std::string(DescripcionDeVentana()).rfind("Comet Cooks", 0), 0u);
    const DibEmpaquetado* fondo = FondoDeVentana();
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X, kPosicionProducto.Y), 2);
    // The 4 x 3 picture covers offsets (0..3, 0..2), so (7, 5) still holds index 1 from the first
    // picture.
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X + 3, kPosicionProducto.Y + 2), 2);
    // The larger first picture shows around the smaller second one.
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X + 7, kPosicionProducto.Y + 5), 1);
}

TEST_F(VentanaTest, HiddenButtonNeverShowsAndButtonsTakeTheirFrameSize)
{
    Abrir();
    EXPECT_FALSE(winapi::IsWindowVisible(BotonDeFila(8)));
    EXPECT_TRUE(winapi::IsWindowVisible(BotonDeFila(0)));
    win::RECT r;
    winapi::GetClientRect(BotonDeFila(0), &r);
    // The 20 x 10 size is one frame of Tira: 20 wide and 10 of its 30 rows.
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 10);
}

TEST_F(VentanaTest, CloseButtonEndsTheLoopWithExitCodeZero)
{
    Abrir();
    const win::POINT centro = CentroDe(BotonDeFila(9));
    // No move comes first; the press and release alone end the loop.
    platform::DeliverMouse(winapi::WM_LBUTTONDOWN, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONUP, centro);
    EXPECT_EQ(EjecutarBucleMensajes(), 0);
    EXPECT_FALSE(winapi::IsWindow(VentanaPrincipal()));
    EXPECT_FALSE(winapi::IsWindow(BotonDeFila(9)));
}

TEST_F(VentanaTest, MissingStripAndProductLeaveABlackButtonAndTheTextAlone)
{
    Abrir(Falta::PrimeraTira);
    win::RECT r;
    winapi::GetClientRect(BotonDeFila(0), &r);
    // Without its strip, button 0 is 50 wide and drawn black.
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(Pixel(VentanaPrincipal(), kBotones[0].Posicion.X + 25, kBotones[0].Posicion.Y + 25), 0u);
    // A button without a strip ignores the pointer.
    Clicar(BotonDeFila(0));
    EXPECT_EQ(DescripcionIdDeVentana(), 0u);
    // A product chosen all the same shows its text and copies nothing.
    winapi::SendMessage(VentanaPrincipal(), kNotificacion, kClic, winapi::HandleToLParam(BotonDeFila(0)));
    platform::PumpRawMessages();
    EXPECT_EQ(DescripcionIdDeVentana(), 2015u);
    // Button 0's product picture was left out of the file, so the product area stays index 0.
    EXPECT_EQ(FondoDeVentana()->Indice(kPosicionProducto.X, kPosicionProducto.Y), 0);
}

struct CasoSinImagenes {
    std::string nombre;
    // preparar runs inside the test body, so each case's file is made only for its own run.
    std::function<std::string()> preparar;  // makes the file, gives its path
    std::string problema;
};

void PrintTo(const CasoSinImagenes& c, std::ostream* os) { *os << c.nombre; }

class SinImagenesTest : public VentanaTest, public testing::WithParamInterface<CasoSinImagenes> {
protected:
    void TearDown() override
    {
        // The script is stopped before the shared teardown destroys the window and closes the
        // file.
        forms::Script::Stop();
        VentanaTest::TearDown();
    }
};

// No window: the user is told which file is wrong and how, and the program
// ends with its own exit code.
TEST_P(SinImagenesTest, TellsWhatIsWrongWithThePictureFileAndEnds)
{
    const std::string ruta = GetParam().preparar();
    // The OK answer is queued before EjecutarAbout, so the error box gets its reply without
    // waiting for a user.
    forms::Script::Start();
    forms::Script::AnswerMessageBox(forms::vbOK);
    EXPECT_EQ(EjecutarAbout(ruta), kSalidaSinImagenes);
    EXPECT_FALSE(winapi::IsWindow(VentanaPrincipal()));
    // Exactly one box must be shown; its text ends with the path and then the case's problema
    // line.
    ASSERT_EQ(forms::Script::Log().size(), 1u);
    const forms::Script::Shown& aviso = forms::Script::Log()[0];
    EXPECT_EQ(aviso.text, "About cannot show its window.\n\nThe picture file\n" + ruta + "\n" + GetParam().problema);
    EXPECT_EQ(aviso.title, "About!!");
    EXPECT_EQ(aviso.buttons, forms::vbCritical);
    // remove_all also deletes the folder and pipe cases, which remove alone would not.
    fs::remove_all(ruta);
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, SinImagenesTest,
    testing::Values(
        CasoSinImagenes{"missing", [] { return RutaTemporal("no-such-about.rf").string(); }, "does not exist."},
        CasoSinImagenes{"in_a_missing_folder", [] { return (RutaTemporal("no-such-folder") / "about.rf").string(); },
                        "does not exist."},
        // Opening a named pipe for reading would wait for a writer for ever.
        CasoSinImagenes{"named_pipe",
                        [] {
                            const fs::path ruta = RutaTemporal("pipe-about.rf");
                            ::mkfifo(ruta.c_str(), 0600);
                            return ruta.string();
                        },
                        "is not a regular file."},
        CasoSinImagenes{"folder",
                        [] {
                            const fs::path ruta = RutaTemporal("folder-about.rf");
                            fs::create_directory(ruta);
                            return ruta.string();
                        },
                        "is not a regular file."},
        CasoSinImagenes{"not_a_picture_file",
                        [] {
                            const fs::path ruta = RutaTemporal("text-about.rf");
                            // A few bytes of text give no directory for the reader to find.
                            std::ofstream(ruta) << "About";
                            return ruta.string();
                        },
                        "is not a picture file: its directory is missing or damaged."},
        CasoSinImagenes{"no_background", [] { return ArchivoDePrueba(Falta::Fondo); },
                        "holds no usable background picture (number 361)."},
        CasoSinImagenes{"background_wider_than_the_window", [] { return ArchivoDePrueba(Falta::FondoGrande); },
                        "holds no usable background picture (number 361)."}),
    [](const testing::TestParamInfo<CasoSinImagenes>& caso) { return caso.param.nombre; });

struct CasoPosicion {
    Vector pantalla, imagen, esperado;
};

TEST(PosicionVentanaTest, CentresThePictureSizeTruncating)
{
    // (1024 - 765) / 2 = 129.5 gives 129, and (640 - 765) / 2 = -62.5 gives -62, truncating toward
    // zero.
    const CasoPosicion casos[] = {
        {{1024, 768}, {765, 590}, {129, 89}},
        {{800, 600}, {765, 590}, {17, 5}},
        {{640, 480}, {765, 590}, {-62, -55}},
        {{1025, 769}, {4, 4}, {510, 382}},
    };
    for (const CasoPosicion& c : casos) {
        const Vector p = PosicionVentana(c.pantalla, c.imagen);
        EXPECT_EQ(p.X, c.esperado.X);
        EXPECT_EQ(p.Y, c.esperado.Y);
    }
}

}  // namespace
}  // namespace tesk::showcase
