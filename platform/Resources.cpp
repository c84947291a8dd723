/*
 * Reads resources compiled in under :/res through Qt. ResourceData finds the type folder, matching
 * its name without regard to case, and gives the raw bytes of resource N. ResourceString looks ids
 * up in a string table that is parsed once, on first use, from :/res/strings. ResourceImage
 * decodes a bitmap and converts it to the platform pixel format. The Windows-style LoadBitmap and
 * LoadString wrap these and give 0 on any miss.
 */
#include "platform/Resources.h"

#include "platform/detail/GdiObjects.h"
#include "platform/detail/ResourceImages.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cstring>
#include <map>

namespace tesk::platform {

namespace {

std::optional<QByteArray> ReadResource(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    return file.readAll();
}

// The folder of resource type `type`, found without regard to case.
std::optional<QString> TypeFolder(const QString& type) {
    // The exact-case name is tried first, so the folder listing is read only when that fails.
    if (QDir(":/res/" + type).exists()) return ":/res/" + type;
    for (const QString& entry : QDir(":/res").entryList(QDir::Dirs))
        if (entry.compare(type, Qt::CaseInsensitive) == 0) return ":/res/" + entry;
    return std::nullopt;
}

std::map<int, std::string> ParseStringTable(const QByteArray& text) {
    std::map<int, std::string> table;
    for (QByteArray line : text.split('\n')) {
        if (line.endsWith('\r')) line.chop(1);
        const qsizetype tab = line.indexOf('\t');
        // A line with no tab, or one that starts with a tab, has no number and is skipped. A
        // number that appears twice keeps the text of the later line.
        if (tab <= 0) continue;
        bool number = false;
        const int id = line.left(tab).trimmed().toInt(&number);
        // Only the number is trimmed; the text after the first tab is kept byte for byte, tabs
        // included, less any trailing CR. For "7\tHello" the entry is 7 → "Hello".
        if (number) table[id] = line.mid(tab + 1).toStdString();
    }
    return table;
}

const std::map<int, std::string>& StringTable() {
    // A missing string table gives an empty map, so every lookup then misses.
    static const std::map<int, std::string> table =
        ParseStringTable(ReadResource(":/res/strings").value_or(QByteArray()));
    return table;
}

} // namespace

std::optional<std::string> ResourceString(int id) {
    const auto& table = StringTable();
    if (auto found = table.find(id); found != table.end()) return found->second;
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> ResourceData(const std::string& type, int id) {
    const auto folder = TypeFolder(QString::fromStdString(type));
    if (!folder) return std::nullopt;
    const auto bytes = ReadResource(*folder + "/" + QString::number(id));
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

namespace detail {

std::optional<QImage> ResourceImage(int id) {
    const auto bytes = ReadResource(":/res/bitmap/" + QString::number(id));
    if (!bytes) return std::nullopt;
    const QImage image = QImage::fromData(*bytes);
    if (image.isNull()) return std::nullopt;
    return image.convertToFormat(kPixelFormat);
}

} // namespace detail

} // namespace tesk::platform

namespace tesk::win {

HBITMAP LoadBitmap(int id) {
    const auto image = platform::detail::ResourceImage(id);
    return image ? platform::detail::CreateBitmapFromImage(*image) : HBITMAP();
}

int LoadString(int id, char* buffer, int size) {
    const auto text = platform::ResourceString(id);
    if (!text || !buffer || size <= 0) return 0;
    // For a 10-byte string and size 4, 3 bytes are copied and buffer[3] gets the zero, so the
    // terminator always fits.
    const int copied = std::min<int>(int(text->size()), size - 1);
    std::memcpy(buffer, text->data(), std::size_t(copied));
    buffer[copied] = '\0';
    return copied;
}

} // namespace tesk::win
