/*
 * Creates Qt fonts behind HFONT handles and draws text into the images that device contexts
 * resolve to. Each text call looks up the context, takes its selected font from the shared
 * GdiTable, and uses the colours, background mode and justification stored on the context by the
 * setter calls. Drawing goes through a QPainter on the DrawTarget's image, clipped like block
 * copies, and reports the touched box through the target.
 */
#include "platform/GdiText.h"

#include "platform/detail/FontFaces.h"
#include "platform/detail/GdiObjects.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tesk::win {

using platform::detail::DcObject;
using platform::detail::DrawTarget;
using platform::detail::FontObject;
using platform::detail::GdiTable;

namespace {

// Cell height used when CreateFont is given height 0.
constexpr int kDefaultCellHeight = 16;

// The largest pixel size whose cell (ascent plus descent) fits `cell`.
void FitCellHeight(QFont& font, int cell) {
    font.setPixelSize(cell);
    const int measured = QFontMetrics(font).height();
    if (measured <= cell) return;
    // Estimates from the first measurement, then steps down until it fits. Example: cell 16
    // measuring 19 starts at round(16 * 16 / 19) = 13 and decreases while the cell is still taller
    // than 16.
    int pixels = std::max(1, int(std::lround(double(cell) * cell / measured)));
    font.setPixelSize(pixels);
    while (pixels > 1 && QFontMetrics(font).height() > cell) font.setPixelSize(--pixels);
}

QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

QString TextOf(const char* text, int count) {
    return text && count > 0 ? QString::fromUtf8(text, count) : QString();
}

const QFont& FontOfDc(const DcObject& dc, const char* call) {
    // Dereferenced without a check: each context is created with the stock font and only a font
    // found in the table replaces it.
    return GdiTable::Get().Font(dc.font, call)->font;
}

// The extra pixels that blank number `blank` (from 0) gets.
int ExtraForBlank(const DcObject& dc, int blank) {
    // Example: extra 7 over 3 breaks gives 7 / 3 = 2 each and 7 % 3 = 1 spare, so blank 0 gets 3
    // and blanks 1 and 2 get 2; blanks beyond `breaks` get nothing.
    if (dc.justifyBreaks <= 0 || blank >= dc.justifyBreaks) return 0;
    return dc.justifyExtra / dc.justifyBreaks + (blank < dc.justifyExtra % dc.justifyBreaks ? 1 : 0);
}

// Draws the runs between blanks, each moved right by the extra pixels of the
// blanks before it.
void DrawJustified(QPainter& painter, const DcObject& dc, const QFontMetrics& metrics, int x, int baseline,
                  const QString& text) {
    // The loop runs to text.size() inclusive so the run after the last blank is drawn too; each
    // run's left edge is the advance of everything before it plus the extras so far, and the
    // blanks themselves are not drawn.
    int extra = 0;
    int blank = 0;
    int start = 0;
    for (int i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ') continue;
        const int left = x + metrics.horizontalAdvance(text.left(start)) + extra;
        painter.drawText(QPoint(left, baseline), text.mid(start, i - start));
        if (i < text.size()) extra += ExtraForBlank(dc, blank++);
        start = i + 1;
    }
}

} // namespace

HFONT CreateFont(int height, int, int, int, int weight, DWORD italic, DWORD underline, DWORD strikeOut, DWORD,
                 DWORD, DWORD, DWORD, DWORD, const char* face) {
    // A null face is treated as an empty name.
    QFont font(platform::detail::FamilyForFace(QString::fromUtf8(face ? face : "")));
    // Weight 0 means normal; other values are held within 100..900.
    font.setWeight(QFont::Weight(std::clamp(weight == 0 ? FW_NORMAL : weight, 100, 900)));
    font.setItalic(italic != 0);
    font.setUnderline(underline != 0);
    font.setStrikeOut(strikeOut != 0);
    // A negative height sets the character height directly; 0 and positive heights are cell
    // heights and go through FitCellHeight.
    if (height < 0)
        font.setPixelSize(-height);
    else
        FitCellHeight(font, height == 0 ? kDefaultCellHeight : height);
    return HFONT(GdiTable::Get().Add({FontObject{font}}));
}

COLORREF SetTextColor(HDC h, COLORREF color) {
    DcObject* dc = GdiTable::Get().Dc(h, "SetTextColor");
    if (!dc) return CLR_INVALID;
    return std::exchange(dc->textColor, color);
}

COLORREF SetBkColor(HDC h, COLORREF color) {
    DcObject* dc = GdiTable::Get().Dc(h, "SetBkColor");
    if (!dc) return CLR_INVALID;
    return std::exchange(dc->bkColor, color);
}

int SetBkMode(HDC h, int mode) {
    DcObject* dc = GdiTable::Get().Dc(h, "SetBkMode");
    // An unknown mode changes nothing and returns 0.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
    return std::exchange(dc->bkMode, mode);
}

BOOL SetTextJustification(HDC h, int extra, int breaks) {
    DcObject* dc = GdiTable::Get().Dc(h, "SetTextJustification");
    if (!dc) return FALSE;
    // Either value below 1 turns justification off by zeroing both.
    dc->justifyExtra = extra > 0 && breaks > 0 ? extra : 0;
    dc->justifyBreaks = extra > 0 && breaks > 0 ? breaks : 0;
    return TRUE;
}

BOOL TextOut(HDC h, int x, int y, const char* text, int count) {
    DcObject* dc = GdiTable::Get().Dc(h, "TextOut");
    if (!dc) return FALSE;
    const DrawTarget target = platform::detail::TargetOf(*dc);
    // A context without an image, such as the screen context, succeeds without drawing.
    if (!target.image) return TRUE;
    const QString string = TextOf(text, count);
    const QFont& font = FontOfDc(*dc, "TextOut");
    const QFontMetrics metrics(font);

    QPainter painter(target.image);
    if (!target.clip.isNull()) painter.setClipRect(target.clip);
    painter.setFont(font);
    // The background box is widened by the justification extra so it covers the spread text.
    const int width = metrics.horizontalAdvance(string) + std::max(0, dc->justifyExtra);
    const QRect box(x, y, width, metrics.height());
    if (dc->bkMode == OPAQUE) painter.fillRect(box, ToQColor(dc->bkColor));
    painter.setPen(ToQColor(dc->textColor));
    // `y` is the top of the cell, so the baseline sits one ascent below it.
    DrawJustified(painter, *dc, metrics, x, y + metrics.ascent(), string);
    painter.end();
    // The painter is ended before the change is reported, so the pixels are complete.
    target.Changed(target.clip.isNull() ? box : box & target.clip);
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC h, const char* text, int count, SIZE* size) {
    DcObject* dc = GdiTable::Get().Dc(h, "GetTextExtentPoint32");
    if (!dc || !size) return FALSE;
    const QFontMetrics metrics(FontOfDc(*dc, "GetTextExtentPoint32"));
    // The width ignores any justification set on the context.
    size->cx = metrics.horizontalAdvance(TextOf(text, count));
    size->cy = metrics.height();
    return TRUE;
}

} // namespace tesk::win

namespace tesk::platform {

// Assumes 96 pixels per inch: 12 points gives 16 pixels, 10.5 gives 14.
int PointsToPixels(double points) { return int(std::lround(points * 96.0 / 72.0)); }

win::HFONT CreatePointFont(const std::string& face, double points, bool bold) {
    // Negative height, so the point size becomes a character height rather than a cell height.
    return win::CreateFont(-PointsToPixels(points), 0, 0, 0, bold ? win::FW_BOLD : win::FW_NORMAL, 0, 0, 0, 0, 0,
                           0, 0, 0, face.c_str());
}

} // namespace tesk::platform
