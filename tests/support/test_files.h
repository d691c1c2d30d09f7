#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// Small file helpers shared by the tests.
namespace TestFiles {

// Writes `content` to `path`, making the folders on the way; when
// `modified` is given the file gets that modification time. A failure fails
// the running test.
void write(const QString &path, const QByteArray &content = {},
           const std::optional<QDateTime> &modified = std::nullopt);

// The file's content, or empty when it cannot be read.
QByteArray read(const QString &path);

// Every file and folder below `dir` (hidden ones too), relative, sorted.
QStringList tree(const QString &dir);

// Whether a file below `root` (hidden ones too) holds `text`; the first
// such file is named in a warning.
bool anyFileHolds(const QString &root, const QByteArray &text);

} // namespace TestFiles
