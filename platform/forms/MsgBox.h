#pragma once

// Message boxes. A message box is modal: it waits in a nested loop in which
// timers keep ticking, and while it is up it is the window in front (no
// window of ours is the foreground window). Under a script (Script.h) it
// takes its answer from the script instead of the user.

#include <string>

namespace tesk::forms {

// Buttons and icons, added together.
constexpr int vbOKOnly = 0;
constexpr int vbOKCancel = 1;
constexpr int vbYesNo = 4;
constexpr int vbCritical = 16;
constexpr int vbQuestion = 32;
constexpr int vbExclamation = 48;
constexpr int vbInformation = 64;

// Answers.
constexpr int vbOK = 1;
constexpr int vbCancel = 2;
constexpr int vbYes = 6;
constexpr int vbNo = 7;

// Shows `prompt` with the buttons and icon of `buttons`, titled `title`
// (empty: the application's title, App.h), and gives the answer.
int MsgBox(const std::string& prompt, int buttons = vbOKOnly, const std::string& title = "");

} // namespace tesk::forms
