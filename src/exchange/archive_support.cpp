/*
 * Forwards each archive command to a fresh Importer or Exporter given the manager, which then does
 * the whole job.
 */
#include "exchange/archive_support.h"

#include "exchange/exporter.h"
#include "exchange/importer.h"
#include "manager/project_manager.h"

ArchiveSupport::ArchiveSupport(ProjectManager &manager)
    : pm(manager)
{
}

void ArchiveSupport::importArchive(const QString &archivePath)
{
    Importer(&pm).importProject(archivePath);
}

void ArchiveSupport::exportArchive()
{
    Exporter(&pm).exportProject();
}
