/*
 * Puts a form's menus and their items into Qt widgets. Each Menu and MenuItem keeps its own state,
 * and Refresh pushes all of it into the Qt menu or action held through a QPointer, so a deleted Qt
 * object reads as null and Refresh does nothing. A menu registers with its form so the form's
 * release reaches it, and items register with their menu so its Enabled and ReleaseNative reach
 * them. Built before the form has a window, or after it is released, a menu or item keeps its
 * state but has no Qt object.
 */
#include "platform/forms/Menu.h"

#include "platform/detail/WindowImpl.h"
#include "platform/detail/WindowWidgets.h"
#include "platform/forms/Form.h"

#include <QAction>
#include <QKeySequence>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <algorithm>

namespace tesk::forms {

struct Menu::Native {
    QPointer<QMenu> menu;
};

struct MenuItem::Native {
    QPointer<QAction> action;
};

namespace {

// The form's menu bar, made on first use.
QMenuBar* MenuBarOf(Form& form) {
    platform::Window* window = form.Native();
    if (!window) return nullptr;
    QWidget* frame = window->impl().Outer();
    auto* bar = frame->findChild<QMenuBar*>();
    if (!bar) {
        bar = new QMenuBar(frame);
        frame->layout()->setMenuBar(bar);
    }
    return bar;
}

// The frame grows with the menu bar, so the client area keeps its size.
void KeepClientSize(Form& form) {
    if (platform::Window* window = form.Native()) window->Resize(window->Width(), window->Height());
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

} // namespace

// Registered first, so the form releases the menu even when no Qt menu could be made.
Menu::Menu(Form& form, const std::string& caption) : form_(form), caption_(caption) {
    form_.RegisterMenu(this);
    native_ = std::make_unique<Native>();
    if (QMenuBar* bar = MenuBarOf(form_)) {
        native_->menu = bar->addMenu(Text(caption_));
        KeepClientSize(form_);
    }
}

Menu::~Menu() {
    ReleaseNative();
    form_.UnregisterMenu(this);
}

void Menu::ReleaseNative() {
    // Items are released before the menu that owns their actions; after native_ is reset, items
    // made later get no action.
    for (MenuItem* item : items_) item->ReleaseNative();
    if (native_ && native_->menu) native_->menu->deleteLater(); // may be inside its own signal
    native_.reset();
}

void Menu::Caption(const std::string& value) {
    caption_ = value;
    Refresh();
}

void Menu::Enabled(bool value) {
    enabled_ = value;
    Refresh();
    // Items are refreshed too because each item's enabled state depends on the menu's.
    for (MenuItem* item : items_) item->Refresh();
}

void Menu::Refresh() {
    if (!native_ || !native_->menu) return;
    native_->menu->setTitle(Text(caption_));
    native_->menu->menuAction()->setEnabled(enabled_);
}

MenuItem::MenuItem(Menu& menu, const std::string& caption, const std::string& shortcut)
    : menu_(menu), caption_(caption), shortcut_(shortcut) {
    // Actions are added in creation order, which is their order in the menu.
    menu_.items_.push_back(this);
    native_ = std::make_unique<Native>();
    if (menu_.native_ && menu_.native_->menu) {
        QAction* action = menu_.native_->menu->addAction(Text(caption_));
        // The shortcut works while the form's window is active.
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, action, [this] {
            Refresh(); // the check mark is ours, not the click's
            Click.Raise();
        });
        native_->action = action;
    }
    Refresh();
}

MenuItem::~MenuItem() {
    ReleaseNative();
    // The menu is reached by reference here, so it must outlive its items.
    menu_.items_.erase(std::remove(menu_.items_.begin(), menu_.items_.end(), this), menu_.items_.end());
}

void MenuItem::ReleaseNative() {
    if (native_ && native_->action) {
        // Disconnecting first keeps a click already queued from reaching a MenuItem that may be
        // gone by then.
        QObject::disconnect(native_->action, nullptr, nullptr, nullptr);
        native_->action->deleteLater(); // may be inside its own signal
    }
    native_.reset();
}

void MenuItem::Caption(const std::string& value) {
    caption_ = value;
    Refresh();
}

void MenuItem::Checked(bool value) {
    checked_ = value;
    Refresh();
}

void MenuItem::Enabled(bool value) {
    enabled_ = value;
    Refresh();
}

void MenuItem::Visible(bool value) {
    visible_ = value;
    Refresh();
}

void MenuItem::Refresh() {
    if (!native_ || !native_->action) return;
    QAction* action = native_->action;
    const bool separator = caption_ == "-";
    action->setText(separator ? QString() : Text(caption_)); // a separator with text shows it
    action->setSeparator(separator);
    // Only a checked item is made checkable, so an unchecked item shows no check box; an empty
    // shortcut gives an empty key sequence and no shortcut.
    action->setCheckable(checked_);
    action->setChecked(checked_);
    action->setEnabled(enabled_ && menu_.enabled_); // a disabled menu blocks its shortcuts
    action->setVisible(visible_);
    action->setShortcut(QKeySequence(Text(shortcut_)));
}

} // namespace tesk::forms
