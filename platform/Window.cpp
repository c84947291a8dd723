/*
 * Builds windows on Qt widgets and the Windows-style calls on them. Each Window enters itself in a
 * handle table so that an HWND resolves to it, and calls that resolve a stale handle end the
 * program. A top-level window is a FrameWidget holding a ClientWidget; a child is only a
 * ClientWidget inside its parent's. Drawing goes to an off-screen image: Invalidate marks areas,
 * and a low-priority posted event later runs Compose, which erases, lets the client paint, draws
 * overlays and updates the widget. Mouse capture, the screen-size override and a foreground
 * counter are shared by all windows.
 */
#include "platform/Window.h"

#include "platform/Application.h"
#include "platform/Fatal.h"
#include "platform/Gdi.h"
#include "platform/detail/GdiObjects.h"
#include "platform/detail/HandleTable.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QLayout>
#include <QPainter>
#include <QScreen>

#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace tesk::platform {

using detail::ClientWidget;
using detail::FrameWidget;

namespace {

// The table behind HWND values. The desktop has an entry without a window.
struct WindowEntry {
    // Null for the desktop's entry.
    Window* window = nullptr;
};

detail::HandleTable<WindowEntry>& Table() {
    static detail::HandleTable<WindowEntry> table;
    return table;
}

// The one window that holds mouse capture, or null; Capture, ReleaseCapture and the destructor
// keep it up to date.
Window* captured = nullptr;
// When set, ScreenSize gives this instead of the primary screen's size.
std::optional<QSize> screenOverride;
// Counts the live ForegroundElsewhere objects; while it is above zero, GetForegroundWindow reports
// no window.
int foregroundElsewhere = 0;

std::string HandleText(win::HWND h) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", h.value);
    return text;
}

// The entry of a window handle; a stale one ends the program.
WindowEntry* Entry(win::HWND h, const char* call) {
    // A null handle is not an error: it gives null, and the callers then report failure.
    if (!h) return nullptr;
    WindowEntry* entry = Table().Find(h.value);
    if (!entry) EndProgram(std::string(call) + " was given a stale window handle " + HandleText(h));
    return entry;
}

Window* Lookup(win::HWND h, const char* call) {
    WindowEntry* entry = Entry(h, call);
    return entry ? entry->window : nullptr;
}

// A window that may have gone meanwhile (no ending the program).
Window* StillThere(win::HWND h) {
    // Used where a window may have been destroyed during a callback, such as a client's paint or
    // key handler.
    WindowEntry* entry = Table().Find(h.value);
    return entry ? entry->window : nullptr;
}

// Given to the GDI table so that it can turn a window handle into that window's surface host.
// mustExist chooses between ending the program on a stale handle and giving null.
detail::SurfaceHost* ResolveSurface(win::HWND h, bool mustExist) {
    Window* window = mustExist ? Lookup(h, "GetDC") : StillThere(h);
    return window ? &window->impl() : nullptr;
}

QSize ScreenSize() {
    if (screenOverride) return *screenOverride;
    EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a screen of 800 by 600 is assumed.
    return screen ? screen->geometry().size() : QSize(800, 600);
}

// Right and bottom are exclusive, so the width is right - left: {10, 20, 30, 50} becomes x 10, y
// 20, 20 by 30.
QRect ToQRect(const win::RECT& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

win::RECT ToRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

QColor ToQColor(win::COLORREF c) { return QColor(win::GetRValue(c), win::GetGValue(c), win::GetBValue(c)); }

// A window without a caption gets no frame at all, so its box flags are ignored. With a caption,
// CustomizeWindowHint makes Qt show only the buttons whose hints are set.
Qt::WindowFlags FlagsOf(const WindowStyle& style) {
    Qt::WindowFlags flags = style.dialog ? Qt::Dialog : Qt::Window;
    if (!style.caption) return flags | Qt::FramelessWindowHint;
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (style.closeBox) flags |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    if (style.minimizeBox) flags |= Qt::WindowMinimizeButtonHint;
    if (style.maximizeBox) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

} // namespace

// ---- the client's defaults ----

void WindowClient::Paint(Window&, const win::RECT&) {}
void WindowClient::MouseDown(Window&, const MouseEvent&) {}
void WindowClient::MouseMove(Window&, const MouseEvent&) {}
void WindowClient::MouseUp(Window&, const MouseEvent&) {}
void WindowClient::Key(Window&, KeyEvent&) {}
void WindowClient::Character(Window&, unsigned) {}
void WindowClient::CaptureChanged(Window&, win::HWND) {}
void WindowClient::CloseRequested(Window&) {}
void WindowClient::Resized(Window&, int, int) {}
// Returning true tells Mark that the client has taken the area itself, so the window neither
// records nor repaints it.
bool WindowClient::TakeInvalidArea(Window&, const win::RECT&, bool) { return false; }

// ---- the inside ----

void Window::Impl::SurfaceChanged(const QRect& area) {
    if (widget) widget->update(area);
}

void Window::Impl::Mark(const QRect& area, bool eraseIt) {
    // Only the part inside the surface counts; an area wholly outside it is ignored.
    const QRect inside = area & surface.rect();
    if (inside.isEmpty()) return;
    if (client->TakeInvalidArea(*self, ToRect(inside), eraseIt)) return;
    marked += inside;
    // Erasing holds until the next Compose: one erasing mark erases the whole merged area.
    erase = erase || eraseIt;
    // At most one compose event is pending per window; composePosted is cleared when the event
    // runs.
    if (!composePosted && widget) {
        composePosted = true;
        // Low priority: the repaint waits until the other events are done,
        // so that areas marked meanwhile merge into it.
        QCoreApplication::postEvent(widget, new QEvent(ClientWidget::ComposeEvent()), Qt::LowEventPriority);
    }
}

void Window::Impl::Compose() {
    composePosted = false;
    // The merged region is painted as its bounding rectangle, so two small marks far apart repaint
    // everything between them.
    const QRect area = marked.boundingRect() & surface.rect();
    const bool eraseIt = erase;
    // The marks are cleared before painting, so areas the client invalidates while it paints start
    // a new round.
    marked = QRegion();
    erase = false;
    if (area.isEmpty()) return;
    if (eraseIt) {
        QPainter painter(&surface);
        painter.fillRect(area, ToQColor(background));
    }
    const win::HWND me = handle;
    client->Paint(*self, ToRect(area));
    // If the client destroyed its window, this Impl is freed with it and nothing of it may be
    // touched. The handle was copied to me before the call so that this can be checked.
    if (!StillThere(me)) return; // the client destroyed the window
    if (!overlays.empty()) {
        QPainter painter(&surface);
        painter.setClipRect(area);
        // Overlays are drawn over the client's painting, clipped to the composed area, in id
        // order.
        for (const auto& [id, overlay] : overlays) painter.drawImage(overlay.where, overlay.picture);
    }
    if (widget) widget->update(area);
}

void Window::Impl::ResizeSurface(int width, int height) {
    if (width == surface.width() && height == surface.height()) return;
    // The surface is never smaller than 1 by 1. The new one is filled with the background, and the
    // old content is copied to its top-left corner.
    QImage grown(std::max(1, width), std::max(1, height), detail::kPixelFormat);
    grown.fill(ToQColor(background));
    {
        QPainter painter(&grown);
        painter.drawImage(0, 0, surface);
    }
    const QRect old = surface.rect();
    surface = grown;
    // Only the newly uncovered strips are marked, with erase; shrinking uncovers nothing and so
    // marks nothing.
    const QRegion uncovered = QRegion(surface.rect()) - QRegion(old);
    for (const QRect& r : uncovered) Mark(r, true);
    client->Resized(*self, width, height);
}

// A top-level window's outer widget is its frame; a child's is its client widget.
QWidget* Window::Impl::Outer() const {
    if (frame) return frame;
    return widget;
}

Window* Window::Impl::TopLevel() {
    Window* top = self;
    while (top->Parent()) top = top->Parent();
    return top;
}

void Window::Impl::DispatchKey(KeyEvent& event) {
    std::vector<win::HWND> chain;
    // The chain runs from this window up to its top-level window. It holds handles, so a window
    // destroyed by a handler is noticed.
    for (Window* w = self; w; w = w->Parent()) chain.push_back(w->Handle());
    const win::HWND top = chain.back();
    const bool preview = TopLevel()->impl().style.keyPreview;
    auto deliver = [&](win::HWND h) {
        Window* window = StillThere(h);
        if (!window) return true; // gone: stop here
        window->impl().client->Key(*window, event);
        // Delivery stops once a handler sets handled or clears the key to 0.
        return event.handled || event.key == 0;
    };
    // With keyPreview, the top-level window sees the key first and is then skipped in the walk up
    // from the focused window.
    if (preview && deliver(top)) return;
    for (win::HWND h : chain)
        if (!(preview && h == top) && deliver(h)) return;
}

// ---- windows ----

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {
    impl_->self = this;
    impl_->handle = win::HWND(Table().Add(std::make_unique<WindowEntry>(WindowEntry{this})));
    // The resolver is set on every construction, so it is in place before a DC of any window is
    // made.
    detail::GdiTable::Get().SetSurfaceResolver(&ResolveSurface);
}

std::unique_ptr<Window> Window::CreateTopLevel(WindowClient& client, const WindowStyle& style, int width,
                                               int height, Window* owner) {
    EnsureApplication();
    auto impl = std::make_unique<Impl>();
    impl->client = &client;
    impl->style = style;
    Impl* raw = impl.get();
    // The raw Impl pointer stays usable after the move, because the Window now owns the Impl
    // through impl_.
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    QWidget* ownerWidget = owner ? owner->impl().Outer() : nullptr;
    raw->frame = new FrameWidget(raw, ownerWidget, FlagsOf(style));
    raw->widget = new ClientWidget(raw, raw->frame);
    raw->frame->layout()->addWidget(raw->widget);
    // A 1 by 1 surface comes first, so Resize has a real image to compare against and grow from.
    raw->surface = QImage(1, 1, detail::kPixelFormat);
    window->Resize(width, height);
    // A new window starts hidden; Show makes it visible.
    raw->frame->hide();
    return window;
}

std::unique_ptr<Window> Window::CreateChild(WindowClient& client, Window& parent, int x, int y, int width,
                                            int height) {
    auto impl = std::make_unique<Impl>();
    impl->client = &client;
    impl->parent = parent.Handle();
    Impl* raw = impl.get();
    std::unique_ptr<Window> window(new Window(std::move(impl)));
    // The child's widget sits inside its parent's client widget, and x and y are relative to it.
    raw->widget = new ClientWidget(raw, parent.impl().widget);
    raw->surface = QImage(1, 1, detail::kPixelFormat);
    raw->widget->setGeometry(x, y, std::max(1, width), std::max(1, height));
    raw->ResizeSurface(std::max(1, width), std::max(1, height));
    raw->widget->hide();
    return window;
}

Window::~Window() {
    // Capture is dropped here without a CaptureChanged call.
    if (captured == this) {
        captured = nullptr;
        if (impl_->widget) impl_->widget->releaseMouse();
    }
    // The handle leaves the table first, so StillThere checks made from now on see the window as
    // gone.
    Table().Remove(impl_->handle.value);
    // The widgets live on until deleteLater runs, so they are detached from this Window first.
    if (impl_->widget) impl_->widget->Detach();
    if (impl_->frame) impl_->frame->Detach();
    if (QWidget* outer = impl_->Outer()) {
        outer->hide();
        outer->deleteLater(); // it may be inside one of its own events now
    }
}

win::HWND Window::Handle() const { return impl_->handle; }

Window* Window::FromHandle(win::HWND handle) { return Lookup(handle, "a window call"); }

// A parent destroyed before its child gives null here rather than ending the program.
Window* Window::Parent() const { return impl_->parent ? StillThere(impl_->parent) : nullptr; }

void Window::Show(bool visible) {
    QWidget* outer = impl_->Outer();
    if (!outer) return;
    outer->setVisible(visible);
    // Showing a top-level window also brings it to the front and gives its client widget keyboard
    // focus.
    if (visible && impl_->frame) {
        impl_->frame->raise();
        impl_->frame->activateWindow();
        impl_->widget->setFocus();
    }
}

void Window::ShowMaximized() {
    if (!impl_->frame) return Show(true);
    impl_->frame->showMaximized();
    impl_->frame->activateWindow();
    impl_->widget->setFocus();
}

bool Window::Visible() const {
    const QWidget* outer = impl_->Outer();
    return outer && !outer->isHidden();
}

void Window::SetEnabled(bool enabled) {
    if (impl_->widget) impl_->widget->setEnabled(enabled);
}

bool Window::Enabled() const { return impl_->widget && impl_->widget->isEnabled(); }

void Window::SetText(const std::string& text) {
    if (QWidget* outer = impl_->Outer()) outer->setWindowTitle(QString::fromStdString(text));
}

void Window::Move(int x, int y) {
    if (QWidget* outer = impl_->Outer()) outer->move(x, y);
}

void Window::Resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    if (!impl_->widget) return;
    if (impl_->frame) {
        // The frame holds the client area and, above it, the menu bar if any.
        QWidget* menu = impl_->frame->layout()->menuBar();
        if (menu) menu->ensurePolished();
        // The frame is made taller by the menu bar's height so the client area keeps exactly width
        // by height. A 320 by 200 client under a 20-pixel menu gets a 320 by 220 frame.
        const QSize whole(width, height + (menu ? menu->sizeHint().height() : 0));
        impl_->widget->resize(width, height);
        // A window that is not sizable gets a fixed size, so its border cannot be dragged.
        if (impl_->style.sizable)
            impl_->frame->resize(whole);
        else
            impl_->frame->setFixedSize(whole);
    } else {
        impl_->widget->resize(width, height);
    }
    impl_->ResizeSurface(width, height);
}

int Window::X() const { return impl_->Outer() ? impl_->Outer()->x() : 0; }
int Window::Y() const { return impl_->Outer() ? impl_->Outer()->y() : 0; }
// Width and Height are the surface's size, which Resize keeps equal to the requested client size
// (at least 1).
int Window::Width() const { return impl_->surface.width(); }
int Window::Height() const { return impl_->surface.height(); }

void Window::Raise() {
    if (QWidget* outer = impl_->Outer()) outer->raise();
}

void Window::SetBackground(win::COLORREF colour) { impl_->background = colour; }
win::COLORREF Window::Background() const { return impl_->background; }

void Window::Invalidate(const win::RECT* area, bool erase) {
    impl_->Mark(area ? ToQRect(*area) : impl_->surface.rect(), erase);
}

void Window::UpdateNow() {
    // Paints the marked area at once, rather than when the posted compose event arrives.
    if (!impl_->marked.isEmpty()) impl_->Compose();
}

win::HDC Window::PaintDC(const win::RECT& area) {
    const win::HDC dc = win::GetDC(Handle());
    // The DC is clipped to area, so painting through it touches only the part being repainted.
    if (detail::DcObject* object = detail::GdiTable::Get().Dc(dc, "PaintDC")) object->clip = ToQRect(area);
    return dc;
}

void Window::SetOverlay(int id, const std::uint32_t* pixels, int width, int height, int stride,
                        const win::RECT& where) {
    // stride is in bytes and must cover width pixels of 4 bytes each. A bad size or null pixels
    // leaves the overlays as they were.
    if (!pixels || width < 1 || height < 1 || stride < width * 4) return;
    QImage picture(width, height, detail::kPixelFormat);
    for (int y = 0; y < height; ++y)
        std::memcpy(picture.scanLine(y), reinterpret_cast<const char*>(pixels) + std::ptrdiff_t(y) * stride,
                    std::size_t(width) * 4);
    const QRect rect = ToQRect(where);
    auto found = impl_->overlays.find(id);
    // When an overlay moves, its old place is marked too, so that place is repainted without it.
    if (found != impl_->overlays.end() && found->second.where != rect) impl_->Mark(found->second.where, false);
    impl_->overlays[id] = {picture, rect};
    impl_->Mark(rect, false);
}

// Only the record is dropped; pixels already composed stay until that area is next painted.
void Window::RemoveOverlay(int id) { impl_->overlays.erase(id); }

void Window::Capture() {
    Window* previous = captured;
    captured = this;
    if (impl_->widget) impl_->widget->grabMouse();
    // The window that lost capture is told which window holds it now.
    if (previous && previous != this) previous->impl().client->CaptureChanged(*previous, Handle());
}

void Window::ReleaseCapture() {
    Window* previous = captured;
    if (!previous) return;
    captured = nullptr;
    if (previous->impl().widget) previous->impl().widget->releaseMouse();
    // The client is told that capture went to no window.
    previous->impl().client->CaptureChanged(*previous, win::HWND());
}

Window* Window::Captured() { return captured; }

void Window::SetModal(bool modal) {
    // ApplicationModal blocks input to every other window of the program while this one is shown.
    if (impl_->frame) impl_->frame->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
}

void Window::SetStyle(const WindowStyle& style) {
    impl_->style = style;
    if (!impl_->frame) return;
    const bool visible = impl_->frame->isVisible();
    impl_->frame->setWindowFlags(FlagsOf(style));
    // Qt hides a widget whose window flags change, so a frame that was visible is shown again.
    if (visible) impl_->frame->show();
}

const WindowStyle& Window::Style() const { return impl_->style; }

ForegroundElsewhere::ForegroundElsewhere() { ++foregroundElsewhere; }
ForegroundElsewhere::~ForegroundElsewhere() { --foregroundElsewhere; }

void OverrideScreenSize(int width, int height) {
    // A zero or negative size removes the override.
    if (width > 0 && height > 0)
        screenOverride = QSize(width, height);
    else
        screenOverride.reset();
}

} // namespace tesk::platform

namespace tesk::win {

using platform::Lookup;
using platform::Window;

namespace {

// The desktop: a handle without a window, its client area the screen.
HWND Desktop() {
    // The desktop's entry is made on first use and never removed. Its null window is what makes
    // GetClientRect report the screen.
    static const HWND desktop(platform::Table().Add(std::make_unique<platform::WindowEntry>()));
    return desktop;
}

QWidget* WidgetOf(Window* window) { return window ? window->impl().widget.data() : nullptr; }

} // namespace

BOOL InvalidateRect(HWND window, const RECT* area, BOOL erase) {
    Window* w = Lookup(window, "InvalidateRect");
    if (!w) return FALSE;
    w->Invalidate(area, erase != FALSE);
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    Window* w = Lookup(window, "UpdateWindow");
    if (!w) return FALSE;
    w->UpdateNow();
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    if (!rect || !platform::Entry(window, "GetClientRect")) return FALSE;
    // Entry has already ended the program on a stale handle; a live entry with no window is the
    // desktop.
    if (Window* w = Lookup(window, "GetClientRect"))
        *rect = {0, 0, w->Width(), w->Height()};
    else
        *rect = {0, 0, platform::ScreenSize().width(), platform::ScreenSize().height()};
    return TRUE;
}

BOOL GetWindowRect(HWND window, RECT* rect) {
    if (!rect || !platform::Entry(window, "GetWindowRect")) return FALSE;
    Window* w = Lookup(window, "GetWindowRect");
    if (!w) return GetClientRect(window, rect);
    QWidget* outer = w->impl().Outer();
    if (!outer) return FALSE;
    // A frame reports its outer geometry, decorations included; a child's rectangle is its client
    // widget mapped to screen coordinates.
    const QRect frame = w->impl().frame ? outer->frameGeometry()
                                        : QRect(outer->mapToGlobal(QPoint(0, 0)), outer->size());
    *rect = platform::ToRect(frame);
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    Window* w = Lookup(window, "SetWindowPos");
    if (!w) return FALSE;
    if (!(flags & SWP_NOMOVE)) w->Move(x, y);
    if (!(flags & SWP_NOSIZE)) w->Resize(cx, cy);
    // Only HWND_TOP changes the z-order; any other insertAfter leaves it alone.
    if (!(flags & SWP_NOZORDER) && insertAfter == HWND_TOP) w->Raise();
    if (flags & SWP_SHOWWINDOW) w->Show(true);
    if (flags & SWP_HIDEWINDOW) w->Show(false);
    return TRUE;
}

BOOL GetCursorPos(POINT* point) {
    if (!point) return FALSE;
    platform::EnsureApplication();
    const QPoint at = QCursor::pos();
    *point = {at.x(), at.y()};
    return TRUE;
}

BOOL SetCursorPos(int x, int y) {
    platform::EnsureApplication();
    QCursor::setPos(x, y);
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    QWidget* widget = WidgetOf(Lookup(window, "ScreenToClient"));
    if (!widget || !point) return FALSE;
    const QPoint at = widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = {at.x(), at.y()};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    QWidget* widget = WidgetOf(Lookup(window, "ClientToScreen"));
    if (!widget || !point) return FALSE;
    const QPoint at = widget->mapToGlobal(QPoint(point->x, point->y));
    *point = {at.x(), at.y()};
    return TRUE;
}

HWND GetForegroundWindow() {
    platform::EnsureApplication();
    // While a ForegroundElsewhere lives, the program reports that none of its windows is in front.
    if (platform::foregroundElsewhere > 0) return {};
    // Only a FrameWidget with an Impl counts; any other active widget gives no handle.
    auto* frame = dynamic_cast<platform::detail::FrameWidget*>(QApplication::activeWindow());
    return frame && frame->impl() ? frame->impl()->handle : HWND();
}

HWND GetDesktopWindow() { return Desktop(); }

int GetSystemMetrics(int index) {
    if (index == SM_CXSCREEN) return platform::ScreenSize().width();
    if (index == SM_CYSCREEN) return platform::ScreenSize().height();
    return 0;
}

HWND WindowFromPoint(POINT point) {
    platform::EnsureApplication();
    // The walk goes from the widget under the point up through its parents to the nearest client
    // widget, so a point over a child control still names its window.
    for (QWidget* widget = QApplication::widgetAt(point.x, point.y); widget; widget = widget->parentWidget())
        if (auto* client = dynamic_cast<platform::detail::ClientWidget*>(widget)) {
            if (platform::Window::Impl* impl = client->impl()) return impl->handle;
        }
    return {};
}

HWND SetCapture(HWND window) {
    Window* w = Lookup(window, "SetCapture");
    // The previous holder is read before Capture changes it, because the call returns it.
    Window* previous = Window::Captured();
    if (w) w->Capture();
    return previous ? previous->Handle() : HWND();
}

BOOL ReleaseCapture() {
    Window::ReleaseCapture();
    return TRUE;
}

HWND GetCapture() {
    Window* w = Window::Captured();
    return w ? w->Handle() : HWND();
}

HWND GetParent(HWND window) {
    Window* w = Lookup(window, "GetParent");
    Window* parent = w ? w->Parent() : nullptr;
    return parent ? parent->Handle() : HWND();
}

// Unlike the other calls, a stale handle here gives FALSE instead of ending the program; the
// desktop handle counts as a window.
BOOL IsWindow(HWND window) { return window && platform::Table().Find(window.value) ? TRUE : FALSE; }

} // namespace tesk::win
