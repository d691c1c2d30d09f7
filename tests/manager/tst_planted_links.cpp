// Files another user planted in a shared dictionary folder: links to files
// and folders outside it, FIFOs, folders named like files. Users in processes
// of their own (dictionary drivers), under this account and under a second
// one, open the dictionary, take locks, save, stamp and import signs; nothing
// outside the dictionary folder changes, and nothing from outside comes in.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "core/json_store.h"
#include "planted_files.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// Text that marks content from the outside folder; the probe test writes this same text into its
// outside file, and holdsOutsideContent searches for it.
const QByteArray kOutsideMarker = "outside content";

// Whether any file below `dir` holds content taken from the outside folder.
bool holdsOutsideContent(const QString &dir)
{
    // Walks regular and hidden files in every subfolder but skips symbolic links, so a link
    // planted in the dictionary never counts by itself; only real bytes that ended up inside do.
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Reads each file whole and looks for the marker anywhere in it; the first hit ends the
        // walk.
        if (it.fileInfo().isFile() && TestFiles::read(path).contains(kOutsideMarker))
            return true;
    }
    return false;
}

} // namespace

// Each test opens the shared dictionary in one or more driver processes, plants an entry, runs a
// command, then checks that PlantedFiles' snapshot of the outside folder is unchanged and the
// planted entry is still in place.
class PlantedLinksTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Path of the temporary folder, which holds the dictionary, the outside folder, record.json
    // and each driver's own path.
    QString root;
    // The dictionary under test, at shared/demo below root, rebuilt by init for every test
    // function and row.
    std::unique_ptr<DictionaryFolder> dictionary;
    // Makes the planted entries and their outside targets in root/outside and takes the snapshots
    // compared before and after each command.
    std::unique_ptr<PlantedFiles> planted;
    // Owns every started driver; the raw pointers openingUser hands out stay valid only until
    // cleanup clears this vector.
    std::vector<std::unique_ptr<DriverProcess>> drivers;

    // A user with the dictionary open; under the second account the whole
    // test folder belongs to that account (its files are the ones at stake).
    DriverProcess *openingUser(const QString &name, bool secondAccount)
    {
        // As root, the whole test folder is handed to the second account first; if that fails, or
        // the driver does not start, nullptr comes back and the caller's QVERIFY stops the test.
        if (secondAccount && DriverProcess::runningAsRoot() && !DriverProcess::giveToNobody(root))
            return nullptr;
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + name, secondAccount);
        if (!driver->start())
            return nullptr;
        // A reply that doesn't start with the read-write open answer only warns; the commands that
        // follow show whether the failed open mattered.
        const QString opened = driver->send(QStringLiteral("open ") + dictionary->projectFile());
        if (!opened.startsWith(QLatin1String("ok {\"open\":true,\"readWrite\":true")))
            qWarning("open: %s", qPrintable(opened));
        drivers.push_back(std::move(driver));
        return drivers.back().get();
    }

    // Plants `kind` at `relative` in the open dictionary (as another user
    // would while it is open); under the second account the planted files
    // and their outside targets belong to that account too.
    void plantWhileOpen(PlantedFiles::Kind kind, const QString &relative, bool secondAccount)
    {
        // Planted after the open, so the open itself cannot have caught it; the command that
        // follows is the first to meet it.
        planted->plant(kind, dictionary->dir(), dictionary->dir() + QLatin1Char('/') + relative);
        // The new entries were made under this account, so as root the folder is handed over again
        // to keep every file with the second account.
        if (secondAccount && DriverProcess::runningAsRoot())
            QVERIFY(DriverProcess::giveToNobody(root));
    }

    QString writeRecord(const Json &record) const
    {
        // The same path on every call, overwritten each time; save-sign reads the record from the
        // path returned.
        const QString file = root + QStringLiteral("/record.json");
        TestFiles::write(file, JsonStore::serialise(record));
        return file;
    }

    // Sign 1 as the editor gives it back, its video unchanged.
    Json editOfSignOne() const
    {
        // Path and media object both name the video init wrote into _signs, so the save has no new
        // media to bring in.
        const std::string stored = (dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4")).toStdString();
        Json record = DictionaryFolder::signObject(1, 101);
        record["path"] = stored;
        record["media_object"] = Json::array({stored, "sign", nullptr, nullptr, 0, 1, "", stored});
        record["componentCodes"] = Json::array({"500"});
        return record;
    }

    // Gives each planted kind two rows, this account and second account; the kind value comes
    // first to match the column PlantedFiles::addColumn adds ahead of secondAccount.
    static void addRows(bool withFolderOnTheWay)
    {
        PlantedFiles::addColumn();
        QTest::addColumn<bool>("secondAccount");
        for (const auto &[kind, name] : PlantedFiles::kinds()) {
            // LinkedFolderOnTheWay rows exist only when the caller asks for them; the stamp test
            // passes false.
            if (kind == PlantedFiles::Kind::LinkedFolderOnTheWay && !withFolderOnTheWay)
                continue;
            QTest::addRow("%s", qPrintable(name)) << kind << false;
            QTest::addRow("%s, second account", qPrintable(name)) << kind << true;
        }
    }

private Q_SLOTS:
    void init()
    {
        // Outside the sandbox, which only its owner may enter.
        folder = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-planted-XXXXXX"));
        QVERIFY(folder->isValid());
        // Owner may write, group and others may only read and enter, so a driver under the second
        // account can reach the dictionary while nobody else adds to the top folder.
        QVERIFY(QFile::setPermissions(folder->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                          | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                          | QFile::ExeOther));
        root = folder->path();
        // The dictionary starts with its project file, sign 1 and that sign's video, which
        // editOfSignOne points at.
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101));
        dictionary->writeFile(QStringLiteral("_signs/cat_id1.mp4"), "cat video");
        // The outside folder sits beside the dictionary in root, so anything written through a
        // planted link lands where outsideState sees it.
        planted = std::make_unique<PlantedFiles>(root + QStringLiteral("/outside"));
    }

    void cleanup()
    {
        // Drivers go first so no process still has the dictionary open when its files go; the
        // temporary folder is released last because the others live inside it.
        drivers.clear();
        dictionary.reset();
        planted.reset();
        folder.reset();
    }

    void aProbeFolderOfAnotherUserStays_data()
    {
        QTest::addColumn<bool>("secondAccount");
        QTest::newRow("this account") << false;
        QTest::newRow("second account") << true;
    }

    void aProbeFolderOfAnotherUserStays()
    {
        QFETCH(bool, secondAccount);
        // "test" names a folder outside, "test.txt" a file outside.
        TestFiles::write(planted->outside() + QStringLiteral("/test.txt"), "outside content");
        // Links named like a probe folder and a probe file point out of the dictionary; opening
        // and closing must neither write through them nor replace them with real entries.
        QVERIFY(QFile::link(planted->outside(), dictionary->dir() + QStringLiteral("/test")));
        QVERIFY(QFile::link(planted->outside() + QStringLiteral("/test.txt"), dictionary->dir() + QStringLiteral("/test.txt")));
        const auto before = planted->outsideState();

        DriverProcess *ana = openingUser(QStringLiteral("ana"), secondAccount);
        QVERIFY(ana);
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));

        QCOMPARE(planted->outsideState(), before);
        QVERIFY(QFileInfo(dictionary->dir() + QStringLiteral("/test")).isSymLink());
        QVERIFY(QFileInfo(dictionary->dir() + QStringLiteral("/test.txt")).isSymLink());
    }

    void aPlantedStampFileIsLeftAlone_data() { addRows(false); }

    void aPlantedStampFileIsLeftAlone()
    {
        QFETCH(PlantedFiles::Kind, kind);
        QFETCH(bool, secondAccount);
        // With the project lock busy, a save leaves its time in update_datetime.txt.
        DriverProcess *bo = openingUser(QStringLiteral("bo"), secondAccount);
        QVERIFY(bo);
        // bo must hold the project lock before ana opens and saves, or ana's save would not fall
        // back to the stamp file planted below.
        QCOMPARE(bo->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        DriverProcess *ana = openingUser(QStringLiteral("ana"), secondAccount);
        QVERIFY(ana);
        plantWhileOpen(kind, QStringLiteral("update_datetime.txt"), secondAccount);
        const auto before = planted->outsideState();

        // The save itself must still succeed, as "ok 1", with the stamp file planted, and bo must
        // still answer status afterwards.
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + writeRecord(editOfSignOne())), QStringLiteral("ok 1"));
        QCOMPARE(bo->send(QStringLiteral("status")).left(2), QStringLiteral("ok"));

        QCOMPARE(planted->outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, dictionary->dir() + QStringLiteral("/update_datetime.txt")));
    }

    void aPlantedSignFileIsNotWrittenThrough_data() { addRows(true); }

    void aPlantedSignFileIsNotWrittenThrough()
    {
        QFETCH(PlantedFiles::Kind, kind);
        QFETCH(bool, secondAccount);
        DriverProcess *ana = openingUser(QStringLiteral("ana"), secondAccount);
        QVERIFY(ana);
        plantWhileOpen(kind, QStringLiteral("_signs/1.json"), secondAccount);
        const auto before = planted->outsideState();

        const QString saved = ana->send(QStringLiteral("save-sign ") + writeRecord(editOfSignOne()));

        // Any answer but ok passes: the save may refuse in its own words, as long as nothing goes
        // through the planted sign file.
        QVERIFY2(!saved.startsWith(QLatin1String("ok")), qPrintable(saved));
        QCOMPARE(planted->outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, dictionary->dir() + QStringLiteral("/_signs/1.json")));
    }

    void aPlantedSignLockIsRefused_data() { addRows(true); }

    void aPlantedSignLockIsRefused()
    {
        QFETCH(PlantedFiles::Kind, kind);
        QFETCH(bool, secondAccount);
        DriverProcess *ana = openingUser(QStringLiteral("ana"), secondAccount);
        QVERIFY(ana);
        plantWhileOpen(kind, QStringLiteral("_signs/1.json.lock"), secondAccount);
        // An old planted link looks abandoned: it must still not be taken over.
        if (kind == PlantedFiles::Kind::LinkToOutsideFile) {
            QFile outside(planted->outside() + QStringLiteral("/1.json.lock"));
            QVERIFY(outside.open(QIODevice::ReadWrite));
            // Ages the outside target by two days; the snapshot is taken after this, so the change
            // of time is not counted against the lock attempt.
            QVERIFY(outside.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime));
        }
        const auto before = planted->outsideState();

        // Only the first seven characters are compared, so any reply beginning with refused
        // passes, whatever reason follows.
        QCOMPARE(ana->send(QStringLiteral("lock-sign 1")).left(7), QStringLiteral("refused"));
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));

        QCOMPARE(planted->outsideState(), before);
        QVERIFY(PlantedFiles::stillPlanted(kind, dictionary->dir() + QStringLiteral("/_signs/1.json.lock")));
    }

    void aPlantedMediaFileOfAnImportedDictionaryBringsNothingIn_data() { addRows(true); }

    void aPlantedMediaFileOfAnImportedDictionaryBringsNothingIn()
    {
        QFETCH(PlantedFiles::Kind, kind);
        QFETCH(bool, secondAccount);
        // A second dictionary in the same root with sign 7, whose video is planted before any
        // driver opens anything.
        DictionaryFolder other(root, QStringLiteral("other/demo"));
        other.writeProject(DictionaryFolder::projectObject(QStringLiteral("Other")));
        other.writeSign(7, DictionaryFolder::signObject(7, 701, QStringLiteral("dog")));
        planted->plant(kind, other.dir(), other.dir() + QStringLiteral("/_signs/dog_id7.mp4"));
        const auto before = planted->outsideState();
        DriverProcess *ana = openingUser(QStringLiteral("ana"), secondAccount);
        QVERIFY(ana);

        const QString imported = ana->send(QStringLiteral("import-signs ") + other.projectFile());

        // Success and refusal both pass; only an empty answer, meaning the driver gave none,
        // fails.
        QVERIFY2(!imported.isEmpty(), "the import did not answer");
        QCOMPARE(planted->outsideState(), before);
        // Besides the outside snapshot, no file in the importing dictionary may hold the outside
        // marker, which catches content copied in rather than linked.
        QVERIFY(!holdsOutsideContent(dictionary->dir()));
    }
};

TALVO_TEST(PlantedLinksTest)
#include "tst_planted_links.moc"
