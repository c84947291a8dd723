#pragma once

// Qt's keys, buttons and modifiers as the forms run time and the Windows
// messages number them.

#include <Qt>

namespace tesk::platform::detail {

// The Windows virtual-key code of a Qt key; 0 for keys without one.
int VirtualKey(int qtKey);

// 1 Shift, 2 Ctrl, 4 Alt.
int ShiftMask(Qt::KeyboardModifiers modifiers);

// 1 left, 2 right, 4 middle.
int ButtonMask(Qt::MouseButtons buttons);

} // namespace tesk::platform::detail
