/*
 * Counts loaded forms so the event loop started by RunProgram ends when the count falls to zero,
 * and keeps the process-wide title and help-file settings and the screen size.
 */
#include "platform/forms/App.h"

#include "platform/Application.h"
#include "platform/EventLoop.h"
#include "platform/Paths.h"
#include "platform/Window.h"
#include "platform/detail/FormsProgram.h"

#include <QApplication>

#include <filesystem>
#include <optional>

namespace tesk::platform::detail {

namespace {

int loadedForms = 0;
bool programLoopRunning = false;

} // namespace

void FormLoaded() { ++loadedForms; }

void FormUnloaded() {
    // Quits only while RunProgram's loop is running; forms unloaded during main, before the loop
    // starts, end nothing.
    if (--loadedForms == 0 && programLoopRunning) QCoreApplication::quit();
}

} // namespace tesk::platform::detail

namespace tesk::forms {

namespace {

std::optional<std::string>& TitleSetting() {
    // Function-local statics are built on first use, so the order of static initialisation does
    // not matter.
    static std::optional<std::string> title;
    return title;
}

std::string& HelpFileSetting() {
    static std::string helpFile;
    return helpFile;
}

} // namespace

std::string App::Path() { return platform::ProgramFolder(); }

std::string App::Title() {
    if (TitleSetting()) return *TitleSetting();
    std::error_code error;
    // On any error reading the link the title is an empty string.
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.filename().string();
}

void App::Title(const std::string& value) { TitleSetting() = value; }

std::string App::HelpFile() { return HelpFileSetting(); }

void App::HelpFile(const std::string& value) { HelpFileSetting() = value; }

int Screen::Width() { return win::GetSystemMetrics(win::SM_CXSCREEN); }

int Screen::Height() { return win::GetSystemMetrics(win::SM_CYSCREEN); }

int RunProgram(int argc, char** argv, const std::function<void()>& main) {
    platform::StartApplication(argc, argv);
    // Closing the last window must not end the loop; the form count decides instead.
    QApplication::setQuitOnLastWindowClosed(false);
    main();
    // When main leaves no form loaded, the loop is never entered and the exit code is 0.
    if (platform::detail::loadedForms == 0) return 0;
    platform::detail::programLoopRunning = true;
    const int code = QApplication::exec();
    platform::detail::programLoopRunning = false;
    return code;
}

void DoEvents() { platform::ProcessPendingEvents(); }

} // namespace tesk::forms
