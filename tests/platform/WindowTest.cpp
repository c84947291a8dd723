/*
 * Exercises the platform Window layer, which provides Win32-style handles, device contexts,
 * invalidation, capture and input on top of Qt widgets. Recorder is the WindowClient for most
 * tests: it fills each repaint with its own colour and logs mouse, key and capture-change calls as
 * strings. Assertions compare those logs and read pixels back through GetDC and GetPixel. The
 * Windows fixture builds a 200 by 150 top-level window with a 50 by 40 child at 20,30, shows both,
 * flushes pending events and clears the paint logs, so each test begins with painted surfaces and
 * empty paint logs. Where a Win32-style call cannot produce the input, tests drive Qt directly
 * with QTest or through the widgets in impl().
 */
#include "platform/Window.h"

#include "platform/EventLoop.h"
#include "platform/Gdi.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"

#include <QApplication>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace tesk::platform {
namespace {

using win::COLORREF;
using win::RECT;
using win::RGB;

// Fills every repaint with its colour and writes down what it hears.
struct Recorder : WindowClient {
    explicit Recorder(COLORREF fill = RGB(0, 0, 200)) : colour(fill) {}

    // The area is logged before drawing, and the context from PaintDC is given back with ReleaseDC
    // on the same window's handle.
    void Paint(Window& window, const RECT& area) override {
        paints.push_back(area);
        const win::HDC dc = window.PaintDC(area);
        FillWithColour(dc, area, colour);
        win::ReleaseDC(window.Handle(), dc);
    }
    void MouseDown(Window&, const MouseEvent& e) override { Log("down", e); }
    void MouseMove(Window&, const MouseEvent& e) override {
        // Moves with no button held are not logged, so the mouse log shows only drags.
        if (e.buttons) Log("move", e);
    }
    void MouseUp(Window&, const MouseEvent& e) override { Log("up", e); }
    void Key(Window&, KeyEvent& e) override {
        keys.push_back((e.down ? "down " : "up ") + std::to_string(e.key) + " " + std::to_string(e.shift));
        // Zeroing the key is how a previewing top-level client keeps the focused child from
        // hearing it, as the key-preview test checks.
        if (swallowKeys) e.key = 0;
    }
    void CaptureChanged(Window&, win::HWND gaining) override { captureChanges.push_back(gaining); }

    void Log(const char* what, const MouseEvent& e) {
        mouse.push_back(std::string(what) + " " + std::to_string(e.x) + "," + std::to_string(e.y) + " b" +
                        std::to_string(e.button) + " h" + std::to_string(e.buttons));
        if (onMouse) onMouse();
    }

    // Paints a rectangle of one colour, a pixel at a time.
    static void FillWithColour(win::HDC dc, const RECT& area, COLORREF colour);

    COLORREF colour;
    std::vector<RECT> paints;
    std::vector<std::string> mouse;
    std::vector<std::string> keys;
    std::vector<win::HWND> captureChanges;
    bool swallowKeys = false;
    std::function<void()> onMouse;
};

// Builds a one-pixel bitmap of the colour and copies it with BitBlt onto each pixel from left,top
// up to but not including right,bottom. It draws only by context copies, with no fill call. The
// memory context's old bitmap is restored before the bitmap is deleted.
void Recorder::FillWithColour(win::HDC dc, const RECT& area, COLORREF colour) {
    const QImage pixel = [&] {
        QImage image(1, 1, QImage::Format_RGB32);
        image.setPixel(0, 0, qRgb(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour)));
        return image;
    }();
    const win::HBITMAP bitmap = detail::CreateBitmapFromImage(pixel);
    const win::HDC memory = win::CreateCompatibleDC(win::HDC());
    const win::HBITMAP old = win::SelectObject(memory, bitmap);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) win::BitBlt(dc, x, y, 1, 1, memory, 0, 0, win::SRCCOPY);
    win::SelectObject(memory, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(memory);
}

// Uses a fresh context from GetDC for each read and releases it, so it reads what is already drawn
// without causing a repaint.
COLORREF PixelOf(Window& window, int x, int y) {
    const win::HDC dc = win::GetDC(window.Handle());
    const COLORREF c = win::GetPixel(dc, x, y);
    win::ReleaseDC(window.Handle(), dc);
    return c;
}

// The QWindow behind the top-level frame, which is the target QTest needs for synthetic mouse and
// key events.
QWindow* QtWindowOf(Window& top) { return top.impl().frame->windowHandle(); }

class Windows : public testing::Test {
protected:
    Windows() {
        top = Window::CreateTopLevel(topClient, WindowStyle{}, 200, 150);
        child = Window::CreateChild(childClient, *top, 20, 30, 50, 40);
        child->Show(true);
        top->Show(true);
        // Flushes the first paints of both windows before the logs are cleared, so tests see only
        // the repaints they cause themselves.
        ProcessPendingEvents();
        topClient.paints.clear();
        childClient.paints.clear();
    }

    Recorder topClient{RGB(0, 0, 200)};
    Recorder childClient{RGB(0, 200, 0)};
    std::unique_ptr<Window> top;
    std::unique_ptr<Window> child;
};

TEST_F(Windows, AWindowContextDrawsIntoTheRetainedSurfaceAtOnce) {
    // Drawing through a window context shows at once. 6,6 lies inside the 5..7 area and turns red,
    // while 7,7 is just past the exclusive edges and keeps the top's blue. No Paint call follows.
    Recorder::FillWithColour(win::GetDC(top->Handle()), {5, 5, 7, 7}, RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(*top, 6, 6), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(*top, 7, 7), RGB(0, 0, 200));
    EXPECT_TRUE(topClient.paints.empty()) << "no repaint was needed";
}

TEST_F(Windows, MarkedAreasRepaintLaterOnceAndMerged) {
    const RECT a{10, 10, 20, 20};
    const RECT b{50, 5, 60, 15};
    win::InvalidateRect(top->Handle(), &a, win::FALSE);
    win::InvalidateRect(top->Handle(), &b, win::FALSE);
    EXPECT_TRUE(topClient.paints.empty()) << "deferred";
    ProcessPendingEvents();
    ASSERT_EQ(topClient.paints.size(), 1u);
    // The two marked rectangles are merged into a single repaint of their bounding box: left 10
    // and top 5 from the two tops and lefts, right 60 and bottom 20 from the two rights and
    // bottoms.
    EXPECT_EQ(topClient.paints[0], (RECT{10, 5, 60, 20}));
    ProcessPendingEvents();
    EXPECT_EQ(topClient.paints.size(), 1u) << "nothing more to repaint";
}

TEST_F(Windows, AClientThatTakesInvalidAreasGetsThemInsteadOfRepaints) {
    struct Taker : Recorder {
        // Returning true takes the area for the client, so no Paint call follows for it.
        bool TakeInvalidArea(Window&, const RECT& area, bool erase) override {
            taken.push_back(area);
            erased.push_back(erase);
            return true;
        }
        std::vector<RECT> taken;
        std::vector<bool> erased;
    } taker;
    auto own = Window::CreateChild(taker, *top, 0, 0, 40, 30);
    taker.taken.clear();
    taker.erased.clear();
    const RECT a{10, 10, 20, 20};
    win::InvalidateRect(own->Handle(), &a, win::FALSE);
    // Growing from 40 to 50 wide marks the new strip 40..50 with erase set, which is the second
    // area taken.
    own->Resize(50, 30);
    const RECT outside{100, 100, 120, 120};
    // This rectangle lies wholly outside the 50 by 30 client, so it never reaches the client, and
    // only two areas are taken.
    win::InvalidateRect(own->Handle(), &outside, win::FALSE);
    ProcessPendingEvents();
    win::UpdateWindow(own->Handle());
    EXPECT_TRUE(taker.paints.empty()) << "the client repaints on its own";
    ASSERT_EQ(taker.taken.size(), 2u);
    EXPECT_EQ(taker.taken[0], a);
    EXPECT_EQ(taker.taken[1], (RECT{40, 0, 50, 30})) << "the grown part";
    EXPECT_EQ(taker.erased, (std::vector<bool>{false, true}));
}

TEST_F(Windows, UpdateWindowRepaintsAtOnceAndAreasOutsideAreClipped) {
    const RECT off{190, 140, 400, 400};
    win::InvalidateRect(top->Handle(), &off, win::TRUE);
    // The 190..400 by 140..400 area is clipped to the 200 by 150 client, which leaves 190,140 to
    // 200,150.
    win::UpdateWindow(top->Handle());
    ASSERT_EQ(topClient.paints.size(), 1u);
    EXPECT_EQ(topClient.paints[0], (RECT{190, 140, 200, 150}));
}

TEST_F(Windows, ErasingFillsWithTheBackgroundBeforeThePaint) {
    // The client overrides nothing, so the pixel at 29,29, the last one of the 30 by 30 client,
    // can only come from the erase filling with the background set here.
    struct Nothing : WindowClient {} nothing;
    auto plain = Window::CreateTopLevel(nothing, WindowStyle{}, 30, 30);
    plain->SetBackground(RGB(1, 2, 3));
    win::InvalidateRect(plain->Handle(), nullptr, win::TRUE);
    win::UpdateWindow(plain->Handle());
    EXPECT_EQ(PixelOf(*plain, 29, 29), RGB(1, 2, 3));
}

TEST_F(Windows, OverlaysCoverThePaintingAndTheLastPictureStaysAfterRemoval) {
    const std::uint32_t frame[4] = {0xFF0000, 0xFF0000, 0x00FF00, 0x00FF00};
    // The 2 by 2 frame has a red top row and a green bottom row, shown in the 100..104 square. So
    // 103,103 falls in the green half, and 104,104 lies past the exclusive edge and shows the
    // top's blue.
    top->SetOverlay(7, frame, 2, 2, 8, {100, 100, 104, 104}); // scaled to 4 x 4
    ProcessPendingEvents();
    EXPECT_EQ(PixelOf(*top, 100, 100), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(*top, 103, 103), RGB(0, 255, 0));
    EXPECT_EQ(PixelOf(*top, 104, 104), RGB(0, 0, 200));

    // Removing the overlay does not repaint its place: the red stays until an InvalidateRect makes
    // the host paint over it.
    top->RemoveOverlay(7);
    ProcessPendingEvents();
    EXPECT_EQ(PixelOf(*top, 100, 100), RGB(255, 0, 0)) << "the last frame stays";
    win::InvalidateRect(top->Handle(), nullptr, win::FALSE);
    ProcessPendingEvents();
    EXPECT_EQ(PixelOf(*top, 100, 100), RGB(0, 0, 200)) << "until the host repaints";
}

TEST_F(Windows, AMovedOverlayUncoversItsOldPlace) {
    const std::uint32_t frame[1] = {0xFF0000};
    top->SetOverlay(1, frame, 1, 1, 4, {0, 0, 2, 2});
    ProcessPendingEvents();
    // Moving the overlay repaints its old place with the host's blue, while the new place shows
    // red.
    top->SetOverlay(1, frame, 1, 1, 4, {10, 10, 12, 12});
    ProcessPendingEvents();
    EXPECT_EQ(PixelOf(*top, 0, 0), RGB(0, 0, 200));
    EXPECT_EQ(PixelOf(*top, 11, 11), RGB(255, 0, 0));
}

TEST_F(Windows, ChildWindowsLieInFrontOfTheParentsOverlays) {
    const std::uint32_t frame[1] = {0xFF0000};
    top->SetOverlay(1, frame, 1, 1, 4, {0, 0, 200, 150});
    ProcessPendingEvents();
    // grab renders the frame as shown, overlay and children included. 25,35 lies inside the
    // child's 20..70 by 30..70 rectangle, so the child's green covers the whole-window red overlay
    // there.
    const QImage shown = top->impl().frame->grab().toImage();
    EXPECT_EQ(shown.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(shown.pixel(25, 35), qRgb(0, 200, 0)) << "the child's own painting";
}

TEST_F(Windows, WhileAButtonIsHeldTheWindowWhereItWentDownHearsMovesAndTheRelease) {
    QWindow* window = QtWindowOf(*top);
    // The press at 25,35 lands 5,5 inside the child at 20,30. The move to 120,100 and the release
    // at 5,5 are still sent to the child, translated to 100,70 and -15,-25. In the log, b is the
    // button that changed (1 on down and up, 0 on move) and h is the buttons held, which drops to
    // 0 at the release.
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));
    QTest::mouseMove(window, QPoint(120, 100));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(childClient.mouse, (std::vector<std::string>{"down 5,5 b1 h1", "move 100,70 b0 h1",
                                                           "move -15,-25 b0 h1", "up -15,-25 b1 h0"}));
    EXPECT_TRUE(topClient.mouse.empty());
}

TEST_F(Windows, ASetCaptureTakesEveryMoveAndItsLossIsTold) {
    win::SetCapture(child->Handle());
    EXPECT_EQ(win::GetCapture(), child->Handle());
    win::SetCapture(top->Handle());
    // When capture passes from child to top, the child is told which window gained it.
    EXPECT_EQ(childClient.captureChanges, (std::vector<win::HWND>{top->Handle()}));
    win::ReleaseCapture();
    // Releasing capture tells the top, and the window gaining it is the null handle.
    EXPECT_EQ(topClient.captureChanges, (std::vector<win::HWND>{win::HWND()}));
    EXPECT_FALSE(win::GetCapture());
}

TEST_F(Windows, KeyPreviewLetsTheTopLevelWindowHearKeysFirstAndStopThem) {
    // Each run builds a fresh top-level window and child, focuses the child, and sends the release
    // of P with Shift held. It returns what the outer and inner clients heard. With preview and
    // swallowing, only the outer client hears the keys. Without swallowing, both clients hear the
    // same two events.
    auto previewing = [&](bool preview, bool swallow) {
        Recorder outer, inner;
        WindowStyle style;
        style.keyPreview = preview;
        auto t = Window::CreateTopLevel(outer, style, 100, 100);
        auto c = Window::CreateChild(inner, *t, 0, 0, 50, 50);
        c->Show(true);
        t->Show(true);
        c->impl().widget->setFocus();
        outer.swallowKeys = swallow;
        QTest::keyRelease(QtWindowOf(*t), Qt::Key_P, Qt::ShiftModifier);
        return std::make_pair(outer.keys, inner.keys);
    };
    // P with Shift held, then Shift (16) itself released.
    using Heard = std::pair<std::vector<std::string>, std::vector<std::string>>;
    const std::vector<std::string> keys = {"up 80 1", "up 16 0"};
    EXPECT_EQ(previewing(true, true), (Heard{keys, {}}));
    EXPECT_EQ(previewing(true, false), (Heard{keys, keys}));
    EXPECT_EQ(previewing(false, false), (Heard{keys, keys})) << "bubbles up from the focus";
}

TEST_F(Windows, TheCursorPositionConvertsToClientCoordinates) {
    RECT r;
    ASSERT_TRUE(win::GetWindowRect(child->Handle(), &r));
    // SetCursorPos takes the screen coordinates that GetWindowRect gives. Converting back into the
    // child yields the 7,9 offset, and a round trip through the top's client space leaves it
    // unchanged.
    win::SetCursorPos(r.left + 7, r.top + 9);
    win::POINT p;
    win::GetCursorPos(&p);
    EXPECT_EQ(p, (win::POINT{r.left + 7, r.top + 9}));
    win::ScreenToClient(child->Handle(), &p);
    EXPECT_EQ(p, (win::POINT{7, 9}));
    win::ClientToScreen(top->Handle(), &p);
    win::ScreenToClient(top->Handle(), &p);
    EXPECT_EQ(p, (win::POINT{7, 9}));
}

TEST_F(Windows, PlacingAChildKeepsItsSizeAndReportsItThroughTheRectangles) {
    // SWP_NOSIZE keeps the child 50 by 40 while moving it to 80,79 in the parent's client space.
    // Its window rectangle is therefore the top's client origin plus 80,79 through plus 130,119.
    win::SetWindowPos(child->Handle(), win::HWND_TOP, 80, 79, 0, 0, win::SWP_NOSIZE);
    RECT topRect, childRect, client;
    win::GetWindowRect(top->Handle(), &topRect);
    win::GetWindowRect(child->Handle(), &childRect);
    win::GetClientRect(child->Handle(), &client);
    win::POINT origin{0, 0};
    win::ClientToScreen(top->Handle(), &origin);
    EXPECT_EQ(childRect, (RECT{origin.x + 80, origin.y + 79, origin.x + 130, origin.y + 119}));
    EXPECT_EQ(client, (RECT{0, 0, 50, 40}));
}

TEST_F(Windows, TheScreenSizeCanBeSetForTests) {
    // The override reaches both the metrics and the desktop window's client rectangle. Passing 0,0
    // goes back to the real screen size, seen here as a nonzero width.
    OverrideScreenSize(640, 480);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CXSCREEN), 640);
    EXPECT_EQ(win::GetSystemMetrics(win::SM_CYSCREEN), 480);
    RECT desktop;
    win::GetClientRect(win::GetDesktopWindow(), &desktop);
    EXPECT_EQ(desktop, (RECT{0, 0, 640, 480}));
    OverrideScreenSize(0, 0);
    EXPECT_NE(win::GetSystemMetrics(win::SM_CXSCREEN), 0);
}

TEST_F(Windows, TheForegroundWindowIsTheActiveTopLevelWindow) {
    top->impl().frame->activateWindow();
    QApplication::setActiveWindow(top->impl().frame);
    EXPECT_EQ(win::GetForegroundWindow(), top->Handle());
    Recorder other;
    auto second = Window::CreateTopLevel(other, WindowStyle{}, 10, 10);
    second->Show(true);
    QApplication::setActiveWindow(second->impl().frame);
    EXPECT_EQ(win::GetForegroundWindow(), second->Handle());
    // With the second window destroyed and no active window, GetForegroundWindow gives a null
    // handle.
    second.reset();
    QApplication::setActiveWindow(nullptr);
    EXPECT_FALSE(win::GetForegroundWindow()) << "nothing of ours in front";
}

TEST_F(Windows, AWindowDestroyedInsideItsOwnMouseHandlerGoesCleanly) {
    const win::HWND handle = child->Handle();
    // Resetting the unique_ptr from inside the child's mouse-down handler destroys the child while
    // its own event is being delivered. The later release lands where the child used to be.
    childClient.onMouse = [&] { child.reset(); };
    QTest::mousePress(QtWindowOf(*top), Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));
    ProcessPendingEvents();
    EXPECT_FALSE(child);
    EXPECT_FALSE(win::IsWindow(handle));
    QTest::mouseRelease(QtWindowOf(*top), Qt::LeftButton, Qt::NoModifier, QPoint(25, 35));
}

TEST_F(Windows, AContextThatOutlivesItsWindowDrawsNothing) {
    // A context taken before the window is destroyed reads CLR_INVALID afterwards, and releasing
    // it with a null handle still returns 1.
    const win::HDC dc = win::GetDC(child->Handle());
    child.reset();
    EXPECT_EQ(win::GetPixel(dc, 0, 0), win::CLR_INVALID);
    EXPECT_EQ(win::ReleaseDC(win::HWND(), dc), 1);
}

TEST(WindowsDeath, AStaleWindowHandleEndsTheProgramWithAMessage) {
    // In googletest, the threadsafe style runs the death statement in a freshly started copy of
    // the test program instead of forking this process as it is.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Recorder client;
    win::HWND stale;
    {
        auto gone = Window::CreateTopLevel(client, WindowStyle{}, 10, 10);
        // The handle is kept after the window's unique_ptr leaves scope. Using it must end the
        // program with a message naming the call that received it.
        stale = gone->Handle();
    }
    EXPECT_DEATH(win::InvalidateRect(stale, nullptr, win::TRUE), "InvalidateRect was given a stale window handle");
}

} // namespace
} // namespace tesk::platform
