#pragma once

// The inside of a Window: its Qt widgets, retained surface, marked area and
// overlays. Only the platform's own sources include this header (the forms
// run time reaches the widgets through it).

#include "platform/Window.h"
#include "platform/detail/GdiObjects.h"

#include <QImage>
#include <QPointer>
#include <QRegion>
#include <QWidget>

#include <map>
#include <memory>

namespace tesk::platform::detail {

class ClientWidget;
class FrameWidget;

} // namespace tesk::platform::detail

namespace tesk::platform {

struct Window::Impl final : detail::SurfaceHost {
    Window* self = nullptr;
    WindowClient* client = nullptr;
    win::HWND parent; // 0 for a top-level window
    WindowStyle style;
    win::HWND handle;

    QPointer<detail::FrameWidget> frame; // top-level windows only
    QPointer<detail::ClientWidget> widget;

    QImage surface;
    win::COLORREF background = 0xFFFFFF;
    QRegion marked;
    bool erase = false;
    bool composePosted = false;

    struct Overlay {
        QImage picture;
        QRect where;
    };
    std::map<int, Overlay> overlays;

    QImage& Surface() override { return surface; }
    void SurfaceChanged(const QRect& area) override;

    // Marks `area` and makes sure a repaint comes.
    void Mark(const QRect& area, bool eraseIt);
    // The repaint of the marked area: background, the client's painting,
    // the overlays.
    void Compose();
    void ResizeSurface(int width, int height);

    QWidget* Outer() const; // the frame of a top-level window, else the client widget
    Window* TopLevel();
    void DispatchKey(KeyEvent& event);
};

} // namespace tesk::platform
