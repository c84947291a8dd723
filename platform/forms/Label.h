#pragma once

// A label: text in a font and colour over its container, with a transparent
// or filled background. With AutoSize it takes the size of its text; with
// WordWrap as well, its width stays and its height follows the wrapped lines.
// "&" is shown as it is.

#include "platform/WinTypes.h"
#include "platform/forms/Font.h"
#include "platform/forms/Windowless.h"

#include <string>

namespace tesk::forms {

enum class Alignment { Left = 0, Right = 1, Center = 2 };

class Label final : public Windowless {
public:
    Label(Container& container, float left, float top, float width, float height);

    const std::string& Caption() const { return caption_; }
    void Caption(const std::string& value);
    win::COLORREF ForeColor() const { return foreColor_; }
    void ForeColor(win::COLORREF value);
    win::COLORREF BackColor() const { return backColor_; }
    void BackColor(win::COLORREF value);
    bool Transparent() const { return transparent_; }
    void Transparent(bool value);
    const forms::Font& Font() const { return font_; }
    void Font(const forms::Font& value);
    bool AutoSize() const { return autoSize_; }
    void AutoSize(bool value);
    bool WordWrap() const { return wordWrap_; }
    void WordWrap(bool value);
    forms::Alignment Alignment() const { return alignment_; }
    void Alignment(forms::Alignment value);

    void Draw(QPainter& painter) const override;

private:
    // Sets the size from the text when AutoSize is on, and repaints.
    void Changed();

    std::string caption_;
    win::COLORREF foreColor_ = 0;
    win::COLORREF backColor_ = 0xFFFFFF;
    bool transparent_ = false;
    forms::Font font_;
    bool autoSize_ = false;
    bool wordWrap_ = false;
    forms::Alignment alignment_ = forms::Alignment::Left;
};

} // namespace tesk::forms
