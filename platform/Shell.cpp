/*
 * ShellExecute is carried out with Qt. An executable file is started detached, with its parameters
 * split at spaces; any other existing path is opened through QDesktopServices. A handler set by
 * ReplaceShellExecute takes every call instead while it is non-empty. The results follow the
 * Windows codes: 42 when started, 2 when the file is not found, 31 when nothing could open it.
 */
#include "platform/Shell.h"

#include "platform/Application.h"
#include "platform/Paths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <string>

namespace tesk::win {

namespace {

constexpr int kStarted = 42;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;

// The file as it lies here: "X.exe" may be the program "X".
QString LocalFile(const char* file) {
    const QString path = QString::fromStdString(platform::NativePath(file));
    // For "game.exe" with no such file, the path "game" is used; an existing .exe, or any other
    // name, is kept as it is.
    if (QFileInfo::exists(path) || !path.endsWith(".exe", Qt::CaseInsensitive)) return path;
    return path.chopped(4);
}

platform::ShellHandler& Replacement() {
    static platform::ShellHandler handler;
    return handler;
}

} // namespace

int ShellExecute(HWND, const char* verb, const char* file, const char* parameters, const char* folder, int show) {
    if (!file) return kFileNotFound;
    if (Replacement()) return Replacement()(verb, file, show);
    platform::EnsureApplication();
    const QFileInfo target(LocalFile(file));
    if (!target.exists()) return kFileNotFound;
    if (target.isFile() && target.isExecutable()) {
        // Parameters are split at each space, and runs of spaces give no empty arguments. Quotes
        // are passed through as ordinary characters.
        const QStringList arguments = QString::fromUtf8(parameters ? parameters : "").split(' ', Qt::SkipEmptyParts);
        const QString workingFolder = folder ? QString::fromStdString(platform::NativePath(folder)) : QString();
        return QProcess::startDetached(target.absoluteFilePath(), arguments, workingFolder) ? kStarted
                                                                                            : kNoAssociation;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(target.absoluteFilePath())) ? kStarted : kNoAssociation;
}

} // namespace tesk::win

namespace tesk::platform {

void ReplaceShellExecute(ShellHandler handler) { win::Replacement() = std::move(handler); }

} // namespace tesk::platform
