#pragma once

// Menus of a form: a Menu is a title in the form's menu bar, a MenuItem one
// line of it, in the order they are created. A caption of "-" makes the item
// a separator. A shortcut is written as "Ctrl+N". A disabled menu disables
// its items and their shortcuts too. The check mark is what Checked says:
// choosing an item does not toggle it.

#include "platform/Event.h"

#include <memory>
#include <string>
#include <vector>

namespace tesk::forms {

class Form;

class Menu {
public:
    Menu(Form& form, const std::string& caption);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);

    struct Native;
    Native* native() const { return native_.get(); }
    // The form unloads.
    void ReleaseNative();

private:
    friend class MenuItem;
    void Refresh();

    Form& form_;
    std::string caption_;
    bool enabled_ = true;
    std::vector<class MenuItem*> items_;
    std::unique_ptr<Native> native_;
};

class MenuItem {
public:
    MenuItem(Menu& menu, const std::string& caption, const std::string& shortcut = "");
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    bool Checked() const { return checked_; }
    void Checked(bool value);
    bool Enabled() const { return enabled_; }
    void Enabled(bool value);
    bool Visible() const { return visible_; }
    void Visible(bool value);

    platform::Event<> Click;

    struct Native;
    void ReleaseNative();

private:
    friend class Menu;
    void Refresh();

    Menu& menu_;
    std::string caption_;
    std::string shortcut_;
    bool checked_ = false;
    bool enabled_ = true;
    bool visible_ = true;
    std::unique_ptr<Native> native_;
};

} // namespace tesk::forms
