#pragma once

// Everything that lives on a form: picture boxes, labels, images, buttons,
// timers, menus, the file dialog. A control registers with its form; when the
// form unloads, the control lets go of its window or timer, and keeps its
// properties (the object itself belongs to the form's class).

namespace tesk::forms {

class Form;

class Control {
public:
    explicit Control(Form& form);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& ParentForm() const { return form_; }

    // The form unloads: let go of the window or timer.
    virtual void ReleaseNative() = 0;

private:
    Form& form_;
};

} // namespace tesk::forms
