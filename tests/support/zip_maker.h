#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Writes a ZIP archive with the given members (name, content), names stored
// exactly as given, so tests can also make hostile archives.
bool makeZip(const QString &path, const QList<QPair<QString, QByteArray>> &members);

// Rewrites the uncompressed size that the archive's directory declares for
// `member` (the content stays as it is), as a hostile archive may.
bool setDeclaredSize(const QString &path, const QString &member, quint32 size);
