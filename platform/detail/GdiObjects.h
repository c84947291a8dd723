#pragma once

// The drawing objects behind the handles: device contexts, bitmaps, palettes
// and fonts, all in one table so that a handle of the wrong kind is caught.
// Only the platform's own sources include this header.

#include "platform/WinTypes.h"
#include "platform/detail/HandleTable.h"

#include <QFont>
#include <QImage>
#include <QRect>

#include <variant>
#include <vector>

namespace tesk::platform::detail {

// Every pixel is 0xFFRRGGBB in a QImage of Format_RGB32.
constexpr QImage::Format kPixelFormat = QImage::Format_RGB32;

struct BitmapObject {
    QImage image;
    win::HDC selectedIn;
};

struct PaletteObject {
    std::vector<win::PALETTEENTRY> entries;
    int selections = 0; // contexts that have it selected
};

struct FontObject {
    QFont font;
    int selections = 0; // contexts that have it selected
};

// Where a window context draws: the window's retained surface. The window
// layer provides it; a copy into it shows on screen without a repaint.
class SurfaceHost {
public:
    virtual QImage& Surface() = 0;
    virtual void SurfaceChanged(const QRect& area) = 0;

protected:
    ~SurfaceHost() = default;
};

enum class DcKind { Memory, Window, Screen };

struct DcObject {
    DcKind kind = DcKind::Memory;
    win::HWND window;          // Window contexts: the window drawn into.
    QRect clip;                // Window contexts: the area allowed; null = all.
    bool ownedByControl = false; // A picture box's context: not deletable by callers.
    win::HBITMAP bitmap;
    win::HPALETTE palette;
    win::HFONT font;
    win::COLORREF textColor = 0;
    win::COLORREF bkColor = 0xFFFFFF;
    int bkMode = win::OPAQUE;
    int justifyExtra = 0;
    int justifyBreaks = 0;
};

struct GdiObject {
    std::variant<DcObject, BitmapObject, PaletteObject, FontObject> data;
};

// The table and the stock objects every new context starts with.
class GdiTable {
public:
    static GdiTable& Get();

    win::HBITMAP StockBitmap() const { return stockBitmap_; }
    win::HPALETTE StockPalette() const { return stockPalette_; }
    win::HFONT StockFont() const { return stockFont_; }
    bool IsStock(std::uint32_t value) const;

    std::uint32_t Add(GdiObject object);
    void Remove(std::uint32_t value);
    std::size_t Count() const { return table_.Count(); }

    // 0 gives nullptr; a value that names nothing alive, or another kind of
    // object, ends the program with `call` in the message.
    DcObject* Dc(win::HDC h, const char* call);
    BitmapObject* Bitmap(win::HBITMAP h, const char* call);
    PaletteObject* Palette(win::HPALETTE h, const char* call);
    FontObject* Font(win::HFONT h, const char* call);
    GdiObject* Any(win::HGDIOBJ h, const char* call);

    // Set by the window layer: the surface of a window, nullptr when the
    // window is gone. With `mustExist` a stale handle ends the program (a
    // caller passed it); without, it gives nullptr (a context that outlived
    // its window).
    using SurfaceResolver = SurfaceHost* (*)(win::HWND, bool mustExist);
    void SetSurfaceResolver(SurfaceResolver resolver) { resolver_ = resolver; }
    SurfaceHost* WindowSurface(win::HWND window, bool mustExist) const;

private:
    GdiTable();
    template <class T> T* Typed(std::uint32_t value, const char* call, const char* what);

    HandleTable<GdiObject> table_;
    win::HBITMAP stockBitmap_;
    win::HPALETTE stockPalette_;
    win::HFONT stockFont_;
    SurfaceResolver resolver_ = nullptr;
};

// A bitmap handle for a copy of `image` in the platform's pixel format.
win::HBITMAP CreateBitmapFromImage(const QImage& image);

// What a context draws into: an image, and the window to tell, if any.
struct DrawTarget {
    QImage* image = nullptr;
    SurfaceHost* host = nullptr;
    QRect clip;

    // Reports drawn pixels to the window, which shows them.
    void Changed(const QRect& area) const;
};
DrawTarget TargetOf(const DcObject& dc);

} // namespace tesk::platform::detail
