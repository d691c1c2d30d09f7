#pragma once

#include <QObject>
#include <QString>

// Imports a Pelda archive as a dictionary. This version of the program
// cannot read archives yet: `importProject` tells the user so.
class Importer : public QObject
{
    Q_OBJECT

public:
    explicit Importer(QObject *parent = nullptr);

    // Asks for the destination, imports the archive and opens the result.
    void importProject(const QString &archivePath = QString());
};
