/*
 * Runs a form's top-level window through its life: the constructor makes a hidden window whose
 * frame follows the border style, Load raises LoadEvent once and counts the form as loaded, and
 * Show loads, places and shows it, waiting for it to close when modal. Unload raises UnloadEvent,
 * then hides the window, releases every registered control in reverse order and every menu, drops
 * the window and uncounts the form. Controls and menus are held as pointers they add and remove
 * themselves. The destructor does the same release and uncounts the form only if Unload never ran.
 */
#include "platform/forms/Form.h"

#include "platform/EventLoop.h"
#include "platform/Fatal.h"
#include "platform/Gdi.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/FormsProgram.h"
#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/Control.h"
#include "platform/forms/Menu.h"
#include "platform/forms/Script.h"

#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace tesk::forms {

namespace {

// Example: FixedSingle gives a caption with no sizing, no minimize or maximize box and no dialog
// frame; None gives no caption at all.
platform::WindowStyle StyleOf(BorderStyle border) {
    platform::WindowStyle style;
    style.caption = border != BorderStyle::None;
    style.sizable = border == BorderStyle::Sizable;
    style.minimizeBox = style.maximizeBox = border == BorderStyle::Sizable;
    style.dialog = border == BorderStyle::FixedDialog;
    return style;
}

} // namespace

// The window starts with the default back colour, so a form whose colour is never set still erases
// to it.
Form::Form(int width, int height, BorderStyle border) {
    auto window = platform::Window::CreateTopLevel(WindowEvents(), StyleOf(border), width, height);
    window->SetBackground(backColor_);
    SetNative(std::move(window));
}

// loaded_ is true here only if Unload never ran, so FormLoaded and FormUnloaded stay paired
// exactly once.
Form::~Form() {
    ReleaseEverything();
    if (loaded_) platform::detail::FormUnloaded();
}

void Form::Register(Control* control) { controls_.push_back(control); }

// Erase-remove drops every copy of the pointer; a pointer that is not registered is a no-op.
void Form::Unregister(Control* control) {
    controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
}

void Form::RegisterMenu(Menu* menu) { menus_.push_back(menu); }

void Form::UnregisterMenu(Menu* menu) { menus_.erase(std::remove(menus_.begin(), menus_.end(), menu), menus_.end()); }

// The unloaded check comes first so reloading ends the program; loaded_ is set before LoadEvent so
// a handler that calls Load or Show again returns instead of raising Load twice.
void Form::Load() {
    if (unloaded_) platform::EndProgram("a form was loaded again after it was unloaded; a new one must be created");
    if (loaded_) return;
    loaded_ = true;
    platform::detail::FormLoaded();
    LoadEvent.Raise();
}

void Form::Show(bool modal) {
    Load();
    platform::Window* window = Native();
    if (!loaded_ || !window) return; // unloaded by its own Load
    // Placed before showing, so a centred form never appears at its old position first.
    PlaceForShow();
    window->SetModal(modal);
    if (windowState_ == forms::WindowState::Maximized)
        window->ShowMaximized();
    else
        window->Show(true);
    if (!modal) return;
    // Either Unload or Hide ends the wait.
    auto closed = [this] { return !loaded_ || !Visible(); };
    // Under a script the form is not waited on: the script's matching action must close it, or the
    // program ends.
    if (Script::Running()) {
        Script::Take({Script::Kind::ModalForm, caption_, "", 0});
        if (!closed()) platform::EndProgram("the script's action left the modal form \"" + caption_ + "\" open");
    } else {
        platform::RunNestedLoop(closed);
    }
    // The window is fetched again because an Unload during the wait releases it and Native then
    // gives null.
    if (platform::Window* still = Native()) still->SetModal(false);
}

void Form::Hide() {
    if (platform::Window* window = Native()) window->Show(false);
}

bool Form::Visible() const { return Native() && Native()->Visible(); }

// Both flags change before UnloadEvent, so a handler that calls Unload again returns at once and
// the form can never be loaded again.
void Form::Unload() {
    if (!loaded_) return;
    loaded_ = false;
    unloaded_ = true;
    UnloadEvent.Raise();
    ReleaseEverything();
    platform::detail::FormUnloaded();
}

// The window is hidden first, then controls go newest first, then menus in creation order, and the
// form's own window last.
void Form::ReleaseEverything() {
    if (platform::Window* window = Native()) window->Show(false);
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) (*it)->ReleaseNative();
    for (Menu* menu : menus_) menu->ReleaseNative();
    ReleaseWindow();
}

// Example: a 1024-pixel-wide screen and a 300-pixel frame give x = 362; a frame wider than the
// screen gives a negative value, clamped to 0.
void Form::PlaceForShow() {
    platform::Window* window = Native();
    if (startUp_ != forms::StartUpPosition::CenterScreen || !window) return;
    win::RECT frame;
    win::GetWindowRect(window->Handle(), &frame);
    const int x = (win::GetSystemMetrics(win::SM_CXSCREEN) - (frame.right - frame.left)) / 2;
    const int y = (win::GetSystemMetrics(win::SM_CYSCREEN) - (frame.bottom - frame.top)) / 2;
    window->Move(std::max(0, x), std::max(0, y));
}

void Form::Caption(const std::string& value) {
    caption_ = value;
    if (platform::Window* window = Native()) window->SetText(value);
}

void Form::BackColor(win::COLORREF value) {
    backColor_ = value;
    if (platform::Window* window = Native()) {
        window->SetBackground(value);
        window->Invalidate(nullptr, true);
    }
}

void Form::Picture(const forms::Picture& value) {
    picture_ = value;
    if (platform::Window* window = Native()) window->Invalidate(nullptr, true);
}

void Form::Icon(const forms::Picture& value) {
    platform::Window* window = Native();
    // An empty picture leaves the current icon as it is; nothing is stored, so without a window
    // the call has no effect.
    if (!window || value.Empty()) return;
    window->impl().Outer()->setWindowIcon(QPixmap::fromImage(value.data()->image));
}

// Read from the window's style, so it is false once the window is released.
bool Form::KeyPreview() const { return Native() && Native()->Style().keyPreview; }

void Form::KeyPreview(bool value) {
    // The flag is written into the style directly, without SetStyle, so the frame is not rebuilt.
    if (platform::Window* window = Native()) window->impl().style.keyPreview = value;
}

void Form::MinButton(bool value) {
    if (platform::Window* window = Native()) {
        platform::WindowStyle style = window->Style();
        style.minimizeBox = value;
        window->SetStyle(style);
    }
}

void Form::MaxButton(bool value) {
    if (platform::Window* window = Native()) {
        platform::WindowStyle style = window->Style();
        style.maximizeBox = value;
        window->SetStyle(style);
    }
}

void Form::ShowInTaskbar(bool value) {
    if (platform::Window* window = Native()) {
        platform::WindowStyle style = window->Style();
        // Not shown in the taskbar maps to the dialog frame.
        style.dialog = !value;
        window->SetStyle(style);
    }
}

// Both sizes are 0 after the window is released.
int Form::ScaleWidth() const { return Native() ? Native()->Width() : 0; }
int Form::ScaleHeight() const { return Native() ? Native()->Height() : 0; }

// The dirty area is filled with the back colour, then the picture is drawn unscaled at the top
// left, clipped to that area; the device context is not used.
void Form::PaintBackground(win::HDC, const win::RECT& area) {
    platform::Window* window = Native();
    if (!window) return;
    QPainter painter(&window->impl().surface);
    const QRect rect(area.left, area.top, area.right - area.left, area.bottom - area.top);
    painter.setClipRect(rect);
    painter.fillRect(rect, platform::detail::QtColor(backColor_));
    if (!picture_.Empty()) painter.drawImage(0, 0, picture_.data()->image);
}

// The handlers may change the key code and shift, so the values go through locals and are written
// back for the event's sender to see.
void Form::OnKey(platform::KeyEvent& event) {
    int key = event.key;
    int shift = event.shift;
    (event.down ? KeyDown : KeyUp).Raise(key, shift);
    event.key = key;
    event.shift = shift;
}

// Closing the window unloads the form rather than only hiding it.
void Form::OnClose() { Unload(); }

void Form::OnResized() { Resize.Raise(); }

} // namespace tesk::forms
