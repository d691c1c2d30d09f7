#pragma once

#include <QMessageBox>
#include <QString>

namespace ArchiveNotice {

// Tells the user `text` in a box over the main window, asked through the
// dialog answerer.
void show(QMessageBox::Icon icon, const QString &text);

} // namespace ArchiveNotice
