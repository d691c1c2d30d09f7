/*
 * Builds a text-input dialog titled with the dictionary's name, whose highlighted label asks for
 * the sign language; its width follows the title so the whole name shows.
 */
#include "legacy/sign_language_request_dialog.h"

#include <QFontMetrics>

SignLanguageRequestDialog::SignLanguageRequestDialog(const QString &dictionaryName, QWidget *parent)
    : QInputDialog(parent)
{
    setObjectName(QStringLiteral("SignLanguageRequestDialog"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setInputMode(QInputDialog::TextInput);
    setStyleSheet(QStringLiteral("QLabel { color: palette(highlight); }"));
    setLabelText(tr("SIGN LANGUAGE WHAT?"));
    setWindowTitle(dictionaryName);
}

QSize SignLanguageRequestDialog::sizeHint() const
{
    // Only the width follows the title, with Qt's height kept: a title 300 pixels wide gives a
    // dialog 450 pixels wide.
    const int titleWidth = QFontMetrics(font()).horizontalAdvance(windowTitle());
    return {titleWidth + 150, QInputDialog::sizeHint().height()};
}

#include "moc_sign_language_request_dialog.cpp"
