/*
 * Draws a label's text and keeps its size matched to the text. Setters for what changes the text's
 * size (caption, font, AutoSize, WordWrap) go through Changed, which measures the text with the
 * same font and flags Draw uses; colour, transparency and alignment only repaint.
 */
#include "platform/forms/Label.h"

#include "platform/detail/FormsDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace tesk::forms {

namespace {

// The text is always top-aligned; only the horizontal part and wrapping vary.
int TextFlags(forms::Alignment alignment, bool wordWrap) {
    const int horizontal = alignment == forms::Alignment::Center  ? Qt::AlignHCenter
                           : alignment == forms::Alignment::Right ? Qt::AlignRight
                                                                  : Qt::AlignLeft;
    return horizontal | Qt::AlignTop | (wordWrap ? Qt::TextWordWrap : 0);
}

} // namespace

Label::Label(Container& container, float left, float top, float width, float height)
    : Windowless(container, left, top, width, height) {}

void Label::Caption(const std::string& value) {
    // An unchanged caption skips the measuring and repaint.
    if (value == caption_) return;
    caption_ = value;
    Changed();
}

void Label::ForeColor(win::COLORREF value) {
    foreColor_ = value;
    Repaint();
}

void Label::BackColor(win::COLORREF value) {
    backColor_ = value;
    Repaint();
}

void Label::Transparent(bool value) {
    transparent_ = value;
    Repaint();
}

void Label::Font(const forms::Font& value) {
    font_ = value;
    Changed();
}

void Label::AutoSize(bool value) {
    autoSize_ = value;
    Changed();
}

void Label::WordWrap(bool value) {
    wordWrap_ = value;
    Changed();
}

void Label::Alignment(forms::Alignment value) {
    alignment_ = value;
    Repaint();
}

// Measuring uses a 1e6-pixel box as unlimited room: with wrapping the width stays fixed and only
// the height follows the lines. The height is never below one line, so an empty caption keeps one
// line's height. Example: text measuring 41.3 by 12.6 with a 13.0-pixel line gives 42 by 13
// without wrapping.
void Label::Changed() {
    if (!autoSize_) return Repaint();
    const QFontMetricsF metrics(platform::detail::QtFont(font_));
    const QString text = QString::fromStdString(caption_);
    if (wordWrap_) {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, Width(), 1e6), TextFlags(alignment_, true), text);
        SetSize(Width(), float(std::ceil(std::max(bounds.height(), metrics.height()))));
    } else {
        const QRectF bounds = metrics.boundingRect(QRectF(0, 0, 1e6, 1e6), TextFlags(alignment_, false), text);
        SetSize(float(std::ceil(bounds.width())), float(std::ceil(std::max(bounds.height(), metrics.height()))));
    }
}

void Label::Draw(QPainter& painter) const {
    const QRectF box(Left(), Top(), Width(), Height());
    // A transparent label leaves whatever its container drew underneath.
    if (!transparent_) painter.fillRect(box, platform::detail::QtColor(backColor_));
    painter.setFont(platform::detail::QtFont(font_));
    painter.setPen(platform::detail::QtColor(foreColor_));
    painter.drawText(box, TextFlags(alignment_, wordWrap_), QString::fromStdString(caption_));
}

} // namespace tesk::forms
