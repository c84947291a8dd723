/*
 * Hands out DrawDib handles as bare increasing numbers with no state behind them. DrawDibDraw
 * paints 8-bit pictures into the image behind a device context, looking each pixel up in the
 * picture's colour table. Open, close and realize do no work beyond counting or checking the
 * handle.
 */
#include "platform/winapi/DrawDib.h"

#include "platform/detail/GdiObjects.h"

#include <algorithm>

namespace tesk::winapi {

namespace {

// Starts at 1, so no handle is ever zero, the value that close and draw reject.
std::uint32_t nextDrawDib = 1;

QRgb ColorOf(const win::RGBQUAD& entry) {
    return qRgb(entry.rgbRed, entry.rgbGreen, entry.rgbBlue);
}

} // namespace

HDRAWDIB DrawDibOpen() {
    return HDRAWDIB(nextDrawDib++);
}

win::BOOL DrawDibClose(HDRAWDIB drawDib) {
    // Nothing is held per handle; only a null handle fails.
    return drawDib ? win::TRUE : win::FALSE;
}

win::UINT DrawDibRealize(HDRAWDIB, win::HDC, win::BOOL) {
    return 0;
}

win::BOOL DrawDibDraw(HDRAWDIB drawDib, win::HDC dc, int x, int y, int width, int height,
                      const win::BITMAPINFO* info, const void* bits, int sourceX, int sourceY, int sourceWidth,
                      int sourceHeight, win::UINT) {
    if (!drawDib || !info || !bits) return win::FALSE;
    const win::BITMAPINFOHEADER& header = info->bmiHeader;
    if (header.biBitCount != 8 || header.biCompression != 0 || header.biWidth <= 0 || header.biHeight <= 0)
        return win::FALSE;
    platform::detail::DcObject* context = platform::detail::GdiTable::Get().Dc(dc, "DrawDibDraw");
    if (!context) return win::FALSE;
    const platform::detail::DrawTarget target = platform::detail::TargetOf(*context);
    if (!target.image) return win::FALSE;

    // The area of the picture that is drawn, then where it lands.
    const QRect picture(0, 0, header.biWidth, header.biHeight);
    // Sizes are not scaled but the smaller is used: source (10,5) with widths 100 and 50 on a
    // 40-wide picture keeps x 10 to 39, width 30.
    const QRect source =
        QRect(sourceX, sourceY, std::min(width, sourceWidth), std::min(height, sourceHeight)) & picture;
    // The destination moves by as much as clipping moved the source start: sourceX -3 gives source
    // x 0, drawn at x + 3.
    QRect area = QRect(x + (source.x() - sourceX), y + (source.y() - sourceY), source.width(), source.height()) &
                 target.image->rect();
    if (!target.clip.isNull()) area &= target.clip;
    // Nothing visible to draw still counts as success.
    if (area.isEmpty()) return win::TRUE;

    const auto* rows = static_cast<const std::uint8_t*>(bits);
    // Stored rows are padded to a multiple of 4 bytes: width 5 gives a stride of 8.
    const std::int64_t stride = (std::int64_t(header.biWidth) + 3) / 4 * 4;
    for (int dy = area.top(); dy <= area.bottom(); ++dy) {
        const int py = sourceY + (dy - y);
        // py counts from the top while rows are stored bottom first, so py 0 reads the last stored
        // row.
        const std::uint8_t* row = rows + stride * (header.biHeight - 1 - py);
        auto* out = reinterpret_cast<QRgb*>(target.image->scanLine(dy));
        for (int dx = area.left(); dx <= area.right(); ++dx)
            out[dx] = ColorOf(info->bmiColors[row[sourceX + (dx - x)]]);
    }
    // Only the drawn area is reported as changed.
    target.Changed(area);
    return win::TRUE;
}

} // namespace tesk::winapi
