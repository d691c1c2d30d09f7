/*
 * Tests MediaFileRoad, the step by which a file is picked for a sign, a sentence, extra media or a
 * logo, against a real ProjectManager and a dictionary built once for all tests. RoadHost stands
 * in for the window and records every chooser it is asked for. DialogAnswerer takes queued answers
 * for the chooser, the warning boxes and the already-used question, so getMediaFile and
 * changeCurrentMedia run without a user. Each test opens the project, builds a fresh host and road
 * and sets the remembered folder to a marker value. It then checks the returned answer, the
 * warnings shown, the question's title and whether the marker was replaced. The dock tests act
 * from timers once the question waits in its dock, and use a safety timer that ends the wait, so a
 * hang fails the test instead of blocking it.
 */
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "media_maker.h"
#include "shell/dialog_answerer.h"
#include "signpage/existing_media_dlg.h"
#include "test_registry.h"
#include "widget_lookup.h"
#include "window/media_file_road.h"

#include <QApplication>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <utility>

using WidgetLookup::buttonWithText;

namespace {

// Runs an action once when the watched widget is being shown, before its own
// show handling.
class OnShow : public QObject
{
public:
    // Parented to the watched object, so the filter is deleted along with it.
    OnShow(QObject *watched, std::function<void()> action)
        : QObject(watched)
        , m_action(std::move(action))
    {
        watched->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override
    {
        // std::exchange empties m_action before calling it, so a second Show runs nothing;
        // returning false lets the Show event still reach the widget.
        if (event->type() == QEvent::Show && m_action)
            std::exchange(m_action, {})();
        return false;
    }

private:
    std::function<void()> m_action;
};

// The window the road serves: a plain main window, its editing flag, the
// sign page's selected row type and the chooser factory, which records what
// it was asked for.
class RoadHost : public MediaFileRoadHost
{
public:
    // The window is shown at a fixed size so that warning boxes, the question and its dock have a
    // visible parent.
    explicit RoadHost(ProjectManager &manager)
        : pm(manager)
    {
        window.resize(600, 400);
        window.show();
    }

    // One entry per chooser request; tests compare the kind, the title and the start folder the
    // road asked for.
    struct Asked
    {
        DialogType type;
        QString title;
        QString folder;
    };

    QWidget *roadWindow() const override { return &window; }
    bool isEditing() const override { return editing; }
    QString selectedRowMediaType() const override { return selectedType; }
    // Records the request, then builds a real TalvoFileDialog for that kind and returns it to the
    // road. When onChooserShow is set, it is hooked to the chooser's first Show. lastChooser
    // tracks the dialog without owning it.
    TalvoFileDialog *getTalvoFileDialog(DialogType type, const QString &title, const QString &folder) override
    {
        asked.append({type, title, folder});
        auto *chooser = new TalvoFileDialog(pm);
        chooser->setupForKind(type, title, folder);
        if (onChooserShow)
            new OnShow(chooser, onChooserShow);
        lastChooser = chooser;
        return chooser;
    }

    ProjectManager &pm;
    // Mutable because roadWindow() is const yet hands out a non-const pointer.
    mutable QMainWindow window;
    bool editing = false;
    QString selectedType;
    QList<Asked> asked;
    // Becomes null once the chooser is destroyed, which lets tests check that the road deleted it.
    QPointer<TalvoFileDialog> lastChooser;
    // Run when a chooser is being shown.
    std::function<void()> onChooserShow;
};

// Resolves "..", duplicate slashes and symlinks, and gives an empty string for a path that does
// not exist. That empty result is what makeMedia's final check catches, and it also lets paths be
// compared with those the road returns.
QString canonicalPath(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

QLabel *labelWithText(const QWidget &dialog, const QString &text)
{
    // Searches every descendant label and returns the first whose text matches exactly, or null
    // when none does.
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

QString lastMediaDir()
{
    // Reads the same "lastMediaDir" key the tests expect the road to write once a file passes its
    // checks.
    return getSettings()->value(QStringLiteral("lastMediaDir")).toString();
}

void setLastMediaDir(const QVariant &value)
{
    // An invalid QVariant removes the key, which is how the "absent" start-folder row is set up.
    // sync() writes the value out so that a settings object obtained separately sees it.
    const std::unique_ptr<QSettings> settings = getSettings();
    if (value.isValid())
        settings->setValue(QStringLiteral("lastMediaDir"), value);
    else
        settings->remove(QStringLiteral("lastMediaDir"));
    settings->sync();
}

SentenceText sentenceText(qint64 langId, const QString &text)
{
    // Builds one text entry with its language id; used to hand a sign question texts that the road
    // must drop.
    SentenceText made;
    made.lang_id = langId;
    made.text = text;
    return made;
}

QString shotFolder()
{
    // Screenshots of the warning box and the dock go to TALVO_SHOT_DIR when it is set, otherwise
    // to the sandbox.
    return qEnvironmentVariable("TALVO_SHOT_DIR", TestRegistry::sandbox());
}

// Stored before each test; finding it unchanged afterwards shows the road remembered no folder. It
// is also the start folder every chooser is expected to be asked for.
const QString kUntouched = QStringLiteral("/untouched/folder");

// The road by which every media file is chosen, on a dictionary opened by the
// real manager with media made by ffmpeg: the sign "cat" (id 1) with its
// video, a sentence video with an English and a French text, and an extra
// picture; beside it files of every kind, copies of the dictionary's media
// and a sibling folder whose name begins with the dictionary's.
class MediaFileRoadTest : public QObject
{
    Q_OBJECT

    QHash<QString, QString> paths;
    // Canonical form, compared in init with the manager's current project folder.
    QString dictionaryDir;
    QString projectFile;
    // Belongs to ManagerTestApp; the test only opens and closes projects on it.
    ProjectManager *pm = nullptr;
    std::unique_ptr<RoadHost> host;
    // Recreated for each test in init; it holds a reference to the host, so cleanup resets it
    // first.
    std::unique_ptr<MediaFileRoad> road;

    void makeMedia()
    {
        // Dictionary media go under dicts/media, and the other files under "outside" and the
        // sibling dicts/media2. Each MediaMaker call returns the written path, or an empty string
        // on failure.
        const QString root = TestRegistry::sandbox();
        DictionaryFolder folder(root + QStringLiteral("/dicts"), QStringLiteral("media"));
        dictionaryDir = canonicalPath(folder.dir());
        const auto inDictionary = [&](const QString &relative) { return dictionaryDir + QLatin1Char('/') + relative; };
        QVERIFY(!MediaMaker::video(inDictionary(QStringLiteral("_signs/cat_id1.mp4")), QSize(160, 120)).isEmpty());
        QVERIFY(!MediaMaker::colourVideo(inDictionary(QStringLiteral("_sentences/hi_id31.mp4")), QStringLiteral("red"),
                                         QSize(160, 120), 1)
                     .isEmpty());
        QVERIFY(!MediaMaker::picture(inDictionary(QStringLiteral("_extra_pictures/pic_id5.png")), QSize(40, 30)).isEmpty());
        // Lies in the sign folder but is referenced by no sign; the chooser row for it expects the
        // "Use It Again" question.
        QVERIFY(!MediaMaker::colourVideo(inDictionary(QStringLiteral("_signs/unused_id9.mp4")), QStringLiteral("blue"),
                                         QSize(160, 120), 1)
                     .isEmpty());
        paths[QStringLiteral("cat")] = inDictionary(QStringLiteral("_signs/cat_id1.mp4"));
        paths[QStringLiteral("hi")] = inDictionary(QStringLiteral("_sentences/hi_id31.mp4"));
        paths[QStringLiteral("pic")] = inDictionary(QStringLiteral("_extra_pictures/pic_id5.png"));
        paths[QStringLiteral("unused")] = inDictionary(QStringLiteral("_signs/unused_id9.mp4"));

        Json project = DictionaryFolder::projectObject();
        // Adds language 2 so that the sentence carries texts in languages 1 and 2, expected back
        // as {"1":"Hello","2":"Bonjour"}.
        project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
        folder.writeProject(project);
        Json sign = DictionaryFolder::signObject(1, 11);
        // Each stored hash is computed from the file just made. The copies made below have the
        // same content, and the rows expect them to be recognised as already used even though they
        // lie outside the dictionary.
        sign["hash"] = ProjectManager::getFreshHash(paths[QStringLiteral("cat")]).toStdString();
        sign["senses"][0]["sentences"] = Json::array(
            {Json{{"id", 31},
                  {"path", "/_sentences/hi_id31.mp4"},
                  {"hash", ProjectManager::getFreshHash(paths[QStringLiteral("hi")]).toStdString()},
                  {"sentenceTexts", Json::array({Json{{"langId", 1}, {"text", "Hello"}},
                                                 Json{{"langId", 2}, {"text", "Bonjour"}}})}}});
        sign["extraMediaFiles"] = Json::array(
            {Json{{"id", 5},
                  {"path", "/_extra_pictures/pic_id5.png"},
                  {"hash", ProjectManager::getFreshHash(paths[QStringLiteral("pic")]).toStdString()}}});
        folder.writeSign(1, sign);
        projectFile = canonicalPath(folder.projectFile());

        const QString outside = root + QStringLiteral("/outside/");
        // Creates the target folder, then copies; gives the canonical target path, or an empty
        // string when the copy fails.
        const auto copy = [&](const QString &key, const QString &to) {
            QDir().mkpath(QFileInfo(to).path());
            return QFile::copy(paths[key], to) ? canonicalPath(to) : QString();
        };
        paths[QStringLiteral("copy")] = copy(QStringLiteral("cat"), outside + QStringLiteral("copy.mp4"));
        paths[QStringLiteral("hi copy")] = copy(QStringLiteral("hi"), outside + QStringLiteral("hello.mp4"));
        paths[QStringLiteral("pic copy")] = copy(QStringLiteral("pic"), outside + QStringLiteral("pic copy.png"));
        // dicts/media2 begins with the dictionary folder's name, so comparing paths by plain
        // string prefix would count it as inside. The rows expect a new file there to be treated
        // as new, and a copy there as already used.
        paths[QStringLiteral("sibling copy")] =
            copy(QStringLiteral("cat"), root + QStringLiteral("/dicts/media2/cat.mp4"));
        const auto made = [&](const QString &key, const QString &path) { paths[key] = canonicalPath(path); };
        made(QStringLiteral("picture"), MediaMaker::picture(outside + QStringLiteral("picture.png"), QSize(50, 40)));
        made(QStringLiteral("fresh"), MediaMaker::colourVideo(outside + QStringLiteral("fresh.mp4"),
                                                              QStringLiteral("green"), QSize(160, 120), 1));
        made(QStringLiteral("sibling new"), MediaMaker::colourVideo(root + QStringLiteral("/dicts/media2/new.mp4"),
                                                                    QStringLiteral("yellow"), QSize(160, 120), 1));
        // Files with a media extension but content that cannot be read as media; the rows expect
        // "File is corrupt" for both.
        made(QStringLiteral("noise mp4"), MediaMaker::noise(outside + QStringLiteral("noise.mp4")));
        made(QStringLiteral("noise png"), MediaMaker::noise(outside + QStringLiteral("noise.png")));
        made(QStringLiteral("text"), MediaMaker::file(outside + QStringLiteral("notes.txt"), "notes\n"));
        // Each key must have a path, so a failed copy or render is reported under its key.
        for (auto it = paths.cbegin(); it != paths.cend(); ++it)
            QVERIFY2(!it.value().isEmpty(), qPrintable(it.key()));
    }

    // Answers the already-used question by pressing `press` (or closing it
    // with "<close>"); `title`, when given, gets its window title.
    static void answerQuestion(const QString &press, QString *title,
                               std::function<void(ExistingMediaDlg &)> before = {})
    {
        // Dialogs other than the already-used question are skipped by this handler. The title is
        // read and `before` runs before any button is pressed, so `before` can still change the
        // question's text choice.
        DialogAnswerer::answerWith([press, title, before](QDialog &dialog) {
            auto *question = qobject_cast<ExistingMediaDlg *>(&dialog);
            if (!question)
                return;
            if (title)
                *title = question->windowTitle();
            if (before)
                before(*question);
            if (press == QLatin1String("<close>"))
                question->close();
            else if (QPushButton *button = buttonWithText(*question, press))
                button->click();
        });
    }

    // Runs `action` once, as soon as the question waits in its dock.
    void whenTheDockShows(std::function<void()> action)
    {
        // Polls every 20 ms because the dock is made inside the road while getMediaFile waits.
        // Parenting to the road ends the polling when the road is destroyed. Stopping on the first
        // visible tick runs `action` once.
        auto *watch = new QTimer(road.get());
        watch->setInterval(20);
        connect(watch, &QTimer::timeout, road.get(), [this, watch, action] {
            if (!road->existing_file_dock || !road->existing_file_dock->isVisible())
                return;
            watch->deleteLater();
            watch->stop();
            action();
        });
        watch->start();
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The manager and the media outlive every test; only the project is reopened per test.
        pm = ManagerTestApp::instance()->pm;
        makeMedia();
        // Turned off by the two chooser time-out tests, so cleanup turns it back on.
        DialogAnswerer::setUnattended(true);
    }

    void init()
    {
        // Reopened for every test because cleanup closes it, and some rows close it themselves
        // while the question waits.
        QVERIFY(pm->openProject(projectFile));
        QCOMPARE(pm->getCurrentProjectDir(), dictionaryDir);
        host = std::make_unique<RoadHost>(*pm);
        road = std::make_unique<MediaFileRoad>(*pm, *host);
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        // Answer queues are cleared first, so nothing left from a previous test answers this one.
        setLastMediaDir(kUntouched);
    }

    void cleanup()
    {
        // The road goes before the host it refers to, and both go before the project closes.
        road.reset();
        host.reset();
        pm->closeProject(false);
        DialogAnswerer::setUnattended(true);
    }

    // Leaves unattended mode off once every test has run.
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    void choosingAFile_data()
    {
        // `type` is passed to getMediaFile, `chosen` names the file the chooser returns, and
        // `press` is the question's button ("<close>" closes it). `warning` is the expected box
        // text, `title` the question's title, `file` the path expected back and `response` its
        // code.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("response");

        const QString none;
        const QString existing = QStringLiteral("Use existing video");
        const QString original = QStringLiteral("Use original video");
        const QString nothing = QStringLiteral("Do nothing (cancel)");
        const QString used = QStringLiteral("Already Used");
        // Rows with a warning expect no answer and the marker folder kept. For example, "picture
        // as a sign video" shows "Use only video files for signs" and returns nothing.
        QTest::newRow("picture as a sign video")
            << "sign" << "picture" << none << "Use only video files for signs" << none << none << 0;
        QTest::newRow("picture as a sentence video")
            << "sent" << "picture" << none << "Use only video files for sentences" << none << none << 0;
        QTest::newRow("noise named .mp4") << "sign" << "noise mp4" << none << "File is corrupt" << none << none << 0;
        QTest::newRow("noise named .mp4 as extra media")
            << "ex_media" << "noise mp4" << none << "File is corrupt" << none << none << 0;
        QTest::newRow("noise named .png as extra picture")
            << "ex_picture" << "noise png" << none << "File is corrupt" << none << none << 0;
        QTest::newRow("text as extra media")
            << "ex_media" << "text" << none << "Use only video files for extra videos" << none << none << 0;
        QTest::newRow("video as extra picture")
            << "ex_picture" << "fresh" << none << "Use only picture files for extra pictures" << none << none << 0;
        QTest::newRow("picture as extra media") << "ex_media" << "picture" << none << none << none << "picture" << 4;
        QTest::newRow("picture as extra video") << "ex_video" << "picture" << none << none << none << "picture" << 4;
        QTest::newRow("new video for a sign") << "sign" << "fresh" << none << none << none << "fresh" << 4;
        // Traced: copy.mp4 from "outside" matches the cat video's content, so the question titled
        // "Already Used" appears. "Use existing video" then returns cat's dictionary path with
        // code 3, "Use original video" returns copy.mp4 with 4, and "Do nothing" returns copy.mp4
        // with 1.
        QTest::newRow("copy of a sign video, existing") << "sign" << "copy" << existing << none << used << "cat" << 3;
        QTest::newRow("copy of a sign video, original") << "sign" << "copy" << original << none << used << "copy" << 4;
        QTest::newRow("copy of a sign video, nothing") << "sign" << "copy" << nothing << none << used << "copy" << 1;
        QTest::newRow("copy of a sign video, question closed")
            << "sign" << "copy" << "<close>" << none << used << none << 0;
        QTest::newRow("copy of a sign video as extra media")
            << "ex_media" << "copy" << existing << none << used << "cat" << 3;
        QTest::newRow("copy of an extra picture")
            << "ex_media" << "pic copy" << "Use existing picture" << none << used << "pic" << 3;
        QTest::newRow("file inside the dictionary no sign uses")
            << "sign" << "unused" << existing << none << "Use It Again" << "unused" << 3;
        // The dictionary's own cat video, picked from inside the dictionary, gets the "Use It
        // Again" question instead of "Already Used".
        QTest::newRow("sign video of the dictionary itself")
            << "sign" << "cat" << existing << none << "Use It Again" << "cat" << 3;
        QTest::newRow("new video in a sibling folder named like the dictionary")
            << "sign" << "sibling new" << none << none << none << "sibling new" << 4;
        QTest::newRow("copy in a sibling folder named like the dictionary")
            << "sign" << "sibling copy" << original << none << used << "sibling copy" << 4;
    }

    void choosingAFile()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(QString, press);
        QFETCH(QString, warning);
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(int, response);

        // Queued in the order the road asks: the path for the chooser, then OK for a warning box,
        // then the handler for the question.
        DialogAnswerer::answerPath(paths.value(chosen));
        if (!warning.isEmpty())
            DialogAnswerer::answer(QStringLiteral("OK"));
        QString shownTitle;
        if (!press.isEmpty())
            answerQuestion(press, &shownTitle);

        const std::optional<MediaChoiceAnswer> answer = road->getMediaFile(type);

        // Every queued answer must have been used, so a question or warning the road skipped fails
        // the row.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // askedTexts holds the text of each message box shown, which here is at most the one
        // warning.
        QCOMPARE(DialogAnswerer::askedTexts(), warning.isEmpty() ? QStringList() : QStringList{warning});
        QCOMPARE(shownTitle, title);
        if (file.isEmpty()) {
            QVERIFY(!answer);
        } else {
            QVERIFY(answer);
            QCOMPARE(answer->filename, paths.value(file));
            QCOMPARE(answer->response, response);
            // getMediaFile never carries sentence texts in these rows.
            QCOMPARE(answer->texts, Json::object());
        }
        // The folder is remembered once the file passed the checks.
        QCOMPARE(lastMediaDir(), warning.isEmpty() ? QFileInfo(paths.value(chosen)).path() : kUntouched);
    }

    void aLogoIsNeverComparedWithTheDictionary()
    {
        // The same picture as extra media is a picture the dictionary holds.
        QString title;
        DialogAnswerer::answerPath(paths.value(QStringLiteral("pic copy")));
        answerQuestion(QStringLiteral("Use existing picture"), &title);
        const std::optional<MediaChoiceAnswer> extra = road->getMediaFile(QStringLiteral("ex_picture"));
        QVERIFY(extra);
        QCOMPARE(extra->response, 3);
        QCOMPARE(title, QStringLiteral("Already Used"));
        // Resets the marker so the logo step can show that it stores no folder of its own.
        setLastMediaDir(kUntouched);

        DialogAnswerer::answerPath(paths.value(QStringLiteral("pic copy")));
        // The same file as a logo comes back unchanged with code 0, with no question asked and no
        // folder remembered.
        const std::optional<MediaChoiceAnswer> logo = road->getMediaFile(QStringLiteral("logo"));
        QVERIFY(logo);
        QCOMPARE(logo->filename, paths.value(QStringLiteral("pic copy")));
        QCOMPARE(logo->response, 0);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QCOMPARE(lastMediaDir(), kUntouched);
    }

    void aLogoMustBeAReadablePicture_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("warning");
        // A video is refused with its own logo message, and unreadable content with the
        // corrupt-file message; both return nothing.
        QTest::newRow("video") << "fresh" << "Use only picture files for project logos";
        QTest::newRow("noise named .png") << "noise png" << "File is corrupt";
    }

    void aLogoMustBeAReadablePicture()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, warning);
        DialogAnswerer::answerPath(paths.value(chosen));
        DialogAnswerer::answer(QStringLiteral("OK"));
        QVERIFY(!road->getMediaFile(QStringLiteral("logo")));
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList{warning});
    }

    void theRefusalBox()
    {
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QWidget *parent = nullptr;
        DialogAnswerer::answerPath(paths.value(QStringLiteral("picture")));
        // Records the warning box's looks and saves a screenshot. Values are copied out and
        // compared after getMediaFile returns, once the box is gone.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto *box = qobject_cast<QMessageBox *>(&dialog);
            if (!box)
                return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            parent = box->parentWidget();
            QVERIFY(box->grab().save(shotFolder() + QStringLiteral("/media_refusal_box.png")));
        });
        QVERIFY(!road->getMediaFile(QStringLiteral("sign")));
        QCOMPARE(title, QStringLiteral("File error"));
        // The message is set as bold rich text, so the comparison includes the tags.
        QCOMPARE(text, QStringLiteral("<strong>Use only video files for signs</strong>"));
        QCOMPARE(icon, QMessageBox::Warning);
        // The box must be parented to the host's window, the one the road was given.
        QCOMPARE(parent, &host->window);
    }

    void theChooserForEachType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        // Videos for signs and sentences, media files for all extra kinds and picture files for
        // logos, each with its own title.
        QTest::newRow("sign") << "sign" << "" << int(DialogType::VIDEO_FILE) << "Choose video file for a sign";
        QTest::newRow("sentence") << "sent" << "" << int(DialogType::VIDEO_FILE) << "Choose video file for a sentence";
        QTest::newRow("extra media") << "ex_media" << "" << int(DialogType::MEDIA_FILE) << "Choose video or picture file";
        QTest::newRow("extra video") << "ex_video" << "" << int(DialogType::MEDIA_FILE) << "Choose video file";
        QTest::newRow("extra picture") << "ex_picture" << "" << int(DialogType::MEDIA_FILE) << "Choose a picture file";
        QTest::newRow("logo") << "logo" << "" << int(DialogType::PICTURE_FILE) << "Choose a picture file";
        // An empty type falls back to the host's selected row: "sent" asks for a sentence video,
        // and no selection asks for a sign video.
        QTest::newRow("no type, sentence row selected")
            << "" << "sent" << int(DialogType::VIDEO_FILE) << "Choose video file for a sentence";
        QTest::newRow("no type, no row selected") << "" << "" << int(DialogType::VIDEO_FILE) << "Choose video file for a sign";
    }

    // Cancelling the chooser gives nothing and changes nothing.
    void theChooserForEachType()
    {
        QFETCH(QString, type);
        QFETCH(QString, selected);
        QFETCH(int, kind);
        QFETCH(QString, title);
        // Only read when `type` is empty.
        host->selectedType = selected;
        // A rejected chooser returns nothing, and no warning is shown.
        DialogAnswerer::answer(QStringLiteral("reject"));
        QVERIFY(!road->getMediaFile(type));
        QCOMPARE(host->asked.size(), 1);
        QCOMPARE(int(host->asked.first().type), kind);
        QCOMPARE(host->asked.first().title, title);
        QCOMPARE(host->asked.first().folder, kUntouched);
        // Null because the road has destroyed the chooser by the time getMediaFile returns.
        QVERIFY(!host->lastChooser);
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList());
        QCOMPARE(lastMediaDir(), kUntouched);
    }

    void theStartFolder_data()
    {
        // The stored value decides where the chooser starts; only a plain text counts as a
        // remembered folder.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("folder");
        const QString movies = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation);
        QTest::newRow("remembered") << QVariant(QStringLiteral("/some/where")) << "/some/where";
        // With no key, and with a stored list, the chooser starts in the system's Movies folder.
        QTest::newRow("absent") << QVariant() << movies;
        QTest::newRow("not a text") << QVariant(QStringList{QStringLiteral("/a"), QStringLiteral("/b")}) << movies;
    }

    void theStartFolder()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, folder);
        setLastMediaDir(stored);
        DialogAnswerer::answer(QStringLiteral("reject"));
        QVERIFY(!road->getMediaFile(QStringLiteral("ex_media")));
        QCOMPARE(host->asked.size(), 1);
        QCOMPARE(host->asked.first().folder, folder);
    }

    void replacingTheShownVideo_data()
    {
        // `texts` is the expected dump of the answer's texts; an empty `file` means no answer is
        // expected.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("texts");

        QTest::newRow("sign video, existing copy")
            << "sign" << "copy" << "Use existing video" << "cat" << "{}";
        QTest::newRow("sign video, original") << "sign" << "copy" << "Use original video" << "copy" << "{}";
        QTest::newRow("sign video, nothing") << "sign" << "copy" << "Do nothing (cancel)" << "" << "";
        QTest::newRow("new sign video") << "sign" << "fresh" << "" << "fresh" << "{}";
        // A sentence copy asks with text options. Both the existing and the original answer carry
        // the sentence's texts in both languages, with the chosen path differing.
        QTest::newRow("sentence video with its texts")
            << "sent" << "hi copy" << "Use existing video with a text option below" << "hi"
            << R"({"1":"Hello","2":"Bonjour"})";
        QTest::newRow("sentence video, original with its texts")
            << "sent" << "hi copy" << "Use original video with a text option below" << "hi copy"
            << R"({"1":"Hello","2":"Bonjour"})";
    }

    // A replacement answers the code 2; texts only for a sentence, even when
    // the question handed texts back for a sign video.
    void replacingTheShownVideo()
    {
        QFETCH(QString, type);
        QFETCH(QString, chosen);
        QFETCH(QString, press);
        QFETCH(QString, file);
        QFETCH(QString, texts);

        // changeCurrentMedia uses the same chooser and question as getMediaFile, so the queue is
        // the same.
        DialogAnswerer::answerPath(paths.value(chosen));
        QString title;
        if (!press.isEmpty()) {
            // For a sentence question, the button mapped to the "Hello" label is ticked. A sign
            // question has no such label, so a "picked" text is forced into selected_texts, which
            // the answer must not carry.
            answerQuestion(press, &title, [](ExistingMediaDlg &question) {
                if (QLabel *option = labelWithText(question, QStringLiteral("Hello")))
                    question.text_lbls.value(option)->setChecked(true);
                else
                    question.selected_texts = QList<SentenceText>{sentenceText(1, QStringLiteral("picked"))};
            });
        }
        // The old path names no real file; only the type steers the checks.
        const std::optional<MediaChoiceAnswer> answer =
            road->changeCurrentMedia(QStringLiteral("/anything/old.mp4"), type);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        if (file.isEmpty()) {
            QVERIFY(!answer);
            return;
        }
        QVERIFY(answer);
        QCOMPARE(answer->filename, paths.value(file));
        // Every accepted replacement, whichever button was pressed, answers with code 2.
        QCOMPARE(answer->response, 2);
        QCOMPARE(QString::fromStdString(answer->texts.dump()), texts);
    }

    void cancellingTheReplacement()
    {
        // A rejected chooser ends the replacement, with no warning shown.
        DialogAnswerer::answer(QStringLiteral("reject"));
        QVERIFY(!road->changeCurrentMedia(QString(), QStringLiteral("sent")));
        // A picture for a sign is refused just as in getMediaFile, so only that one warning is
        // recorded across both calls.
        DialogAnswerer::answerPath(paths.value(QStringLiteral("picture")));
        DialogAnswerer::answer(QStringLiteral("OK"));
        QVERIFY(!road->changeCurrentMedia(QString(), QStringLiteral("sign")));
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList{QStringLiteral("Use only video files for signs")});
    }

    void noViewingWhileEditing()
    {
        // While the host is editing, the question must not offer to view the signs using the file.
        host->editing = true;
        bool offered = true;
        DialogAnswerer::answerPath(paths.value(QStringLiteral("copy")));
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Read before the click, because the click ends the question.
            offered = buttonWithText(dialog, QStringLiteral("View signs that use this video")) != nullptr;
            buttonWithText(dialog, QStringLiteral("Use existing video"))->click();
        });
        const std::optional<MediaChoiceAnswer> answer = road->getMediaFile(QStringLiteral("sign"));
        QVERIFY(answer);
        QCOMPARE(answer->response, 3);
        QVERIFY(!offered);
    }

    void viewingTheSignsThatUseTheFile_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("response");
        // Each row ends the dock's wait in another way. Only a button press gives a real choice;
        // the other five ways end as "do nothing", code 1 with the copied file's path.
        QTest::newRow("another choice") << "Use existing video" << "cat" << 3;
        QTest::newRow("the original after all") << "Use original video" << "copy" << 4;
        QTest::newRow("question closed") << "escape" << "copy" << 1;
        QTest::newRow("dock closed") << "close dock" << "copy" << 1;
        QTest::newRow("dictionary closed") << "close dictionary" << "copy" << 1;
        QTest::newRow("window closes") << "close window" << "copy" << 1;
    }

    // While the question waits in its dock, the window stays usable and the
    // finder shows the signs that use the file; the wait ends by another
    // choice, or as "do nothing" when the question, the dock, the dictionary
    // or the window closes.
    void viewingTheSignsThatUseTheFile()
    {
        QFETCH(QString, end);
        QFETCH(QString, file);
        QFETCH(int, response);

        QSignalSpy found(pm, &ProjectManager::signs_found);
        // Filled in while the dock shows and checked after getMediaFile returns, because a QVERIFY
        // inside a lambda would only return from the lambda.
        struct Seen
        {
            bool dock = false;
            bool floating = false;
            bool onlyFloatable = false;
            bool noArea = false;
            QString title;
            bool holdsQuestion = false;
            bool windowUsable = false;
            // Stays -1 when signs_found was never emitted.
            qsizetype signsFound = -1;
            QPoint questionAt;
            QPoint dockAt;
        } seen;
        QTimer safety;
        safety.setSingleShot(true);
        bool stuck = false;
        // After ten seconds the wait is ended as a window closing, and `stuck` marks the test as
        // failed.
        connect(&safety, &QTimer::timeout, road.get(), [&] {
            stuck = true;
            road->onWindowClosing();
        });

        // Runs once the dock is visible: records how the dock, the question and the window look,
        // then ends the wait as `end` says.
        const auto finish = [&](ExistingMediaDlg *question) {
            auto *dock = host->window.findChild<QDockWidget *>(QStringLiteral("existing_file_dock"));
            seen.dock = dock && dock->isVisible() && road->existing_file_dock == dock;
            if (dock) {
                seen.floating = dock->isFloating();
                seen.onlyFloatable = dock->features() == QDockWidget::DockWidgetFloatable;
                seen.noArea = dock->allowedAreas() == Qt::NoDockWidgetArea;
                seen.title = dock->windowTitle();
                // The question must be the dock's widget, still visible, and lie within the dock's
                // rectangle.
                seen.holdsQuestion = dock->widget() == question && question->isVisible()
                                     && dock->rect().contains(question->geometry());
                seen.dockAt = dock->pos();
                dock->grab().save(shotFolder() + QStringLiteral("/existing_file_dock.png"));
            }
            // The window counts as usable only when it is enabled and no modal widget is active,
            // so the road must not wait in a modal dialog.
            seen.windowUsable = host->window.isEnabled() && !QApplication::activeModalWidget();
            if (!found.isEmpty())
                seen.signsFound = found.first().first().value<QList<SignPtr>>().size();
            if (end == QLatin1String("escape"))
                QTest::keyClick(question, Qt::Key_Escape);
            else if (end == QLatin1String("close dock") && dock)
                dock->close();
            else if (end == QLatin1String("close dictionary"))
                pm->closeProject();
            else if (end == QLatin1String("close window"))
                road->onWindowClosing();
            else if (QPushButton *button = buttonWithText(*question, end))
                button->click();
        };

        DialogAnswerer::answerPath(paths.value(QStringLiteral("copy")));
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto *question = qobject_cast<ExistingMediaDlg *>(&dialog);
            if (!question)
                return;
            // Placed at (140, 90), so the test can check that the dock opens where the question
            // stood.
            question->move(140, 90);
            seen.questionAt = question->pos();
            buttonWithText(*question, QStringLiteral("View signs that use this video"))->click();
            // The guard skips `finish` when the question was destroyed before the dock was seen.
            whenTheDockShows([question = QPointer<ExistingMediaDlg>(question), finish] {
                if (question)
                    finish(question);
            });
            safety.start(10000);
        });

        const std::optional<MediaChoiceAnswer> answer = road->getMediaFile(QStringLiteral("sign"));
        QVERIFY(!stuck);
        QVERIFY(seen.dock);
        QVERIFY(seen.floating);
        QVERIFY(seen.onlyFloatable);
        QVERIFY(seen.noArea);
        QCOMPARE(seen.title, QStringLiteral("Already Used"));
        QVERIFY(seen.holdsQuestion);
        QCOMPARE(seen.dockAt, seen.questionAt);
        QVERIFY(seen.windowUsable);
        QCOMPARE(seen.signsFound, 1);
        QVERIFY(answer);
        QCOMPARE(answer->filename, paths.value(file));
        QCOMPARE(answer->response, response);
        // Once the wait ends, the dock and the question are gone from the window and the road no
        // longer points to a dock.
        QVERIFY(!road->existing_file_dock);
        QVERIFY(!host->window.findChild<QDockWidget *>());
        QVERIFY(!host->window.findChild<ExistingMediaDlg *>());
    }

    // A second choice started while a question waits in its dock (the window
    // is usable meanwhile) gives the waiting question up as "do nothing".
    void aNewChoiceGivesUpAWaitingQuestion()
    {
        std::optional<MediaChoiceAnswer> second;
        bool secondAsked = false;
        DialogAnswerer::answerPath(paths.value(QStringLiteral("copy")));
        // The first question is sent to its dock. From inside that wait, a second choice is
        // started with its own queued answers.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            buttonWithText(dialog, QStringLiteral("View signs that use this video"))->click();
            whenTheDockShows([&] {
                DialogAnswerer::answerPath(paths.value(QStringLiteral("pic copy")));
                answerQuestion(QStringLiteral("Use existing picture"), nullptr);
                secondAsked = true;
                second = road->getMediaFile(QStringLiteral("ex_media"));
            });
        });
        QTimer safety;
        safety.setSingleShot(true);
        connect(&safety, &QTimer::timeout, road.get(), [&] { road->onWindowClosing(); });
        safety.start(10000);
        const std::optional<MediaChoiceAnswer> first = road->getMediaFile(QStringLiteral("sign"));
        // Still running means the wait ended through the second choice and not through the safety
        // timer.
        QVERIFY(safety.isActive());
        QVERIFY(secondAsked);
        QVERIFY(second);
        // The second choice completes normally: the extra picture's copy is recognised and the
        // dictionary's picture returns with code 3.
        QCOMPARE(second->filename, paths.value(QStringLiteral("pic")));
        QCOMPARE(second->response, 3);
        QVERIFY(first);
        QCOMPARE(first->filename, paths.value(QStringLiteral("copy")));
        // The first choice is given up as "do nothing", code 1, with the copied file's path.
        QCOMPARE(first->response, 1);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(!host->window.findChild<QDockWidget *>());
    }

    void theChooserClosesOnAnEditingTimeOut_data()
    {
        // Feeds theChooserClosesOnAnEditingTimeOut below.
        QTest::addColumn<bool>("editing");
        QTest::newRow("editing") << true;
        QTest::newRow("not editing") << false;
    }

    // An editing time-out that comes while the chooser is still being shown
    // closes it as well, and nothing is left waiting.
    void theChooserClosesOnATimeOutDuringItsShowing()
    {
        // Unattended mode is off so the chooser really shows. The time-out is posted from the
        // chooser's Show event and runs as soon as events are processed while the chooser is up.
        DialogAnswerer::setUnattended(false);
        host->editing = true;
        host->onChooserShow = [this] { QTimer::singleShot(0, road.get(), [this] { road->onEditDisable(); }); };
        bool stuck = false;
        QTimer safety;
        safety.setSingleShot(true);
        // After five seconds the chooser is rejected so the call can return; `stuck` then fails
        // the test.
        connect(&safety, &QTimer::timeout, road.get(), [&] {
            stuck = true;
            if (host->lastChooser)
                host->lastChooser->reject();
        });
        safety.start(5000);
        QVERIFY(!road->getMediaFile(QStringLiteral("sign")));
        QVERIFY(!stuck);
    }

    // Only a chooser opened while the window edits closes on `edit_disable`.
    void theChooserClosesOnAnEditingTimeOut()
    {
        QFETCH(bool, editing);
        // Unattended mode is off so that the chooser really shows and stays open until something
        // closes it.
        DialogAnswerer::setUnattended(false);
        host->editing = editing;
        bool shown = false;
        bool openAfter = false;
        QElapsedTimer sinceDisable;
        // Once the chooser shows: the editing time-out; 200 ms later the
        // chooser, when still open, is cancelled.
        QTimer watch;
        watch.setInterval(20);
        // On the first tick with the chooser visible, the editing time-out is sent. If the chooser
        // is still visible 200 ms later, it is rejected here and `openAfter` is set.
        connect(&watch, &QTimer::timeout, road.get(), [&] {
            if (!host->lastChooser || !host->lastChooser->isVisible())
                return;
            if (!shown) {
                shown = true;
                sinceDisable.start();
                road->onEditDisable();
            } else if (sinceDisable.elapsed() >= 200) {
                openAfter = true;
                host->lastChooser->reject();
            }
        });
        watch.start();
        QVERIFY(!road->getMediaFile(QStringLiteral("sign")));
        QVERIFY(shown);
        // Editing row: the time-out closed the chooser, so openAfter stays false. Non-editing row:
        // the chooser ignored the time-out and had to be rejected here.
        QCOMPARE(openAfter, !editing);
        // Either way the road has destroyed the chooser by the time getMediaFile returns.
        QVERIFY(!host->lastChooser);
    }
};

} // namespace

TALVO_APP_TEST(MediaFileRoadTest)

#include "tst_media_file_road.moc"
