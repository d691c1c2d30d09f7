#include "exchange/chooser_texts.h"

#include "manager/project_manager.h"

#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>

namespace ChooserTexts {

QString getFileSize(qint64 bytes)
{
    static const char *const units[] = {"Bytes", "KB", "MB", "GB", "TB", "PB"};
    double size = double(bytes);
    int unit = 0;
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
    return info.exists() ? getFileSize(info.size()) : QString();
}

std::optional<QDateTime> storedTime(const QString &iso)
{
    const std::optional<QDateTime> moment = ProjectManager::fromIsoFormat(iso);
    if (!moment)
        return std::nullopt;
    return ProjectManager::to_local_datetime(*moment);
}

QString getProjectModifiedDate(const QDateTime &local)
{
    const QLocale locale;
    static const QRegularExpression trailingDigits(QStringLiteral("\\d+$"));
    QString date = locale.toString(local.date(), QLocale::ShortFormat);
    date.replace(trailingDigits, QString::number(local.date().year()));
    return date + QLatin1Char(' ') + locale.toString(local.time(), QStringLiteral("hh:mm AP"));
}

QString getFileModifiedDate(const QDateTime &modified)
{
    return QLocale().toString(modified, QLocale::ShortFormat);
}

} // namespace ChooserTexts
