#pragma once

#include <QObject>

class ProjectManager;

// Writes the open dictionary into a Pelda archive. This version of the
// program cannot write archives yet: `exportProject` tells the user so.
class Exporter : public QObject
{
    Q_OBJECT

public:
    // Built with the dictionary manager as its parent.
    explicit Exporter(ProjectManager *manager);

    // Warns when no dictionary is open; else asks for the archive path and
    // writes the archive.
    void exportProject();

private:
    ProjectManager &pm;
};
