// Choosing media files from the window, as the panels and the sign editor
// do: the program's chooser, the refusals, the already-used question and
// the wait while the user looks at the signs that use a file.
#include "shell/dialog_answerer.h"
#include "signpage/existing_media_dlg.h"
#include "widget_lookup.h"
#include "window_fixture.h"

#include <QDockWidget>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>

using namespace WindowFixture;
using WidgetLookup::buttonWithText;

namespace {

// Resolves a path to its canonical form, which Qt returns empty for a file that does not exist, so
// the emptiness checks in makeMedia catch a file that was not made, and the answers' file names
// compare equal to the expected paths.
QString canonical(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

// The window over a dictionary of three signs with real videos; beside it a
// picture, random bytes named ".mp4", a text file and a copy of the first
// sign's video.
class MainWindowMediaTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dictionary;
    // Rebuilt in init and reset in cleanup for every row, so each row gets a fresh window over the
    // one dictionary made in initTestCase.
    std::unique_ptr<Window> fixture;
    // Maps the keys used in the data rows' chosen and file columns ("sign video", "copy",
    // "picture", "noise", "text") to canonical paths.
    QHash<QString, QString> paths;

    // Valid only between init and cleanup, while fixture holds a window.
    MainWindow &window() { return *fixture->window; }

    void makeMedia()
    {
        dictionary = std::make_unique<Dictionary>(QStringLiteral("Media"), true);
        // The sign's video must already be in the dictionary's _signs folder; an empty result
        // means it was not found.
        const QString signVideo = canonical(dictionary->folder.dir() + QStringLiteral("/_signs/apple_id1.mp4"));
        QVERIFY(!signVideo.isEmpty());
        Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
        sign["path"] = "/_signs/apple_id1.mp4";
        // The hash is computed from the video's bytes, so the byte-for-byte copy made below is
        // recognised as already used: its rows expect the sign video's path back.
        sign["hash"] = ProjectManager::getFreshHash(signVideo).toStdString();
        dictionary->folder.writeSign(1, sign);
        paths[QStringLiteral("sign video")] = signVideo;

        // Files kept outside the dictionary folder, so choosing them is choosing a new file.
        const QString outside = TestRegistry::sandbox() + QStringLiteral("/outside/");
        QVERIFY(QDir().mkpath(outside));
        QVERIFY(QFile::copy(signVideo, outside + QStringLiteral("copy.mp4")));
        paths[QStringLiteral("copy")] = canonical(outside + QStringLiteral("copy.mp4"));
        paths[QStringLiteral("picture")] =
            canonical(MediaMaker::picture(outside + QStringLiteral("picture.png"), QSize(50, 40)));
        paths[QStringLiteral("noise")] = canonical(MediaMaker::noise(outside + QStringLiteral("noise.mp4")));
        paths[QStringLiteral("text")] = canonical(MediaMaker::file(outside + QStringLiteral("notes.txt"), "notes\n"));
        // The key in the failure message names the file that could not be made.
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    // Answers the already-used question by pressing `press`; notes its title.
    static void answerQuestion(const QString &press, QString *title)
    {
        // Every dialog shown goes through this handler; dialogs other than the already-used
        // question are ignored. The title is noted before the click, so it is recorded even when
        // no button has the text `press`.
        DialogAnswerer::answerWith([press, title](QDialog &dialog) {
            auto *question = qobject_cast<ExistingMediaDlg *>(&dialog);
            if (!question)
                return;
            *title = question->windowTitle();
            if (QPushButton *button = buttonWithText(*question, press))
                button->click();
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The media is made once and shared by all rows and tests of this class.
        makeMedia();
        DialogAnswerer::setUnattended(true);
    }

    void cleanupTestCase()
    {
        DialogAnswerer::setUnattended(false);
        dictionary.reset();
    }

    // Queued answers and asked texts are cleared before each row, so askedTexts in choosingAFile
    // sees only this row's warning.
    void init()
    {
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        fixture = std::make_unique<Window>();
        fixture->open(dictionary->projectFile());
        QVERIFY(manager().currentProject());
    }

    void cleanup()
    {
        // The window goes before the answers are cleared, so answers left unused by a failed row
        // do not reach the next one.
        fixture.reset();
        DialogAnswerer::clearAnswers();
    }

    // Columns: type goes to getMediaFile; chosen is the key of the path the chooser answers; press
    // is the button for the already-used question; warning and title are the expected refusal text
    // and question title; file is the key of the expected answer path (empty means no answer);
    // response is the expected code; chooserTitle is the expected chooser title.
    void choosingAFile_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("response");
        QTest::addColumn<QString>("chooserTitle");

        // An empty value means nothing is queued or expected for that column.
        const QString none;
        const QString existing = QStringLiteral("Use existing video");
        QTest::newRow("picture as a sign video") << "sign" << "picture" << none << "Use only video files for signs"
                                                 << none << none << 0 << "Choose video file for a sign";
        QTest::newRow("random bytes named .mp4") << "sign" << "noise" << none << "File is corrupt" << none << none
                                                 << 0 << "Choose video file for a sign";
        QTest::newRow("text as extra media") << "ex_media" << "text" << none << "Use only video files for extra videos"
                                             << none << none << 0 << "Choose video or picture file";
        // Choosing the copy and pressing "Use existing video" is expected to give back the sign
        // video's path, not the copy's, with response 3 and the title "Already Used".
        QTest::newRow("copy of a sign video, existing") << "sign" << "copy" << existing << none << "Already Used"
                                                        << "sign video" << 3 << "Choose video file for a sign";
        QTest::newRow("file inside the dictionary") << "sign" << "sign video" << existing << none << "Use It Again"
                                                    << "sign video" << 3 << "Choose video file for a sign";
        QTest::newRow("picture as extra media") << "ex_media" << "picture" << none << none << none << "picture" << 4
                                                << "Choose video or picture file";
    }

    // The panels' media choice of the window goes the one media-file road,
    // with the program's chooser.
    void choosingAFile()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(QString, press);
        QFETCH(QString, warning);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(int, response);
        QFETCH(QString, chooserTitle);

        // OK is queued only when a refusal is expected, so pendingAnswers being 0 below shows the
        // warning appeared exactly when the row expects it.
        DialogAnswerer::answerPath(paths.value(chosen));
        if (!warning.isEmpty())
            DialogAnswerer::answer(QStringLiteral("OK"));
        QString shownTitle;
        if (!press.isEmpty())
            answerQuestion(press, &shownTitle);

        // The call goes through the MediaChoice reference, the way the panels reach the window.
        MediaChoice &choice = window();
        const std::optional<MediaChoiceAnswer> answer = choice.getMediaFile(type);

        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // The host notes each chooser call as "getTalvoFileDialog " followed by its title.
        QVERIFY(fixture->host.calls.contains(QStringLiteral("getTalvoFileDialog ") + chooserTitle));
        QCOMPARE(DialogAnswerer::askedTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(shownTitle, title);
        // A row with no file expects a refused choice, which yields no answer.
        if (file.isEmpty()) {
            QVERIFY(!answer);
            return;
        }
        QVERIFY(answer);
        QCOMPARE(answer->filename, paths.value(file));
        QCOMPARE(answer->response, response);
        QVERIFY(window().isEnabled());
    }

    // The replacement of the shown video answers the chosen file with its
    // own code.
    void replacingTheShownVideo()
    {
        // The picture is refused for a sign video: OK closes the warning and no answer comes back.
        DialogAnswerer::answerPath(paths.value(QStringLiteral("picture")));
        DialogAnswerer::answer(QStringLiteral("OK"));
        MediaChoice &choice = window();
        QVERIFY(!choice.changeCurrentMedia(paths.value(QStringLiteral("sign video")), QStringLiteral("sign")));
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList{QStringLiteral("Use only video files for signs")});

        QString shownTitle;
        // The copy is chosen again and "Use original video" is pressed, which is expected to keep
        // the copy's path with response 2.
        DialogAnswerer::answerPath(paths.value(QStringLiteral("copy")));
        answerQuestion(QStringLiteral("Use original video"), &shownTitle);
        const std::optional<MediaChoiceAnswer> answer =
            choice.changeCurrentMedia(paths.value(QStringLiteral("sign video")), QStringLiteral("sign"));
        QVERIFY(answer);
        QCOMPARE(answer->filename, paths.value(QStringLiteral("copy")));
        QCOMPARE(answer->response, 2);
        QCOMPARE(shownTitle, QStringLiteral("Already Used"));
    }

    // "View signs" shows the signs that use the file while the question
    // waits in its dock; closing the question, the dock or the window ends
    // the wait as "do nothing".
    void theViewSignsWaitEnds_data()
    {
        QTest::addColumn<QString>("end");
        QTest::newRow("question closed") << "close question";
        QTest::newRow("dock closed") << "close dock";
        QTest::newRow("window closed") << "close window";
    }

    void theViewSignsWaitEnds()
    {
        QFETCH(QString, end);
        window().show();
        // Records the search made by "View signs", proving the signs were looked up.
        QSignalSpy found(&manager(), &ProjectManager::signs_found);
        bool docked = false;
        bool stuck = false;
        // If the wait has not ended after 10 seconds, this marks the row stuck and ends the wait
        // through onWindowClosing, so the row fails instead of hanging.
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, this, [&] {
            stuck = true;
            window().mediaFileRoad().onWindowClosing();
        });
        // Polls every 20 ms for the visible dock, then stops at first sight, so only one ending
        // action is taken.
        QTimer watch;
        watch.setInterval(20);
        connect(&watch, &QTimer::timeout, this, [&] {
            auto *dock = window().findChild<QDockWidget *>(QStringLiteral("existing_file_dock"));
            if (!dock || !dock->isVisible())
                return;
            watch.stop();
            docked = true;
            if (end == QLatin1String("close question"))
                QTest::keyClick(dock->widget(), Qt::Key_Escape);
            else if (end == QLatin1String("close dock"))
                dock->close();
            else
                window().close();
        });
        DialogAnswerer::answerPath(paths.value(QStringLiteral("copy")));
        // Timers are started only once the question is shown; they fire while getMediaFile is
        // still waiting, so the ending happens during the wait.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            if (auto *question = qobject_cast<ExistingMediaDlg *>(&dialog)) {
                buttonWithText(*question, QStringLiteral("View signs that use this video"))->click();
                watch.start();
                safety.start(10000);
            }
        });

        MediaChoice &choice = window();
        const std::optional<MediaChoiceAnswer> answer = choice.getMediaFile(QStringLiteral("sign"));

        // Whichever way it ends, the wait must give back the copy with DoNothing and leave no
        // question behind.
        QVERIFY(!stuck);
        QVERIFY(docked);
        QVERIFY(!found.isEmpty());
        QVERIFY(answer);
        QCOMPARE(answer->filename, paths.value(QStringLiteral("copy")));
        QCOMPARE(answer->response, int(ExistingMediaDlg::DoNothing));
        QVERIFY(!window().findChild<ExistingMediaDlg *>());
    }
};

TALVO_APP_TEST(MainWindowMediaTest)

#include "tst_main_window_media.moc"
