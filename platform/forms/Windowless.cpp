/*
 * Each change of place, size or visibility asks the container to repaint the control's area both
 * before and after the change, so the old spot and the new one are both redrawn.
 */
#include "platform/forms/Windowless.h"

#include "platform/forms/Container.h"

namespace tesk::forms {

Windowless::Windowless(Container& container, float left, float top, float width, float height)
    : Control(container.OwnerForm()), container_(container), left_(left), top_(top), width_(width),
      height_(height) {
    container_.Attach(this);
    Repaint();
}

Windowless::~Windowless() {
    Repaint();
    container_.Detach(this);
}

void Windowless::Repaint() {
    if (visible_) container_.Repaint(left_, top_, width_, height_);
}

void Windowless::Left(float value) { Move(value, top_); }
void Windowless::Top(float value) { Move(left_, value); }
void Windowless::Width(float value) { SetSize(value, height_); }
void Windowless::Height(float value) { SetSize(width_, value); }

void Windowless::Move(float left, float top) {
    Repaint();
    left_ = left;
    top_ = top;
    Repaint();
}

void Windowless::SetSize(float width, float height) {
    Repaint();
    width_ = width;
    height_ = height;
    Repaint();
}

void Windowless::Visible(bool value) {
    if (value == visible_) return;
    // Repaint acts only while visible_, so hiding repaints the old area before the flag drops and
    // showing repaints after it rises.
    Repaint();
    visible_ = value;
    Repaint();
}

bool Windowless::Contains(int x, int y) const {
    // Half-open bounds: with left_ 10 and width_ 5.5, x from 10 to 15 is inside and 16 is not.
    return x >= left_ && y >= top_ && x < left_ + width_ && y < top_ + height_;
}

} // namespace tesk::forms
