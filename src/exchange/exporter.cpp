#include "exchange/exporter.h"

#include "exchange/archive_notice.h"
#include "manager/project_manager.h"

Exporter::Exporter(ProjectManager *manager)
    : QObject(manager)
    , pm(*manager)
{
}

void Exporter::exportProject()
{
    if (!pm.currentProject()) {
        ArchiveNotice::show(QMessageBox::Warning, tr("No open dictionary"));
        return;
    }
    ArchiveNotice::show(QMessageBox::Information,
                        tr("Exporting dictionary archives (.pelda) is not available in this version of Talvo yet."));
}
