/*
 * Turns Windows-style paths into Linux ones and finds the program and configuration folders, which
 * GetWindowsDirectory hands out as the Windows directory. NativePath is stateless; the folder
 * functions read the process link and environment variables on each call.
 */
#include "platform/Paths.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

namespace tesk::platform {

namespace {
constexpr std::string_view kLiteralPrefix = "\\\\?\\";
} // namespace

std::string NativePath(const std::string& path) {
    // The prefix is stripped and the rest kept exactly, backslashes included.
    if (path.starts_with(kLiteralPrefix)) return path.substr(kLiteralPrefix.size());
    std::string native;
    native.reserve(path.size());
    for (char c : path) {
        const char mapped = c == '\\' ? '/' : c;
        // Collapses runs: "a\\\\b//c" becomes "a/b/c", and a leading "\\\\" becomes a single "/".
        if (mapped == '/' && !native.empty() && native.back() == '/') continue;
        native.push_back(mapped);
    }
    return native;
}

std::string LiteralPath(const std::string& linuxPath) { return std::string(kLiteralPrefix) + linuxPath; }

std::string ProgramFolder() {
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link cannot be read, the current directory "." stands in.
    return error ? std::string(".") : executable.parent_path().string();
}

std::string ConfigurationFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    // A relative XDG_CONFIG_HOME is ignored; with HOME unset too the result is "/.config".
    if (xdg && *xdg == '/') return NativePath(xdg);
    const char* home = std::getenv("HOME");
    return NativePath(std::string(home ? home : "") + "/.config");
}

} // namespace tesk::platform

namespace tesk::win {

UINT GetWindowsDirectory(char* buffer, UINT size) {
    std::string folder = platform::ConfigurationFolder();
    // Drops one trailing separator but keeps a lone "/".
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    // Too small or null: returns the length plus the terminating zero and copies nothing.
    if (!buffer || folder.size() >= size) return UINT(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return UINT(folder.size());
}

} // namespace tesk::win
