#pragma once

#include <QList>
#include <QMap>
#include <QMetaType>
#include <QString>
#include <utility>

// What another user could plant in a shared dictionary folder in place of a
// file the program writes, removes, copies or reads: a link to a file outside
// the dictionary, a link to an outside folder in place of a folder on the
// way, a FIFO, a folder named like the file. Every link points into one
// outside folder, whose state a test compares before and after.
class PlantedFiles
{
public:
    enum class Kind { LinkToOutsideFile, LinkedFolderOnTheWay, Fifo, FolderNamedLikeFile };

    // Every kind with its name for test rows.
    static QList<std::pair<Kind, QString>> kinds();
    // Adds the column "kind" and one row per kind; without a folder on the
    // way (a file directly in the dictionary folder) no linked folder.
    static void addKinds(bool withFolderOnTheWay = true);
    static void addColumn();

    // `outside` is a folder outside every dictionary of the test.
    explicit PlantedFiles(const QString &outside);

    // Plants `kind` at `path`, a file below `root`: its folders are made, a
    // link names a file of the same name in the outside folder, a linked
    // folder on the way replaces the folder holding `path` (with what it
    // held moved into the outside one).
    void plant(Kind kind, const QString &root, const QString &path);

    // Whether what `plant` put at `path` is still there as planted.
    static bool stillPlanted(Kind kind, const QString &path);

    // Every entry below the outside folder with the content of its files.
    QMap<QString, QByteArray> outsideState() const;
    QString outside() const { return m_outside; }

private:
    QString m_outside;
};

Q_DECLARE_METATYPE(PlantedFiles::Kind)
