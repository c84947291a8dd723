/*
 * Turns the forms' fonts, colours and pictures into Qt types and loads pictures from resources or
 * files; each loaded image is converted once to the shared pixel format and kept read-only behind
 * a shared pointer.
 */
#include "platform/forms/Picture.h"

#include "platform/GdiText.h"
#include "platform/Paths.h"
#include "platform/detail/FontFaces.h"
#include "platform/detail/FormsDrawing.h"
#include "platform/detail/GdiObjects.h"
#include "platform/detail/ResourceImages.h"

namespace tesk::platform::detail {

QFont QtFont(const forms::Font& font) {
    QFont qt(FamilyForFace(QString::fromStdString(font.Name)));
    // The pixel size is at least 1, so a tiny point size still gives a valid font.
    qt.setPixelSize(std::max(1, PointsToPixels(font.Size)));
    qt.setBold(font.Bold);
    qt.setItalic(font.Italic);
    return qt;
}

QColor QtColor(win::COLORREF colour) {
    return QColor(win::GetRValue(colour), win::GetGValue(colour), win::GetBValue(colour));
}

// A null image, such as from a file that could not be read, gives an empty picture.
forms::Picture PictureOf(const QImage& image) {
    if (image.isNull()) return {};
    return forms::Picture(std::make_shared<const forms::Picture::Data>(
        forms::Picture::Data{image.convertToFormat(kPixelFormat)}));
}

} // namespace tesk::platform::detail

namespace tesk::forms {

int Picture::Width() const { return data_ ? data_->image.width() : 0; }
int Picture::Height() const { return data_ ? data_->image.height() : 0; }

Picture LoadResPicture(int id) {
    const auto image = platform::detail::ResourceImage(id);
    return image ? platform::detail::PictureOf(*image) : Picture();
}

Picture LoadPicture(const std::string& path) {
    // An empty path returns at once, without trying to read anything.
    if (path.empty()) return {};
    return platform::detail::PictureOf(QImage(QString::fromStdString(platform::NativePath(path))));
}

} // namespace tesk::forms
