#pragma once

// Font files registered by the program while it runs. A registered file's
// faces are found by their own names, and by the names that the game's
// designs use for them: "Comic Sans MS" draws with a registered Comic Neue.
// A face that is not registered is drawn with whatever face the system
// substitutes.

#include "platform/WinTypes.h"

namespace tesk::win {

// Registers the font file at `path` ("\" taken as "/"); the number of faces
// added, 0 when the file cannot be read as a font.
int AddFontResource(const char* path);

// Removes a file registered before; FALSE when it was not registered.
BOOL RemoveFontResource(const char* path);

} // namespace tesk::win
