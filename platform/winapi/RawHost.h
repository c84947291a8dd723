#pragma once

// The screen side of a top-level raw window: a frameless Qt window at the
// raw window's place that shows its surface with its children's over it and
// turns the pointer and the keyboard into posted messages.

#include "platform/winapi/RawTypes.h"

#include <memory>

class QWidget;

namespace tesk::winapi::detail {

class RawHost {
public:
    explicit RawHost(HWND window);
    ~RawHost();
    RawHost(const RawHost&) = delete;
    RawHost& operator=(const RawHost&) = delete;

    // Shows the current surfaces at the next repaint of the screen.
    void Update();
    // Follows the raw window's place and size.
    void Place();
    void Hide();

private:
    HWND window_;
    std::unique_ptr<QWidget> widget_;
};

} // namespace tesk::winapi::detail
