/*
 * Formats sizes and dates for the chooser's columns in the default locale. Both date forms share
 * shortDateFormat, which rewrites the locale's short date pattern one run of letters at a time.
 */
#include "exchange/chooser_texts.h"

#include "manager/project_manager.h"

#include <QFileInfo>
#include <QLocale>

namespace ChooserTexts {

QString getFileSize(qint64 bytes)
{
    static const char *const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    double size = double(bytes);
    int unit = 0;
    // Divides by 1024 until the value is below 1024 or the unit reaches PB; 1536 bytes gives "1.5
    // KB". Plain bytes stay an integer, as in "500 Bytes".
    while (size >= 1024 && unit < 5) {
        size /= 1024;
        ++unit;
    }
    const QString number = unit == 0 ? QString::number(bytes) : QString::number(size, 'f', 1);
    return number + QLatin1Char(' ') + QLatin1String(units[unit]) + QStringLiteral("   ");
}

QString getFileSize(const QString &path)
{
    const QFileInfo info(path);
    // A path that does not exist gives an empty text rather than "0 Bytes".
    return info.exists() ? getFileSize(info.size()) : QString();
}

std::optional<QDateTime> storedTime(const QString &iso)
{
    const std::optional<QDateTime> moment = ProjectManager::fromIsoFormat(iso);
    if (!moment)
        return std::nullopt;
    // Parsed times are converted to local time before they are shown.
    return ProjectManager::to_local_datetime(*moment);
}

QString shortDateFormat(const QLocale &locale)
{
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    QString widened;
    bool quoted = false; // text in single quotes is taken as it is
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar letter = format.at(at);
        qsizetype end = at + 1;
        // A quote toggles quoting and is copied alone. Inside quotes, each character is copied on
        // its own.
        if (letter == QLatin1Char('\'')) {
            quoted = !quoted;
        } else if (!quoted) {
            while (end < format.size() && format.at(end) == letter)
                ++end;
        }
        const qsizetype run = end - at;
        // Any run of y becomes yyyy, and a single d or M is doubled, so "M/d/yy" becomes
        // "MM/dd/yyyy". Everything else is copied unchanged.
        if (!quoted && letter == QLatin1Char('y'))
            widened += QStringLiteral("yyyy");
        else if (!quoted && run == 1 && (letter == QLatin1Char('d') || letter == QLatin1Char('M')))
            widened += QString(2, letter);
        else
            widened += format.mid(at, run);
        at = end;
    }
    return widened;
}

QString getProjectModifiedDate(const QDateTime &local)
{
    const QLocale locale;
    // Dictionary times use a fixed 12-hour form with AM and PM, whereas file times use the
    // locale's short time form.
    return locale.toString(local.date(), shortDateFormat(locale)) + QLatin1Char(' ')
        + locale.toString(local.time(), QStringLiteral("hh:mm AP"));
}

QString getFileModifiedDate(const QDateTime &modified)
{
    const QLocale locale;
    return locale.toString(modified.date(), shortDateFormat(locale)) + QLatin1Char(' ')
        + locale.toString(modified.time(), QLocale::ShortFormat);
}

} // namespace ChooserTexts
