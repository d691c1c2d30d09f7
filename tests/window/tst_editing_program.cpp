// The sign editor in the whole program under an X server, as a user meets
// it: the real `talvo` binary driven with key presses and clicks (xdotool),
// every question shown and answered with its own buttons, the files on disk
// checked after, and the program alive or ended as the user asked.
#include "dictionary_folder.h"
#include "media_maker.h"
#include "program_run.h"
#include "window_fixture.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace ProgramRun;

namespace {

const QString kEditingMain = QStringLiteral("^Demo - Talvo");
const QString kEditing = QStringLiteral("^EDITING: Demo - Talvo");
// The save question's window title is a single blank.
const QString kQuestion = QStringLiteral("^ $");
// The toolbar's buttons draw their icons at this size.
constexpr int kToolIconSize = 28;
const QColor kHighlight(65, 105, 225);

// What the session leaves in the dictionary folder: session and lock files.
QStringList sessionFiles(const QString &folder)
{
    QStringList found = QDir(folder).entryList({QStringLiteral("*.user"), QStringLiteral("*.lock")}, QDir::Files);
    for (const QString &lock : QDir(folder + QStringLiteral("/_signs")).entryList({QStringLiteral("*.lock")}))
        found << QStringLiteral("_signs/") + lock;
    return found;
}

// The first row of the sign page that is highlighted, in the right part of
// the window: the selected sense. The point inside its gloss field.
std::optional<QPoint> glossFieldOfSelectedSense(const QImage &shot, const QRect &window)
{
    const QRect pane(window.left() + window.width() * 2 / 3, window.top() + 40, window.width() / 3 - 10,
                     window.height() - 80);
    for (int y = pane.top(); y < pane.bottom(); ++y) {
        int run = 0;
        for (int x = pane.left(); x < pane.right(); ++x) {
            run = shot.pixelColor(x, y) == kHighlight ? run + 1 : 0;
            if (run < 150)
                continue;
            // The band of the row; its text field is the white below.
            const int column = x - run + 60;
            for (int down = y; down < y + 120; ++down) {
                if (shot.pixelColor(column, down) == QColor(Qt::white))
                    return QPoint(column + 20, down + 12);
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

class EditingProgramTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<WindowFixture::Dictionary> dictionary;
    std::unique_ptr<Run> run;
    QString window;

    QString folder() const { return dictionary->folder.dir(); }
    QByteArray signFile(int id) const
    {
        return dictionary->folder.read(QStringLiteral("_signs/%1.json").arg(id));
    }

    // Starts the program on the dictionary; its main window shows.
    void start(const QString &name)
    {
        dictionary = std::make_unique<WindowFixture::Dictionary>(QStringLiteral("Demo"), true);
        run = std::make_unique<Run>(name);
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), dictionary->projectFile());
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("lastMediaDir"), TestRegistry::sandbox() + QStringLiteral("/media"));
        }
        run->start();
        window = run->pressStart(kEditingMain);
        QVERIFY2(!window.isEmpty(), "the main window did not show");
    }

    void focusMain()
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window});
        QThread::msleep(200);
    }

    void openEditor()
    {
        focusMain();
        keys({QStringLiteral("ctrl+o")});
        QVERIFY2(!waitForWindow(kEditing, 10000).isEmpty(), "the editor did not open");
    }

    // Types `text` over the gloss of the selected sense.
    void typeGloss(const QString &text)
    {
        const auto fieldOn = [&](const QImage &shot) { return glossFieldOfSelectedSense(shot, geometryOf(window)); };
        const std::optional<QPoint> field = findOnScreen(QStringLiteral("editor-open.png"), fieldOn);
        QVERIFY2(field, "no gloss field of a selected sense on the screen");
        click(*field);
        QThread::msleep(300);
        keys({QStringLiteral("ctrl+a")});
        type(text);
    }

    // Waits for the save question, keeps a picture of it, and presses its
    // button with the keyboard: Return takes the focused button; Tab or
    // shift+Tab first moves to the other one.
    void answerQuestion(const QString &keepAs, const QStringList &presses)
    {
        const QString question = waitForWindow(kQuestion, 10000);
        QVERIFY2(!question.isEmpty(), "no save question");
        QThread::msleep(500);
        screen(keepAs);
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), question});
        keys(presses);
        QVERIFY2(waitForNoWindow(kQuestion), "the question stayed open");
    }

    void expectRunning()
    {
        const bool ended = run->program.waitForFinished(1000);
        QVERIFY2(!ended, qPrintable(QStringLiteral("the program ended: status %1, code %2")
                                        .arg(run->program.exitStatus())
                                        .arg(run->program.exitCode())));
    }

    void closeFromTheMenu()
    {
        QVERIFY2(run->closeFromTheMenu(window), "the program did not end cleanly");
        QCOMPARE(sessionFiles(folder()), QStringList());
    }

private Q_SLOTS:
    void cleanup()
    {
        run.reset();
        dictionary.reset();
    }

    // Close editor with a changed gloss: Yes writes it, No keeps the file
    // as it was; the program goes on either way.
    void closingTheEditorAsks_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<bool>("saved");
        QTest::newRow("yes") << QStringList{QStringLiteral("Return")} << true;
        QTest::newRow("no") << QStringList{QStringLiteral("Tab"), QStringLiteral("space")} << false;
    }

    void closingTheEditorAsks()
    {
        QFETCH(QStringList, presses);
        QFETCH(bool, saved);
        start(QStringLiteral("close-editor-") + QTest::currentDataTag());
        const QByteArray before = signFile(1);
        openEditor();
        typeGloss(QStringLiteral("pear"));
        focusMain();
        keys({QStringLiteral("ctrl+w")});
        answerQuestion(QStringLiteral("save-question-%1.png").arg(QTest::currentDataTag()), presses);
        QVERIFY2(!waitForWindow(kEditingMain + QStringLiteral(".*$"), 10000).isEmpty(), "the editor did not close");
        expectRunning();
        if (saved)
            QTRY_VERIFY2(signFile(1).contains("\"pear\""), signFile(1).constData());
        else
            QCOMPARE(signFile(1), before);
        QVERIFY(!dictionary->folder.exists(QStringLiteral("_signs/1.json.lock")));
        closeFromTheMenu();
    }

    // Delete marks the sign and asks in red; Yes deletes it, No keeps it.
    void deletingASign_data()
    {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("yes") << QStringList{QStringLiteral("shift+Tab"), QStringLiteral("space")} << true;
        QTest::newRow("no") << QStringList{QStringLiteral("Return")} << false;
    }

    void deletingASign()
    {
        QFETCH(QStringList, presses);
        QFETCH(bool, deleted);
        start(QStringLiteral("delete-") + QTest::currentDataTag());
        const QByteArray before = signFile(1);
        openEditor();
        const auto trashOn = [&](const QImage &shot) {
            return findIcon(shot, geometryOf(window), QStringLiteral(":/trash24.png"), kToolIconSize);
        };
        const std::optional<QPoint> trash = findOnScreen(QStringLiteral("editor-before-delete.png"), trashOn);
        QVERIFY2(trash, "no Delete button on the screen");
        click(*trash);
        answerQuestion(QStringLiteral("delete-question-%1.png").arg(QTest::currentDataTag()), presses);
        QVERIFY2(!waitForWindow(kEditingMain, 10000).isEmpty(), "the editor did not close");
        expectRunning();
        if (deleted)
            QTRY_VERIFY(!dictionary->folder.exists(QStringLiteral("_signs/1.json")));
        else
            QCOMPARE(signFile(1), before);
        closeFromTheMenu();
        QCOMPARE(dictionary->folder.exists(QStringLiteral("_signs/apple_id1.mp4")), !deleted);
    }

    // The window's close button with an unsaved gloss asks; Yes saves and
    // the program ends, leaving no session or lock behind.
    void closingTheWindowWithAnUnsavedEdit()
    {
        start(QStringLiteral("close-window"));
        openEditor();
        typeGloss(QStringLiteral("plum"));
        QVERIFY(closeWindow(waitForWindow(kEditing)));
        answerQuestion(QStringLiteral("close-window-question.png"), {QStringLiteral("Return")});
        QVERIFY2(run->endsCleanly(), "the program did not end cleanly");
        QVERIFY2(signFile(1).contains("\"plum\""), signFile(1).constData());
        QCOMPARE(sessionFiles(folder()), QStringList());
    }

    // The window's close button while a long video is transcoded: the save
    // goes on to its end, then the program ends by itself.
    void closingTheWindowDuringASave()
    {
        const QString video = MediaMaker::video(TestRegistry::sandbox() + QStringLiteral("/media/long.mp4"),
                                                QSize(1280, 720), 12);
        QVERIFY(!video.isEmpty());
        start(QStringLiteral("close-during-save"));
        focusMain();
        keys({QStringLiteral("ctrl+n")});
        const QString chooser = waitForWindow(QStringLiteral("^Choose video file for a sign"), 10000);
        QVERIFY2(!chooser.isEmpty(), "no chooser");
        QThread::msleep(800);
        screen(QStringLiteral("new-sign-chooser.png"));
        // The chooser's file list: its first row holds the only video.
        const QRect at = geometryOf(chooser);
        xdotool({QStringLiteral("mousemove"), QString::number(at.left() + 215), QString::number(at.top() + 52),
                 QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
                 QStringLiteral("100"), QStringLiteral("1")});
        const QString editing = waitForWindow(kEditing, 15000);
        QVERIFY2(!editing.isEmpty(), "the new sign's editor did not open");
        QThread::msleep(1000);
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), editing});
        keys({QStringLiteral("ctrl+s")});
        // The save's progress shows in a window of its own while the video
        // is transcoded; the close comes then.
        QVERIFY2(QTest::qWaitFor([&] { return visibleWindowsOf(run->program.processId()).size() > 1; }, 15000),
                 "no progress of the save");
        screen(QStringLiteral("saving.png"));
        QVERIFY(closeWindow(editing));
        QVERIFY2(!run->program.waitForFinished(500), "the close did not wait for the save");
        QVERIFY2(run->endsCleanly(60000), "the program did not end after the save");
        const QStringList signs = QDir(folder() + QStringLiteral("/_signs")).entryList({QStringLiteral("long_id*.mp4")});
        QCOMPARE(signs.size(), 1);
        const QString id = signs.first().mid(7).chopped(4);
        QVERIFY2(QFileInfo(folder() + QStringLiteral("/_signs/") + id + QStringLiteral(".json")).size() > 0, qPrintable(id));
        QVERIFY(MediaMaker::facts(folder() + QStringLiteral("/_signs/") + signs.first()).width > 0);
        QCOMPARE(sessionFiles(folder()), QStringList());
    }
};

TALVO_XVFB_TEST(EditingProgramTest)

#include "tst_editing_program.moc"
