/*
 * Translates Qt key codes, modifier flags and mouse-button flags into the numbering declared in
 * InputCodes.h: keys by two range checks and then a table lookup, flags by testing each Qt flag
 * and setting one bit.
 */
#include "platform/detail/InputCodes.h"

#include <utility>

namespace tesk::platform::detail {

namespace {

// Searched in order only after the range checks fail; Return and Enter both give 13, so the
// mapping cannot be reversed.
constexpr std::pair<int, int> kKeys[] = {
    {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},      {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},
    {Qt::Key_Shift, 16},    {Qt::Key_Control, 17}, {Qt::Key_Alt, 18},      {Qt::Key_Pause, 19},
    {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},   {Qt::Key_PageUp, 33},   {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},      {Qt::Key_Home, 36},    {Qt::Key_Left, 37},     {Qt::Key_Up, 38},
    {Qt::Key_Right, 39},    {Qt::Key_Down, 40},    {Qt::Key_Insert, 45},   {Qt::Key_Delete, 46},
};

} // namespace

int VirtualKey(int qtKey) {
    // Letter and digit keys are passed back with Qt's own value.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) return qtKey;
    // Qt numbers F1 to F24 consecutively, so F3 gives 112 + 2 = 114.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 112 + (qtKey - Qt::Key_F1);
    for (auto [qt, windows] : kKeys)
        if (qt == qtKey) return windows;
    // A key in neither range nor the table, such as a media key, gives 0.
    return 0;
}

int ShiftMask(Qt::KeyboardModifiers modifiers) {
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

int ButtonMask(Qt::MouseButtons buttons) {
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

} // namespace tesk::platform::detail
