/*
 * Tests the forms layer built on Qt: forms and controls are created, shown and driven by QTest
 * mouse and key events or by the scheduler's virtual clock, and what they draw is read back
 * through GetPixel on their device contexts or from a grab of the Qt frame. The Forms fixture
 * starts the Script, which gives the scripted answers that message boxes, file dialogs and modal
 * forms wait for, and logs what they showed. Most tests use Board, whose picture box sits at (10,
 * 10) of the form, so a box point is clicked 10 further on each axis. The death tests check misuse
 * that ends the program.
 */
#include "platform/forms/App.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Menu.h"
#include "platform/forms/MsgBox.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Script.h"
#include "platform/forms/Timer.h"

#include "platform/EventLoop.h"
#include "platform/Paths.h"
#include "platform/Gdi.h"
#include "platform/Scheduler.h"
#include "platform/Window.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tesk::forms {
namespace {

using win::RGB;

constexpr win::COLORREF kRed = RGB(255, 0, 0);
constexpr win::COLORREF kBlue = RGB(0, 0, 255);
constexpr win::COLORREF kGrey = RGB(128, 128, 128);

// Takes and releases a device context on each call; coordinates are relative to the given window,
// as the box checks below use them.
win::COLORREF PixelOf(win::HWND window, int x, int y) {
    const win::HDC dc = win::GetDC(window);
    const win::COLORREF c = win::GetPixel(dc, x, y);
    win::ReleaseDC(window, dc);
    return c;
}

// The QWindow that QTest sends mouse and key events to; points given to it are in the form's
// coordinates.
QWindow* QtWindowOf(Form& form) { return form.Native()->impl().frame->windowHandle(); }

// What the screen shows of the form, child windows included.
QImage Shown(Form& form) { return form.Native()->impl().frame->grab().toImage(); }

// Turns a COLORREF into the opaque QRgb that QImage::pixel returns, so grabbed pixels compare
// directly.
QRgb Qt(win::COLORREF c) { return qRgb(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)); }

// A small board window: a picture box with a picture, labels, an image and a
// button on it.
struct Board : Form {
    Board() : Form(200, 120) {
        BackColor(kGrey);
        // AutoRedraw gives the box a persistent image that drawing on hDC goes into and that
        // repaints show.
        Tablero.AutoRedraw(true);
        Tablero.BackColor(0);
        Tablero.Picture(LoadResPicture(6)); // 2 x 2: (200,100,50) and black on the diagonals
        // Opaque labels fill their whole rectangle with their back colour, which the pixel checks
        // count on.
        Front.Transparent(false);
        Front.BackColor(kRed);
        Back.Transparent(false);
        Back.BackColor(kBlue);
        Text.Transparent(true);
        Text.ForeColor(RGB(0, 255, 0));
        Text.Font({"DejaVu Sans", 20, true});
        Text.Caption("Tesk");
    }

    // Members are built in declaration order after Form, so *this is a constructed parent and
    // Front is made before Back.
    PictureBox Tablero{*this, 10, 10, 150, 100};
    Label Front{Tablero, 20, 20, 20, 20}; // created first: in front
    // Overlaps Front from (30, 30) to (40, 40) of the box.
    Label Back{Tablero, 30, 30, 20, 20};
    Label Text{Tablero, 60, 60, 80, 30};
    Image Area{Tablero, 100, 5, 30, 10}; // no picture: a click area
    // Covers box points 110 to 145 across and 70 to 98 down; the clicks at box (127, 84) and (120,
    // 80) land on it.
    CommandButton Boton{Tablero, 110, 70, 35, 28};
};

// Each test runs on the virtual clock, so only Advance moves timers, with a Script started here
// and stopped in the destructor.
class Forms : public testing::Test {
protected:
    Forms() {
        platform::Scheduler::Get().UseVirtualClock();
        Script::Start();
    }
    ~Forms() override { Script::Stop(); }
};

TEST_F(Forms, APictureBoxShowsItsPictureLabelsInDesignOrderAndItsButtonInFront) {
    Board board;
    board.Show();
    platform::ProcessPendingEvents();
    const win::HWND box = board.Tablero.hWnd();
    EXPECT_EQ(PixelOf(box, 0, 0), RGB(200, 100, 50)) << "the picture at the top left";
    EXPECT_EQ(PixelOf(box, 1, 0), 0u);
    // (5, 5) is outside the 2 x 2 picture, so the box's black back colour shows.
    EXPECT_EQ(PixelOf(box, 5, 5), 0u) << "the back colour beyond the picture";
    EXPECT_EQ(PixelOf(box, 25, 25), kRed);
    EXPECT_EQ(PixelOf(box, 35, 35), kRed) << "the label created first lies in front";
    EXPECT_EQ(PixelOf(box, 45, 45), kBlue);
    int green = 0;
    for (int x = 60; x < 140; ++x)
        for (int y = 60; y < 90; ++y) green += PixelOf(box, x, y) == RGB(0, 255, 0);
    EXPECT_GT(green, 20) << "the text is drawn";
    EXPECT_EQ(PixelOf(box, 61, 61), 0u) << "a transparent label leaves the background";

    const QImage shown = Shown(board);
    // The grab is in form coordinates: box point (25, 25) is form (35, 35).
    EXPECT_EQ(shown.pixel(10 + 25, 10 + 25), Qt(kRed));
    EXPECT_EQ(shown.pixel(5, 5), Qt(kGrey)) << "the form's back colour";
    // Form (137, 94) is box (127, 84), on Boton.
    const QRgb button = shown.pixel(10 + 127, 10 + 84);
    EXPECT_NE(button, Qt(0)) << "the button lies over the picture box";
}

TEST_F(Forms, APersistentImageHoldsWhatIsDrawnAndShowsItOnRepaint) {
    Board board;
    board.Show();
    platform::ProcessPendingEvents();
    // Copy the label-free top-left pixel of the picture onto (5, 5).
    win::BitBlt(board.Tablero.hDC(), 5, 5, 1, 1, board.Tablero.hDC(), 0, 0, win::SRCCOPY);
    EXPECT_EQ(PixelOf(board.Tablero.hWnd(), 5, 5), 0u) << "not shown before the repaint";
    const win::RECT one{5, 5, 6, 6};
    // Invalidating only the 1 x 1 rectangle at (5, 5) is enough for the repaint to bring the
    // copied pixel to the window.
    win::InvalidateRect(board.Tablero.hWnd(), &one, win::TRUE);
    platform::ProcessPendingEvents();
    EXPECT_EQ(PixelOf(board.Tablero.hWnd(), 5, 5), RGB(200, 100, 50));
    board.Tablero.Picture(LoadResPicture(6));
    EXPECT_EQ(win::GetPixel(board.Tablero.hDC(), 5, 5), 0u) << "a new picture starts the image afresh";
}

TEST_F(Forms, AHiddenBoxSmallerThanItsPictureHoldsTheWholePicture) {
    Form form(100, 100);
    // A 1 x 1 hidden box: the picture still goes in whole, growing the image to 3 x 2.
    PictureBox loader(form, 10, 10, 1, 1);
    loader.Visible(false);
    loader.AutoRedraw(true);
    loader.Picture(LoadResPicture(5)); // 3 x 2
    win::BITMAP size;
    // Reads the size of the bitmap selected into the box's device context.
    win::GetObject(win::GetCurrentObject(loader.hDC(), win::OBJ_BITMAP), sizeof size, &size);
    EXPECT_EQ(size.bmWidth, 3);
    EXPECT_EQ(size.bmHeight, 2);
    EXPECT_EQ(win::GetPixel(loader.hDC(), 2, 1), RGB(10, 20, 30));
    EXPECT_TRUE(win::GetCurrentObject(loader.hDC(), win::OBJ_PAL)) << "a palette is always selected";
    loader.Picture(Picture());
    win::GetObject(win::GetCurrentObject(loader.hDC(), win::OBJ_BITMAP), sizeof size, &size);
    EXPECT_EQ(size.bmWidth, 1) << "cleared: back to the box's size";
}

TEST_F(Forms, WhileTheButtonIsHeldTheBoxHearsTheMouseAcrossItsEdge) {
    Board board;
    board.Show();
    std::vector<std::string> heard;
    auto log = [&](const char* what) {
        return [&heard, what](int button, int shift, float x, float y) {
            heard.push_back(std::string(what) + " " + std::to_string(button) + " " + std::to_string(shift) + " " +
                            std::to_string(int(x)) + "," + std::to_string(int(y)));
        };
    };
    board.Tablero.MouseDown.Connect(log("down"));
    board.Tablero.MouseMove.Connect(log("move"));
    board.Tablero.MouseUp.Connect(log("up"));
    int clicks = 0;
    board.Tablero.Click.Connect([&] { ++clicks; });

    QWindow* window = QtWindowOf(board);
    // Shift and the left button go down at box (5, 90); the pointer then leaves to form (2, 115),
    // which is box (-8, 105), and is released there.
    QTest::mousePress(window, Qt::LeftButton, Qt::ShiftModifier, QPoint(10 + 5, 10 + 90));
    QTest::mouseMove(window, QPoint(2, 115));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::ShiftModifier, QPoint(2, 115));
    // The pointer first moves to where the button goes down.
    EXPECT_EQ(heard, (std::vector<std::string>{"move 0 1 5,90", "down 1 1 5,90", "move 1 0 -8,105",
                                               "up 1 1 -8,105"}));
    // The log gives button 1 for the left button, and coordinates stay relative to the box even
    // outside it.
    EXPECT_EQ(clicks, 0) << "released outside";

    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10 + 5, 10 + 90));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Forms, LabelsAndImagesOverTheBoxTakeTheMouseInTheirArea) {
    Board board;
    board.Show();
    std::vector<std::string> heard;
    board.Front.Click.Connect([&] { heard.push_back("front"); });
    board.Back.Click.Connect([&] { heard.push_back("back"); });
    board.Area.Click.Connect([&] { heard.push_back("area"); });
    board.Tablero.Click.Connect([&] { heard.push_back("box"); });
    board.Back.MouseMove.Connect([&](int button, int, float x, float y) {
        heard.push_back("over back " + std::to_string(button) + " " + std::to_string(int(x)) + "," +
                        std::to_string(int(y)));
    });

    QWindow* window = QtWindowOf(board);
    // Adds the box's (10, 10) offset, so the arguments are box points.
    auto click = [&](int x, int y) { QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(10 + x, 10 + y)); };
    click(35, 35);  // where Front and Back overlap
    click(45, 45);  // Back only
    click(110, 8);  // the image without a picture
    click(5, 60);   // the box itself
    board.Front.Visible(false);
    click(35, 35);
    // Back sits at (30, 30), so it hears box (45, 45) as 15,15, (35, 35) as 5,5 and (48, 41) as
    // 18,11; the first click at (35, 35) gives Back no move because Front covers it.
    QTest::mouseMove(window, QPoint(10 + 48, 10 + 41));
    // Each click first moves the pointer there; Back hears the moves over it.
    EXPECT_EQ(heard, (std::vector<std::string>{"front", "over back 0 15,15", "back", "area", "box",
                                               "over back 0 5,5", "back", "over back 0 18,11"}));
}

// What changes between a press and its release: as when input held during a
// wait comes in after the code that waited has hidden or disabled things.
TEST_F(Forms, AClickNeedsThePressAndReleaseOnWhatIsStillShownAndEnabled) {
    // Box point (25, 25) is on Front; (5, 60) is on the box, clear of every label.
    const QPoint front(10 + 25, 10 + 25), box(10 + 5, 10 + 60);
    struct Case {
        const char* what;
        QPoint at;
        std::function<void(Board&, bool)> change; // true: change, false: undo
        std::vector<std::string> heard;           // then a click on Front
    };
    const std::vector<Case> cases = {
        {"label, nothing changes", front, [](Board&, bool) {}, {"front", "front"}},
        {"label hidden", front, [](Board& b, bool on) { b.Front.Visible(!on); }, {"front"}},
        {"label disabled", front, [](Board& b, bool on) { b.Front.Enabled(!on); }, {"front"}},
        {"box, nothing changes", box, [](Board&, bool) {}, {"box", "front"}},
        {"box disabled: the release goes to the form", box, [](Board& b, bool on) { b.Tablero.Enabled(!on); },
         {"front"}},
        {"box hidden: the release is lost", box, [](Board& b, bool on) { b.Tablero.Visible(!on); }, {"front"}},
    };
    // Each case gets a fresh board: press, change, release, undo the change, then a plain click on
    // Front that every case must hear.
    for (const Case& c : cases) {
        Board board;
        std::vector<std::string> heard;
        board.Front.Click.Connect([&] { heard.push_back("front"); });
        board.Tablero.Click.Connect([&] { heard.push_back("box"); });
        // The form's Click is logged too, so a release handed to the form would show up; no
        // expected log contains it.
        board.Click.Connect([&] { heard.push_back("form"); });
        board.Show();
        QWindow* window = QtWindowOf(board);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, c.at);
        c.change(board, true);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, c.at);
        c.change(board, false);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, front);
        EXPECT_EQ(heard, c.heard) << c.what;
    }
}

TEST_F(Forms, ATimerKeepsTickingInAModalMessageBoxAndNeverReenters) {
    Board board;
    board.Show();
    // The 65 ms timer opens the message box on its first tick; the 100 ms one counts ticks
    // meanwhile.
    Timer general(board, 65, true);
    Timer other(board, 100, true);
    int generalTicks = 0, otherTicks = 0, depth = 0, deepest = 0;
    int answer = 0;
    win::HWND inFront = board.hWnd();
    general.Tick.Connect([&] {
        ++generalTicks;
        deepest = std::max(deepest, ++depth);
        if (generalTicks == 1) answer = MsgBox("Do you want to abort this game?", vbYesNo + vbQuestion, "TESK - BROLAN");
        --depth;
    });
    other.Tick.Connect([&] { ++otherTicks; });
    // The action runs while the box is open: 1000 ms pass there, giving the 100 ms timer its 10
    // ticks while the 65 ms one does not tick again inside its own handler.
    Script::AnswerMessageBox(vbNo, [&] {
        platform::Scheduler::Get().Advance(1000);
        // While the box is open no form window is in front, so this reads a null handle.
        inFront = win::GetForegroundWindow();
    });

    platform::Scheduler::Get().Advance(65);
    EXPECT_EQ(answer, vbNo);
    EXPECT_EQ(generalTicks, 1) << "no tick inside its own tick";
    EXPECT_EQ(deepest, 1);
    EXPECT_EQ(otherTicks, 10) << "the other timer went on during the box";
    EXPECT_FALSE(inFront) << "the message box was in front";
    ASSERT_EQ(Script::Log().size(), 1u);
    EXPECT_EQ(Script::Log()[0].title, "TESK - BROLAN");
    EXPECT_EQ(Script::Log()[0].buttons, vbYesNo + vbQuestion);
    // Once the box has gone, one more interval gives exactly the second tick.
    platform::Scheduler::Get().Advance(65);
    EXPECT_EQ(generalTicks, 2);
}

TEST_F(Forms, TimersStartAfreshWhenEnabledOrGivenANewIntervalAndStopWhenTheFormUnloads) {
    Board board;
    Timer timer(board, 69, false);
    int ticks = 0;
    timer.Tick.Connect([&] { ++ticks; });
    platform::Scheduler::Get().Advance(200);
    EXPECT_EQ(ticks, 0) << "disabled at start";
    timer.Enabled(true);
    platform::Scheduler::Get().Advance(60);
    // A new interval restarts the count: 69 ms after enabling the timer would have ticked 9 ms
    // after this call, but the first tick comes 70 ms after it.
    timer.Interval(70);
    platform::Scheduler::Get().Advance(69);
    EXPECT_EQ(ticks, 0);
    platform::Scheduler::Get().Advance(1);
    EXPECT_EQ(ticks, 1);
    // Already enabled, so the count is not restarted and the tick comes 70 ms after the last one.
    timer.Enabled(true);
    platform::Scheduler::Get().Advance(70);
    EXPECT_EQ(ticks, 2) << "enabling an enabled timer changes nothing";
    board.Load();
    // Unloading stops the timer, though the Timer object lives on.
    board.Unload();
    platform::Scheduler::Get().Advance(700);
    EXPECT_EQ(ticks, 2);
}

TEST_F(Forms, AFormUnloadedFromInsideItsOwnClickHandlerGoesCleanly) {
    auto board = std::make_unique<Board>();
    int unloads = 0;
    board->UnloadEvent.Connect([&] { ++unloads; });
    board->Boton.Click.Connect([&] {
        // Unloads the form from inside the button's own handler; the control object stays usable
        // afterwards.
        board->Unload();
        board->Boton.Caption("after"); // the control object is still there
    });
    board->Show();
    platform::ProcessPendingEvents();
    const win::HWND form = board->hWnd();
    const win::HWND button = board->Boton.hWnd();
    // Form (130, 90) is box (120, 80), on Boton.
    QTest::mouseClick(QtWindowOf(*board), Qt::LeftButton, Qt::NoModifier, QPoint(10 + 120, 10 + 80));
    platform::ProcessPendingEvents();
    EXPECT_EQ(unloads, 1);
    EXPECT_FALSE(board->Loaded());
    EXPECT_FALSE(win::IsWindow(form));
    EXPECT_FALSE(win::IsWindow(button));
    EXPECT_FALSE(board->Tablero.hDC());
    // Destroying the board after its unload, then draining events, must touch nothing freed.
    board.reset();
    platform::ProcessPendingEvents();
}

TEST_F(Forms, AFormUnloadedFromItsOwnTimerAndLabelHandlersGoesCleanly) {
    Board first;
    Timer timer(first, 10, true);
    timer.Tick.Connect([&] { first.Unload(); });
    first.Show();
    // The 10 ms timer unloads the form on its first tick; 50 ms would give more ticks had it kept
    // running.
    platform::Scheduler::Get().Advance(50);
    EXPECT_FALSE(first.Loaded());

    Board second;
    second.Front.Click.Connect([&] { second.Unload(); });
    second.Show();
    // Form (35, 35) is box (25, 25), on Front.
    QTest::mouseClick(QtWindowOf(second), Qt::LeftButton, Qt::NoModifier, QPoint(10 + 25, 10 + 25));
    platform::ProcessPendingEvents();
    EXPECT_FALSE(second.Loaded());
}

struct Dialog : Form {
    // A fixed dialog whose Ok closes it by unloading, which is what ends a modal Show.
    Dialog() : Form(120, 60, BorderStyle::FixedDialog) {
        Caption("New Game");
        StartUpPosition(forms::StartUpPosition::CenterScreen);
        Ok.Click.Connect([this] {
            accepted = true;
            Unload();
        });
    }
    CommandButton Ok{*this, 10, 10, 50, 30};
    bool accepted = false;
};

TEST_F(Forms, AModalFormWaitsUntilItClosesWhileTheOwnersTimersGoOn) {
    Board board;
    Timer general(board, 65, true);
    int ticks = 0;
    general.Tick.Connect([&] { ++ticks; });
    board.Show();
    Dialog dialog;
    bool loaded = false;
    dialog.LoadEvent.Connect([&] { loaded = true; });
    // Runs once the dialog is up modally: 650 ms of the owner's 65 ms timer give 10 ticks, then a
    // click at (20, 20), on Ok, closes it.
    Script::ActInModalForm([&] {
        EXPECT_TRUE(dialog.Visible());
        platform::Scheduler::Get().Advance(650);
        QTest::mouseClick(QtWindowOf(dialog), Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    });
    dialog.Show(Modal);
    EXPECT_TRUE(loaded);
    EXPECT_TRUE(dialog.accepted);
    EXPECT_FALSE(dialog.Loaded());
    EXPECT_EQ(ticks, 10);
    EXPECT_EQ(Script::Log().back().text, "New Game");
}

TEST_F(Forms, KeyPreviewLetsTheFormHearKeysFirstAndKeepThemFromTheControl) {
    Board board;
    board.KeyPreview(true);
    std::vector<std::string> heard;
    board.KeyUp.Connect([&](int& key, int& shift) {
        heard.push_back(std::to_string(key) + " " + std::to_string(shift));
        key = 0;
        shift = 0;
    });
    board.Show();
    // Focus is on the box, so without KeyPreview the keys would go to the control.
    board.Tablero.Native()->impl().widget->setFocus();
    QTest::keyRelease(QtWindowOf(board), Qt::Key_F3);
    QTest::keyRelease(QtWindowOf(board), Qt::Key_K, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    ASSERT_GE(heard.size(), 2u);
    // F3 reads as key 114 and shift 0; K with Shift, Control and Alt reads as 75 and 7, the shift
    // bits 1, 2 and 4 together.
    EXPECT_EQ(heard[0], "114 0");
    EXPECT_EQ(heard[1], "75 7");
}

TEST_F(Forms, ControlArraysTellTheirElementsApartByIndex) {
    Form form(100, 100);
    PictureBox box(form, 0, 0, 100, 100);
    ControlArray<Image> fich("fich");
    // Indices 1, 2 and 4, with a gap at 3; element i sits at x = i * 20, so a click at x = i * 20
    // + 5 hits it.
    for (int i : {1, 2, 4}) fich.Add(i, box, float(i * 20), 10.0f, 10.0f, 10.0f);
    std::vector<int> clicked;
    // One connection serves every element; the handler gets the index of the element clicked.
    fich.Connect(&Image::Click, [&](int index) { clicked.push_back(index); });
    form.Show();
    for (int i : {4, 1, 2}) QTest::mouseClick(QtWindowOf(form), Qt::LeftButton, Qt::NoModifier, QPoint(i * 20 + 5, 15));
    EXPECT_EQ(clicked, (std::vector<int>{4, 1, 2}));
    EXPECT_TRUE(fich.Contains(2));
    EXPECT_FALSE(fich.Contains(3));
}

TEST_F(Forms, AutoSizedLabelsFitTheirTextAndWrappedOnesGrowDownwards) {
    Form form(300, 200);
    Label plain(form, 0, 0, 10, 10);
    plain.Font({"DejaVu Sans", 9.75, true});
    plain.AutoSize(true);
    plain.Caption("AB");
    // AutoSize makes the width follow the caption.
    const float narrow = plain.Width();
    plain.Caption("A&B");
    EXPECT_GT(plain.Width(), narrow) << "the & is shown as it is";
    EXPECT_GE(plain.Height(), 13);

    // 138 wide with WordWrap and AutoSize: the width is kept and the height grows.
    Label wrapped(form, 0, 0, 138, 38);
    wrapped.Font({"DejaVu Sans", 20.25, true});
    wrapped.WordWrap(true);
    wrapped.Alignment(Alignment::Center);
    wrapped.AutoSize(true);
    wrapped.Caption("Tiger");
    const float oneLine = wrapped.Height();
    wrapped.Caption("Tiger Pig Flamingo Lizard");
    EXPECT_EQ(wrapped.Width(), 138) << "the width stays";
    EXPECT_GE(wrapped.Height(), 2 * oneLine);
}

TEST_F(Forms, AnImageTakesItsPicturesSizeAndShowsIt) {
    Form form(50, 50);
    form.BackColor(kGrey);
    // Placed at (10.4, 20.6) and sized 30 x 30, but the picture sets its size to 3 x 2.
    Image image(form, 10.4f, 20.6f, 30, 30);
    image.Picture(LoadResPicture(5));
    EXPECT_EQ(image.Width(), 3);
    EXPECT_EQ(image.Height(), 2);
    form.Show();
    platform::ProcessPendingEvents();
    EXPECT_EQ(PixelOf(form.hWnd(), 12, 22), RGB(10, 20, 30)) << "drawn at its fractional place";
    EXPECT_EQ(PixelOf(form.hWnd(), 13, 22), kGrey);
}

TEST_F(Forms, TheFileDialogTakesItsNameFromTheScript) {
    Form form(10, 10);
    CommonDialog dialog(form);
    // Passed to the dialog as it stands and logged as the dialog's text.
    dialog.Filter = " Tesk File (*.TSK)|*.TSK|";
    // Answers are used in order: the path for ShowSave, then the empty one, a cancel, for
    // ShowOpen.
    Script::AnswerFileDialog("/tmp/game.TSK");
    Script::AnswerFileDialog("");
    dialog.ShowSave();
    EXPECT_EQ(dialog.FileName, "/tmp/game.TSK");
    dialog.ShowOpen();
    EXPECT_EQ(dialog.FileName, "") << "cancelled";
    EXPECT_EQ(Script::Log().front().text, " Tesk File (*.TSK)|*.TSK|");
}

// Finds an action by its exact text among the frame's menu bar actions; nullptr when none matches.
QAction* ActionOf(Form& form, const char* text) {
    for (QAction* action : form.Native()->impl().frame->findChild<QMenuBar*>()->findChildren<QAction*>())
        if (action->text() == text) return action;
    return nullptr;
}

TEST_F(Forms, MenusShowCaptionsSeparatorsAndChecksAndTheirShortcutsClick) {
    Form form(200, 100);
    Menu file(form, "File");
    MenuItem create(file, "New...", "Ctrl+N");
    // A "-" caption makes a separator, which is checked for below.
    MenuItem line(file, "-");
    MenuItem exit(file, "Exit", "Ctrl+S");
    Menu options(form, "Options");
    MenuItem music(options, "Music", "Ctrl+M");
    music.Checked(true);
    std::vector<std::string> clicked;
    create.Click.Connect([&] { clicked.push_back("new"); });
    exit.Click.Connect([&] { clicked.push_back("exit"); });
    music.Click.Connect([&] { clicked.push_back("music"); });
    form.Show();
    EXPECT_EQ(form.ScaleHeight(), 100) << "the menu bar leaves the client area its size";
    // The form's window is made active so the menu shortcuts reach it.
    QApplication::setActiveWindow(form.Native()->impl().frame);

    QTest::keyClick(QtWindowOf(form), Qt::Key_N, Qt::ControlModifier);
    QTest::keyClick(QtWindowOf(form), Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(clicked, (std::vector<std::string>{"new", "music"}));
    EXPECT_TRUE(music.Checked()) << "choosing does not toggle the check mark";
    EXPECT_TRUE(ActionOf(form, "Music")->isChecked());

    // With File disabled its Ctrl+S item does not fire; enabled again, it does.
    file.Enabled(false);
    QTest::keyClick(QtWindowOf(form), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clicked.size(), 2u) << "a disabled menu blocks its shortcuts";
    file.Enabled(true);
    QTest::keyClick(QtWindowOf(form), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(clicked.back(), "exit");

    bool separator = false;
    for (QAction* action : file.native() ? form.Native()->impl().frame->findChild<QMenuBar*>()->findChildren<QAction*>()
                                         : QList<QAction*>())
        separator = separator || action->isSeparator();
    EXPECT_TRUE(separator);
    music.Checked(false);
    EXPECT_FALSE(ActionOf(form, "Music")->isChecked());
}

TEST_F(Forms, TheFormsMenuItemsGoWithTheFormAndAnExitItemMayUnloadIt) {
    Form form(100, 50);
    Menu file(form, "File");
    MenuItem exit(file, "Exit", "Ctrl+S");
    exit.Click.Connect([&] { form.Unload(); });
    form.Show();
    ActionOf(form, "Exit")->trigger();
    platform::ProcessPendingEvents();
    EXPECT_FALSE(form.Loaded());
    // The MenuItem object outlives the unloaded form and still takes calls.
    exit.Caption("still an object");
}

TEST_F(Forms, WithoutAPersistentImageARepaintShowsBackColourAndPictureThenRaisesPaint) {
    Form form(40, 40);
    // No AutoRedraw here, so each repaint rebuilds the box from its back colour and picture before
    // raising Paint.
    PictureBox face(form, 0, 0, 20, 20);
    face.BackColor(kBlue);
    face.Picture(LoadResPicture(5));
    int paints = 0;
    face.Paint.Connect([&] {
        ++paints;
        // BLACKNESS takes no source, so a null source DC is passed.
        win::BitBlt(face.hDC(), 10, 10, 1, 1, win::HDC(), 0, 0, win::BLACKNESS);
    });
    form.Show();
    platform::ProcessPendingEvents();
    EXPECT_GE(paints, 1);
    EXPECT_EQ(PixelOf(face.hWnd(), 2, 1), RGB(10, 20, 30));
    // (15, 15) is past the 3 x 2 picture, so the blue back colour shows.
    EXPECT_EQ(PixelOf(face.hWnd(), 15, 15), kBlue);
    EXPECT_EQ(PixelOf(face.hWnd(), 10, 10), 0u) << "drawn by the Paint handler through hDC";
}

TEST_F(Forms, AMaximizedFormOpensMaximizedAndTheApplicationKnowsItsFolderAndTitle) {
    Form form(100, 100);
    form.WindowState(WindowState::Maximized);
    form.Show();
    platform::ProcessPendingEvents();
    EXPECT_TRUE(form.Native()->impl().frame->isMaximized());
    EXPECT_EQ(App::Path(), platform::ProgramFolder());
    // The title is the test program's name.
    EXPECT_EQ(App::Title(), "platform_tests");
    EXPECT_EQ(Screen::Width(), win::GetSystemMetrics(win::SM_CXSCREEN));
}

using FormsDeath = Forms;

TEST_F(FormsDeath, AMessageBoxWithoutAScriptedAnswerEndsTheTestWithAMessage) {
    // The threadsafe style runs the death statement in a newly started test process rather than a
    // fork of this one.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(MsgBox("Critical fail, game ending!"), "no answer for the message box \"Critical fail, game ending!\"");
}

TEST_F(FormsDeath, AFormLoadedAgainAfterItsUnloadEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Form form(10, 10);
    form.Load();
    form.Unload();
    // Show loads the form again, which after its Unload ends the program.
    EXPECT_DEATH(form.Show(), "loaded again after it was unloaded");
}

TEST_F(FormsDeath, AMissingElementOfAControlArrayEndsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ControlArray<Label> labels("LabelMensaje");
    // An empty array indexed at 1 ends the program, naming the array and the index.
    EXPECT_DEATH(labels[1], "control array LabelMensaje has no element 1");
}

} // namespace
} // namespace tesk::forms
