#pragma once

// Paths. The game builds them the Windows way, with "\" between folders;
// NativePath is the one place where they become Linux paths. Every platform
// call that takes a path passes it through NativePath.

#include "platform/WinTypes.h"

#include <string>

namespace tesk::platform {

// "\" becomes "/", and runs of separators collapse into one; a path made by
// LiteralPath is given back as it was.
std::string NativePath(const std::string& path);

// A Linux path that platform calls take as it is: a name a person chose may
// hold "\" as an ordinary character. It carries the prefix "\\?\".
std::string LiteralPath(const std::string& linuxPath);

// The folder of the running executable, without a trailing separator.
std::string ProgramFolder();

// The folder that stands for the Windows directory: the user's configuration
// folder, $XDG_CONFIG_HOME or else ~/.config, without a trailing separator.
std::string ConfigurationFolder();

} // namespace tesk::platform

namespace tesk::win {

// Copies the configuration folder into `buffer` (at most `size` - 1
// characters and a terminating zero) and gives its length; when it does not
// fit, gives the size needed and copies nothing.
UINT GetWindowsDirectory(char* buffer, UINT size);

} // namespace tesk::win
