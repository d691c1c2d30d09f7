// Export and import of Pelda archives by dictionary drivers on separate
// HOMEs, as two users on two machines: what the archive holds, what the
// import gives, and what a refusal, a crash or another user leaves behind.
#include "core/json_store.h"
#include "dictionary_folder.h"
#include "driver_process.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The archive's members as Python's zipfile reads them: name, compression
// method, whether the name is flagged UTF-8; then the result of testzip.
QStringList pythonListing(const QString &archive)
{
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "for i in z.infolist(): print(i.filename, i.compress_type, bool(i.flag_bits & 0x800))\n"
                                 "print('testzip', z.testzip())\n"),
                  archive});
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

bool unzipTests(const QString &archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive});
    return unzip.waitForFinished(60000) && unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0;
}

// Every file below `folder`, relative, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

class ArchiveDriversTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<DictionaryFolder> asl;
    QString location; // where imports go

    // A dictionary "asl" (id "asl-id") with three signs and their videos, a
    // logo, and files that are no part of it.
    void makeDictionary()
    {
        asl = std::make_unique<DictionaryFolder>(root->path() + QStringLiteral("/dicts"), QStringLiteral("asl"));
        Json project = DictionaryFolder::projectObject(QStringLiteral("ASL"));
        project["projectId"] = "asl-id";
        asl->writeProject(project);
        for (int id = 1; id <= 3; ++id) {
            const QString gloss = QStringLiteral("gloss%1").arg(id);
            asl->writeSign(id, DictionaryFolder::signObject(id, 10 + id, gloss));
            asl->writeFile(QStringLiteral("_signs/%1_id%2.mp4").arg(gloss).arg(id),
                           QByteArray(5000 * id, char('a' + id)));
        }
        asl->writeFile(QStringLiteral("project_logo.png"), QByteArrayLiteral("PNG logo"));
        asl->writeFile(QStringLiteral("_signs/unreferenced_id99.mp4"), QByteArrayLiteral("stray"));
        asl->writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("not in the dictionary"));
    }

    std::unique_ptr<DriverProcess> startDriver(const QString &name)
    {
        auto driver = std::make_unique<DriverProcess>(root->path() + QLatin1Char('/') + name);
        if (!driver->start())
            return nullptr;
        return driver;
    }

    QString exportPath(const QString &name) const { return root->path() + QStringLiteral("/out/") + name; }

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-archives-XXXXXX"));
        QVERIFY(root->isValid());
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/out")));
        location = root->path() + QStringLiteral("/imported");
        QVERIFY(QDir().mkpath(location));
        makeDictionary();
    }

    void cleanup()
    {
        asl.reset();
        root.reset();
    }

    void exportThenImportOnAnotherHome()
    {
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString signs = ann->send(QStringLiteral("signs"));
        const QString archive = exportPath(QStringLiteral("backup-1.pelda"));
        const QString exported = ann->send(QStringLiteral("export ") + archive);
        QVERIFY2(exported == QLatin1String("ok"), qPrintable(exported));

        // Members below the archive's own name: the inventoried files and the
        // inventory, deflated, flagged UTF-8, no folder entries, nothing else.
        QVERIFY(unzipTests(archive));
        const QStringList listing = pythonListing(archive);
        QCOMPARE(listing.last(), QStringLiteral("testzip None"));
        QStringList members;
        for (const QString &line : listing.mid(0, listing.size() - 1)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            QCOMPARE(fields.at(1), QStringLiteral("8"));
            QCOMPARE(fields.at(2), QStringLiteral("True"));
            members.append(fields.at(0));
        }
        members.sort();
        QCOMPARE(members, (QStringList{"backup-1/_signs/1.json", "backup-1/_signs/2.json", "backup-1/_signs/3.json",
                                       "backup-1/_signs/gloss1_id1.mp4", "backup-1/_signs/gloss2_id2.mp4",
                                       "backup-1/_signs/gloss3_id3.mp4", "backup-1/asl-id.inventory", "backup-1/demo.json",
                                       "backup-1/project_logo.png"}));
        QVERIFY(QDir(root->path() + QStringLiteral("/out")).entryList(QDir::Files) == QStringList{"backup-1.pelda"});

        auto bob = startDriver(QStringLiteral("bob"));
        QVERIFY(bob);
        const QString imported = bob->send(QStringLiteral("import %1 %2 sign-lang").arg(archive, location));
        QVERIFY2(imported.startsWith(QLatin1String("ok ")), qPrintable(imported));
        QCOMPARE(bob->send(QStringLiteral("signs")), signs);

        // Byte for byte, the project file under the folder's name.
        QMap<QString, QByteArray> expected = filesBelow(asl->dir());
        expected.remove(QStringLiteral("notes.txt"));
        expected.remove(QStringLiteral("_signs/unreferenced_id99.mp4"));
        for (auto it = expected.begin(); it != expected.end();) {
            if (it.key().endsWith(QLatin1String(".user")) || it.key().startsWith(QLatin1String("_locks")))
                it = expected.erase(it);
            else
                ++it;
        }
        expected.insert(QStringLiteral("sign-lang.json"), expected.take(QStringLiteral("demo.json")));
        QMap<QString, QByteArray> got = filesBelow(location + QStringLiteral("/sign-lang"));
        for (auto it = got.begin(); it != got.end();) {
            if (it.key().endsWith(QLatin1String(".user")) || it.key().startsWith(QLatin1String("_locks")))
                it = got.erase(it);
            else
                ++it;
        }
        QCOMPARE(got.keys(), expected.keys());
        QVERIFY(got == expected);
        QVERIFY(!QFileInfo::exists(location + QStringLiteral("/sign-lang-import")));
    }
};

TALVO_TEST(ArchiveDriversTest)
#include "tst_archive_drivers.moc"
