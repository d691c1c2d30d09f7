#pragma once

#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>

// The chooser's texts for sizes and dates, in the default locale.
namespace ChooserTexts {

// "500 Bytes", "1.5 KB", "1.0 MB" ... followed by three blanks.
QString getFileSize(qint64 bytes);
QString getFileSize(const QString &path); // empty when the size cannot be read

// A stored ISO 8601 time as local date (four-digit year) and 12-hour time,
// "12/31/2024 03:15 PM" in a US locale; nothing when it cannot be parsed.
std::optional<QDateTime> storedTime(const QString &iso);
QString getProjectModifiedDate(const QDateTime &local);

// A file's modification date as the locale writes it short.
QString getFileModifiedDate(const QDateTime &modified);

} // namespace ChooserTexts
