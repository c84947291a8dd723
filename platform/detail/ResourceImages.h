#pragma once

#include <QImage>

#include <optional>

namespace tesk::platform::detail {

// Bitmap resource `id` in the platform's pixel format.
std::optional<QImage> ResourceImage(int id);

} // namespace tesk::platform::detail
