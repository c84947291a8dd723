#include "platform/Profile.h"

#include "platform/Paths.h"
#include "platform/detail/IniDocument.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace tesk::win {

using platform::detail::IniDocument;

namespace {

std::string FilePath(const char* file) {
    const std::string native = platform::NativePath(file ? file : "");
    if (native.find('/') != std::string::npos) return native;
    return platform::ConfigurationFolder() + "/" + native;
}

// The file's text: empty when there is no file, nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path) {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return std::string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool WriteFileWhole(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    const fs::path temporary = target.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!(out << text) || !out.flush()) {
            fs::remove(temporary, error);
            return false;
        }
    }
    fs::rename(temporary, target, error);
    if (error) fs::remove(temporary, error);
    return !error;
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
        const IniDocument document(ReadFile(FilePath(file)).value_or(std::string()));
        value = document.Value(section, key).value_or(WithoutTrailingBlanks(fallback ? fallback : ""));
    }
    const DWORD copied = DWORD(std::min<std::size_t>(value.size(), size - 1));
    std::memcpy(buffer, value.data(), copied);
    buffer[copied] = '\0';
    return copied;
}

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file) {
    if (!section || !key || !*key || std::strchr(key, '=') || std::strchr(section, ']') || BreaksLines(section) ||
        BreaksLines(key) || BreaksLines(value))
        return FALSE;
    if (!file || !*file) return FALSE;
    const std::string path = FilePath(file);
    const auto text = ReadFile(path);
    if (!text) return FALSE;
    IniDocument document(*text);
    if (value)
        document.Set(section, key, value);
    else if (!document.Remove(section, key))
        return TRUE;
    return WriteFileWhole(path, document.Text()) ? TRUE : FALSE;
}

} // namespace tesk::win
