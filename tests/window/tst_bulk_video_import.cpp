// Bulk add sign videos from the window: videos made by ffmpeg become signs
// whose files have the stored form exactly, duplicates are asked about,
// broken videos leave nothing behind, Stop undoes only the video under way,
// and another user's session (the dictionary driver) notices the new signs
// or, while it edits a sign, keeps the import from starting.
#include "core/date_times.h"
#include "dictionary_folder.h"
#include "driver_process.h"
#include "finder/dialect_dlg.h"
#include "finder/finder_list.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "shell/talvo_progress_dlg.h"
#include "signpage/existing_sign_video_dlg.h"
#include "signpage/video_widget_vlc.h"
#include "test_files.h"
#include "widget_lookup.h"
#include "window/bulk_import_options_dlg.h"
#include "window/bulk_video_import.h"
#include "window/my_mac_toolbar.h"
#include "window_fixture.h"

#include <QCheckBox>
#include <QCryptographicHash>
#include <QImage>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

using namespace WindowFixture;
using WidgetLookup::buttonWithText;

namespace {

// Lower-case hex MD5 of the whole file, or an empty string when the file can't be opened.
QString md5Of(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromLatin1(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Md5).toHex());
}

QSize smallVideo()
{
    return {160, 120};
}

// A dictionary of two written languages (German, id 2, shown first, and
// English, id 1) and two dialects (North, focal, and South), with one sign
// "apple" whose video is a real one with its true hash.
class BulkDictionary
{
public:
    // The apple video is made at run time and its MD5 stored in the sign, so any copy of it hashes
    // like a sign already present. signCount 1 matches that single sign.
    BulkDictionary()
        : folder(TestRegistry::sandbox() + QStringLiteral("/bulk-dicts"), QStringLiteral("Bulk"))
    {
        Json project = DictionaryFolder::projectObject(QStringLiteral("Bulk"));
        project["signCount"] = 1;
        project["writtenLanguages"] =
            Json::array({Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 1}},
                         Json{{"langId", 1}, {"langName", "English"}, {"order", 2}}});
        project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                           Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}});
        folder.writeProject(project);
        QDir().mkpath(folder.dir() + QStringLiteral("/_signs"));
        appleVideo = folder.dir() + QStringLiteral("/_signs/apple_id1.mp4");
        MediaMaker::colourVideo(appleVideo, QStringLiteral("red"), smallVideo(), 0.5);
        Json sign = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
        sign["hash"] = md5Of(appleVideo).toStdString();
        folder.writeSign(1, sign);
        // Empty media folders are made too, so the tree compared before and after an import
        // already contains them.
        for (const QString &name : {QStringLiteral("_sentences"), QStringLiteral("_extra_videos"),
                                    QStringLiteral("_extra_pictures")})
            QDir().mkpath(folder.dir() + QLatin1Char('/') + name);
    }

    QString projectFile() const { return folder.projectFile(); }
    QString dir() const { return folder.dir(); }

    // The sign files other than the first sign's, by name.
    QStringList newSignFiles() const
    {
        // Only .json names are listed, and removing 1.json leaves just the signs an import added.
        QStringList files = QDir(dir() + QStringLiteral("/_signs")).entryList({QStringLiteral("*.json")}, QDir::Files);
        files.removeAll(QStringLiteral("1.json"));
        return files;
    }

    // Every lock file of the folder (the dictionary's and its signs').
    QStringList lockFiles() const
    {
        QStringList locks;
        for (const QString &path : folder.tree()) {
            if (path.endsWith(QLatin1String(".lock")))
                locks << path;
        }
        return locks;
    }

    DictionaryFolder folder;
    QString appleVideo;
};

// Source videos outside the dictionary.
QString sourceFolder()
{
    // Shared by every test in the run and created on demand.
    const QString dir = TestRegistry::sandbox() + QStringLiteral("/bulk-sources");
    QDir().mkpath(dir);
    return dir;
}

// A file that already exists is reused as it is, whatever `seconds` asks for.
QString sourceVideo(const QString &name, double seconds = 0.5)
{
    const QString path = sourceFolder() + QLatin1Char('/') + name;
    if (!QFileInfo::exists(path))
        MediaMaker::video(path, smallVideo(), seconds);
    return path;
}

QString copyOf(const QString &video, const QString &name)
{
    // QFile::copy does not overwrite, so an earlier copy is removed first. The copy has the apple
    // video's bytes and so its hash.
    const QString path = sourceFolder() + QLatin1Char('/') + name;
    QFile::remove(path);
    QFile::copy(video, path);
    return path;
}

QString brokenVideo()
{
    // 4096 bytes from a fixed formula, the same on every run, saved as broken.mp4.
    QByteArray bytes;
    for (int i = 0; i < 4096; ++i)
        bytes.append(char((i * 7919 + 13) % 251));
    return MediaMaker::file(sourceFolder() + QStringLiteral("/broken.mp4"), bytes);
}

// The stored form the bulk import writes for one video.
Json expectedSign(const Json &written, const QString &source, const QList<qint64> &dialects)
{
    // The id, the sense id and the modified time are generated by the import, so they are taken
    // from the written sign and only the rest is built here.
    const qint64 id = written["id"].get<qint64>();
    const QString gloss = BulkVideoImport::glossOf(source);
    const QString stem = QFileInfo(source).completeBaseName();
    Json dialectIds = Json::array();
    for (qint64 dialect : dialects)
        dialectIds.push_back(dialect);
    // Both languages get the same gloss, langId 1 first, whatever the dictionary's display order.
    Json glosses = Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}},
                                Json{{"langId", 2}, {"text", gloss.toStdString()}}});
    Json sense{{"id", written["senses"][0]["id"]},
               {"dialectIds", dialectIds},
               {"grammarCategoryId", nullptr},
               {"glossTexts", glosses},
               {"sentences", Json::array()}};
    // Example: hello.mov written as sign 7 gives the path /_signs/hello_id7.mp4 and the MD5 of
    // hello.mov itself.
    return Json{{"id", id},
                {"modifiedDateTime", written["modifiedDateTime"]},
                {"path", QStringLiteral("/_signs/%1_id%2.mp4").arg(stem).arg(id).toStdString()},
                {"hash", md5Of(source).toStdString()},
                {"componentCodes", Json::array()},
                {"senses", Json::array({sense})},
                {"extraMediaFiles", Json::array()},
                {"extraTexts", Json::array()}};
}

// The sign file of `name` in the dictionary and the source it came from,
// matched by gloss.
QString sourceOfSign(const Json &sign, const QStringList &sources)
{
    // Matches on the first gloss text; empty when no source's gloss equals it.
    const QString gloss = QString::fromStdString(sign["senses"][0]["glossTexts"][0]["text"].get<std::string>());
    for (const QString &source : sources) {
        if (BulkVideoImport::glossOf(source) == gloss)
            return source;
    }
    return {};
}

// Answers the options dialog: with `south` its dialect button is pressed and
// the chooser answered with North and South ticked; then "Add signs to
// dictionary" (or Cancel). `seen` takes the dialog's texts.
void answerOptions(bool south, bool ok = true, QStringList *seen = nullptr)
{
    // Answers are used in the order the dialogs come: the options dialog first, then the dialect
    // chooser its button opens. Captures are by value, except `seen`, a pointer that must outlive
    // the import.
    DialogAnswerer::answerWith([=](QDialog &dialog) {
        auto &options = dynamic_cast<BulkImportOptionsDlg &>(dialog);
        if (seen) {
            // The texts are read before any button is pressed, so they show the dialog as it first
            // appeared.
            for (QLabel *label : options.findChildren<QLabel *>())
                *seen << label->text();
            *seen << options.dialect_btn->text();
        }
        if (south)
            options.dialect_btn->click();
        if (ok)
            buttonWithText(options, QStringLiteral("Add signs to dictionary"))->click();
        else
            options.reject();
    });
    if (!south)
        return;
    DialogAnswerer::answerWith([](QDialog &chooserDialog) {
        auto &chooser = dynamic_cast<DialectDlg &>(chooserDialog);
        // Every row's check box is ticked, so with this dictionary both North and South are
        // chosen.
        for (int row = 0; row < chooser.dialectList->topLevelItemCount(); ++row) {
            QTreeWidgetItem *item = chooser.dialectList->topLevelItem(row);
            if (auto *box = qobject_cast<QCheckBox *>(chooser.dialectList->itemWidget(item, 0)))
                box->setChecked(true);
        }
        // The box's first button accepts the choice.
        qobject_cast<QPushButton *>(chooser.btnBox->buttons().at(0))->click();
    });
}

// How the duplicate question is answered: a button (or none: closed) and
// the check box.
struct DuplicateAnswerScript
{
    QString button;
    bool all = true;
    int asked = 0;

    // Queues `times` answers, each capturing `this`, so the script must outlive the import. An
    // empty button rejects the question, which counts as closing it.
    void queue(int times)
    {
        for (int i = 0; i < times; ++i) {
            DialogAnswerer::answerWith([this](QDialog &dialog) {
                auto &question = dynamic_cast<ExistingSignVideoDlg &>(dialog);
                ++asked;
                // The box is set before the answer, so the import reads it together with the
                // choice.
                question.findChild<QCheckBox *>(QStringLiteral("all_check"))->setChecked(all);
                if (button.isEmpty())
                    question.reject();
                else
                    buttonWithText(question, button)->click();
            });
        }
    }
};

// Runs `action` with the window's import object once it exists.
class ImportWatch : public QObject
{
public:
    // The import object exists only once the command runs. The 0 ms timer looks again on each pass
    // of the event loops the import runs, and stops at the first find, so the action runs once.
    // The watch must live until the import ends.
    ImportWatch(MainWindow &window, std::function<void(BulkVideoImport &)> action)
        : m_window(window)
        , m_action(std::move(action))
    {
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *import = m_window.findChild<BulkVideoImport *>(QStringLiteral("bulk_video_import"))) {
                m_timer.stop();
                m_action(*import);
            }
        });
        m_timer.start(0);
    }

private:
    MainWindow &m_window;
    std::function<void(BulkVideoImport &)> m_action;
    QTimer m_timer;
};

QPushButton *stopButton(MainWindow &window)
{
    // Null while no progress dialog is open.
    auto *progress = window.findChild<TalvoProgressDlg *>(QStringLiteral("bulk_import_progress"));
    return progress ? buttonWithText(*progress, QStringLiteral("Stop saving signs")) : nullptr;
}

// Unattended answering is on for the whole class. init and cleanup clear the queued answers and
// the record of questions, so leftovers of one test are never used by the next.
class BulkVideoImportTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    void init()
    {
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void cleanup()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void videosBecomeSignsThatAnotherUserSees()
    {
        BulkDictionary dictionary;
        // A second process, the dictionary driver, plays the other user on the same folder.
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/other-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        Window fixture;
        fixture.open(dictionary.projectFile());
        QVERIFY(manager().currentProject());
        // The time stamp before the import, compared with the one after to show the file changed
        // for other users.
        const QString stampBefore = QString::fromStdString(dictionary.folder.readJson(QStringLiteral("demo.json"))["timeStamp"].get<std::string>());

        const QString hello = sourceVideo(QStringLiteral("hello.mov"));
        const QString two = sourceVideo(QStringLiteral("two.mp4"));
        // Five videos: two new ones, a broken one, and two copies of apple that hash like the
        // stored sign.
        const QStringList sources{hello, copyOf(dictionary.appleVideo, QStringLiteral("copy.mp4")), brokenVideo(),
                                  two, copyOf(dictionary.appleVideo, QStringLiteral("copy2.mp4"))};
        DialogAnswerer::answerPaths(sources);
        QStringList seen;
        answerOptions(true, true, &seen);
        // Skip with the box ticked, so one question settles both copies and is asked once.
        DuplicateAnswerScript duplicates{QStringLiteral("Skip adding video."), true};
        duplicates.queue(1);
        bool lockedMeanwhile = false;
        bool disabledMeanwhile = false;
        // As each video starts, records whether the full-dictionary lock file exists and whether
        // the list and player are disabled.
        ImportWatch watch(*fixture.window, [&](BulkVideoImport &import) {
            connect(&import, &BulkVideoImport::videoImportStarted, &import, [&] {
                lockedMeanwhile = QFileInfo::exists(dictionary.dir() + QStringLiteral("/full_project.lock"));
                disabledMeanwhile = !fixture.window->finder_list->isEnabled() && !fixture.window->player->isEnabled();
            });
        });

        // The other user waits for a change of the dictionary meanwhile.
        other.sendOnly(QStringLiteral("wait-change 120000"));

        // The action runs the whole import before it returns, with dialogs answered from the
        // queue. The clock measures the other user's wait from here.
        fixture.window->bulkSignVideoImportAction->trigger();
        QElapsedTimer sinceImport;
        sinceImport.start();

        // The options dialog counted all five, the broken video and the copies included.
        QVERIFY2(seen.contains(QStringLiteral("Videos selected: 5")), qPrintable(seen.join('|')));
        QVERIFY(seen.contains(QStringLiteral("Dialects selected:")));
        QVERIFY(seen.contains(QStringLiteral("North")));
        QCOMPARE(duplicates.asked, 1);
        // Every queued answer was used: options, dialect chooser and the one duplicate question.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QVERIFY(lockedMeanwhile);
        QVERIFY(disabledMeanwhile);

        // Two signs, their files in the stored form exactly.
        const QStringList added = dictionary.newSignFiles();
        // Two signs, hello and two; the broken video and both copies add none.
        QCOMPARE(added.size(), 2);
        QStringList glosses;
        for (const QString &name : added) {
            const QString relative = QStringLiteral("_signs/") + name;
            const Json written = dictionary.folder.readJson(relative);
            const QString source = sourceOfSign(written, sources);
            QVERIFY2(!source.isEmpty(), qPrintable(relative));
            glosses << BulkVideoImport::glossOf(source);
            const Json expected = expectedSign(written, source, {1, 2});
            // Compared byte for byte, so the key order and layout of the stored form are checked
            // too.
            QCOMPARE(dictionary.folder.read(relative), JsonStore::serialise(expected));
            QCOMPARE(name, QString::number(written["id"].get<qint64>()) + QStringLiteral(".json"));
            const QString modified = QString::fromStdString(written["modifiedDateTime"].get<std::string>());
            // Stored in UTC with an explicit +00:00 offset, and readable back.
            QVERIFY2(modified.endsWith(QLatin1String("+00:00")) && DateTimes::readStored(modified), qPrintable(modified));
            const QString video = dictionary.dir() + QString::fromStdString(expected["path"].get<std::string>());
            // The stored video is H.264 even when the source was a .mov.
            QCOMPARE(MediaMaker::facts(video).videoCodec, QStringLiteral("h264"));
        }
        glosses.sort();
        QCOMPARE(glosses, (QStringList{QStringLiteral("hello.mp4"), QStringLiteral("two.mp4")}));

        // Nothing of the broken video or the skipped ones; no lock left.
        for (const QString &path : dictionary.folder.tree()) {
            // No file is named after the broken video or either copy.
            QVERIFY2(!path.contains(QLatin1String("broken")) && !path.contains(QLatin1String("copy")), qPrintable(path));
        }
        // 1.json and apple_id1.mp4, plus a .json and an .mp4 for each of the two new signs: 2 + 2
        // × 2 = 6.
        QCOMPARE(QDir(dictionary.dir() + QStringLiteral("/_signs")).entryList(QDir::Files).size(), 2 + 2 * 2);
        QCOMPARE(dictionary.lockFiles(), QStringList());
        // Both lock flags of the window are cleared and its controls enabled again.
        QVERIFY(!fixture.window->acquired_full_project_lock);
        QVERIFY(!fixture.window->acquired_project_lock);
        QVERIFY(fixture.window->finder_list->isEnabled());
        QVERIFY(fixture.window->player->isEnabled());
        QVERIFY(fixture.window->finder_toolbar->isEnabled());

        // The dictionary file tells other users; this window shows the signs.
        const Json projectFile = dictionary.folder.readJson(QStringLiteral("demo.json"));
        // Apple plus the two new signs.
        QCOMPARE(projectFile["signCount"], Json(3));
        QVERIFY(DateTimes::timeStampIsNewer(QString::fromStdString(projectFile["timeStamp"].get<std::string>()), stampBefore));
        QCOMPARE(manager().currentProject()->signs.size(), 3);

        // Noticed within the 5-second poll of the project file.
        QCOMPARE(other.reply(std::max<qint64>(7000 - sinceImport.elapsed(), 0)), std::optional(QStringLiteral("ok changed")));
        // The reply was awaited only for what was left of 7 s after the trigger, never less than
        // 0. For example, an import that took 4.5 s leaves 2.5 s. Only after reload does the other
        // session read the new signs, whose ids are their file names without .json.
        QCOMPARE(other.send(QStringLiteral("reload")), QStringLiteral("ok"));
        const QString ids = other.send(QStringLiteral("signs"));
        for (const QString &name : added)
            QVERIFY2(ids.contains(QFileInfo(name).completeBaseName()), qPrintable(ids));
        other.send(QStringLiteral("quit"));
    }

    void duplicateAnswers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("all");
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("added");
        // With the box ticked, one question settles both copies; unticked, each copy is asked
        // about.
        QTest::newRow("skip, for all") << QStringLiteral("Skip adding video.") << true << 1 << 0;
        QTest::newRow("add, for all") << QStringLiteral("Add this video.") << true << 1 << 2;
        QTest::newRow("skip, each time") << QStringLiteral("Skip adding video.") << false << 2 << 0;
        QTest::newRow("add, each time") << QStringLiteral("Add this video.") << false << 2 << 2;
        // Closing keeps the answer in force: add, at first.
        QTest::newRow("closed") << QString() << true << 2 << 2;
    }

    void duplicateAnswers()
    {
        QFETCH(QString, button);
        QFETCH(bool, all);
        QFETCH(int, asked);
        QFETCH(int, added);
        BulkDictionary dictionary;
        Window fixture;
        fixture.open(dictionary.projectFile());
        DialogAnswerer::answerPaths({copyOf(dictionary.appleVideo, QStringLiteral("dup1.mp4")),
                                     copyOf(dictionary.appleVideo, QStringLiteral("dup2.mp4"))});
        // Without the south choice only the options dialog comes, with no chooser.
        answerOptions(false);
        DuplicateAnswerScript duplicates{button, all};
        // Queuing exactly `asked` answers makes the pendingAnswers check below show that this many
        // questions came.
        duplicates.queue(asked);

        // Called directly rather than through the action; it returns once the import has finished.
        fixture.window->bulkSignVideoImport();

        QCOMPARE(duplicates.asked, asked);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        const QStringList files = dictionary.newSignFiles();
        QCOMPARE(files.size(), added);
        // Without a choice of dialects the new senses get the focal one.
        for (const QString &name : files) {
            const Json sign = dictionary.folder.readJson(QStringLiteral("_signs/") + name);
            // Id 1 is North, the dialect marked focal.
            QCOMPARE(sign["senses"][0]["dialectIds"], Json::array({1}));
        }
    }

    void stopDuringTheThirdOfFiveKeepsTwoSigns()
    {
        BulkDictionary dictionary;
        Window fixture;
        fixture.open(dictionary.projectFile());
        // Videos of 1.5 s, so the third is still being saved when its start signal presses Stop.
        QStringList sources;
        for (const QString &name : {QStringLiteral("first.mp4"), QStringLiteral("second.mp4"), QStringLiteral("third.mp4"),
                                    QStringLiteral("fourth.mp4"), QStringLiteral("fifth.mp4")})
            sources << sourceVideo(name, 1.5);
        DialogAnswerer::answerPaths(sources);
        answerOptions(false);
        bool stopped = false;
        ImportWatch watch(*fixture.window, [&](BulkVideoImport &import) {
            // Only the third video's start presses Stop.
            connect(&import, &BulkVideoImport::videoImportStarted, &import, [&](int number) {
                if (number != 3)
                    return;
                if (QPushButton *stop = stopButton(*fixture.window)) {
                    stop->click();
                    stopped = true;
                }
            });
        });

        fixture.window->bulkSignVideoImport();

        QVERIFY(stopped);
        QStringList glosses;
        for (const QString &name : dictionary.newSignFiles())
            glosses << QString::fromStdString(
                dictionary.folder.readJson(QStringLiteral("_signs/") + name)["senses"][0]["glossTexts"][0]["text"]
                    .get<std::string>());
        glosses.sort();
        QCOMPARE(glosses, (QStringList{QStringLiteral("first.mp4"), QStringLiteral("second.mp4")}));
        for (const QString &path : dictionary.folder.tree()) {
            for (const char *later : {"third", "fourth", "fifth"})
                QVERIFY2(!path.contains(QLatin1String(later)), qPrintable(path));
        }
        // The same count as any run that added two signs, so nothing of the third was left.
        QCOMPARE(QDir(dictionary.dir() + QStringLiteral("/_signs")).entryList(QDir::Files).size(), 2 + 2 * 2);
        QCOMPARE(dictionary.lockFiles(), QStringList());
        // Apple plus first and second.
        QCOMPARE(manager().currentProject()->signs.size(), 3);
    }

    void aFailedTranscodeLeavesNothingInTheSignsFolder()
    {
        // A preset x264 does not know: the video probes well, its transcode fails.
        {
            auto settings = getSettings();
            settings->setValue(QStringLiteral("Testing"), QStringLiteral("1"));
            settings->setValue(QStringLiteral("Transcoding/medium/preset"), QStringLiteral("no-such-preset"));
        }
        BulkDictionary dictionary;
        Window fixture;
        fixture.open(dictionary.projectFile());
        const QStringList before = dictionary.folder.tree();
        const QByteArray projectBefore = dictionary.folder.read(QStringLiteral("demo.json"));
        DialogAnswerer::answerPaths({sourceVideo(QStringLiteral("fails.mov"))});
        answerOptions(false);

        fixture.window->bulkSignVideoImport();

        // Removed before any check, so a failed comparison can't leave the unknown preset to later
        // tests.
        getSettings()->remove(QStringLiteral("Transcoding"));
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // Neither the target nor the copy of the source a failed transcode keeps.
        QCOMPARE(dictionary.folder.tree(), before);
        // The dictionary file is unchanged byte for byte: no sign count or time stamp was written.
        QCOMPARE(dictionary.folder.read(QStringLiteral("demo.json")), projectBefore);
        QCOMPARE(manager().currentProject()->signs.size(), 1);
    }

    void refusedWhileAnotherUserEditsASign()
    {
        BulkDictionary dictionary;
        DriverProcess other(TestRegistry::sandbox() + QStringLiteral("/editing-user"));
        QVERIFY(other.start());
        QVERIFY(other.send(QStringLiteral("open ") + dictionary.projectFile()).startsWith(QLatin1String("ok")));
        // The other user now holds sign 1's lock.
        QCOMPARE(other.send(QStringLiteral("lock-sign 1")), QStringLiteral("ok"));
        Window fixture;
        fixture.open(dictionary.projectFile());
        const QStringList before = dictionary.folder.tree();
        const QByteArray projectBefore = dictionary.folder.read(QStringLiteral("demo.json"));
        // The refusal's box, then (never used) the chooser's answer.
        DialogAnswerer::answer(QStringLiteral("OK"));
        DialogAnswerer::answerPaths({sourceVideo(QStringLiteral("refused.mp4"))});

        fixture.window->bulkSignVideoImport();

        QVERIFY2(DialogAnswerer::askedTexts().join(' ').contains(QStringLiteral("Signs are being edited by another user.")),
                 qPrintable(DialogAnswerer::askedTexts().join('|')));
        // The chooser never came.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 1);
        // Nothing was written by the refused command.
        QCOMPARE(dictionary.folder.tree(), before);
        QCOMPARE(dictionary.folder.read(QStringLiteral("demo.json")), projectBefore);
        QVERIFY(!fixture.window->acquired_full_project_lock);
        other.send(QStringLiteral("quit"));
    }

    void cancellingReleasesTheLock_data()
    {
        QTest::addColumn<bool>("cancelChooser");
        QTest::newRow("chooser cancelled") << true;
        QTest::newRow("options cancelled") << false;
    }

    void cancellingReleasesTheLock()
    {
        QFETCH(bool, cancelChooser);
        BulkDictionary dictionary;
        Window fixture;
        fixture.open(dictionary.projectFile());
        const QStringList before = dictionary.folder.tree();
        // Two commands in a row: each takes the full lock and gives it back.
        for (int round = 0; round < 2; ++round) {
            // Reset each round, so the second round's check stands on its own.
            bool lockedWhileAsking = false;
            if (cancelChooser) {
                // Here the first dialog is the file chooser; its answer only records the lock and
                // picks nothing.
                DialogAnswerer::answerWith([&](QDialog &) {
                    lockedWhileAsking = QFileInfo::exists(dictionary.dir() + QStringLiteral("/full_project.lock"));
                });
            } else {
                DialogAnswerer::answerPaths({sourceVideo(QStringLiteral("kept-out.mp4"))});
                // A file is chosen, then the options dialog is rejected once the lock has been
                // recorded.
                DialogAnswerer::answerWith([&](QDialog &dialog) {
                    lockedWhileAsking = QFileInfo::exists(dictionary.dir() + QStringLiteral("/full_project.lock"));
                    dialog.reject();
                });
            }
            fixture.window->bulkSignVideoImport();
            QVERIFY(lockedWhileAsking);
            QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
            // No lock file is left after either cancel.
            QCOMPARE(dictionary.lockFiles(), QStringList());
            QVERIFY(!fixture.window->acquired_full_project_lock);
        }
        QCOMPARE(dictionary.folder.tree(), before);
    }

    void theGlossIsTheFileNameAsMp4_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("gloss");
        // Only the last extension is replaced, whatever its case, by .mp4; the rest of the name,
        // accents included, is kept.
        QTest::newRow("mov") << QStringLiteral("/any/where/hello.mov") << QStringLiteral("hello.mp4");
        QTest::newRow("two points") << QStringLiteral("/x/good.day.avi") << QStringLiteral("good.day.mp4");
        QTest::newRow("mp4") << QStringLiteral("C:/v/Ünï.MP4") << QStringLiteral("Ünï.mp4");
    }

    void theGlossIsTheFileNameAsMp4()
    {
        QFETCH(QString, file);
        QFETCH(QString, gloss);
        QCOMPARE(BulkVideoImport::glossOf(file), gloss);
    }
};

} // namespace

TALVO_APP_TEST(BulkVideoImportTest)

// The options dialog, the duplicate question and the progress on a real X
// server, kept as pictures in build/window-shots.
class BulkImportScreensTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void picturesOfTheDialogs()
    {
        // The same folder screen() keeps its shots in.
        const QString folder = QStringLiteral(TALVO_TEST_BINARY_DIR) + QStringLiteral("/window-shots");
        QVERIFY(QDir().mkpath(folder));
        clearWindowSettings();
        BulkDictionary dictionary;
        Window fixture;
        // Shown, so the dialogs it opens are real windows that can be grabbed as they look.
        fixture.window->show();
        fixture.open(dictionary.projectFile());
        // The copy is a duplicate, so the question comes. The second new video lasts 1.5 s, so the
        // progress dialog is still up when the third video starts.
        DialogAnswerer::answerPaths({copyOf(dictionary.appleVideo, QStringLiteral("screen-copy.mp4")),
                                     sourceVideo(QStringLiteral("screen-one.mp4")),
                                     sourceVideo(QStringLiteral("screen-two.mp4"), 1.5)});
        QImage options;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Lets the dialog paint before it is grabbed.
            QTest::qWait(200);
            options = dialog.grab().toImage();
            buttonWithText(dialog, QStringLiteral("Add signs to dictionary"))->click();
        });
        QImage question;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            QTest::qWait(200);
            question = dialog.grab().toImage();
            buttonWithText(dialog, QStringLiteral("Skip adding video."))->click();
        });
        QImage progress;
        ImportWatch watch(*fixture.window, [&](BulkVideoImport &import) {
            connect(&import, &BulkVideoImport::videoImportStarted, &import, [&](int number) {
                if (number != 3)
                    return;
                if (auto *dialog = fixture.window->findChild<TalvoProgressDlg *>(QStringLiteral("bulk_import_progress"))) {
                    QTest::qWait(200);
                    progress = dialog->grab().toImage();
                }
            });
        });

        fixture.window->bulkSignVideoImport();

        // All three pictures were taken.
        QVERIFY(!options.isNull() && !question.isNull() && !progress.isNull());
        QVERIFY(options.save(folder + QStringLiteral("/bulk_import_options.png")));
        QVERIFY(question.save(folder + QStringLiteral("/bulk_import_duplicate.png")));
        QVERIFY(progress.save(folder + QStringLiteral("/bulk_import_progress.png")));
        // The two new videos are added; the skipped copy is not.
        QCOMPARE(dictionary.newSignFiles().size(), 2);
        // Cleared here, as this class has no cleanup of its own.
        DialogAnswerer::clearAnswers();
    }
};

TALVO_XVFB_APP_TEST(BulkImportScreensTest)

#include "tst_bulk_video_import.moc"
