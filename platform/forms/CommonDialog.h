#pragma once

// The common file dialog of a form. Filter is written "Description|pattern|"
// pairs; patterns match without regard to case. A cancelled dialog leaves
// FileName empty. Under a script (Script.h) the file name comes from the
// script.

#include "platform/forms/Control.h"

#include <string>

namespace tesk::forms {

constexpr long cdlOFNOverwritePrompt = 0x2;
constexpr long cdlOFNFileMustExist = 0x1000;

class CommonDialog final : public Control {
public:
    explicit CommonDialog(Form& form);

    std::string Filter;
    std::string FileName;
    std::string InitDir;
    std::string DialogTitle;
    long Flags = 0;

    void ShowOpen();
    void ShowSave();

    void ReleaseNative() override {}

private:
    void ShowFileDialog(bool save);
};

} // namespace tesk::forms
