/*
 * Runs a picture box as a child window with two ways of drawing. Without AutoRedraw, dc_ is the
 * window's own context and each paint fills the back colour and picture, then raises Paint for
 * handlers to draw. With AutoRedraw, dc_ is a memory context whose bitmap image is a kept canvas,
 * grown with the box and copied to the screen on paint. MakeDrawingContext and
 * ReleaseDrawingContext come in pairs, and the position and size fields are used only while there
 * is no window.
 */
#include "platform/forms/PictureBox.h"

#include "platform/Gdi.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/GdiObjects.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/Form.h"

#include <QPainter>

#include <algorithm>

namespace tesk::forms {

using platform::detail::GdiTable;
using platform::detail::QtColor;

namespace {

// The flag is set on the context's entry in the GDI table; a context with no entry is skipped.
void MarkOwned(win::HDC dc, bool owned) {
    if (auto* object = GdiTable::Get().Dc(dc, "PictureBox")) object->ownedByControl = owned;
}

} // namespace

// With no parent window there is no window, and MakeDrawingContext makes no context.
PictureBox::PictureBox(Container& parent, int left, int top, int width, int height)
    : Control(parent.OwnerForm()), parent_(parent), left_(left), top_(top), width_(width), height_(height) {
    if (platform::Window* host = parent.Native()) {
        auto window = platform::Window::CreateChild(WindowEvents(), *host, left, top, width, height);
        window->SetBackground(backColor_);
        window->Show(true);
        SetNative(std::move(window));
    }
    MakeDrawingContext();
}

PictureBox::~PictureBox() { ReleaseNative(); }

void PictureBox::ReleaseNative() {
    ReleaseDrawingContext();
    ReleaseWindow();
}

void PictureBox::MakeDrawingContext() {
    if (!Native()) return;
    if (autoRedraw_) {
        dc_ = win::CreateCompatibleDC(win::HDC());
        // The 1-by-1 bitmap is only a start: StartImageAfresh gives it the real size; the first
        // bitmap is kept to be restored before deleting.
        image_ = win::CreateCompatibleBitmap(dc_, 1, 1);
        initialBitmap_ = win::SelectObject(dc_, image_);
        StartImageAfresh();
    } else {
        dc_ = win::GetDC(hWnd());
    }
    MarkOwned(dc_, true);
}

void PictureBox::ReleaseDrawingContext() {
    if (!dc_) return;
    MarkOwned(dc_, false);
    // Our bitmap is selected out before being deleted, then the context goes; the fields are
    // cleared so a second call returns at once.
    if (image_) {
        win::SelectObject(dc_, initialBitmap_);
        win::DeleteObject(image_);
        win::DeleteDC(dc_);
    } else {
        win::ReleaseDC(hWnd(), dc_);
    }
    dc_ = {};
    image_ = {};
    initialBitmap_ = {};
}

// The canvas is the larger of the box and the picture, at least 1 pixel. Example: a 100-by-50 box
// with a 200-by-30 picture gives 200 by 50. Old drawing stays at the top left, new area takes the
// back colour, and shrinking crops.
void PictureBox::SizeImage() {
    auto* bitmap = GdiTable::Get().Bitmap(image_, "PictureBox");
    if (!bitmap) return;
    const QSize size(std::max({1, Width(), picture_.Width()}), std::max({1, Height(), picture_.Height()}));
    if (bitmap->image.size() == size) return;
    QImage grown(size, platform::detail::kPixelFormat);
    grown.fill(QtColor(backColor_));
    QPainter(&grown).drawImage(0, 0, bitmap->image);
    bitmap->image = grown;
}

// Drawing on the canvas so far is lost.
void PictureBox::StartImageAfresh() {
    auto* bitmap = GdiTable::Get().Bitmap(image_, "PictureBox");
    if (!bitmap) return;
    QImage fresh(std::max({1, Width(), picture_.Width()}), std::max({1, Height(), picture_.Height()}),
                 platform::detail::kPixelFormat);
    fresh.fill(QtColor(backColor_));
    if (!picture_.Empty()) QPainter(&fresh).drawImage(0, 0, picture_.data()->image);
    bitmap->image = fresh;
}

void PictureBox::PaintBackground(win::HDC dc, const win::RECT& area) {
    // With a canvas the area is copied from it and Paint is not raised.
    if (image_) {
        win::BitBlt(dc, area.left, area.top, area.right - area.left, area.bottom - area.top, dc_, area.left,
                    area.top, win::SRCCOPY);
        return;
    }
    platform::Window* window = Native();
    if (!window) return;
    {
        // The painter ends with these braces, before Paint is raised.
        QPainter painter(&window->impl().surface);
        const QRect rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
        painter.setClipRect(rect);
        painter.fillRect(rect, QtColor(backColor_));
        if (!picture_.Empty()) painter.drawImage(0, 0, picture_.data()->image);
    }
    Paint.Raise();
}

void PictureBox::Refresh() {
    if (platform::Window* window = Native()) {
        // Invalidated without erasing and painted at once, not on a later pass.
        window->Invalidate(nullptr, false);
        window->UpdateNow();
    }
}

void PictureBox::Place() {
    if (platform::Window* window = Native()) {
        window->Move(left_, top_);
        window->Resize(width_, height_);
    }
    if (image_) SizeImage();
}

// The window's real position and size win while there is one.
int PictureBox::Left() const { return Native() ? Native()->X() : left_; }
int PictureBox::Top() const { return Native() ? Native()->Y() : top_; }
int PictureBox::Width() const { return Native() ? Native()->Width() : width_; }
int PictureBox::Height() const { return Native() ? Native()->Height() : height_; }

void PictureBox::Left(int value) { Move(value, Top()); }
void PictureBox::Top(int value) { Move(Left(), value); }

void PictureBox::Width(int value) {
    // The current position is taken first, so Place does not move the window back to a stored
    // position that is out of date.
    left_ = Left();
    top_ = Top();
    width_ = value;
    Place();
}

void PictureBox::Height(int value) {
    left_ = Left();
    top_ = Top();
    height_ = value;
    Place();
}

void PictureBox::Move(int left, int top) {
    left_ = left;
    top_ = top;
    Place();
}

void PictureBox::Visible(bool value) {
    visible_ = value;
    if (platform::Window* window = Native()) window->Show(value);
}

void PictureBox::Enabled(bool value) {
    enabled_ = value;
    if (platform::Window* window = Native()) window->SetEnabled(value);
}

void PictureBox::BackColor(win::COLORREF value) {
    backColor_ = value;
    if (platform::Window* window = Native()) {
        window->SetBackground(value);
        window->Invalidate(nullptr, true);
    }
}

void PictureBox::AutoRedraw(bool value) {
    // An unchanged value returns early, since switching rebuilds the context and loses any canvas
    // drawing.
    if (value == autoRedraw_) return;
    ReleaseDrawingContext();
    autoRedraw_ = value;
    MakeDrawingContext();
    if (platform::Window* window = Native()) window->Invalidate(nullptr, true);
}

void PictureBox::Picture(const forms::Picture& value) {
    picture_ = value;
    // With AutoRedraw the canvas is restarted, so earlier drawing is lost.
    if (image_) StartImageAfresh();
    if (platform::Window* window = Native()) window->Invalidate(nullptr, true);
}

void PictureBox::ToolTipText(const std::string& value) {
    // The text is kept even when there is no widget to show it.
    toolTip_ = value;
    if (platform::Window* window = Native())
        if (QWidget* widget = window->impl().widget) widget->setToolTip(QString::fromStdString(value));
}

} // namespace tesk::forms
