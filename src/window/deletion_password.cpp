/*
 * Shows a new input dialog in each round until the stored password is typed, the dialog is
 * cancelled, or a testing word is entered. Only the stored password answers true. From the second
 * round on, the label adds a red "Incorrect password" line.
 */
#include "window/deletion_password.h"

#include "core/settings_store.h"
#include "shell/dialog_answerer.h"
#include "window/my_input_dialog.h"

#include <QCoreApplication>
#include <QSettings>

namespace {

QString label(bool again)
{
    QString text = QStringLiteral("<b style='color:palette(highlight)'>%1</b>")
                       .arg(QCoreApplication::translate("MainWindow", "Password for deletion (see help file):").toHtmlEscaped());
    if (again)
        text += QStringLiteral("<br><i style='color:red'>%1</i>").arg(
            QCoreApplication::translate("MainWindow", "Incorrect password").toHtmlEscaped());
    return text;
}

} // namespace

bool DeletionPassword::ask(QWidget *parent, const std::function<void(bool on)> &setUpTesting)
{
    const QString expected = getSettings()->value(QStringLiteral("deletionPassword")).toString();
    // `again` is false only in the first round and true in every later one.
    for (bool again = false;; again = true) {
        MyInputDialog dialog(parent);
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setWindowTitle(QStringLiteral(" "));
        dialog.setLabelText(label(again));
        // Cancelling ends the question with false in any round.
        if (DialogAnswerer::run(dialog) != QDialog::Accepted)
            return false;
        const QString typed = dialog.textValue();
        // An empty stored password never matches, not even an empty entry.
        if (!expected.isEmpty() && typed == expected)
            return true;
        // Either testing word, compared ignoring case, calls setUpTesting with true for the first
        // and false for the second, then answers false. Any other wrong text starts another round.
        if (typed.toLower() == QLatin1String("cabbageon") || typed.toLower() == QLatin1String("cabbageoff")) {
            setUpTesting(typed.toLower() == QLatin1String("cabbageon"));
            return false;
        }
    }
}
