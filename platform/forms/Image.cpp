/*
 * Draws an image control's picture at its own size over its container, and does nothing when it
 * has no picture.
 */
#include "platform/forms/Image.h"

#include "platform/detail/FormsDrawing.h"

#include <QPainter>

namespace tesk::forms {

Image::Image(Container& container, float left, float top, float width, float height)
    : Windowless(container, left, top, width, height) {}

void Image::Picture(const forms::Picture& value) {
    picture_ = value;
    // An empty picture keeps the control's current size and only repaints.
    if (picture_.Empty())
        Repaint();
    else
        SetSize(float(picture_.Width()), float(picture_.Height()));
}

void Image::Draw(QPainter& painter) const {
    if (picture_.Empty()) return;
    painter.drawImage(QPointF(Left(), Top()), picture_.data()->image);
}

} // namespace tesk::forms
