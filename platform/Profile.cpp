/*
 * Reads and writes INI-style profile files the way GetPrivateProfileString and
 * WritePrivateProfileString do, parsing the whole file into an IniDocument on each call. Writes
 * read the file, change the document, and replace the file with the document's full text, so every
 * call works on the file as it is on disk and nothing is cached between calls.
 */
#include "platform/Profile.h"

#include "platform/Paths.h"
#include "platform/WholeFile.h"
#include "platform/detail/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

namespace tesk::win {

using platform::detail::IniDocument;

namespace {

std::string FilePath(const char* file) {
    const std::string native = platform::NativePath(file ? file : "");
    // A bare file name is placed in the configuration folder; any path with a separator is used as
    // given.
    if (native.find('/') != std::string::npos) return native;
    return platform::ConfigurationFolder() + "/" + native;
}

bool BreaksLines(const char* text) { return text && std::strpbrk(text, "\r\n"); }

std::string WithoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

} // namespace

DWORD GetPrivateProfileString(const char* section, const char* key, const char* fallback, char* buffer,
                              DWORD size, const char* file) {
    if (!buffer || size == 0) return 0;
    std::string value;
    if (section && key) {
        const IniDocument document(platform::ReadWholeFile(FilePath(file)).value_or(std::string()));
        // Text that cannot be read gives an empty document, so the fallback is used; its trailing
        // blanks are dropped, while a found value is copied as the document gives it.
        value = document.Value(section, key).value_or(WithoutTrailingBlanks(fallback ? fallback : ""));
    }
    // Truncates to size - 1 bytes and always terminates; null section or key yields an empty
    // string.
    const DWORD copied = DWORD(std::min<std::size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return copied;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    // Refused names would break the file's line structure: "=" ends a key, "]" ends a section
    // header, and line breaks would start new lines.
    if (!section || !key || !*key || std::strchr(key, '=') || std::strchr(section, ']') || BreaksLines(section) ||
        BreaksLines(key) || BreaksLines(value))
        return FALSE;
    if (!file || !*file) return FALSE;
    const std::string path = FilePath(file);
    const auto text = platform::ReadWholeFile(path);
    // When ReadWholeFile gives no text, nothing is written and FALSE results.
    if (!text) return FALSE;
    IniDocument document(*text);
    // A null value removes the key; removing a key that is not there succeeds without rewriting
    // the file.
    if (value)
        document.Set(section, key, value);
    else if (!document.Remove(section, key))
        return TRUE;
    // The configuration folder may not exist yet on a new account.
    const std::filesystem::path target(path);
    std::error_code error;
    // The error from creating folders is not checked; the result comes from ReplaceWholeFile
    // alone.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), error);
    return platform::ReplaceWholeFile(path, document.Text()) ? TRUE : FALSE;
}

} // namespace tesk::win
