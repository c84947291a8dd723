#pragma once

// Scripted answers, for tests: while a script runs, message boxes, file
// dialogs and modal forms open no real dialog; each takes the next answer of
// the script, in order. An answer may carry an action that runs while the
// box, dialog or form is up (with it in front): move the virtual clock, click
// into the modal form. A modal form's action must close the form. When the
// script has no answer left, or the answer is of the wrong kind, the program
// ends with a message saying what was asked.

#include <functional>
#include <string>
#include <vector>

namespace tesk::forms {

class Script {
public:
    enum class Kind { MessageBox, FileDialog, ModalForm };

    // What was shown, in order.
    struct Shown {
        Kind kind;
        std::string text;  // the prompt, or the dialog's filter, or the form's caption
        std::string title; // the message box's title
        int buttons = 0;   // the message box's buttons and icon
    };

    static void Start();
    static void Stop();
    static bool Running();

    static void AnswerMessageBox(int answer, std::function<void()> during = {});
    // "" answers as Cancel.
    static void AnswerFileDialog(const std::string& fileName, std::function<void()> during = {});
    static void ActInModalForm(std::function<void()> during);

    static const std::vector<Shown>& Log();
    // Answers not used yet.
    static std::size_t Pending();

    // Used by the forms run time: takes the next answer, which must be of
    // `kind`, runs its action and gives the answer's value.
    struct Answer {
        int value = 0;
        std::string fileName;
    };
    static Answer Take(const Shown& shown);
};

} // namespace tesk::forms
