#pragma once

#include "manager/dictionary_archives.h"

class ProjectManager;

// The dictionary archives of the program: the archive importer and
// exporter, each built for one command with the manager as its parent.
class ArchiveSupport : public DictionaryArchives
{
public:
    explicit ArchiveSupport(ProjectManager &manager);

    void importArchive(const QString &archivePath) override;
    void exportArchive() override;

private:
    ProjectManager &pm;
};
