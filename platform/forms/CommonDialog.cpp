/*
 * Shows an open or save dialog through Qt's static QFileDialog functions, after turning the Filter
 * into Qt's filter syntax; while a script runs, the script supplies the file name instead and no
 * dialog opens.
 */
#include "platform/forms/CommonDialog.h"

#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Window.h"
#include "platform/forms/Script.h"

#include <QApplication>
#include <QFileDialog>
#include <QStringList>

namespace tesk::forms {

namespace {

// "Text (*.TSK)|*.TSK|" as Qt's "Text (*.TSK) (*.TSK *.tsk)": patterns match
// in either case.
QString QtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|');
    QStringList entries;
    // Parts are read two at a time, so the empty piece after the final bar, or a description with
    // no pattern, is dropped: "Text (*.TSK)|*.TSK|" splits into three parts and gives one filter.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts))
            patterns << pattern.trimmed().toLower() << pattern.trimmed().toUpper();
        // A pattern whose lower and upper forms are the same, such as "*.*", appears only once.
        patterns.removeDuplicates();
        entries << parts[i].trimmed() + " (" + patterns.join(' ') + ")";
    }
    // Qt separates filters with double semicolons.
    return entries.join(";;");
}

} // namespace

CommonDialog::CommonDialog(Form& form) : Control(form) {}

void CommonDialog::ShowOpen() { ShowFileDialog(false); }
void CommonDialog::ShowSave() { ShowFileDialog(true); }

void CommonDialog::ShowFileDialog(bool save) {
    if (Script::Running()) {
        platform::ForegroundElsewhere inFront;
        // The filter, title and flags are handed to the script as the request.
        FileName = Script::Take({Script::Kind::FileDialog, Filter, DialogTitle, int(Flags)}).fileName;
        return;
    }
    platform::EnsureApplication();
    const QString folder = QString::fromStdString(platform::NativePath(InitDir));
    QFileDialog::Options options;
    // Qt asks before overwriting by default, so that is turned off unless Flags asks for the
    // prompt.
    if (save && !(Flags & cdlOFNOverwritePrompt)) options |= QFileDialog::DontConfirmOverwrite;
    const QString title = QString::fromStdString(DialogTitle);
    const QString chosen =
        save ? QFileDialog::getSaveFileName(QApplication::activeWindow(), title, folder, QtFilter(Filter), nullptr,
                                            options)
             : QFileDialog::getOpenFileName(QApplication::activeWindow(), title, folder, QtFilter(Filter), nullptr,
                                            options);
    // A cancelled dialog returns an empty string, which clears FileName.
    FileName = chosen.toStdString();
}

} // namespace tesk::forms
