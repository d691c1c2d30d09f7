/*
 * Wraps Qt's non-native save dialog so that a path given in advance through the dialog answerer
 * takes the place of the user's choice; choose() builds, runs and reads it in one call.
 */
#include "shell/save_file_dialog.h"

SaveFileDialog::SaveFileDialog(QWidget *parent, const QString &caption, const QString &filter)
    : QFileDialog(parent, caption, QString(), filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    setOption(QFileDialog::DontUseNativeDialog);
}

bool SaveFileDialog::takeAnsweredChoice(const QStringList &paths)
{
    // Only exactly one non-empty path is taken; an empty list, an empty path or several paths are
    // refused and nothing is stored.
    if (paths.size() != 1 || paths.first().isEmpty())
        return false;
    answered = paths.first();
    return true;
}

std::optional<QString> SaveFileDialog::chosenFile() const
{
    // A path answered in advance wins over the dialog's own selection.
    if (answered)
        return answered;
    const QStringList files = selectedFiles();
    if (files.isEmpty() || files.first().isEmpty())
        return std::nullopt;
    return files.first();
}

std::optional<QString> SaveFileDialog::choose(QWidget *parent, const QString &caption, const QString &filter)
{
    SaveFileDialog dialog(parent, caption, filter);
    if (DialogAnswerer::run(dialog) != QDialog::Accepted)
        return std::nullopt;
    return dialog.chosenFile();
}

#include "moc_save_file_dialog.cpp"
