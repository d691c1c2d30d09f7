#pragma once

#include <QObject>
#include <QString>

// Imports a Pelda archive as a dictionary. The archive import is not part of
// the program yet: `importProject` does nothing until it is.
class Importer : public QObject
{
    Q_OBJECT

public:
    explicit Importer(QObject *parent = nullptr);

    // Asks for the destination, imports the archive and opens the result.
    void importProject(const QString &archivePath = QString());
};
