#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Pieces shared by the two readers of release notes: the update dialog
// (notes of a new release from the web site) and the release-notes viewer
// (the notes shipped with the program).
namespace ReleaseNotesFormat {

// The lines of a text, split at every line ending (CR LF, LF or CR).
QStringList splitLines(const QString &text);

// "Added", "Fixed" or "Changed" translated when `text` begins with one of
// them; nothing otherwise.
std::optional<QString> sectionWord(const QString &text);

// "Version: Talvo™ <version>    Release date: <date>" as rich text with the
// two labels in `color`. `version` and `date` are inserted as they are.
QString versionLine(const QString &version, const QString &date, const QString &color);

// `text` inside a span of the colour.
QString colored(const QString &text, const QString &color);

// The palette's highlight colour name.
QString highlightColor();

} // namespace ReleaseNotesFormat
