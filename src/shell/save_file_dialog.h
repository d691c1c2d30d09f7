#pragma once

#include "shell/dialog_answerer.h"

#include <QFileDialog>
#include <optional>

// The question for a file to save into: Qt's own file dialog in save mode
// (the same on every platform), run through the dialog answerer, so a test
// can answer it in advance with a path.
class SaveFileDialog : public QFileDialog, public AnswerableChoice
{
    Q_OBJECT

public:
    SaveFileDialog(QWidget *parent, const QString &caption, const QString &filter);

    bool takeAnsweredChoice(const QStringList &paths) override;
    // The file chosen; nothing when the question was cancelled.
    std::optional<QString> chosenFile() const;

    // Asks for a file to save into; nothing when the user cancelled.
    static std::optional<QString> choose(QWidget *parent, const QString &caption, const QString &filter);

private:
    std::optional<QString> answered;
};
