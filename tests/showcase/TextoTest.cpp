// The text label: its text and face messages, its size, its look in each
// state, and its notifications.
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PadrePrueba.h"
#include "showcase/ControlTexto.h"

namespace tesk::showcase {
namespace {

using namespace texto;
using Codigos = std::vector<int>;
using Puntos = std::set<std::pair<int, int>>;

// Text pixels are looked for in this colour; captures give colours as 0xRRGGBB, with red in the
// high byte.
constexpr uint32_t kBlanco = 0xFFFFFF;

// The parent's background, all black.
DibEmpaquetado FondoNegro() { return DibEmpaquetado::Crear(300, 200); }

// Each test gets a label created at (10, 10) in the parent from PadrePrueba; DeColor relies on
// that offset.
class TextoTest : public PadrePrueba {
protected:
    // Each test starts from this label: 24-pixel Arial, "Hola", a red shadow, and the black
    // background.
    void SetUp() override
    {
        PadrePrueba::SetUp();
        texto_ = Crear("CZRTXT", 10, 10);
        Enviar(kFijarAlturaFuente, 24);
        Enviar(kFijarSombra, 1);
        Enviar(kFijarColorSombra, win::RGB(255, 0, 0));
        // Only the address is passed, and it is read back unchanged in
        // PropertiesReadBackWhatWasSet, so fondo_ must outlive the label.
        Enviar(kFijarImagenFondo, reinterpret_cast<LPARAM>(&fondo_));
        Enviar(kFijarFuente, reinterpret_cast<LPARAM>("Arial"));
        Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>("Hola"));
    }

    // The lParam comes before the wParam so that most calls can leave the wParam at 0; SendMessage
    // still takes them in its own order.
    LRESULT Enviar(UINT mensaje, LPARAM l, WPARAM w = 0) { return winapi::SendMessage(texto_, mensaje, w, l); }

    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    win::SIZE Tamaño()
    {
        win::RECT r;
        winapi::GetClientRect(texto_, &r);
        return {r.right, r.bottom};
    }

    // The points of the label, in its own coordinates, shown in a colour.
    Puntos DeColor(uint32_t color)
    {
        // Pending paints run first, so the capture shows the label's current state.
        platform::PumpRawMessages();
        int ancho = 0;
        const std::vector<uint32_t> pixeles = platform::CaptureRawWindow(padre_, &ancho, nullptr);
        const win::SIZE t = Tamaño();
        Puntos puntos;
        for (int y = 0; y < t.cy; ++y)
            for (int x = 0; x < t.cx; ++x)
                if (pixeles.at(static_cast<size_t>((10 + y) * ancho + 10 + x)) == color) puntos.insert({x, y});
        return puntos;
    }

    const DibEmpaquetado fondo_ = FondoNegro();
    HWND texto_;
};

// 1 means accepted and 0 refused. A 200-character text, an empty one and a null pointer are each
// refused; 199 characters are accepted.
TEST_F(TextoTest, TextMustHaveOneTo199Characters)
{
    const std::string largo(200, 'a');
    EXPECT_EQ(Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>(largo.c_str())), 0);
    EXPECT_EQ(Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>("")), 0);
    EXPECT_EQ(Enviar(kFijarLeyenda, 0), 0);
    EXPECT_EQ(Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>(largo.c_str() + 1)), 1);
    EXPECT_EQ(Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>("Hola mundo")), 1);

    char corto[6] = "-----";
    // A size of 4 copies exactly "Hola" with no terminator, so the fifth dash and the array's own
    // terminator stay.
    EXPECT_EQ(Enviar(kLeerLeyenda, reinterpret_cast<LPARAM>(corto), 4), 1);
    EXPECT_EQ(std::string(corto), "Hola-");
    char entero[32];
    Enviar(kLeerLeyenda, reinterpret_cast<LPARAM>(entero), sizeof entero);
    EXPECT_STREQ(entero, "Hola mundo");
}

TEST_F(TextoTest, NoTextLeavesTheBufferAlone)
{
    // This second label never gets a text; reading still reports 1 and writes nothing.
    const HWND vacio = Crear("CZRTXT", 100, 100);
    char buffer[4] = "abc";
    EXPECT_EQ(winapi::SendMessage(vacio, kLeerLeyenda, sizeof buffer, reinterpret_cast<LPARAM>(buffer)), 1);
    EXPECT_STREQ(buffer, "abc");
}

TEST_F(TextoTest, FaceNameOfAtMost99Characters)
{
    const std::string cara(100, 'f');
    // A 100-character face is refused and the 99-character tail of the same string is accepted.
    EXPECT_EQ(Enviar(kFijarFuente, reinterpret_cast<LPARAM>(cara.c_str())), 0);
    EXPECT_EQ(Enviar(kFijarFuente, reinterpret_cast<LPARAM>(cara.c_str() + 1)), 1);
}

TEST_F(TextoTest, SizeIsTheTextPlusTheShadowOffset)
{
    const win::SIZE base = Tamaño();
    EXPECT_GT(base.cx, 20);
    // Moving the offset to 5 grows each side by 3, so the size already held an offset of 2. That
    // is the same 2 pixels the pressed text sinks by.
    Enviar(kFijarDesplazamientoSombra, 5);
    EXPECT_EQ(Tamaño().cx, base.cx + 3);
    EXPECT_EQ(Tamaño().cy, base.cy + 3);
    Enviar(kFijarLeyenda, reinterpret_cast<LPARAM>("Hola Hola"));
    EXPECT_GT(Tamaño().cx, base.cx + 3);
}

TEST_F(TextoTest, PressedOverItTheTextSinksOntoItsShadow)
{
    Raton(winapi::WM_MOUSEMOVE, 12, 12);
    const Puntos texto = DeColor(kBlanco);
    ASSERT_FALSE(texto.empty());
    EXPECT_FALSE(DeColor(kRojo).empty());

    // Pressed while hovered, the red shadow goes and every white point moves exactly (2, 2).
    // Leaving brings the shadow back.
    Raton(winapi::WM_LBUTTONDOWN, 12, 12);
    EXPECT_TRUE(DeColor(kRojo).empty());
    Puntos movido;
    for (const auto& [x, y] : texto) movido.insert({x + 2, y + 2});
    EXPECT_EQ(DeColor(kBlanco), movido);

    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    EXPECT_FALSE(DeColor(kRojo).empty());
}

// The pressed look needs hover, which comes from moves: a press alone keeps
// the normal look.
TEST_F(TextoTest, APressWithoutAMoveSinksTheTextOnlyOnceThePointerMoves)
{
    const Puntos sombra = DeColor(kRojo);
    const Puntos texto = DeColor(kBlanco);
    ASSERT_FALSE(sombra.empty());

    Raton(winapi::WM_LBUTTONDOWN, 12, 12);
    EXPECT_EQ(DeColor(kRojo), sombra);
    EXPECT_EQ(DeColor(kBlanco), texto);

    Raton(winapi::WM_MOUSEMOVE, 12, 12);
    EXPECT_TRUE(DeColor(kRojo).empty());
    // The press is reported at once, and hover is reported only by the later move.
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado, kEntro}));
}

TEST_F(TextoTest, HoverUsesTheHeavierWeight)
{
    const size_t normal = DeColor(kBlanco).size();
    Raton(winapi::WM_MOUSEMOVE, 12, 12);
    // More white pixels stand in for the heavier hover weight.
    EXPECT_GT(DeColor(kBlanco).size(), normal);
}

TEST_F(TextoTest, DisabledTextTakesTheDisabledColourAtOnce)
{
    // Colours are set and read with red in the low byte (win::RGB), so 0xA4A0A0 appears in the
    // capture as 0xA0A0A4.
    EXPECT_EQ(Enviar(kLeerColorInhabilitado, 0), 0xA4A0A0);
    Enviar(kFijarEnabled, 0);
    EXPECT_TRUE(DeColor(kBlanco).empty());
    EXPECT_FALSE(DeColor(0xA0A0A4).empty());
    Raton(winapi::WM_MOUSEMOVE, 12, 12);
    // A disabled label reports nothing, not even hover.
    EXPECT_TRUE(GrabacionPadre().notificaciones.empty());
}

TEST_F(TextoTest, ClickNotifications)
{
    Raton(winapi::WM_MOUSEMOVE, 12, 12);
    Raton(winapi::WM_LBUTTONDOWN, 12, 12);
    Raton(winapi::WM_LBUTTONUP, 12, 12);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    // The clock is advanced by the hover period before the check, so the leave notification has
    // had its time to be sent.
    Avanzar(kPeriodoSobre);
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kEntro, kPulsado, kSoltado, kClic, kSalio}));
}

TEST_F(TextoTest, WithoutBackgroundItIsBlackAndIgnoresThePointer)
{
    // The press captures the pointer. Dropping the background releases the capture and hides the
    // text, and the later press is not reported.
    Raton(winapi::WM_LBUTTONDOWN, 12, 12);
    Enviar(kFijarImagenFondo, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_TRUE(DeColor(kBlanco).empty());
    Raton(winapi::WM_LBUTTONUP, 12, 12);
    Raton(winapi::WM_LBUTTONDOWN, 12, 12);
    EXPECT_EQ(GrabacionPadre().notificaciones, (Codigos{kPulsado}));
}

TEST_F(TextoTest, PropertiesReadBackWhatWasSet)
{
    // Each triple is the set message, the value sent and the value expected back; a shadow of 5
    // reads back as 1.
    ComprobarPropiedades(texto_, {
        {kFijarSombra, 5, 1},           {kFijarColorSombra, 0x123456, 0x123456},
        {kFijarColorTexto, 0xABCDEF, 0xABCDEF}, {kFijarColorInhabilitado, 0x010203, 0x010203},
        {kFijarDesplazamientoSombra, 3, 3},     {kFijarAlturaFuente, 14, 14},
        {kFijarPesoNormal, 300, 300},           {kFijarPesoResaltado, 900, 900},
    });
    EXPECT_EQ(Enviar(kLeerImagenFondo, 0), reinterpret_cast<LRESULT>(&fondo_));
    EXPECT_EQ(Enviar(1353, 0), 1);
}

}  // namespace
}  // namespace tesk::showcase
