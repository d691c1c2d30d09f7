// The settings commands beside another user: a dictionary driver (a
// dictionary manager in a process of its own) on the same folder holds
// locks, changes lists and saves signs while the window's dialog is open.
#include "driver_process.h"
#include "editors/edit_dialects_dlg.h"
#include "editors/edit_project_info_dlg.h"
#include "test_files.h"
#include "window_fixture.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>

using namespace WindowFixture;

namespace {

// Dialects 1 North (focal) and 2 South; sign 1 uses South.
void addUserDialects(Dictionary &dictionary)
{
    Json project = DictionaryFolder::projectObject(QStringLiteral("Demo"));
    project["signCount"] = 3;
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}});
    // Only dialects are set here; sign 1 is rewritten and the other signs stay as the folder wrote
    // them.
    dictionary.folder.writeProject(project);
    Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
    sign["senses"][0]["dialectIds"] = Json::array({2});
    dictionary.folder.writeSign(1, sign);
}

// Returns the first push button with exactly this text that is visible within the dialog, or
// nullptr if there is none.
QPushButton *dialogButton(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isVisibleTo(&dialog))
            return candidate;
    }
    return nullptr;
}

class Users
{
public:
    // The window opens the dictionary right away. The driver gets its own directory under the
    // sandbox and is started only by startOther.
    Users()
        : other(TestRegistry::sandbox() + QStringLiteral("/other-user"))
    {
        addUserDialects(dictionary);
        window.open(dictionary.projectFile());
    }

    bool startOther()
    {
        // && short-circuits, so no open command is sent when the process fails to start. Success
        // needs a reply beginning with "ok".
        return other.start() && other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok"));
    }

    // Writes list-edit rows for the driver's amend-list; answers the file.
    QString rowsFile(const Json &rows) const
    {
        // Every call writes the same path, so a rows file is valid only until the next call.
        const QString file = TestRegistry::sandbox() + QStringLiteral("/rows.json");
        TestFiles::write(file, JsonStore::serialise(rows));
        return file;
    }

    Json projectFile() const { return *JsonStore::readFile(dictionary.projectFile()); }
    bool exists(const char *name) const { return dictionary.folder.exists(QLatin1String(name)); }

    Dictionary dictionary;
    Window window;
    DriverProcess other;
};

class MainWindowSettingsUsersTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    void init()
    {
        // Queued answers and the record of asked messages are cleared before each test.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        clearWindowSettings();
    }

    void anotherUsersSignLockRefusesEdit()
    {
        Users users;
        QVERIFY(users.startOther());
        // The driver holds the lock on sign 2 before the window's dialog opens.
        QCOMPARE(users.other.send(QStringLiteral("lock-sign 2")), QStringLiteral("ok"));
        // Both flags start true, so the test passes only if the dialog actually reports that it
        // took neither lock.
        bool fullLock = true;
        bool projectLock = true;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &dialects = dynamic_cast<EditDialectsDlg &>(dialog);
            dialects.edit_btn->click();
            // The lock flags are read right after Edit, while the dialog is still inside exec().
            fullLock = dialects.acquired_full_project_lock;
            projectLock = dialects.acquired_project_lock;
        });
        users.window.window->onEditProjectDialects();
        QVERIFY(!fullLock);
        QVERIFY(!projectLock);
        // The refusal text is found in the messages DialogAnswerer recorded.
        QVERIFY(askedContains(QStringLiteral("Signs are being edited by another user.")));
        QVERIFY(!users.exists("full_project.lock"));
        users.other.send(QStringLiteral("quit"));
    }

    // The driver adds a dialect while our dialog is in view mode: Edit shows
    // the refresh box and the new row, and our rename keeps the driver's
    // dialect. While our dialog holds the lock the driver is refused.
    void anotherUsersListChangeIsKeptBesideOurs()
    {
        Users users;
        QVERIFY(users.startOther());
        QString amendWhileLocked;
        QString lockWhileLocked;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Each row lists id, name, abbreviation and focal flag. The driver resends North and
            // South unchanged and adds a row with id 0, West, which appears as a new dialect by
            // the end.
            const QString added = users.other.send(
                QStringLiteral("amend-list dialects ")
                + users.rowsFile(Json::array({Json::array({1, "North", "N", true}), Json::array({2, "South", "S", false}),
                                              Json::array({0, "West", "W", false})})));
            QCOMPARE(added, QStringLiteral("ok"));
            // Edit comes after the driver's change, so the dialog meets a newer list. The expected
            // refresh message is checked after exec() returns.
            dialogButton(dialog, QStringLiteral("Edit"))->click();
            // With our dialog now holding the lock, the driver's empty amend and its sign lock are
            // both sent. Their replies are kept and checked after the dialog closes.
            amendWhileLocked = users.other.send(QStringLiteral("amend-list dialects ") + users.rowsFile(Json::array()));
            lockWhileLocked = users.other.send(QStringLiteral("lock-sign 3"));
            auto *south = dialog.findChild<QLineEdit *>(QStringLiteral("dialectName2"));
            QVERIFY(south);
            QCOMPARE(south->text(), QStringLiteral("South"));
            // With the whole text selected, the typed keys replace "South" with "Southern".
            south->setFocus();
            south->selectAll();
            QTest::keyClicks(south, QStringLiteral("Southern"));
            dialogButton(dialog, QStringLiteral("Ok"))->click();
        });
        users.window.window->onEditProjectDialects();
        QVERIFY(askedContains(QStringLiteral("Dialects have been edited by another user.")));
        QVERIFY(amendWhileLocked.startsWith(QLatin1String("refused")));
        QVERIFY(lockWhileLocked.startsWith(QLatin1String("refused")));
        QStringList names;
        const Json project = users.projectFile();
        for (const Json &dialect : project["dialects"])
            names << JsonStore::text(dialect, "name");
        // The names are sorted, so the check ignores the order in which the file stores the
        // dialects.
        names.sort();
        QCOMPARE(names, (QStringList{"North", "Southern", "West"}));
        QVERIFY(!users.exists("full_project.lock"));
        users.other.send(QStringLiteral("quit"));
    }

    void anotherUsersProjectLockRefusesTheInformationEdit()
    {
        Users users;
        QVERIFY(users.startOther());
        // The driver holds the project lock before the information dialog is opened.
        QCOMPARE(users.other.send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        // The flag starts true, so the test passes only if the dialog reports no project lock.
        bool locked = true;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &information = dynamic_cast<EditProjectInfoDlg &>(dialog);
            information.edit_btn->click();
            locked = information.acquired_project_lock;
        });
        users.window.window->onEditProjectInfo();
        QVERIFY(!locked);
        QVERIFY(askedContains(QStringLiteral("This dictionary is currently being edited by another user:")));
        users.other.send(QStringLiteral("quit"));
    }

    // A sign the driver saves while our information dialog holds the
    // project lock leaves its time in update_datetime.txt; Close folds it
    // into the project file.
    void aSaveWhileTheInformationIsEditedIsStampedAtClose()
    {
        Users users;
        QVERIFY(users.startOther());
        QString saved;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &information = dynamic_cast<EditProjectInfoDlg &>(dialog);
            information.edit_btn->click();
            // Our dialog now holds the project lock, which the driver's save below must respect.
            QVERIFY(information.acquired_project_lock);
            // The sign record's media paths point into the dictionary's _signs folder.
            const std::string video = (users.dictionary.folder.dir() + QStringLiteral("/_signs/banana_id2.mp4")).toStdString();
            Json record = DictionaryFolder::signObject(2, 102, QStringLiteral("green banana"));
            record["path"] = video;
            record["media_object"] = Json::array({video, "sign", nullptr, nullptr, 0, 2, "", video});
            const QString file = TestRegistry::sandbox() + QStringLiteral("/record.json");
            TestFiles::write(file, JsonStore::serialise(record));
            // The driver enters edit mode on sign 2, saves the record from the file, then leaves
            // edit mode, all while our dialog is still open.
            QCOMPARE(users.other.send(QStringLiteral("edit 2")), QStringLiteral("ok"));
            saved = users.other.send(QStringLiteral("save-sign ") + file, 60000);
            users.other.send(QStringLiteral("leave-edit"));
            QVERIFY(users.exists("update_datetime.txt"));
            dialogButton(dialog, QStringLiteral("Close"))->click();
        });
        users.window.window->onEditProjectInfo();
        // On failure the driver's reply is printed.
        QVERIFY2(saved.startsWith(QLatin1String("ok")), qPrintable(saved));
        const Json signFile = users.dictionary.folder.readJson(QStringLiteral("_signs/2.json"));
        const std::optional<QDateTime> stamp =
            ProjectManager::fromIsoFormat(JsonStore::text(users.projectFile(), "modifiedDateTime"));
        const std::optional<QDateTime> save = ProjectManager::fromIsoFormat(JsonStore::text(signFile, "modifiedDateTime"));
        QVERIFY(stamp && save);
        // The project's stamp must be no earlier than the sign's save time, compared in whole
        // seconds.
        QVERIFY(stamp->toSecsSinceEpoch() >= save->toSecsSinceEpoch());
        // After Close the time file has been consumed and the project lock released.
        QVERIFY(!users.exists("update_datetime.txt"));
        QVERIFY(!users.exists("project.lock"));
        users.other.send(QStringLiteral("quit"));
    }
};

} // namespace

TALVO_APP_TEST(MainWindowSettingsUsersTest)
#include "tst_main_window_settings_users.moc"
