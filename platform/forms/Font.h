#pragma once

// The font of a label or button, as a form's designer gives it: a face name
// and a size in points (fractional sizes allowed, 9.75 is 13 pixels).

#include <string>

namespace tesk::forms {

struct Font {
    std::string Name = "MS Sans Serif";
    double Size = 8.25;
    bool Bold = false;
    bool Italic = false;
};

} // namespace tesk::forms
