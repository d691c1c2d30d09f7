#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QtGlobal>
#include <optional>

// The chooser's texts for sizes and dates, in the default locale.
namespace ChooserTexts {

// "500 Bytes", "1.5 KB", "1.0 MB" ... followed by three blanks.
QString getFileSize(qint64 bytes);
QString getFileSize(const QString &path); // empty when the size cannot be read

// The locale's short date form with day and month in two digits and the
// year in four: "MM/dd/yyyy" in a US locale, "dd.MM.yyyy" in a German one.
QString shortDateFormat(const QLocale &locale);

// A stored ISO 8601 time as local date (short form, four-digit year) and
// 12-hour time, "12/31/2024 03:15 PM" in a US locale; nothing when it cannot
// be parsed.
std::optional<QDateTime> storedTime(const QString &iso);
QString getProjectModifiedDate(const QDateTime &local);

// A file's modification time: the date as for dictionaries and the locale's
// short time, "01/05/2025 3:15 PM" in a US locale.
QString getFileModifiedDate(const QDateTime &modified);

} // namespace ChooserTexts
