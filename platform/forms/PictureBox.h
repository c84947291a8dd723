#pragma once

// A picture box: a child window that holds labels, images and other windows.
//
// With AutoRedraw (a persistent image) its hDC is an off-screen image that
// keeps what is drawn into it and is shown on every repaint; the image is as
// large as the box, or as the picture when that is larger, so a box smaller
// than its picture, or hidden, still holds the whole picture in its hDC.
// Setting Picture starts the image afresh: the back colour, then the picture
// at the top left. Without AutoRedraw, hDC draws into the window, and a
// repaint shows the back colour and the picture and raises Paint.

#include "platform/Event.h"
#include "platform/forms/Container.h"
#include "platform/forms/Control.h"
#include "platform/forms/Picture.h"

#include <string>

namespace tesk::forms {

class PictureBox final : public Control, public Container {
public:
    PictureBox(Container& parent, int left, int top, int width, int height);
    ~PictureBox() override;

    Form& OwnerForm() override { return ParentForm(); }

    // Where the window is (it may have been placed by SetWindowPos).
    int Left() const;
    void Left(int value);
    int Top() const;
    void Top(int value);
    int Width() const;
    void Width(int value);
    int Height() const;
    void Height(int value);
    void Move(int left, int top);

    bool Visible() const { return visible_; }
    void Visible(bool value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    win::COLORREF BackColor() const { return backColor_; }
    void BackColor(win::COLORREF value);
    win::COLORREF ForeColor() const { return foreColor_; }
    void ForeColor(win::COLORREF value) { foreColor_ = value; }
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool value);
    const forms::Picture& Picture() const { return picture_; }
    void Picture(const forms::Picture& value);
    const std::string& ToolTipText() const { return toolTip_; }
    void ToolTipText(const std::string& value);

    // The persistent image's context (AutoRedraw), else the window's; 0 once
    // the form has unloaded.
    win::HDC hDC() const { return dc_; }

    // Shows what was drawn into the persistent image: repaints the whole box.
    void Refresh();

    // Without AutoRedraw: the window needs its drawing again.
    platform::Event<> Paint;

    void ReleaseNative() override;

protected:
    void PaintBackground(win::HDC dc, const win::RECT& area) override;

private:
    void Place();
    // A new persistent image or window context, after a change of mode or size.
    void MakeDrawingContext();
    void ReleaseDrawingContext();
    // The persistent image at its size, keeping what it holds.
    void SizeImage();
    void StartImageAfresh();

    Container& parent_;
    int left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
    win::COLORREF backColor_ = 0xC0C0C0;
    win::COLORREF foreColor_ = 0;
    bool autoRedraw_ = false;
    forms::Picture picture_;
    std::string toolTip_;
    win::HDC dc_;
    win::HBITMAP image_;
    win::HBITMAP initialBitmap_;
};

} // namespace tesk::forms
