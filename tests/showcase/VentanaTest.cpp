// The showcase window and its push buttons, offscreen, with the virtual clock.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PadrePrueba.h"
#include "platform/Scheduler.h"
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

constexpr uint32_t kRojo = 0xFF0000;

// A picture filled with one index; entry i of its palette is (i, i, i) but
// for index 1, red.
DibEmpaquetado Lleno(int32_t ancho, int32_t alto, uint8_t indice)
{
    DibEmpaquetado dib = DibEmpaquetado::Crear(ancho, alto);
    dib.Cabecera().biClrUsed = 256;
    for (int i = 0; i < 256; ++i) dib.Paleta()[i] = {uint8_t(i), uint8_t(i), uint8_t(i), 0};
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

std::string ArchivoDePrueba(bool conFondo)
{
    static const DibEmpaquetado fondo = Lleno(765, 590, 0);
    static const DibEmpaquetado tira = Tira();
    static const DibEmpaquetado grande = Lleno(8, 6, 1);
    static const DibEmpaquetado pequeño = Lleno(4, 3, 2);
    std::vector<aboutgen::ImagenRf> imagenes;
    if (conFondo) imagenes.push_back({kImagenFondo, &fondo});
    for (const FilaBoton& b : kBotones) imagenes.push_back({b.Tira, &tira});
    imagenes.push_back({kBotones[0].Producto, &grande});
    imagenes.push_back({kBotones[1].Producto, &pequeño});
    // Each test runs in its own process, in parallel with the others.
    const std::string nombre = conFondo ? "about.rf" : "sin-fondo.rf";
    const fs::path ruta = fs::path(testing::TempDir()) / (std::to_string(::getpid()) + "-" + nombre);
    std::ofstream(ruta, std::ios::binary) << aboutgen::EscribirArchivoRf(imagenes);
    return ruta.string();
}

uint32_t Pixel(winapi::HWND ventana, int x, int y)
{
    int ancho = 0;
    int alto = 0;
    const std::vector<uint32_t> pixeles = platform::CaptureRawWindow(ventana, &ancho, &alto);
    return pixeles.at(static_cast<size_t>(y * ancho + x));
}

win::POINT CentroDe(winapi::HWND ventana)
{
    win::RECT r;
    winapi::GetWindowRect(ventana, &r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

void Clicar(winapi::HWND boton)
{
    const win::POINT centro = CentroDe(boton);
    platform::DeliverMouse(winapi::WM_MOUSEMOVE, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONDOWN, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONUP, centro);
    platform::PumpRawMessages();
}

class VentanaTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        platform::Scheduler::Get().UseVirtualClock();
        static const bool registrado = RegistrarControlesUnaVez() && RegistrarVentanaPrincipal(0);
        ASSERT_TRUE(registrado);
    }

    void Abrir(bool conFondo)
    {
        AbrirArchivoRf(ArchivoDePrueba(conFondo).c_str());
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
    Abrir(true);
    EXPECT_STREQ(DescripcionDeVentana(), "");
    EXPECT_EQ(Pixel(VentanaPrincipal(), kPosicionProducto.X, kPosicionProducto.Y), 0u);

    Clicar(BotonDeFila(0));
    EXPECT_EQ(DescripcionIdDeVentana(), 2015u);
    EXPECT_EQ(FondoDeVentana()->Indice(kPosicionProducto.X + 7, kPosicionProducto.Y + 5), 1);
    EXPECT_EQ(Pixel(VentanaPrincipal(), kPosicionProducto.X + 7, kPosicionProducto.Y + 5), kRojo);

    Clicar(BotonDeFila(1));
    EXPECT_EQ(DescripcionIdDeVentana(), 2010u);
    EXPECT_EQ(std::string(DescripcionDeVentana()).rfind("Comet Cooks", 0), 0u);
    const DibEmpaquetado* fondo = FondoDeVentana();
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X, kPosicionProducto.Y), 2);
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X + 3, kPosicionProducto.Y + 2), 2);
    // The larger first picture shows around the smaller second one.
    EXPECT_EQ(fondo->Indice(kPosicionProducto.X + 7, kPosicionProducto.Y + 5), 1);
}

TEST_F(VentanaTest, HiddenButtonNeverShowsAndButtonsTakeTheirFrameSize)
{
    Abrir(true);
    EXPECT_FALSE(winapi::IsWindowVisible(BotonDeFila(8)));
    EXPECT_TRUE(winapi::IsWindowVisible(BotonDeFila(0)));
    win::RECT r;
    winapi::GetClientRect(BotonDeFila(0), &r);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 10);
}

TEST_F(VentanaTest, CloseButtonEndsTheLoopWithExitCodeZero)
{
    Abrir(true);
    const win::POINT centro = CentroDe(BotonDeFila(9));
    platform::DeliverMouse(winapi::WM_LBUTTONDOWN, centro);
    platform::DeliverMouse(winapi::WM_LBUTTONUP, centro);
    EXPECT_EQ(EjecutarBucleMensajes(), 0);
    EXPECT_FALSE(winapi::IsWindow(VentanaPrincipal()));
    EXPECT_FALSE(winapi::IsWindow(BotonDeFila(9)));
}

TEST_F(VentanaTest, MissingPicturesOpenAFixedBlackWindow)
{
    AbrirArchivoRf((fs::path(testing::TempDir()) / "no-such-about.rf").string().c_str());
    ASSERT_TRUE(CrearVentanaPrincipal());
    platform::PumpRawMessages();
    win::RECT r;
    winapi::GetClientRect(VentanaPrincipal(), &r);
    EXPECT_EQ(r.right, kTamañoSinFondo.X);
    EXPECT_EQ(r.bottom, kTamañoSinFondo.Y);
    winapi::GetClientRect(BotonDeFila(0), &r);
    EXPECT_EQ(r.right, 50);
    EXPECT_EQ(Pixel(VentanaPrincipal(), 5, 5), 0u);
    EXPECT_EQ(Pixel(VentanaPrincipal(), kBotones[0].Posicion.X + 25, kBotones[0].Posicion.Y + 25), 0u);
    // Buttons without a strip ignore the pointer.
    Clicar(BotonDeFila(0));
    EXPECT_EQ(DescripcionIdDeVentana(), 0u);
    // A product chosen all the same shows its text and copies nothing.
    winapi::SendMessage(VentanaPrincipal(), kNotificacion, kClic, winapi::HandleToLParam(BotonDeFila(0)));
    platform::PumpRawMessages();
    EXPECT_EQ(DescripcionIdDeVentana(), 2015u);
    EXPECT_EQ(FondoDeVentana(), nullptr);
}

TEST_F(VentanaTest, MissingBackgroundAloneStillOpens)
{
    Abrir(false);
    win::RECT r;
    winapi::GetClientRect(VentanaPrincipal(), &r);
    EXPECT_EQ(r.right, kTamañoSinFondo.X);
    Clicar(BotonDeFila(1));
    EXPECT_EQ(DescripcionIdDeVentana(), 2010u);
}

struct CasoPosicion {
    Vector pantalla, imagen, esperado;
};

TEST(PosicionVentanaTest, CentresThePictureSizeTruncating)
{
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
