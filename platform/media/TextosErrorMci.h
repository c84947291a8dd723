#pragma once
// What each media error code means, in words for the user.

#include <optional>
#include <string_view>

#include "platform/media/Mci.h"

namespace tesk::medios {

std::optional<std::string_view> TextoErrorMci(win::MCIERROR error);

}  // namespace tesk::medios
