#pragma once

// Opening a document with its program, or starting a program, without
// waiting for it. A program named "X.exe" is started as "X" when only that
// exists.

#include "platform/WinTypes.h"

#include <functional>
#include <string>

namespace tesk::win {

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;

// Gives a value above 32 when started; 2 when the file does not exist, 31
// when nothing opens it.
int ShellExecute(HWND owner, const char* verb, const char* file, const char* parameters, const char* folder,
                 int show);

} // namespace tesk::win

namespace tesk::platform {

// For tests: while set, ShellExecute hands its call here and starts nothing.
using ShellHandler = std::function<int(const char* verb, const std::string& file, int show)>;
void ReplaceShellExecute(ShellHandler handler);

} // namespace tesk::platform
