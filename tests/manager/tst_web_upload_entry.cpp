// The manager's entry to the web upload: refusals before any lock, and the
// locks held while the upload dialog runs.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "lock_fixtures.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "manager_test_app.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {

// Records what the manager's locks are while the dialog would run.
class RecordingUploads : public WebUploads
{
public:
    // Holds the manager by reference, so it must not outlive the manager it is given.
    explicit RecordingUploads(ProjectManager &manager) : pm(manager) {}
    // Checks whether both project lock files exist at the moment the dialog would open, then runs
    // the hook for the test.
    void runUploadDialog() override
    {
        ++runs;
        const QString dir = pm.currentProject()->project_dir();
        fullyLocked = QFile::exists(dir + QStringLiteral("/full_project.lock"))
            && QFile::exists(dir + QStringLiteral("/project.lock"));
        if (during)
            during();
    }

    ProjectManager &pm;
    // Counts dialog runs, so a refused upload can be told apart by runs staying 0.
    int runs = 0;
    bool fullyLocked = false;
    std::function<void()> during; // what another user does while it runs
};

class WebUploadEntryTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    ProjectManager *pm = nullptr;
    // Shared with the manager through setWebUploads and detached again in cleanup.
    std::shared_ptr<RecordingUploads> uploads;

    // Lists only the *.lock files at the top of the folder; sign locks under _signs are checked
    // separately with exists.
    QStringList lockFiles() const
    {
        return QDir(folder->dir()).entryList({QStringLiteral("*.lock")}, QDir::Files);
    }

private Q_SLOTS:
    void init()
    {
        // All tests share one sandbox folder, so a counter gives each test a new dictionary name:
        // up1, up2 and so on.
        static int round = 0;
        pm = ManagerTestApp::instance()->pm;
        uploads = std::make_shared<RecordingUploads>(*pm);
        pm->setWebUploads(uploads);
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/up%1").arg(++round));
        folder->writeProject(DictionaryFolder::projectObject());
        folder->writeSign(1, DictionaryFolder::signObject(1, 10));
    }

    void cleanup()
    {
        DialogAnswerer::clearAnswers();
        pm->closeProject(false);
        pm->setWebUploads(nullptr);
    }

    // During the dialog both project locks exist; afterwards no lock file remains and the project
    // no longer counts as fully locked.
    void runsUnderBothLocksAndReleasesThem()
    {
        QVERIFY(pm->openProject(folder->projectFile()));
        pm->updateWebProject();
        QCOMPARE(uploads->runs, 1);
        QVERIFY(uploads->fullyLocked);
        QVERIFY(!pm->isProjectFullyLocked());
        QCOMPARE(lockFiles(), QStringList());
    }

    void readOnlyRefusedBeforeAnyLock()
    {
        QVERIFY(pm->openProject(folder->projectFile()));
        pm->setReadWrite(false);
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        pm->updateWebProject();
        QCOMPARE(uploads->runs, 0);
        // Argument 1 of show_warning carries the message text that the user sees.
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().at(1).toString().contains(
            QStringLiteral("This dictionary is read-only and cannot be uploaded.")));
        QCOMPARE(lockFiles(), QStringList());
    }

    void emptyIdRefused()
    {
        Json project = DictionaryFolder::projectObject();
        project["projectId"] = "";
        folder->writeProject(project);
        // The loader opens it (only an id that cannot name a file is
        // refused there); the upload refuses it before any lock.
        QVERIFY(pm->openProject(folder->projectFile()));
        QSignalSpy warnings(pm, &ProjectManager::show_warning);
        pm->updateWebProject();
        QCOMPARE(uploads->runs, 0);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().at(1).toString().contains(
            QStringLiteral("This dictionary has no id and cannot be uploaded.")));
        QCOMPARE(lockFiles(), QStringList());
    }

    // Another user's own program: while it holds a sign's lock the upload
    // does not start; while the upload runs it cannot lock a sign.
    void anotherUsersProgramAndTheUpload()
    {
        // A second program runs from its own folder and takes text commands, answering "ok" or
        // "refused".
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + folder->projectFile()).startsWith(QStringLiteral("ok")));
        QCOMPARE(other.send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        QVERIFY(pm->openProject(folder->projectFile()));
        DialogAnswerer::answer(QStringLiteral("accept"));
        pm->updateWebProject();
        // While the other program holds sign 1's lock, the upload does not start.
        QCOMPARE(uploads->runs, 0);

        QCOMPARE(other.send(QStringLiteral("release-sign 1")), QStringLiteral("ok"));
        QString lockDuringUpload;
        // Captured by reference, the hook runs inside the dialog, while the upload holds its
        // locks.
        uploads->during = [&] { lockDuringUpload = other.send(QStringLiteral("lock-sign 1")); };
        pm->updateWebProject();
        QCOMPARE(uploads->runs, 1);
        QVERIFY2(lockDuringUpload.startsWith(QStringLiteral("refused")), qPrintable(lockDuringUpload));
        QCOMPARE(lockFiles(), QStringList());
        QVERIFY(!folder->exists(QStringLiteral("_signs/1.json.lock")));
        other.send(QStringLiteral("quit"));
    }

    // Another user editing a sign keeps the upload from starting.
    void signLockedByAnotherUserRefused()
    {
        // A lock written by another user stays after the refusal, so the refusal does not remove
        // locks it did not take.
        folder->writeFile(QStringLiteral("_signs/1.json.lock"), LockFixtures::foreignLock());
        QVERIFY(pm->openProject(folder->projectFile()));
        DialogAnswerer::answer(QStringLiteral("accept"));
        pm->updateWebProject();
        QCOMPARE(uploads->runs, 0);
        QCOMPARE(lockFiles(), QStringList());
        QVERIFY(folder->exists(QStringLiteral("_signs/1.json.lock")));
    }
};

} // namespace

TALVO_APP_TEST(WebUploadEntryTest)
#include "tst_web_upload_entry.moc"
