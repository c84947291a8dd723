#pragma once

// Files read and replaced as a whole. A replacement is written into a
// temporary file of its own beside the file and synced before it takes the
// file's place, so a failed write loses nothing; a link is followed and its
// target replaced, the file keeps its permissions, and a file the user may
// not write is refused. Paths are Linux paths, taken as they are.

#include <functional>
#include <optional>
#include <string>

namespace tesk::platform {

// The file's text: empty when there is no file, nothing when it cannot be
// read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Makes `text` the whole of the file. False, with the file left as it was,
// when it cannot be written (a missing folder included).
bool ReplaceWholeFile(const std::string& path, const std::string& text);

// Gives `edit` a private copy of the file (empty when there is none) to
// change through the calls that take a path, then replaces the file with
// the copy's text. False, with the file left as it was, when the copy
// cannot be made, `edit` fails or the file cannot be replaced.
bool ReplaceWholeFileFromCopy(const std::string& path, const std::function<bool(const std::string& copy)>& edit);

} // namespace tesk::platform
