#pragma once

// What the platform windows of a raw window hear, turned into raw messages.
// A raw window shows its client area in a platform window whose invalid
// areas it takes for itself (they come back as WM_PAINT from the message
// loop); a top-level raw window also has a platform window for its frame
// around that, which the platform repaints.

#include "platform/Window.h"
#include "platform/winapi/RawTypes.h"

namespace tesk::winapi::detail {

class RawClient final : public platform::WindowClient {
public:
    enum class Part { ClientArea, Frame };

    RawClient(HWND window, Part part) : window_(window), part_(part) {}

    bool TakeInvalidArea(platform::Window& window, const win::RECT& area, bool erase) override;
    void Paint(platform::Window& window, const win::RECT& area) override;
    void MouseDown(platform::Window& window, const platform::MouseEvent& event) override;
    void MouseMove(platform::Window& window, const platform::MouseEvent& event) override;
    void MouseUp(platform::Window& window, const platform::MouseEvent& event) override;
    void Character(platform::Window& window, unsigned code) override;
    void CloseRequested(platform::Window& window) override;

private:
    // Pointer input goes the raw way: to the capture, or else to the raw
    // window under the pointer.
    void Deliver(UINT message, const platform::MouseEvent& event) const;

    HWND window_;
    Part part_;
};

} // namespace tesk::winapi::detail
