/*
 * Small helpers that turn release-notes text into rich text, with labels translated under the
 * dialog's context so both readers share one translation.
 */
#include "shell/release_notes_format.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QRegularExpression>

namespace ReleaseNotesFormat {

QStringList splitLines(const QString &text)
{
    // CR LF is tried first, so "a\r\nb" gives two lines, not three with an empty one between.
    static const QRegularExpression lineEnd(QStringLiteral("\\r\\n|\\n|\\r"));
    return text.split(lineEnd);
}

std::optional<QString> sectionWord(const QString &text)
{
    // Matches the English word only at the start, then returns its translation.
    if (text.startsWith(QLatin1String("Added")))
        return QCoreApplication::translate("ReleaseNotesDlg", "Added");
    if (text.startsWith(QLatin1String("Fixed")))
        return QCoreApplication::translate("ReleaseNotesDlg", "Fixed");
    if (text.startsWith(QLatin1String("Changed")))
        return QCoreApplication::translate("ReleaseNotesDlg", "Changed");
    return std::nullopt;
}

QString colored(const QString &text, const QString &color)
{
    return QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(color, text);
}

QString versionLine(const QString &version, const QString &date, const QString &color)
{
    return colored(QCoreApplication::translate("ReleaseNotesDlg", "Version:") + QLatin1Char(' '), color)
        + QStringLiteral("Talvo&trade; ") + version + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;")
        + colored(QCoreApplication::translate("ReleaseNotesDlg", "Release date:") + QLatin1Char(' '), color) + date;
}

QString highlightColor()
{
    // name() gives the #rrggbb form, ready for a style attribute.
    return QGuiApplication::palette().color(QPalette::Highlight).name();
}

} // namespace ReleaseNotesFormat
