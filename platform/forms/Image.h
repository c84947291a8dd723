#pragma once

// An image control: a picture over its container at its own size, or, with
// no picture, an invisible area that takes clicks.

#include "platform/forms/Picture.h"
#include "platform/forms/Windowless.h"

namespace tesk::forms {

class Image final : public Windowless {
public:
    Image(Container& container, float left, float top, float width, float height);

    const forms::Picture& Picture() const { return picture_; }
    // The control takes the picture's size.
    void Picture(const forms::Picture& value);

    void Draw(QPainter& painter) const override;

private:
    forms::Picture picture_;
};

} // namespace tesk::forms
