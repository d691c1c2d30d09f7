/*
 * Builds hostile entries in a test dictionary folder and checks them afterwards. A PlantedFiles
 * object owns one outside folder. `plant` puts a link, a linked folder, a FIFO or a plain folder
 * at a path below a root. `stillPlanted` tells whether that entry survived the code under test,
 * and `outsideState` snapshots the outside folder so a test can compare it before and after.
 * `addKinds` fills a data-driven QTest table, so each test row hands one kind to `plant`.
 */
#include "planted_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <sys/stat.h>

namespace {

// Every outside target gets this same content, so a write through a planted link shows in
// `outsideState` as changed content.
const QByteArray kOutsideContent = "outside content, not to be changed\n";

void writeOutside(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(file.write(kOutsideContent) == kOutsideContent.size());
}

} // namespace

void PlantedFiles::addColumn()
{
    QTest::addColumn<PlantedFiles::Kind>("kind");
}

QList<std::pair<PlantedFiles::Kind, QString>> PlantedFiles::kinds()
{
    return {{Kind::LinkToOutsideFile, QStringLiteral("link to an outside file")},
            {Kind::LinkedFolderOnTheWay, QStringLiteral("linked folder on the way")},
            {Kind::Fifo, QStringLiteral("FIFO")},
            {Kind::FolderNamedLikeFile, QStringLiteral("folder named like the file")}};
}

void PlantedFiles::addKinds(bool withFolderOnTheWay)
{
    addColumn();
    // Without a folder on the way (a file directly in the dictionary folder), the
    // LinkedFolderOnTheWay row is left out, since `plant` would fail its check that the file's
    // folder is not the root.
    for (const auto &[kind, name] : kinds()) {
        if (withFolderOnTheWay || kind != Kind::LinkedFolderOnTheWay)
            QTest::newRow(qPrintable(name)) << kind;
    }
}

PlantedFiles::PlantedFiles(const QString &outside)
    : m_outside(QDir::cleanPath(outside))
{
    QDir().mkpath(m_outside);
}

void PlantedFiles::plant(Kind kind, const QString &root, const QString &path)
{
    const QFileInfo info(path);
    // The added slash keeps paths strictly below the root: with root /d, the path /d/a/b passes,
    // while /d2/x and /d itself fail.
    QVERIFY2(QDir::cleanPath(path).startsWith(QDir::cleanPath(root) + QLatin1Char('/')), qPrintable(path));
    QDir().mkpath(info.path());
    // Whatever is already at `path`, file or folder, is cleared so the planted entry can be made
    // there.
    QFile::remove(path);
    QDir(path).removeRecursively();
    switch (kind) {
    case Kind::LinkToOutsideFile: {
        const QString target = m_outside + QLatin1Char('/') + info.fileName();
        writeOutside(target);
        QVERIFY(QFile::link(target, path));
        break;
    }
    case Kind::LinkedFolderOnTheWay: {
        // For a path directly in the root, the folder on the way would be the root itself, which
        // must not be replaced.
        QVERIFY2(QDir::cleanPath(info.path()) != QDir::cleanPath(root), "no folder on the way");
        const QString folder = m_outside + QStringLiteral("/folder_") + info.dir().dirName();
        QDir().mkpath(folder);
        // The folder's entries move to the outside folder, so through the link the same entries
        // appear and only the target file is new; `rmdir` below succeeds only on the folder now
        // empty.
        const QStringList held = info.dir().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        for (const QString &name : held)
            QVERIFY(QFile::rename(info.dir().filePath(name), folder + QLatin1Char('/') + name));
        writeOutside(folder + QLatin1Char('/') + info.fileName());
        QVERIFY(QDir().rmdir(info.path()));
        QVERIFY(QFile::link(folder, info.path()));
        break;
    }
    case Kind::Fifo:
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0666) == 0);
        break;
    case Kind::FolderNamedLikeFile:
        QVERIFY(QDir().mkdir(path));
        break;
    }
}

bool PlantedFiles::stillPlanted(Kind kind, const QString &path)
{
    const QFileInfo info(path);
    switch (kind) {
    case Kind::LinkToOutsideFile:
        return info.isSymLink();
    case Kind::LinkedFolderOnTheWay:
        // This kind is judged by the folder holding `path`, not by `path` itself.
        return QFileInfo(info.path()).isSymLink();
    case Kind::Fifo: {
        struct stat status;
        // `lstat` does not follow links, so only a FIFO sitting at `path` itself counts.
        return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
    }
    case Kind::FolderNamedLikeFile:
        return info.isDir() && !info.isSymLink();
    }
    // Reached only for a value outside the enum.
    return false;
}

QMap<QString, QByteArray> PlantedFiles::outsideState() const
{
    QMap<QString, QByteArray> state;
    QDirIterator it(m_outside, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Folders, links and unreadable files are recorded as the marker "<entry>", so their
        // presence is compared but no link target is read.
        QByteArray content = "<entry>";
        if (it.fileInfo().isFile() && !it.fileInfo().isSymLink()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                content = file.readAll();
        }
        // Keys are relative to the outside folder, for example "folder_a/b.txt" after a linked
        // folder replaced folder a.
        state.insert(QDir(m_outside).relativeFilePath(path), content);
    }
    return state;
}
