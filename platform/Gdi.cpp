/*
 * Implements the GDI-style calls over one shared GdiTable of handles, where contexts, bitmaps,
 * palettes and fonts are kinds of GdiObject looked up by handle with the caller's name. Selection
 * state is kept on both sides: a context holds the handles of its bitmap, palette and font, a
 * bitmap records the single context it is selected in, and palettes and fonts count their
 * selections. AddDc, RemoveDc and the SelectObject overloads keep these in step, and DeleteObject
 * refuses whatever they mark as in use. Drawing resolves a context to a DrawTarget through
 * TargetOf, writes rows of 32-bit pixels and reports the changed rectangle.
 */
#include "platform/Gdi.h"

#include "platform/detail/GdiObjects.h"

#include <algorithm>
#include <cstring>
#include <cstddef>

namespace tesk::win {

using platform::detail::BitmapObject;
using platform::detail::DcKind;
using platform::detail::DcObject;
using platform::detail::DrawTarget;
using platform::detail::FontObject;
using platform::detail::GdiObject;
using platform::detail::GdiTable;
using platform::detail::kPixelFormat;
using platform::detail::PaletteObject;

namespace {

// Larger bitmaps than this are refused rather than allocated.
constexpr long long kMaxBitmapPixels = 64LL * 1024 * 1024;
// Alpha byte of a 32-bit pixel; results that would otherwise lose it are forced opaque.
constexpr std::uint32_t kOpaque = 0xFF000000u;

GdiTable& Table() { return GdiTable::Get(); }

// The new context's palette and font count one more selection each, so DeleteObject refuses them
// until RemoveDc or a reselection takes the count back.
HDC AddDc(DcObject dc) {
    GdiTable& table = Table();
    if (PaletteObject* palette = table.Palette(dc.palette, "CreateDC")) ++palette->selections;
    if (FontObject* font = table.Font(dc.font, "CreateDC")) ++font->selections;
    return HDC(table.Add({dc}));
}

// Every context starts with the stock bitmap, palette and font, so its three handles are never
// empty.
DcObject NewDc(DcKind kind) {
    DcObject dc;
    dc.kind = kind;
    dc.bitmap = Table().StockBitmap();
    dc.palette = Table().StockPalette();
    dc.font = Table().StockFont();
    return dc;
}

// The bitmap is released only when it records this context; the stock bitmap, shared by many
// contexts, records none.
void RemoveDc(HDC h, DcObject& dc) {
    GdiTable& table = Table();
    if (BitmapObject* bitmap = table.Bitmap(dc.bitmap, "DeleteDC"); bitmap && bitmap->selectedIn == h)
        bitmap->selectedIn = {};
    if (PaletteObject* palette = table.Palette(dc.palette, "DeleteDC")) --palette->selections;
    if (FontObject* font = table.Font(dc.font, "DeleteDC")) --font->selections;
    table.Remove(h.value);
}

// BLACKNESS is the only known operation that reads no source pixels.
bool NeedsSource(DWORD rop) { return rop != BLACKNESS; }

bool KnownRop(DWORD rop) {
    return rop == SRCCOPY || rop == SRCAND || rop == SRCINVERT || rop == BLACKNESS;
}

// The part of (x, y, width, height) inside `bounds`, in 64-bit arithmetic so
// that far-off positions cannot overflow.
QRect Clamp(long long x, long long y, long long width, long long height, const QRect& bounds) {
    // Example: x = -5, width 20 in a 100-wide bounds gives left 0 and right 15, so a rectangle of
    // width 15 from 0; an area wholly outside gives an empty QRect.
    const long long left = std::max<long long>(x, bounds.left());
    const long long top = std::max<long long>(y, bounds.top());
    const long long right = std::min<long long>(x + width, bounds.left() + (long long)bounds.width());
    const long long bottom = std::min<long long>(y + height, bounds.top() + (long long)bounds.height());
    if (right <= left || bottom <= top) return {};
    return QRect(int(left), int(top), int(right - left), int(bottom - top));
}

// SRCAND leaves the alpha as the AND of both pixels, while SRCINVERT sets it opaque again after
// the XOR; other operations are filtered out by KnownRop before this is reached.
void ApplyRow(std::uint32_t* dst, const std::uint32_t* src, int count, DWORD rop) {
    switch (rop) {
    case SRCCOPY:
        std::memcpy(dst, src, std::size_t(count) * sizeof(std::uint32_t));
        break;
    case SRCAND:
        for (int i = 0; i < count; ++i) dst[i] &= src[i];
        break;
    case SRCINVERT:
        for (int i = 0; i < count; ++i) dst[i] = (dst[i] ^ src[i]) | kOpaque;
        break;
    case BLACKNESS:
        std::fill(dst, dst + count, kOpaque);
        break;
    }
}

// Assumes 32-bit pixels, so x counts whole pixels, not bytes.
std::uint32_t* Row(QImage& image, int y, int x) {
    return reinterpret_cast<std::uint32_t*>(image.scanLine(y)) + x;
}

COLORREF ToColorref(QRgb pixel) { return RGB(BYTE(qRed(pixel)), BYTE(qGreen(pixel)), BYTE(qBlue(pixel))); }

} // namespace

// The lookup only runs the table's handle checks; the new context never depends on `dc`.
HDC CreateCompatibleDC(HDC dc) {
    Table().Dc(dc, "CreateCompatibleDC");
    return AddDc(NewDc(DcKind::Memory));
}

BOOL DeleteDC(HDC h) {
    DcObject* dc = Table().Dc(h, "DeleteDC");
    // Contexts owned by a control, and handles of other kinds, are not deleted here.
    if (!dc || dc->ownedByControl) return FALSE;
    RemoveDc(h, *dc);
    return TRUE;
}

HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height) {
    Table().Dc(dc, "CreateCompatibleBitmap");
    // The pixel count is formed in 64 bits before the limit test; 8192 x 8192 is exactly the limit
    // and still allowed.
    if (width < 1 || height < 1 || (long long)width * height > kMaxBitmapPixels) return {};
    QImage image(width, height, kPixelFormat);
    if (image.isNull()) return {};
    image.fill(Qt::black);
    return HBITMAP(Table().Add({BitmapObject{image, {}}}));
}

HBITMAP SelectObject(HDC h, HBITMAP bitmap) {
    GdiTable& table = Table();
    DcObject* dc = table.Dc(h, "SelectObject");
    BitmapObject* chosen = table.Bitmap(bitmap, "SelectObject");
    if (!dc || !chosen || dc->kind != DcKind::Memory) return {};
    // The stock bitmap may sit in several contexts at once, so its owner is neither checked nor
    // recorded.
    const bool stock = bitmap == table.StockBitmap();
    // Reselecting a bitmap into the context that already holds it passes this test.
    if (!stock && chosen->selectedIn && chosen->selectedIn != h) return {};
    const HBITMAP old = dc->bitmap;
    // Releases the outgoing bitmap before recording the new one, so selecting the same bitmap
    // again ends with it still owned by `h`.
    if (BitmapObject* previous = table.Bitmap(old, "SelectObject"); previous && old != table.StockBitmap())
        previous->selectedIn = {};
    if (!stock) chosen->selectedIn = h;
    dc->bitmap = bitmap;
    return old;
}

HFONT SelectObject(HDC h, HFONT font) {
    GdiTable& table = Table();
    DcObject* dc = table.Dc(h, "SelectObject");
    FontObject* chosen = table.Font(font, "SelectObject");
    if (!dc || !chosen) return {};
    const HFONT old = dc->font;
    // Decrement before increment keeps the count right when the same font is selected again.
    if (FontObject* previous = table.Font(old, "SelectObject")) --previous->selections;
    ++chosen->selections;
    dc->font = font;
    return old;
}

HGDIOBJ SelectObject(HDC h, HGDIOBJ object) {
    // Bitmaps and fonts go to their own overloads; any other kind of object gives 0.
    GdiObject* chosen = Table().Any(object, "SelectObject");
    if (!chosen) return {};
    if (std::holds_alternative<BitmapObject>(chosen->data)) return SelectObject(h, HBITMAP(object));
    if (std::holds_alternative<FontObject>(chosen->data)) return SelectObject(h, HFONT(object));
    return {};
}

BOOL DeleteObject(HGDIOBJ object) {
    GdiTable& table = Table();
    GdiObject* chosen = table.Any(object, "DeleteObject");
    if (!chosen) return FALSE;
    // Checked before the selection counts, since stock objects are selected in every fresh context
    // and would otherwise be refused.
    if (table.IsStock(object.value)) return TRUE;
    if (auto* bitmap = std::get_if<BitmapObject>(&chosen->data); bitmap && bitmap->selectedIn) return FALSE;
    if (auto* palette = std::get_if<PaletteObject>(&chosen->data); palette && palette->selections) return FALSE;
    if (auto* font = std::get_if<FontObject>(&chosen->data); font && font->selections) return FALSE;
    // Contexts go through DeleteDC or ReleaseDC, which undo their selections.
    if (std::holds_alternative<DcObject>(chosen->data)) return FALSE;
    table.Remove(object.value);
    return TRUE;
}

HGDIOBJ GetCurrentObject(HDC h, UINT kind) {
    DcObject* dc = Table().Dc(h, "GetCurrentObject");
    if (!dc) return {};
    switch (kind) {
    // Only memory contexts report a bitmap; window and screen contexts give 0 even though they
    // hold the stock handle.
    case OBJ_BITMAP: return dc->kind == DcKind::Memory ? HGDIOBJ(dc->bitmap) : HGDIOBJ();
    case OBJ_PAL: return dc->palette;
    case OBJ_FONT: return dc->font;
    }
    return {};
}

int GetObject(HGDIOBJ object, int size, void* out) {
    GdiObject* chosen = Table().Any(object, "GetObject");
    if (!chosen) return 0;
    if (auto* bitmap = std::get_if<BitmapObject>(&chosen->data)) {
        // A null buffer asks for the size of a full BITMAP.
        if (!out) return int(sizeof(BITMAP));
        // The buffer must reach at least to bmBits; a shorter one is refused, a longer one gets at
        // most sizeof(BITMAP) bytes.
        if (size < int(offsetof(BITMAP, bmBits))) return 0;
        BITMAP description;
        description.bmWidth = bitmap->image.width();
        description.bmHeight = bitmap->image.height();
        // Four bytes per pixel, so rows have no padding.
        description.bmWidthBytes = bitmap->image.width() * 4;
        description.bmPlanes = 1;
        description.bmBitsPixel = 32;
        const int written = std::min<int>(size, int(sizeof(BITMAP)));
        std::memcpy(out, &description, std::size_t(written));
        return written;
    }
    if (auto* palette = std::get_if<PaletteObject>(&chosen->data)) {
        if (!out || size < int(sizeof(WORD))) return 0;
        const WORD count = WORD(palette->entries.size());
        std::memcpy(out, &count, sizeof count);
        return int(sizeof count);
    }
    return 0;
}

HPALETTE CreatePalette(const PALETTEENTRY* entries, int count) {
    // Up to 256 entries; `entries` may be null only for an empty palette.
    if (count < 0 || count > 256 || (count > 0 && !entries)) return {};
    PaletteObject palette;
    palette.entries.assign(entries, entries + count);
    return HPALETTE(Table().Add({palette}));
}

UINT GetPaletteEntries(HPALETTE h, UINT start, UINT count, PALETTEENTRY* out) {
    PaletteObject* palette = Table().Palette(h, "GetPaletteEntries");
    if (!palette || start >= palette->entries.size()) return 0;
    // Copies only as far as the palette goes: 16 entries, start 10, count 8 gives 6.
    const UINT copied = std::min<UINT>(count, UINT(palette->entries.size()) - start);
    // With a null `out` the count that would be copied is still returned.
    if (out) std::copy_n(palette->entries.begin() + start, copied, out);
    return copied;
}

// The background flag is ignored; palettes change no pixels.
HPALETTE SelectPalette(HDC h, HPALETTE palette, BOOL) {
    GdiTable& table = Table();
    DcObject* dc = table.Dc(h, "SelectPalette");
    PaletteObject* chosen = table.Palette(palette, "SelectPalette");
    if (!dc || !chosen) return {};
    const HPALETTE old = dc->palette;
    if (PaletteObject* previous = table.Palette(old, "SelectPalette")) --previous->selections;
    ++chosen->selections;
    dc->palette = palette;
    return old;
}

UINT RealizePalette(HDC h) {
    GdiTable& table = Table();
    DcObject* dc = table.Dc(h, "RealizePalette");
    if (!dc) return 0;
    PaletteObject* palette = table.Palette(dc->palette, "RealizePalette");
    return palette ? UINT(palette->entries.size()) : 0;
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int sx, int sy, DWORD rop) {
    GdiTable& table = Table();
    DcObject* to = table.Dc(dst, "BitBlt");
    // For BLACKNESS the source handle is not looked up at all, so it may be anything.
    DcObject* from = NeedsSource(rop) ? table.Dc(src, "BitBlt") : nullptr;
    if (!to || !KnownRop(rop) || (NeedsSource(rop) && !from)) return FALSE;
    // An empty or negative size succeeds without touching anything.
    if (width <= 0 || height <= 0) return TRUE;

    const DrawTarget target = TargetOf(*to);
    // The screen context has no image, so drawing into it succeeds and does nothing.
    if (!target.image) return TRUE;
    QRect area = Clamp(x, y, width, height, target.image->rect());
    if (!target.clip.isNull()) area &= target.clip;

    QImage copy;
    const QImage* source = nullptr;
    QPoint read;
    if (from) {
        const DrawTarget origin = TargetOf(*from);
        if (!origin.image) return TRUE;
        // Maps the destination area back to source coordinates and clips it to the source.
        // Example: x 0, sx -5, width 10 on a 100-wide source: the read area starts at -5 and
        // clamps to 0..5, and translating by x - sx = 5 leaves destination 5..10.
        const QRect readArea = Clamp((long long)area.x() + sx - x, (long long)area.y() + sy - y,
                                     area.width(), area.height(), origin.image->rect());
        area = readArea.translated(x - sx, y - sy);
        read = readArea.topLeft();
        source = origin.image;
        // Within one bitmap the source is copied first, so overlapping areas
        // read the pixels as they were.
        if (origin.image == target.image) {
            // The copy holds only the read area, so reading restarts at its origin.
            copy = origin.image->copy(readArea);
            source = &copy;
            read = {};
        }
    }
    if (area.isEmpty()) return TRUE;

    for (int row = 0; row < area.height(); ++row) {
        const std::uint32_t* in =
            source ? reinterpret_cast<const std::uint32_t*>(source->constScanLine(read.y() + row)) + read.x()
                   : nullptr;
        // For BLACKNESS `in` stays null, which ApplyRow never reads.
        ApplyRow(Row(*target.image, area.y() + row, area.x()), in, area.width(), rop);
    }
    // Only the rectangle actually written is reported, after clipping on both sides.
    target.Changed(area);
    return TRUE;
}

COLORREF GetPixel(HDC h, int x, int y) {
    DcObject* dc = Table().Dc(h, "GetPixel");
    if (!dc) return CLR_INVALID;
    const DrawTarget target = TargetOf(*dc);
    if (!target.image || !target.image->rect().contains(x, y)) return CLR_INVALID;
    // Alpha is dropped; only red, green and blue reach the COLORREF.
    return ToColorref(target.image->pixel(x, y));
}

HDC GetDC(HWND window) {
    if (!window) return AddDc(NewDc(DcKind::Screen));
    // A window without a retained surface gets no context.
    if (!Table().WindowSurface(window, true)) return {};
    DcObject dc = NewDc(DcKind::Window);
    dc.window = window;
    return AddDc(dc);
}

int ReleaseDC(HWND, HDC h) {
    DcObject* dc = Table().Dc(h, "ReleaseDC");
    // Memory contexts must go through DeleteDC; the window argument is not compared with the
    // context's window.
    if (!dc || dc->kind == DcKind::Memory) return 0;
    RemoveDc(h, *dc);
    return 1;
}

} // namespace tesk::win

namespace tesk::platform {

// Counts every live handle in the table, contexts among them.
std::size_t LiveDrawingObjects() { return detail::GdiTable::Get().Count(); }

} // namespace tesk::platform
