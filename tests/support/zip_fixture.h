#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Test archives: writes a ZIP file holding the given entries (name, content)
// in the given order. Returns false when it cannot be written.
namespace ZipFixture {

using Entries = QList<QPair<QString, QByteArray>>;

bool write(const QString &path, const Entries &entries);

} // namespace ZipFixture
