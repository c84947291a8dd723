/*
 * Reads a file whole with the standard library and replaces it whole through QSaveFile, which
 * writes beside the file and renames only on commit. ReplaceWholeFileFromCopy chains the two: it
 * copies the old text into a QTemporaryFile, lets the callback edit that copy by path, reads the
 * copy back and replaces the original with it.
 */
#include "platform/WholeFile.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryFile>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace tesk::platform {

namespace {

QString QtPath(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

bool WriteAll(QFileDevice& file, const std::string& text) {
    return file.write(text.data(), qint64(text.size())) == qint64(text.size());
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    std::error_code error;
    // An error while checking counts as no file, so it gives empty text rather than nothing.
    if (!std::filesystem::exists(path, error)) return std::string();
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ReplaceWholeFile(const std::string& path, const std::string& text) {
    QSaveFile file(QtPath(path));
    if (!file.open(QIODevice::WriteOnly)) return false;
    // The commit does not see a buffered write that fails only as it is
    // flushed, so the flush is checked here; a cancelled file is discarded.
    if (!WriteAll(file, text) || !file.flush()) file.cancelWriting();
    // After cancelWriting, commit returns false and leaves the file as it was.
    return file.commit();
}

bool ReplaceWholeFileFromCopy(const std::string& path, const std::function<bool(const std::string& copy)>& edit) {
    const std::optional<std::string> old = ReadWholeFile(path);
    if (!old) return false;
    QTemporaryFile copy;
    if (!copy.open() || !WriteAll(copy, *old) || !copy.flush()) return false;
    copy.close();
    // The copy is closed first so the edit can open it by name; it is removed when copy goes out
    // of scope.
    const std::string copyPath = QFile::encodeName(copy.fileName()).toStdString();
    if (!edit(copyPath)) return false;
    const std::optional<std::string> text = ReadWholeFile(copyPath);
    return text && ReplaceWholeFile(path, *text);
}

} // namespace tesk::platform
