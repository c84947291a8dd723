/*
 * Keeps one table of drawing objects for the whole program and turns handle values back into them.
 * GdiTable::Get builds the table on first use: it starts the application, then adds a stock
 * bitmap, palette and font. The typed lookups check that a value names a live object of the asked
 * kind; any other value ends the program with the caller's name in the message. TargetOf maps a
 * context to the image it draws into. For window contexts it reaches the window's retained surface
 * through the resolver that the window layer installs.
 */
#include "platform/detail/GdiObjects.h"

#include "platform/Application.h"
#include "platform/Fatal.h"

#include <cstdio>
#include <string>

namespace tesk::platform::detail {

namespace {

// Eight upper-case hex digits, so the first slot's first generation, (1 << 20) | 1, reads
// 0x00100001.
std::string HandleText(std::uint32_t value) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", value);
    return text;
}

} // namespace

GdiTable& GdiTable::Get() {
    static GdiTable table;
    return table;
}

GdiTable::GdiTable() {
    // The application is made before any image or font is built here.
    EnsureApplication();
    QImage one(1, 1, kPixelFormat);
    one.fill(Qt::black);
    // The three stock objects are the table's first entries, and IsStock tells them apart only by
    // these saved values; the bitmap is a 1 x 1 black image that no context holds.
    stockBitmap_ = win::HBITMAP(Add({BitmapObject{one, {}}}));
    stockPalette_ = win::HPALETTE(Add({PaletteObject{}}));
    stockFont_ = win::HFONT(Add({FontObject{QFont()}}));
}

bool GdiTable::IsStock(std::uint32_t value) const {
    return value == stockBitmap_.value || value == stockPalette_.value || value == stockFont_.value;
}

std::uint32_t GdiTable::Add(GdiObject object) {
    return table_.Add(std::make_unique<GdiObject>(std::move(object)));
}

void GdiTable::Remove(std::uint32_t value) { table_.Remove(value); }

template <class T>
T* GdiTable::Typed(std::uint32_t value, const char* call, const char* what) {
    // Slot numbers start at 1, so 0 never names an object and gives nullptr without a lookup.
    if (value == 0) return nullptr;
    GdiObject* object = table_.Find(value);
    if (!object)
        EndProgram(std::string(call) + " was given a stale " + what + " handle " + HandleText(value));
    // get_if yields null when the variant holds another kind, for example a bitmap handle passed
    // to Dc.
    T* typed = std::get_if<T>(&object->data);
    if (!typed)
        EndProgram(std::string(call) + " was given handle " + HandleText(value) +
                   ", which is not a " + what);
    return typed;
}

DcObject* GdiTable::Dc(win::HDC h, const char* call) {
    return Typed<DcObject>(h.value, call, "device context");
}

BitmapObject* GdiTable::Bitmap(win::HBITMAP h, const char* call) {
    return Typed<BitmapObject>(h.value, call, "bitmap");
}

PaletteObject* GdiTable::Palette(win::HPALETTE h, const char* call) {
    return Typed<PaletteObject>(h.value, call, "palette");
}

FontObject* GdiTable::Font(win::HFONT h, const char* call) {
    return Typed<FontObject>(h.value, call, "font");
}

GdiObject* GdiTable::Any(win::HGDIOBJ h, const char* call) {
    if (h.value == 0) return nullptr;
    GdiObject* object = table_.Find(h.value);
    if (!object)
        EndProgram(std::string(call) + " was given a stale drawing-object handle " + HandleText(h.value));
    return object;
}

SurfaceHost* GdiTable::WindowSurface(win::HWND window, bool mustExist) const {
    // Until the window layer sets a resolver, every window handle gives nullptr.
    return resolver_ ? resolver_(window, mustExist) : nullptr;
}

win::HBITMAP CreateBitmapFromImage(const QImage& image) {
    // The new bitmap holds a converted copy, so later changes to `image` do not reach it.
    return win::HBITMAP(GdiTable::Get().Add({BitmapObject{image.convertToFormat(kPixelFormat), {}}}));
}

void DrawTarget::Changed(const QRect& area) const {
    if (host) host->SurfaceChanged(area);
}

DrawTarget TargetOf(const DcObject& dc) {
    GdiTable& table = GdiTable::Get();
    switch (dc.kind) {
    case DcKind::Memory:
        // A memory context whose bitmap is 0 gives an empty target and draws nowhere.
        if (BitmapObject* bitmap = table.Bitmap(dc.bitmap, "drawing")) return {&bitmap->image, nullptr, {}};
        return {};
    case DcKind::Window:
        // mustExist is false, so a context that outlived its window gives an empty target instead
        // of ending the program; the context's clip travels with the surface.
        if (SurfaceHost* host = table.WindowSurface(dc.window, false)) return {&host->Surface(), host, dc.clip};
        return {};
    case DcKind::Screen:
        // Screen contexts have no image here, so drawing on them changes nothing.
        return {};
    }
    return {};
}

} // namespace tesk::platform::detail
