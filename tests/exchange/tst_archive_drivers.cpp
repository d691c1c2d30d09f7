// Export and import of Pelda archives by dictionary drivers on separate
// HOMEs, as two users on two machines: what the archive holds, what the
// import gives, and what a refusal, a crash or another user leaves behind.
#include "core/json_store.h"
#include "dictionary_folder.h"
#include "driver_process.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDeadlineTimer>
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
    // Runs python3 on an inline script, which prints one line per member as "name method flag" and
    // then a final "testzip X" line, where X is None when every member's CRC checks out.
    QProcess python;
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys, zipfile\n"
                                 "z = zipfile.ZipFile(sys.argv[1])\n"
                                 "for i in z.infolist(): print(i.filename, i.compress_type, bool(i.flag_bits & 0x800))\n"
                                 "print('testzip', z.testzip())\n"),
                  archive});
    // Output is read even if the 60-second wait times out, so a run that never starts or prints
    // nothing gives an empty list.
    python.waitForFinished(60000);
    return QString::fromUtf8(python.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

// Checks the archive with the unzip tool in quiet test mode; true only when it finishes within 60
// seconds, exits normally and returns code 0.
bool unzipTests(const QString &archive)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), archive});
    return unzip.waitForFinished(60000) && unzip.exitStatus() == QProcess::NormalExit && unzip.exitCode() == 0;
}

// Every file below `folder`, relative, with its bytes.
QMap<QString, QByteArray> filesBelow(const QString &folder)
{
    // A QMap keeps keys sorted, so comparing keys() of two maps compares sorted relative paths.
    QMap<QString, QByteArray> files;
    // Hidden is included so dot-files are compared too; folders themselves produce no entries.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        // Keys are relative to `folder`, e.g. "_signs/1.json", so trees at different places can be
        // compared.
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

// Each test gets a fresh temporary root from init(): an "out" folder for archives, an "imported"
// folder for imports, and the "asl" dictionary under "dicts"; drivers started by name each get a
// home of their own below it.
class ArchiveDriversTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;
    // Rebuilt for every test by makeDictionary().
    std::unique_ptr<DictionaryFolder> asl;
    // Set by init() to root/imported, which exists before any test runs.
    QString location; // where imports go

    // A dictionary "asl" (id "asl-id") with three signs and their videos, a
    // logo, and files that are no part of it.
    void makeDictionary()
    {
        // The dictionary folder is root/dicts/asl, so "dicts" is also the destination the
        // replacing tests import into.
        asl = std::make_unique<DictionaryFolder>(root->path() + QStringLiteral("/dicts"), QStringLiteral("asl"));
        Json project = DictionaryFolder::projectObject(QStringLiteral("ASL"));
        project["projectId"] = "asl-id";
        // The tests read this project file back as demo.json and expect demo.json among the
        // archive's members.
        asl->writeProject(project);
        for (int id = 1; id <= 3; ++id) {
            const QString gloss = QStringLiteral("gloss%1").arg(id);
            asl->writeSign(id, DictionaryFolder::signObject(id, 10 + id, gloss));
            // Videos are gloss1_id1.mp4, gloss2_id2.mp4 and gloss3_id3.mp4, of 5000, 10000 and
            // 15000 bytes filled with 'b', 'c' and 'd'.
            asl->writeFile(QStringLiteral("_signs/%1_id%2.mp4").arg(gloss).arg(id),
                           QByteArray(5000 * id, char('a' + id)));
        }
        asl->writeFile(QStringLiteral("project_logo.png"), QByteArrayLiteral("PNG logo"));
        // This video and notes.txt are not among the expected archive members, so an export that
        // copied the whole folder would fail the member comparison.
        asl->writeFile(QStringLiteral("_signs/unreferenced_id99.mp4"), QByteArrayLiteral("stray"));
        asl->writeFile(QStringLiteral("notes.txt"), QByteArrayLiteral("not in the dictionary"));
    }

    std::unique_ptr<DriverProcess> startDriver(const QString &name)
    {
        // A driver's home is root/<name>, so "ann" and "bob" act as two users, and starting "ann"
        // again reuses the same home.
        auto driver = std::make_unique<DriverProcess>(root->path() + QLatin1Char('/') + name);
        // Null on a failed start; every caller checks the pointer with QVERIFY.
        if (!driver->start())
            return nullptr;
        return driver;
    }

    // The dictionary's main file renamed after its folder, as a dictionary
    // that an import may replace has it.
    QString namedAfterItsFolder()
    {
        // Empty when the rename fails, which callers check before opening the file.
        const QString file = asl->dir() + QStringLiteral("/asl.json");
        return QFile::rename(asl->projectFile(), file) ? file : QString();
    }

    QString exportPath(const QString &name) const { return root->path() + QStringLiteral("/out/") + name; }

    QStringList partFiles() const
    {
        // Counts the ".part" files in the out folder, hidden ones included; the tests watch for
        // them to know an export is under way and expect none once it ends.
        return QDir(root->path() + QStringLiteral("/out")).entryList({QStringLiteral("*.part")}, QDir::Files | QDir::Hidden);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // An archive of the same dictionary, written earlier.
    bool makeOlderArchiveOfAsl(const QString &archive)
    {
        // The older archive holds only the project file, under asl/demo.json, so its bytes differ
        // from a fresh export.
        const Json project = asl->readJson(QStringLiteral("demo.json"));
        const bool made = makeZip(archive, {{QStringLiteral("asl/demo.json"), JsonStore::serialise(project)}});
        // The mode is set explicitly, so the kill test can check that the old archive's
        // permissions survive as well as its bytes.
        return made && QFile::setPermissions(archive, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser
                                                          | QFile::WriteUser | QFile::ReadGroup);
    }

private Q_SLOTS:
    void init()
    {
        // QTemporaryDir replaces the trailing XXXXXX with a unique name and removes the whole tree
        // when reset.
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-archives-XXXXXX"));
        QVERIFY(root->isValid());
        // Open to an unprivileged driver.
        QVERIFY(QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                        | QFile::ExeOther));
        QVERIFY(QDir().mkpath(root->path() + QStringLiteral("/out")));
        location = root->path() + QStringLiteral("/imported");
        // Imports in the first tests go here rather than into "dicts", so they never meet the
        // source dictionary.
        QVERIFY(QDir().mkpath(location));
        makeDictionary();
    }

    void cleanup()
    {
        // The dictionary helper goes before the temporary root that holds its folder.
        asl.reset();
        root.reset();
    }

    void exportThenImportOnAnotherHome()
    {
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        // The driver must have the dictionary open before "signs" and "export" are sent.
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString signs = ann->send(QStringLiteral("signs"));
        const QString archive = exportPath(QStringLiteral("backup-1.pelda"));
        const QString exported = ann->send(QStringLiteral("export ") + archive);
        QVERIFY2(exported == QLatin1String("ok"), qPrintable(exported));

        // Members below the archive's own name: the inventoried files and the
        // inventory, deflated, flagged UTF-8, no folder entries, nothing else.
        QVERIFY(unzipTests(archive));
        // The last line carries the testzip result; all other lines describe members.
        const QStringList listing = pythonListing(archive);
        QCOMPARE(listing.last(), QStringLiteral("testzip None"));
        QStringList members;
        // Every line but the last is split on spaces, which works because no expected member name
        // contains a space.
        for (const QString &line : listing.mid(0, listing.size() - 1)) {
            const QStringList fields = line.split(QLatin1Char(' '));
            // Method 8 is deflate; the third field is the UTF-8 name flag.
            QCOMPARE(fields.at(1), QStringLiteral("8"));
            QCOMPARE(fields.at(2), QStringLiteral("True"));
            members.append(fields.at(0));
        }
        members.sort();
        // Members sit below "backup-1", the archive's base name, not "asl", the folder's name; the
        // inventory is named after the project id "asl-id".
        QCOMPARE(members, (QStringList{"backup-1/_signs/1.json", "backup-1/_signs/2.json", "backup-1/_signs/3.json",
                                       "backup-1/_signs/gloss1_id1.mp4", "backup-1/_signs/gloss2_id2.mp4",
                                       "backup-1/_signs/gloss3_id3.mp4", "backup-1/asl-id.inventory", "backup-1/demo.json",
                                       "backup-1/project_logo.png"}));
        // Only the finished archive is left in the out folder: no temporary ".part" file remains.
        QVERIFY(QDir(root->path() + QStringLiteral("/out")).entryList(QDir::Files) == QStringList{"backup-1.pelda"});

        auto bob = startDriver(QStringLiteral("bob"));
        QVERIFY(bob);
        // Arguments are the archive, the destination folder and the name of the new dictionary
        // folder, "sign-lang".
        const QString imported = bob->send(QStringLiteral("import %1 %2 sign-lang").arg(archive, location));
        QVERIFY2(imported.startsWith(QLatin1String("ok ")), qPrintable(imported));
        // Bob's signs must match what Ann listed before exporting.
        QCOMPARE(bob->send(QStringLiteral("signs")), signs);

        // Byte for byte, the project file under the folder's name.
        QMap<QString, QByteArray> expected = filesBelow(asl->dir());
        // These two files are no part of the dictionary, so the import cannot contain them.
        expected.remove(QStringLiteral("notes.txt"));
        expected.remove(QStringLiteral("_signs/unreferenced_id99.mp4"));
        // Entries ending in ".user" or under "_locks" are dropped from both sides before the
        // comparison.
        for (auto it = expected.begin(); it != expected.end();) {
            if (it.key().endsWith(QLatin1String(".user")) || it.key().startsWith(QLatin1String("_locks")))
                it = expected.erase(it);
            else
                ++it;
        }
        // The project file is expected as sign-lang.json, after the new folder's name; the bytes
        // must still equal demo.json's.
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
        // The import's work folder, named after the destination with "-import" appended, must be
        // gone.
        QVERIFY(!QFileInfo::exists(location + QStringLiteral("/sign-lang-import")));
    }

    void aViewOnlyArchiveImportsReadOnly()
    {
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        QCOMPARE(ann->send(QStringLiteral("export %1 view-only").arg(archive)), QStringLiteral("ok"));
        // The mask keeps the owner, group and other bits of QFile::Permissions; 0x4044 is
        // ReadOwner, ReadGroup and ReadOther only, so the archive is read-only for all three.
        QCOMPARE(int(QFileInfo(archive).permissions()) & 0x7077, 0x4044);

        // Root may write any file: the reader of the archive is another user.
        QVERIFY(DriverProcess::giveToNobody(location));
        DriverProcess bob(root->path() + QStringLiteral("/bob"), true);
        QVERIFY(bob.start());
        const QString imported = bob.send(QStringLiteral("import %1 %2 asl").arg(archive, location));
        QVERIFY2(imported.startsWith(QLatin1String("ok ")), qPrintable(imported));
        // The import reply reports the dictionary as not writable.
        QVERIFY2(imported.contains(QLatin1String("\"readWrite\":false")), qPrintable(imported));
        // The imported project file, named asl.json after the folder, gets the same read-only
        // mode.
        QCOMPARE(int(QFileInfo(location + QStringLiteral("/asl/asl.json")).permissions()) & 0x7077, 0x4044);
    }

    void aLinkedMediaFileIsNotExported()
    {
        // The secret file lies outside the dictionary; the symbolic link below puts it where a
        // sign's video is expected.
        const QString secret = root->path() + QStringLiteral("/secret.txt");
        QFile file(secret);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not for the archive");
        file.close();
        const QString video = asl->dir() + QStringLiteral("/_signs/gloss2_id2.mp4");
        QVERIFY(QFile::remove(video));
        QVERIFY(QFile::link(secret, video));
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        QCOMPARE(ann->send(QStringLiteral("export ") + archive), QStringLiteral("ok"));
        const QString listing = pythonListing(archive).join(QLatin1Char('\n'));
        QVERIFY(listing.contains(QLatin1String("asl/_signs/gloss1_id1.mp4")));
        // Nothing named gloss2_id2 appears at all, so the linked file is neither followed nor
        // stored as a link.
        QVERIFY2(!listing.contains(QLatin1String("gloss2_id2")), qPrintable(listing));
    }

    // Replacing needs Replace ticked and the same dictionary id; a dictionary
    // another user has open, or an archive that fails to unpack, leaves the
    // old dictionary as it was.
    void replacing()
    {
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        // With the project file named after its folder, an import into "dicts" under the name
        // "asl" meets the existing dictionary.
        const QString projectFile = namedAfterItsFolder();
        QVERIFY(!projectFile.isEmpty());
        QVERIFY(ann->send(QStringLiteral("open ") + projectFile).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        QCOMPARE(ann->send(QStringLiteral("export ") + archive), QStringLiteral("ok"));
        QCOMPARE(ann->send(QStringLiteral("close")), QStringLiteral("ok"));
        const QString dictionaries = root->path() + QStringLiteral("/dicts");
        // Snapshot to compare against after the refused and failed imports.
        const QMap<QString, QByteArray> before = filesBelow(asl->dir());

        auto bob = startDriver(QStringLiteral("bob"));
        QVERIFY(bob);
        // Without the replace flag, an import onto an existing folder is refused.
        const QString withoutReplace = bob->send(QStringLiteral("import %1 %2 asl").arg(archive, dictionaries));
        QVERIFY2(withoutReplace.startsWith(QLatin1String("refused")), qPrintable(withoutReplace));

        // Reopened so the dictionary is open by another user when Bob tries to replace it.
        QVERIFY(ann->send(QStringLiteral("open ") + projectFile).startsWith(QLatin1String("ok ")));
        const QString whileOpen = bob->send(QStringLiteral("import %1 %2 asl replace").arg(archive, dictionaries));
        QVERIFY2(whileOpen.startsWith(QLatin1String("refused")) && whileOpen.contains(QLatin1String("Cannot overwrite dictionary")),
                 qPrintable(whileOpen));
        QCOMPARE(ann->send(QStringLiteral("close")), QStringLiteral("ok"));

        const QString damaged = root->path() + QStringLiteral("/out/damaged.pelda");
        // The damage is done to a copy, so the intact archive stays usable for the final,
        // successful replace.
        QVERIFY(QFile::copy(archive, damaged));
        {
            QFile file(damaged);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QByteArray bytes = file.readAll();
            const qsizetype at = bytes.indexOf("gloss3_id3.mp4");
            QVERIFY(at > 0);
            // Inverts the 160 bytes starting 40 past the first occurrence of the video's name,
            // inside a 15000-byte member, so unpacking that member fails.
            for (qsizetype i = at + 40; i < at + 200; ++i)
                bytes[i] = char(~bytes[i]);
            QVERIFY(file.seek(0));
            file.write(bytes);
        }
        const QString broken = bob->send(QStringLiteral("import %1 %2 asl replace").arg(damaged, dictionaries));
        QVERIFY2(broken.startsWith(QLatin1String("refused")), qPrintable(broken));

        QMap<QString, QByteArray> after = filesBelow(asl->dir());
        // All three refusals leave every file of the old dictionary untouched, and no work folder
        // remains beside it in "dicts".
        QCOMPARE(after.keys(), before.keys());
        QVERIFY(after == before);
        QCOMPARE(QDir(dictionaries).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"asl"});

        // With Ann's copy closed and an intact archive, the same replace succeeds.
        const QString replaced = bob->send(QStringLiteral("import %1 %2 asl replace").arg(archive, dictionaries));
        QVERIFY2(replaced.startsWith(QLatin1String("ok ")), qPrintable(replaced));
        // The replaced dictionary holds only what the archive held, so notes.txt is gone, while
        // the project file keeps the folder's name.
        QVERIFY(!asl->exists(QStringLiteral("notes.txt")));
        QVERIFY(asl->exists(QStringLiteral("asl.json")));
        QCOMPARE(QDir(dictionaries).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"asl"});
    }

    // A driver killed while it writes an archive over an older one leaves
    // the older archive; the next start removes the temporary file.
    void killedDuringAnExport()
    {
        // A 400 MiB video keeps the export writing long enough for the test to kill it midway.
        asl->writeFile(QStringLiteral("_signs/gloss3_id3.mp4"), QByteArray(400 << 20, 'z'));
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        QVERIFY(makeOlderArchiveOfAsl(archive));
        const QByteArray oldBytes = readFile(archive);
        const QFile::Permissions oldMode = QFileInfo(archive).permissions();
        // Yes is answered before the export, because the export goes over an existing archive.
        ann->send(QStringLiteral("answer Yes"));
        // sendOnly returns without waiting for the reply, so the test can watch the export from
        // outside.
        ann->sendOnly(QStringLiteral("export ") + archive);
        QDeadlineTimer deadline(60000);
        // Polls every 20 ms, for at most 60 seconds, until the temporary file appears.
        while (!deadline.hasExpired() && partFiles().isEmpty())
            QTest::qWait(20);
        QVERIFY(!partFiles().isEmpty());
        // A short wait lets some of the temporary file be written before the kill.
        QTest::qWait(100);
        // The whole process group is killed, so no child of the driver goes on writing.
        ann->killProcessGroup();
        QCOMPARE(readFile(archive), oldBytes);
        // Only the masked owner, group and other bits are compared, with the same mask as above.
        QCOMPARE(int(QFileInfo(archive).permissions()) & 0x7077, int(oldMode) & 0x7077);
        auto again = startDriver(QStringLiteral("ann"));
        QVERIFY(again);
        // A reply to "status" shows the restarted driver has finished starting, and the ".part"
        // file left by the kill must be gone by then.
        QCOMPARE(again->send(QStringLiteral("status")).left(2), QStringLiteral("ok"));
        QCOMPARE(partFiles(), QStringList());
        QCOMPARE(readFile(archive), oldBytes);
    }

    // Another user's save moves the dictionary's date-time while the archive
    // is written: the archive is dropped and the user told.
    void aSaveDuringTheExportIsTold()
    {
        // A 300 MiB video keeps the export running while the project file is rewritten underneath
        // it.
        asl->writeFile(QStringLiteral("_signs/gloss3_id3.mp4"), QByteArray(300 << 20, 'z'));
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        QVERIFY(ann->send(QStringLiteral("open ") + asl->projectFile()).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        ann->sendOnly(QStringLiteral("export ") + archive);
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired() && partFiles().isEmpty())
            QTest::qWait(10);
        QVERIFY(!partFiles().isEmpty());
        Json project = asl->readJson(QStringLiteral("demo.json"));
        // Moving modifiedDateTime and writing the project again stands in for another user's save.
        project["modifiedDateTime"] = "2030-01-01T00:00:00.000000+00:00";
        asl->writeProject(project);
        // Waits up to 120 seconds for the reply to the export sent earlier.
        const std::optional<QString> reply = ann->reply(120000);
        QVERIFY(reply);
        QVERIFY2(reply->startsWith(QLatin1String("refused")) && reply->contains(QLatin1String("Another user saved")),
                 qPrintable(*reply));
        // The refused export leaves neither the archive nor its temporary file.
        QVERIFY(!QFileInfo::exists(archive));
        QCOMPARE(partFiles(), QStringList());
    }

    // A driver killed while it unpacks a replacement leaves the old
    // dictionary; the next start removes the work folder.
    void killedDuringAReplacement()
    {
        asl->writeFile(QStringLiteral("_signs/gloss3_id3.mp4"), QByteArray(300 << 20, 'z'));
        auto ann = startDriver(QStringLiteral("ann"));
        QVERIFY(ann);
        const QString projectFile = namedAfterItsFolder();
        QVERIFY(!projectFile.isEmpty());
        QVERIFY(ann->send(QStringLiteral("open ") + projectFile).startsWith(QLatin1String("ok ")));
        const QString archive = exportPath(QStringLiteral("asl.pelda"));
        // The 300 MiB export gets a longer, 120-second timeout.
        QCOMPARE(ann->send(QStringLiteral("export ") + archive, 120000), QStringLiteral("ok"));
        QCOMPARE(ann->send(QStringLiteral("close")), QStringLiteral("ok"));
        // The video is changed after the export, so the folder now differs from the archive and a
        // replacement that took effect would show in the comparison below.
        asl->writeFile(QStringLiteral("_signs/gloss3_id3.mp4"), QByteArrayLiteral("changed since"));
        const QMap<QString, QByteArray> before = filesBelow(asl->dir());
        const QString dictionaries = root->path() + QStringLiteral("/dicts");
        ann->sendOnly(QStringLiteral("import %1 %2 asl replace").arg(archive, dictionaries));
        // The work folder sits beside the dictionary as "asl-import"; its _signs folder appearing
        // means unpacking has begun.
        const QString work = asl->dir() + QStringLiteral("-import/_signs");
        QDeadlineTimer deadline(60000);
        // Polls every 5 ms, because the unpack may be quick.
        while (!deadline.hasExpired() && !QFileInfo::exists(work))
            QTest::qWait(5);
        QVERIFY(QFileInfo::exists(work));
        ann->killProcessGroup();
        auto again = startDriver(QStringLiteral("ann"));
        QVERIFY(again);
        QVERIFY(again->send(QStringLiteral("status")).startsWith(QLatin1String("ok"))); // its start-up is over
        // After the restart only "asl" remains in "dicts", with exactly the files it had before
        // the import began.
        QCOMPARE(QDir(dictionaries).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{"asl"});
        QVERIFY(filesBelow(asl->dir()) == before);
    }
};

TALVO_TEST(ArchiveDriversTest)
#include "tst_archive_drivers.moc"
