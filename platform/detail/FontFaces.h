#pragma once

// Turns a requested face into the family to draw with (see FontRegistry.h).

#include <QString>

namespace tesk::platform::detail {

QString FamilyForFace(const QString& face);

} // namespace tesk::platform::detail
