#pragma once

// The application and the screen, as the forms run time offers them, and the
// program's entry.

#include <functional>
#include <string>

namespace tesk::forms {

namespace App {

// The program folder, without a trailing separator.
std::string Path();
// The default title of message boxes: the program's name unless set.
std::string Title();
void Title(const std::string& value);
// The help file named for the program (kept; no help viewer opens it).
std::string HelpFile();
void HelpFile(const std::string& value);

} // namespace App

namespace Screen {

// In pixels.
int Width();
int Height();

} // namespace Screen

// Runs a program: sets up the application with the program's arguments, calls
// `main`, then runs the event loop while a form is loaded. Gives the exit code.
int RunProgram(int argc, char** argv, const std::function<void()>& main);

// Handles the events waiting now and returns.
void DoEvents();

} // namespace tesk::forms
