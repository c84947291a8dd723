#pragma once

// The base of labels and images: controls without a window of their own,
// drawn by their container over its background. Positions and sizes are in
// pixels of the container and may be fractional.

#include "platform/Event.h"
#include "platform/forms/Control.h"

class QPainter;

namespace tesk::forms {

class Container;

class Windowless : public Control {
public:
    Windowless(Container& container, float left, float top, float width, float height);
    ~Windowless() override;

    float Left() const { return left_; }
    void Left(float value);
    float Top() const { return top_; }
    void Top(float value);
    float Width() const { return width_; }
    void Width(float value);
    float Height() const { return height_; }
    void Height(float value);
    void Move(float left, float top);

    bool Visible() const { return visible_; }
    void Visible(bool value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value) { enabled_ = value; }

    // X and Y in pixels of the control.
    platform::Event<int, int, float, float> MouseDown;
    platform::Event<int, int, float, float> MouseMove;
    platform::Event<int, int, float, float> MouseUp;
    platform::Event<> Click;

    bool Contains(int x, int y) const;
    virtual void Draw(QPainter& painter) const = 0;
    void ReleaseNative() override {}

protected:
    // Repaints where the control is; call before and after a change of place
    // or look.
    void Repaint();
    void SetSize(float width, float height);

private:
    Container& container_;
    float left_, top_, width_, height_;
    bool visible_ = true;
    bool enabled_ = true;
};

} // namespace tesk::forms
