/*
 * Shows each top-level raw window through its own frameless Qt widget and answers screen queries.
 * A paint draws the frame when the style has one, then composes the raw window's surface and,
 * recursively, its visible children's surfaces, each clipped to its parent's client area. Pointer
 * and key events become raw messages through DeliverMouse and DeliverChar, with closing turned
 * into a posted WM_CLOSE. CaptureRawWindow composes in the same way into an off-screen image, so a
 * capture matches the widget's client area.
 */
#include "platform/winapi/RawHost.h"

#include "platform/Application.h"
#include "platform/detail/GdiObjects.h"
#include "platform/winapi/RawWindowTable.h"
#include "platform/winapi/RawWindows.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace tesk::winapi::detail {

namespace {

// A window without a bitmap, or with a stale one, draws nothing of its own, leaving what lies
// beneath.
const QImage* SurfaceOf(const RawWindow& window) {
    if (!window.bitmap) return nullptr;
    platform::detail::BitmapObject* bitmap =
        platform::detail::GdiTable::Get().Bitmap(window.bitmap, "raw window surface");
    return bitmap ? &bitmap->image : nullptr;
}

// Draws a window's client area at `origin` and its visible children over it,
// each clipped to its parent's client area.
void Compose(QPainter& painter, const RawWindow& window, QPoint origin) {
    // Child rects are relative to the parent's client area, so each child lands at origin plus its
    // rect's corner.
    const QRect client(origin, QSize(ClientWidth(window), ClientHeight(window)));
    painter.save();
    // IntersectClip narrows the caller's clip, so every ancestor limits a descendant; save and
    // restore undo it before the next sibling.
    painter.setClipRect(client, Qt::IntersectClip);
    if (const QImage* surface = SurfaceOf(window)) painter.drawImage(origin, *surface);
    for (const HWND child : window.children) {
        const RawWindow* record = RawWindowTable::Get().Live(child);
        // A destroyed or hidden child is skipped together with all its descendants.
        if (!record || !(record->style & WS_VISIBLE)) continue;
        Compose(painter, *record, origin + QPoint(record->rect.left, record->rect.top));
    }
    painter.restore();
}

class HostWidget : public QWidget {
public:
    explicit HostWidget(HWND window) : window_(window) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setAttribute(Qt::WA_OpaquePaintEvent);
        // Tracking is on so that moves with no button held still arrive.
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const RawWindow* record = RawWindowTable::Get().Live(window_);
        if (!record) return;
        QPainter painter(this);
        // The client area is inset by the frame width, and with no frame it starts at the widget's
        // corner.
        const int frame = FrameOf(record->style);
        if (frame > 0) {
            painter.fillRect(rect(), QColor(212, 208, 200));
            painter.setPen(QColor(64, 64, 64));
            painter.drawRect(rect().adjusted(0, 0, -1, -1));
        }
        Compose(painter, *record, QPoint(frame, frame));
    }

    void mouseMoveEvent(QMouseEvent* event) override { Deliver(WM_MOUSEMOVE, event); }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Deliver(WM_LBUTTONDOWN, event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) Deliver(WM_LBUTTONUP, event);
    }

    void keyPressEvent(QKeyEvent* event) override {
        // Only keys that produce text are delivered; a key without text sends nothing.
        for (const QChar c : event->text())
            if (c.unicode() < 256) platform::DeliverChar(char(c.unicode()));
    }

    void closeEvent(QCloseEvent* event) override {
        // Closing from the screen goes through the window's own handling.
        event->ignore();
        PostMessage(window_, WM_CLOSE, 0, 0);
    }

private:
    void Deliver(UINT message, QMouseEvent* event) {
        const RawWindow* record = RawWindowTable::Get().Live(window_);
        if (!record) return;
        const QPoint local = event->position().toPoint();
        // The widget sits at the record's rect (see Place), so local plus the rect's corner is the
        // screen point.
        platform::DeliverMouse(message, {record->rect.left + local.x(), record->rect.top + local.y()});
    }

    HWND window_;
};

} // namespace

RawHost::RawHost(HWND window) : window_(window) {
    platform::EnsureApplication();
    widget_ = std::make_unique<HostWidget>(window);
    // The record must already be in the table; its title and style are read without a check.
    widget_->setWindowTitle(QString::fromStdString(RawWindowTable::Get().Any(window)->title));
    // Placed before being shown, so the widget never appears at a default position.
    Place();
    if (RawWindowTable::Get().Any(window)->style & WS_VISIBLE) widget_->show();
}

RawHost::~RawHost() = default;

void RawHost::Update() {
    // Only schedules a repaint; Qt merges several calls into one paint.
    widget_->update();
}

void RawHost::Place() {
    const RawWindow* record = RawWindowTable::Get().Any(window_);
    if (!record) return;
    const RECT& r = record->rect;
    // Width and height come from the rect's edges: (10,20,110,70) gives 100 by 50 at (10,20).
    widget_->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

void RawHost::Hide() {
    widget_->hide();
}

} // namespace tesk::winapi::detail

namespace tesk::winapi {

int GetSystemMetrics(int index) {
    platform::EnsureApplication();
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen) return 0;
    // Both sizes come from the primary screen's geometry.
    if (index == win::SM_CXSCREEN) return screen->geometry().width();
    if (index == win::SM_CYSCREEN) return screen->geometry().height();
    // The dialog frame is a fixed width, whatever the screen.
    if (index == SM_CXDLGFRAME || index == SM_CYDLGFRAME) return kDialogFrame;
    return 0;
}

BOOL SetCursorPos(int x, int y) {
    // The table's copy is set first, so it holds the requested point whatever the system pointer
    // does.
    detail::RawWindowTable::Get().cursor = {x, y};
    platform::EnsureApplication();
    QCursor::setPos(x, y);
    return win::TRUE;
}

} // namespace tesk::winapi

namespace tesk::platform {

// Returns the client area, top row first, as 0xRRGGBB values; an empty vector means the window is
// gone, and null size pointers are allowed.
std::vector<std::uint32_t> CaptureRawWindow(winapi::HWND window, int* width, int* height) {
    const winapi::detail::RawWindow* record = winapi::detail::RawWindowTable::Get().Live(window);
    if (!record) return {};
    QImage picture(winapi::detail::ClientWidth(*record), winapi::detail::ClientHeight(*record),
                   QImage::Format_RGB32);
    // Black shows wherever no surface covers the client area.
    picture.fill(Qt::black);
    {
        QPainter painter(&picture);
        winapi::detail::Compose(painter, *record, QPoint(0, 0));
    }
    if (width) *width = picture.width();
    if (height) *height = picture.height();
    std::vector<std::uint32_t> pixels;
    pixels.reserve(std::size_t(picture.width()) * std::size_t(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) pixels.push_back(picture.pixel(x, y) & 0xFFFFFF);
    return pixels;
}

bool SaveScreenshot(const std::string& path) {
    EnsureApplication();
    QScreen* screen = QGuiApplication::primaryScreen();
    // Grabs the whole screen; false when there is no screen or the PNG cannot be written.
    return screen && screen->grabWindow(0).save(QString::fromStdString(path), "PNG");
}

} // namespace tesk::platform
