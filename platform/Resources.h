#pragma once

// The program's resources, compiled in with the Qt resource system:
//   :/res/bitmap/N   bitmap N (a PNG or BMP file; the format is read from the
//                    content)
//   :/res/T/N        custom resource N of type T (e.g. :/res/Wave/2, a RIFF
//                    WAVE file); the type is matched without regard to case
//   :/res/strings    the string table: UTF-8, one string a line as
//                    <number><TAB><text>, the text kept exactly
// A program (or a test) adds its own resource file with qt_add_resources.

#include "platform/WinTypes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tesk::platform {

std::optional<std::string> ResourceString(int id);
std::optional<std::vector<std::uint8_t>> ResourceData(const std::string& type, int id);

} // namespace tesk::platform

namespace tesk::win {

// A new bitmap holding bitmap resource `id` in 32-bit pixels; 0 when missing.
HBITMAP LoadBitmap(int id);

// Copies string `id` into `buffer` (at most `size` - 1 bytes and a
// terminating zero); the bytes copied, 0 when there is no such string.
int LoadString(int id, char* buffer, int size);

} // namespace tesk::win
