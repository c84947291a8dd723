#pragma once

// Qt's side of the forms run time: pictures, fonts and colours.

#include "platform/WinTypes.h"
#include "platform/forms/Font.h"
#include "platform/forms/Picture.h"

#include <QColor>
#include <QFont>
#include <QImage>

namespace tesk::forms {

struct Picture::Data {
    QImage image; // the platform's pixel format
};

} // namespace tesk::forms

namespace tesk::platform::detail {

QFont QtFont(const forms::Font& font);
QColor QtColor(win::COLORREF colour);
forms::Picture PictureOf(const QImage& image);

} // namespace tesk::platform::detail
