#include "exchange/importer.h"

#include "exchange/archive_notice.h"

Importer::Importer(QObject *parent)
    : QObject(parent)
{
}

void Importer::importProject(const QString &)
{
    ArchiveNotice::show(QMessageBox::Information,
                        tr("Importing dictionary archives (.pelda) is not available in this version of Talvo yet."));
}
