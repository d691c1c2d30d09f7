/*
 * Shows `text` in a modal box with a blank title, over the installed host's main window when there
 * is one.
 */
#include "exchange/archive_notice.h"

#include "manager/manager_host.h"
#include "shell/dialog_answerer.h"

namespace ArchiveNotice {

void show(QMessageBox::Icon icon, const QString &text)
{
    const ManagerHost *host = ManagerHost::installed();
    QMessageBox box(icon, QStringLiteral(" "), text, QMessageBox::Ok, host ? host->mainWindow() : nullptr);
    DialogAnswerer::ask(box);
}

} // namespace ArchiveNotice
