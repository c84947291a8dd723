/*
 * Registers font files with Qt's application font database and remembers each one by its native
 * path, so that a path added twice is loaded once and a removal finds the Qt id to give back.
 * FamilyForFace consults the same registry: a face name resolves to itself when a registered file
 * provides it, or to an alias family when that one is registered.
 */
#include "platform/FontRegistry.h"

#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/detail/FontFaces.h"

#include <QFontDatabase>
#include <QStringList>

#include <map>
#include <string>

namespace tesk::platform::detail {

namespace {

struct RegisteredFile {
    int id = -1;
    QStringList families;
};

// Function-local static, keyed by the path after NativePath, so spellings with "\" or doubled
// separators name the same entry.
std::map<std::string, RegisteredFile>& Registry() {
    static std::map<std::string, RegisteredFile> registry;
    return registry;
}

// The names the designs use for faces we deliver under other names.
struct FaceAlias {
    const char* face;
    const char* family;
};
constexpr FaceAlias kAliases[] = {{"Comic Sans MS", "Comic Neue"}};

bool Registered(const QString& family) {
    for (const auto& [path, file] : Registry())
        if (file.families.contains(family, Qt::CaseInsensitive)) return true;
    return false;
}

} // namespace

// Matching is case-insensitive; an unregistered face, and an alias whose family is not registered,
// both come back unchanged, so Qt substitutes a face when drawing.
QString FamilyForFace(const QString& face) {
    if (Registered(face)) return face;
    for (const FaceAlias& alias : kAliases)
        if (face.compare(alias.face, Qt::CaseInsensitive) == 0 && Registered(alias.family))
            return alias.family;
    return face;
}

} // namespace tesk::platform::detail

namespace tesk::win {

using platform::detail::Registry;

int AddFontResource(const char* path) {
    if (!path) return 0;
    platform::EnsureApplication();
    const std::string native = platform::NativePath(path);
    // A path registered before gives its face count again without loading the file a second time.
    if (auto known = Registry().find(native); known != Registry().end())
        return int(known->second.families.size());
    // Qt gives a negative id when the file is not a font it can read; nothing is recorded then.
    const int id = QFontDatabase::addApplicationFont(QString::fromStdString(native));
    if (id < 0) return 0;
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    Registry()[native] = {id, families};
    return int(families.size());
}

BOOL RemoveFontResource(const char* path) {
    if (!path) return FALSE;
    auto known = Registry().find(platform::NativePath(path));
    if (known == Registry().end()) return FALSE;
    // Unloads the faces from Qt before forgetting the entry; a later AddFontResource of the same
    // path loads it anew.
    QFontDatabase::removeApplicationFont(known->second.id);
    Registry().erase(known);
    return TRUE;
}

} // namespace tesk::win
