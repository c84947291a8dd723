#pragma once

// A form: a top-level window designed with controls.
//
// A form's class creates its controls in its constructor, in design order,
// hidden window and all. Load raises the Load event once, with the window
// still hidden; Show loads when needed and shows. Show(Modal) runs a nested
// loop until the form is hidden or unloaded; timers keep ticking meanwhile.
// Unload raises Unload, hides the window, stops the form's timers and lets
// go of every window of the form; it is safe from inside any handler of the
// form, its controls or its timers. An unloaded form cannot be shown again:
// create a new one. When the last loaded form unloads, the program's event
// loop ends (RunProgram, App.h).
//
// With KeyPreview the form hears KeyDown and KeyUp of all its controls
// first; setting the key code to 0 keeps the key from the control.
//
// The form object itself must outlive its handlers: destroy it only after
// Show(Modal) has returned, never from inside one of its own events.

#include "platform/Event.h"
#include "platform/forms/Container.h"
#include "platform/forms/Picture.h"

#include <string>
#include <vector>

namespace tesk::forms {

class Control;
class Menu;

enum class BorderStyle { Sizable, FixedSingle, FixedDialog, None };
enum class WindowState { Normal, Maximized };
enum class StartUpPosition { Manual, CenterScreen };

constexpr bool Modal = true;

class Form : public Container {
public:
    // A form whose client area is `width` x `height` pixels.
    Form(int width, int height, BorderStyle border = BorderStyle::Sizable);
    ~Form() override;

    Form& OwnerForm() override { return *this; }

    void Load();
    void Show(bool modal = false);
    void Hide();
    void Unload();
    bool Loaded() const { return loaded_; }
    bool Visible() const;

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    win::COLORREF BackColor() const { return backColor_; }
    void BackColor(win::COLORREF value);
    win::COLORREF ForeColor() const { return foreColor_; }
    void ForeColor(win::COLORREF value) { foreColor_ = value; }
    const forms::Picture& Picture() const { return picture_; }
    void Picture(const forms::Picture& value);
    void Icon(const forms::Picture& value);
    bool KeyPreview() const;
    void KeyPreview(bool value);
    forms::WindowState WindowState() const { return windowState_; }
    void WindowState(forms::WindowState value) { windowState_ = value; }
    void StartUpPosition(forms::StartUpPosition value) { startUp_ = value; }
    void MinButton(bool value);
    void MaxButton(bool value);
    void ShowInTaskbar(bool value);
    int ScaleWidth() const;
    int ScaleHeight() const;

    platform::Event<> LoadEvent;   // the forms run time's "Load"
    platform::Event<> UnloadEvent; // "Unload"
    platform::Event<int&, int&> KeyDown; // KeyCode, Shift
    platform::Event<int&, int&> KeyUp;
    platform::Event<> Resize;

    // Controls register here (Control.h); menus as well.
    void Register(Control* control);
    void Unregister(Control* control);
    void RegisterMenu(Menu* menu);
    void UnregisterMenu(Menu* menu);

protected:
    void PaintBackground(win::HDC dc, const win::RECT& area) override;
    void OnKey(platform::KeyEvent& event) override;
    void OnClose() override;
    void OnResized() override;

private:
    void ReleaseEverything();
    void PlaceForShow();

    std::string caption_;
    win::COLORREF backColor_ = 0xC0C0C0;
    win::COLORREF foreColor_ = 0;
    forms::Picture picture_;
    forms::WindowState windowState_ = forms::WindowState::Normal;
    forms::StartUpPosition startUp_ = forms::StartUpPosition::Manual;
    bool loaded_ = false;
    bool unloaded_ = false;
    std::vector<Control*> controls_;
    std::vector<Menu*> menus_;
};

} // namespace tesk::forms
