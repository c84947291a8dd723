/*
 * Shows a message box with Qt or, under a script, takes its answer from the script; the helpers
 * turn the added button and icon values into Qt's icon and buttons and Qt's pressed button back
 * into an answer.
 */
#include "platform/forms/MsgBox.h"

#include "platform/Application.h"
#include "platform/Window.h"
#include "platform/forms/App.h"
#include "platform/forms/Script.h"

#include <QApplication>
#include <QMessageBox>

namespace tesk::forms {

namespace {

// Example: vbYesNo + vbQuestion = 36; 36 & 0x70 = 32 gives Question, and 36 & 0x7 = 4 gives Yes
// and No.
QMessageBox::Icon IconOf(int buttons) {
    switch (buttons & 0x70) {
    case vbCritical: return QMessageBox::Critical;
    case vbQuestion: return QMessageBox::Question;
    case vbExclamation: return QMessageBox::Warning;
    case vbInformation: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ButtonsOf(int buttons) {
    switch (buttons & 0x7) {
    case vbOKCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case vbYesNo: return QMessageBox::Yes | QMessageBox::No;
    }
    return QMessageBox::Ok;
}

// Any button other than Yes, No or Cancel, including Ok, counts as vbOK.
int AnswerOf(int pressed) {
    switch (pressed) {
    case QMessageBox::Yes: return vbYes;
    case QMessageBox::No: return vbNo;
    case QMessageBox::Cancel: return vbCancel;
    }
    return vbOK;
}

} // namespace

int MsgBox(const std::string& prompt, int buttons, const std::string& title) {
    const std::string caption = title.empty() ? App::Title() : title;
    if (Script::Running()) {
        // inFront lives until the script's answer is taken.
        platform::ForegroundElsewhere inFront;
        return Script::Take({Script::Kind::MessageBox, prompt, caption, buttons}).value;
    }
    // The application is made before the box; the box belongs to the active window, if any.
    platform::EnsureApplication();
    QMessageBox box(IconOf(buttons), QString::fromStdString(caption), QString::fromStdString(prompt),
                    ButtonsOf(buttons), QApplication::activeWindow());
    return AnswerOf(box.exec());
}

} // namespace tesk::forms
