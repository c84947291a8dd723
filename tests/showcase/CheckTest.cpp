// The check box: its frames, the toggle and its notifications.
#include <vector>

#include "PadrePrueba.h"
#include "showcase/BotonTira.h"
#include "showcase/ControlCheck.h"

namespace tesk::showcase {
namespace {

using Codigos = std::vector<int>;

// Four frames of 20 x 10: unchecked, unchecked with hover, checked, checked
// with hover, in greys 10 to 40.
constexpr uint32_t kDesmarcado = Gris(10);
constexpr uint32_t kDesmarcadoEncima = Gris(20);
constexpr uint32_t kMarcado = Gris(30);
constexpr uint32_t kMarcadoEncima = Gris(40);

// Each test gets a CZRCHECK box at (10, 10) of the parent, handed the grey strip before anything
// is drawn. 40 rows over four frames give frames of 10 rows holding greys 10, 20, 30 and 40.
class CheckTest : public PadrePrueba {
protected:
    void SetUp() override
    {
        PadrePrueba::SetUp();
        check_ = Crear("CZRCHECK", 10, 10);
        winapi::SendMessage(check_, kFijarTira, 0, reinterpret_cast<LPARAM>(&tira_));
    }

    // Point (15, 15) of the parent is (5, 5) inside the box, so its colour tells which frame the
    // box shows.
    uint32_t Vista() { return Pixel(15, 15); }
    bool Marcado() { return winapi::SendMessage(check_, kLeerEstado, 0, 0) != 0; }
    const Codigos& Notificaciones() { return GrabacionPadre().notificaciones; }

    void Clicar()
    {
        Raton(winapi::WM_LBUTTONDOWN, 15, 15);
        Raton(winapi::WM_LBUTTONUP, 15, 15);
    }

    // The box is given this member's address, so the strip lives as long as the fixture.
    const DibEmpaquetado tira_ = TiraGris(20, 40, 4);
    HWND check_;
};

TEST_F(CheckTest, SizesItselfToOneOfFourFramesOrFive)
{
    win::RECT r;
    winapi::GetClientRect(check_, &r);
    EXPECT_EQ(r.right, 20);
    EXPECT_EQ(r.bottom, 10);
    // Counting a disabled frame splits the 40 rows into five, so the box shrinks to 40 / 5 = 8
    // rows.
    winapi::SendMessage(check_, kFijarCuadroInhabilitado, 0, 1);
    winapi::GetClientRect(check_, &r);
    EXPECT_EQ(r.bottom, 8);
}

TEST_F(CheckTest, ClickTogglesAndShowsTheHoverFrameOfTheNewState)
{
    EXPECT_EQ(Vista(), kDesmarcado);
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    EXPECT_EQ(Vista(), kDesmarcadoEncima);
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    // The press previews the state a release would give.
    EXPECT_EQ(Vista(), kMarcado);
    Raton(winapi::WM_LBUTTONUP, 15, 15);
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(Vista(), kMarcadoEncima);
    // The pointer never left, so this second click brings no new kEntro, only press, release and
    // click.
    Clicar();
    EXPECT_FALSE(Marcado());
    EXPECT_EQ(Vista(), kDesmarcadoEncima);
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro, kPulsado, kSoltado, kClic, kPulsado, kSoltado, kClic}));
}

TEST_F(CheckTest, DraggingOffShowsTheStateAgainAndReleasingOutsideChangesNothing)
{
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    EXPECT_EQ(Vista(), kDesmarcado);
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    EXPECT_EQ(Vista(), kMarcado);
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    Raton(winapi::WM_LBUTTONUP, 150, 150);
    EXPECT_FALSE(Marcado());
    // Releasing outside leaves the box unchecked, shows the plain frame again and sends kSoltado
    // without kClic.
    EXPECT_EQ(Vista(), kDesmarcado);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro, kPulsado, kSalio, kEntro, kSalio, kSoltado}));
}

TEST_F(CheckTest, FixedMarkKeepsACheckedBoxChecked)
{
    winapi::SendMessage(check_, kFijarMarcadoFijo, 0, 1);
    EXPECT_EQ(winapi::SendMessage(check_, kLeerMarcadoFijo, 0, 0), 1);
    // Fixing the mark does not stop the first click from checking the box.
    Clicar();
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kSoltado, kClic}));

    GrabacionPadre() = {};
    // Once the box is checked, a click still reports press and release but neither unchecks the
    // box nor sends kClic.
    Clicar();
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado, kSoltado}));

    GrabacionPadre() = {};
    // Only a message unchecks a fixed box, and that is reported as kDesmarcadoPorMensaje.
    winapi::SendMessage(check_, kFijarEstado, 0, 0);
    EXPECT_FALSE(Marcado());
    EXPECT_EQ(Notificaciones(), (Codigos{kDesmarcadoPorMensaje}));
}

TEST_F(CheckTest, StateSetByMessageShowsWithoutNotifyingUnlessFixed)
{
    winapi::SendMessage(check_, kFijarEstado, 0, 1);
    EXPECT_EQ(Vista(), kMarcado);
    winapi::SendMessage(check_, kFijarEstado, 0, 0);
    EXPECT_EQ(Vista(), kDesmarcado);
    // A disabled fixed box is unchecked silently.
    winapi::SendMessage(check_, kFijarMarcadoFijo, 0, 1);
    winapi::SendMessage(check_, kFijarEstado, 0, 1);
    winapi::SendMessage(check_, kFijarEnabled, 0, 0);
    winapi::SendMessage(check_, kFijarEstado, 0, 0);
    EXPECT_TRUE(Notificaciones().empty());
}

TEST_F(CheckTest, StateSetWhilePressedGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    // Setting the state during a press releases the capture, so the later button-up is no release:
    // only kPulsado is recorded.
    winapi::SendMessage(check_, kFijarEstado, 0, 1);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Raton(winapi::WM_LBUTTONUP, 15, 15);
    EXPECT_TRUE(Marcado());
    EXPECT_EQ(Notificaciones(), (Codigos{kPulsado}));
}

TEST_F(CheckTest, DisabledBoxShowsItsDisabledFrameAndIgnoresThePointer)
{
    // Five frames of 10 rows in 50, holding greys 10 to 50.
    const DibEmpaquetado cinco = TiraGris(20, 50, 5);
    winapi::SendMessage(check_, kFijarCuadroInhabilitado, 0, 1);
    winapi::SendMessage(check_, kFijarTira, 0, reinterpret_cast<LPARAM>(&cinco));
    winapi::SendMessage(check_, kFijarEstado, 0, 1);
    EXPECT_EQ(Vista(), Gris(40));  // checked, one frame further down
    winapi::SendMessage(check_, kFijarEnabled, 0, 0);
    // Disabled, the box shows the first frame, index 10, although it is checked.
    EXPECT_EQ(Vista(), Gris(10));
    // While the box is disabled, a click neither toggles it nor notifies.
    Clicar();
    EXPECT_TRUE(Marcado());
    EXPECT_TRUE(Notificaciones().empty());
    winapi::SendMessage(check_, kFijarEnabled, 0, 1);
    EXPECT_EQ(Vista(), Gris(40));
}

TEST_F(CheckTest, DisablingAHoveredBoxStopsItsHoverPoll)
{
    Raton(winapi::WM_MOUSEMOVE, 15, 15);
    winapi::SendMessage(check_, kFijarEstado, 0, 1);
    winapi::SendMessage(check_, kFijarEnabled, 0, 0);
    winapi::SendMessage(check_, kFijarEnabled, 0, 1);
    // No tick of a poll left running reports a leave.
    Raton(winapi::WM_MOUSEMOVE, 150, 150);
    // 500 ms of ticks, handled 10 ms at a time.
    Avanzar(500);
    EXPECT_EQ(Notificaciones(), (Codigos{kEntro}));
}

TEST_F(CheckTest, RemovingTheStripMidPressGivesTheCaptureBack)
{
    Raton(winapi::WM_LBUTTONDOWN, 15, 15);
    EXPECT_EQ(winapi::GetCapture(), check_);
    // Removing the strip mid-press releases the capture, and the button-up afterwards does not
    // toggle.
    winapi::SendMessage(check_, kFijarTira, 0, 0);
    EXPECT_EQ(winapi::GetCapture(), HWND());
    Raton(winapi::WM_LBUTTONUP, 15, 15);
    EXPECT_FALSE(Marcado());
    winapi::InvalidateRect(check_, nullptr, win::FALSE);
    // With no strip the box paints 0, black.
    EXPECT_EQ(Vista(), 0u);
}

TEST_F(CheckTest, MessagesAboveItsOwnAnswerOne)
{
    // lParam 1 is passed, yet none of these messages checks the box.
    for (const UINT m : {1328u, 1340u, 1424u}) EXPECT_EQ(winapi::SendMessage(check_, m, 0, 1), 1) << m;
    EXPECT_FALSE(Marcado());
}

}  // namespace
}  // namespace tesk::showcase
