#pragma once

// Values in INI files ("private profiles"), as the Windows calls of the same
// names read and write them. A file name without a folder lies in the
// configuration folder (Paths.h); "\" in paths is taken as "/".

#include "platform/WinTypes.h"

namespace tesk::win {

// Copies the value of `key` in `section` into `buffer`, or `fallback` (less
// its trailing blanks) when the file, the section or the key is missing. At
// most `size` - 1 bytes are copied, then a zero; gives the bytes copied.
DWORD GetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer,
                              DWORD size, const char* file);

// Writes `key`=`value` into `section`, creating the file and the section as
// needed; a null `value` deletes the key. The file is replaced as a whole
// (ReplaceWholeFile), so a failed write loses nothing, a link keeps pointing
// at the file it names, and a file the user may not write is refused. FALSE
// when the file cannot be written, or when a name or the value would break
// the file's lines.
BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file);

} // namespace tesk::win
