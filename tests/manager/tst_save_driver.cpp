// Saving signs through dictionary drivers, each a user in a process of its
// own: a whole save with media, a save while another user holds the project
// lock, a deletion, and a save cut off by a crash of the whole process group.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "media_maker.h"
#include "core/json_store.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

// Every test works in its own sandbox folder holding a shared dictionary with sign 1 and its
// stored video, plus a driver for user "ana" that has already opened it. Tests send the driver
// text commands such as save-sign with the path of a JSON record file, delete-sign, check-video,
// lock-project and close, then check both the replies and the files left in the dictionary. Some
// tests first replace ana's driver with a copy whose transcoder is a shell wrapper: one logs every
// input, another hangs from its second run on so the process group can be killed in the middle of
// a save. The restarted driver is then checked for what it does on the next open. kSignFileKeys
// gives the key order a saved sign file must have.
const QStringList kSignFileKeys{"id", "modifiedDateTime", "path", "hash", "componentCodes", "senses", "extraMediaFiles",
                                "extraTexts"};

// Builds one {langId, text} object, the shape used for glosses and sentence texts.
Json textEntry(qint64 langId, const QString &text)
{
    return Json{{"langId", langId}, {"text", text.toStdString()}};
}

// Every file below `dir` with its content, without the session and lock
// files of the users.
QMap<QString, QByteArray> contentOf(const QString &dir)
{
    // Keyed by the path relative to dir and sorted by QMap, so two snapshots of the same folder
    // compare by names and bytes alike.
    QMap<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String(".user")) || path.endsWith(QLatin1String(".lock")))
            continue;
        files.insert(QDir(dir).relativeFilePath(path), TestFiles::read(path));
    }
    return files;
}

} // namespace

class SaveDriverTest : public QObject
{
    Q_OBJECT

    QString root;
    // Folder outside the dictionary that holds the videos the editor picks.
    QString chosen;
    std::unique_ptr<DictionaryFolder> dictionary;
    // ana is opened in init for every test; bo only in the lock test; cleanup resets both.
    std::unique_ptr<DriverProcess> ana, bo;

    // Writes a 160x120 clip under chosen and returns the path MediaMaker::video gives.
    QString video(const QString &name) const
    {
        return MediaMaker::video(chosen + QLatin1Char('/') + name, QSize(160, 120), 1);
    }

    // Returns null when the driver fails to start, and each caller checks for that with QVERIFY;
    // an empty program keeps DriverProcess's own program.
    std::unique_ptr<DriverProcess> openDriver(const QString &user, const QString &program = QString()) const
    {
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + user);
        if (!program.isEmpty())
            driver->setProgram(program);
        if (!driver->start())
            return nullptr;
        return driver;
    }

    QString writeRecord(const Json &record) const
    {
        // The static counter runs across all tests, so the names go record1.json, record2.json and
        // so on and are never reused.
        static int count = 0;
        const QString file = root + QStringLiteral("/record%1.json").arg(++count);
        TestFiles::write(file, JsonStore::serialise(record));
        return file;
    }

    // The record of sign 1 as the editor gives it: its video replaced by
    // `newVideo` when given, and a new sentence with `sentenceVideo`.
    Json editOfSignOne(const QString &newVideo, const QString &sentenceVideo) const
    {
        // Path of sign 1's stored video as written in init.
        const QString stored = dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4");
        Json record = Json::object();
        record["id"] = 1;
        // Sense id 101 matches the sense created by signObject(1, 101) in init; the new sentence
        // carries the string id "n", and the tests later read the saved sentence id back as an
        // integer.
        record["senses"] = Json::array({Json{{"id", 101},
                                             {"dialectIds", Json::array({1})},
                                             {"glossTexts", Json::array({textEntry(1, "cat")})},
                                             {"sentences", Json::array({Json{{"id", "n"},
                                                                             {"path", sentenceVideo.toStdString()},
                                                                             {"sentenceTexts", Json::array({textEntry(1, "sits")})}}})}}});
        // With no newVideo, the record points at the stored file itself, so the sign video is kept
        // unchanged.
        const QString video = newVideo.isEmpty() ? stored : newVideo;
        record["path"] = video.toStdString();
        record["media_object"] = Json::array({video.toStdString(), "sign", nullptr, nullptr, 0, 1, "", stored.toStdString()});
        record["hash"] = "";
        record["extraTexts"] = Json::array();
        record["componentCodes"] = Json::array({"500"});
        record["extraMediaFiles"] = Json::array();
        return record;
    }

    // A copy of the driver beside an ffmpeg that imports the first video and
    // then hangs in every further transcode (a probe always answers).
    QString driverWithHangingFFmpeg() const
    {
        // The wrapper keeps its run count in bin/transcodes.
        const QString bin = root + QStringLiteral("/bin");
        const QString count = bin + QStringLiteral("/transcodes");
        // The script reads the count (0 when the file is missing), adds one and writes it back.
        // The first run (n=1) execs the real ffmpeg, and every run from n=2 on sleeps 60 seconds
        // instead.
        return DriverProcess::programWithTranscoder(
            bin, QFileInfo(MediaMaker::ffmpeg()).canonicalFilePath(),
            QStringLiteral("n=$(cat '%1' 2>/dev/null || echo 0); n=$((n+1)); echo $n > '%1'\n"
                           "if [ $n -ge 2 ]; then exec sleep 60; fi\n"
                           "exec '%2' \"$@\"\n")
                .arg(count, QFileInfo(MediaMaker::ffmpeg()).canonicalFilePath()));
    }

private Q_SLOTS:
    void init()
    {
        // The data tag is part of the name, so the "Save" and "Discard" rows of
        // aSaveCutOffByACrash get separate folders, for example aSaveCutOffByACrashSave.
        root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag());
        chosen = root + QStringLiteral("/chosen");
        dictionary = std::make_unique<DictionaryFolder>(root, QStringLiteral("shared/demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("cat")));
        // A real 160x120 video becomes sign 1's stored video, and the later saves and the deletion
        // act on it.
        QVERIFY(!MediaMaker::video(dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4"), QSize(160, 120), 1).isEmpty());
        ana = openDriver(QStringLiteral("ana"));
        QVERIFY(ana);
        // Every test starts with ana holding the dictionary open.
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
    }

    void cleanup()
    {
        // Destroying the drivers ends them before the next test's init builds a new sandbox.
        ana.reset();
        bo.reset();
    }

    void aNewSignIsSavedWithItsMedia()
    {
        // The project's timeStamp before the save, so the test can check that it grew.
        const QString before = JsonStore::text(dictionary->readJson(QStringLiteral("demo.json")), "timeStamp");
        const QString made = ana->send(QStringLiteral("new-sign ") + video(QStringLiteral("owl.mp4")));
        QVERIFY2(made.startsWith(QLatin1String("ok ")), qPrintable(made));
        // The reply is "ok <id>"; mid(3) drops "ok " and leaves the new id.
        const qint64 id = made.mid(3).toLongLong();
        Json record = Json::object();
        record["id"] = id;
        // New senses and sentences carry string ids ("n", "nn"), and the saved sentence id is read
        // back as a number.
        record["senses"] = Json::array({Json{{"id", "n"},
                                             {"dialectIds", Json::array({1})},
                                             {"glossTexts", Json::array({textEntry(1, "owl")})},
                                             {"sentences", Json::array({Json{{"id", "nn"},
                                                                             {"path", video(QStringLiteral("hoots.mp4")).toStdString()},
                                                                             {"sentenceTexts", Json::array({textEntry(1, "hoots")})}}})}}});
        // The same chosen owl.mp4 that new-sign was given.
        record["path"] = (chosen + QStringLiteral("/owl.mp4")).toStdString();
        record["extraTexts"] = Json::array();
        record["componentCodes"] = Json::array({"1a", "500"});
        record["extraMediaFiles"] = Json::array();
        // The save imports and transcodes two videos, so it gets the longer limit passed to send.
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + writeRecord(record), 60000), QStringLiteral("ok %1").arg(id));

        const Json file = dictionary->readJson(QStringLiteral("_signs/%1.json").arg(id));
        // keysOf keeps the file's order, so both key order and key set are checked.
        QCOMPARE(keysOf(file), kSignFileKeys);
        // The video is stored as /_signs/<base name>_id<id>.mp4, relative to the dictionary
        // folder.
        QCOMPARE(JsonStore::text(file, "path"), QStringLiteral("/_signs/owl_id%1.mp4").arg(id));
        // The imported video is transcoded to H.264.
        QCOMPARE(MediaMaker::facts(dictionary->dir() + QStringLiteral("/_signs/owl_id%1.mp4").arg(id)).videoCodec,
                 QStringLiteral("h264"));
        const Json &sentence = file["senses"][0]["sentences"][0];
        const qint64 sentenceId = sentence["id"].get<qint64>();
        QCOMPARE(JsonStore::text(sentence, "path"), QStringLiteral("/_sentences/hoots_id%1.mp4").arg(sentenceId));
        QVERIFY(QFileInfo(dictionary->dir() + QStringLiteral("/_sentences/hoots_id%1.mp4").arg(sentenceId)).size() > 0);
        QCOMPARE(keysOf(sentence), (QStringList{"id", "path", "hash", "sentenceTexts"}));
        // grammarCategoryId appears in the saved sense even though the record did not send it.
        QCOMPARE(keysOf(file["senses"][0]), (QStringList{"id", "dialectIds", "grammarCategoryId", "glossTexts", "sentences"}));

        const Json project = dictionary->readJson(QStringLiteral("demo.json"));
        // The project timeStamp grows, its modifiedDateTime equals the sign file's, and signCount
        // counts both signs.
        QVERIFY(JsonStore::text(project, "timeStamp").toLongLong() > before.toLongLong());
        QCOMPARE(JsonStore::text(project, "modifiedDateTime"), JsonStore::text(file, "modifiedDateTime"));
        QCOMPARE(JsonStore::integer(project, "signCount"), qint64(2));
        QCOMPARE(ana->send(QStringLiteral("signs")), QStringLiteral("ok [1,%1]").arg(id));
    }

    void anotherUsersProjectLockLeavesTheTimeInAFile()
    {
        bo = openDriver(QStringLiteral("bo"));
        QVERIFY(bo);
        QVERIFY(bo->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        // bo now holds the project lock while ana saves.
        QCOMPARE(bo->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
        const QByteArray projectBefore = dictionary->read(QStringLiteral("demo.json"));
        Json record = editOfSignOne(QString(), video(QStringLiteral("sits.mp4")));
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + writeRecord(record), 60000), QStringLiteral("ok 1"));
        // demo.json is left byte for byte as it was, and the sign's modifiedDateTime goes to
        // update_datetime.txt instead.
        QCOMPARE(dictionary->read(QStringLiteral("demo.json")), projectBefore);
        const QString modified = JsonStore::text(dictionary->readJson(QStringLiteral("_signs/1.json")), "modifiedDateTime");
        QVERIFY(!modified.isEmpty());
        QCOMPARE(QString::fromUtf8(dictionary->read(QStringLiteral("update_datetime.txt"))), modified);
    }

    void aDeletedSignLosesItsFile()
    {
        // delete-sign replies with the id it removed.
        QCOMPARE(ana->send(QStringLiteral("delete-sign 1")), QStringLiteral("ok 1"));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/1.json")));
        QCOMPARE(ana->send(QStringLiteral("signs")), QStringLiteral("ok []"));
        // signCount drops to 0 as soon as the sign is deleted, while the video file stays until
        // close.
        QCOMPARE(JsonStore::integer(dictionary->readJson(QStringLiteral("demo.json")), "signCount"), qint64(0));
        // The sign's video goes when the dictionary closes.
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/cat_id1.mp4")));
    }

    void aSaveProbesEachChosenVideoOnce()
    {
        // Drops init's driver so that the only ana driver is the one running the logging wrapper.
        ana.reset();
        // The driver's ffmpeg notes the input of every probe, then runs the
        // real one.
        const QString real = QFileInfo(MediaMaker::ffmpeg()).canonicalFilePath();
        const QString probes = root + QStringLiteral("/probes");
        const QString counter = root + QStringLiteral("/probe-counter");
        // The wrapper appends the argument that follows each -i to the probes file, one per line,
        // then execs the real ffmpeg with unchanged arguments.
        TestFiles::write(counter, QStringLiteral("#!/bin/sh\n"
                                                 "previous=; for a in \"$@\"; do\n"
                                                 "  [ \"$previous\" = -i ] && printf '%s\\n' \"$a\" >> '%1'; previous=$a\n"
                                                 "done\n"
                                                 "exec '%2' \"$@\"\n")
                                      .arg(probes, real)
                                      .toUtf8());
        QVERIFY(QFile::setPermissions(counter, QFile::permissions(counter) | QFileDevice::ExeOwner));
        // The driver copy gets the logging wrapper and a script that only execs the real ffmpeg.
        const QString program = DriverProcess::programWithTranscoder(root + QStringLiteral("/bin"), counter,
                                                                     QStringLiteral("exec '%1' \"$@\"\n").arg(real));
        // An empty program means the driver copy could not be made.
        QVERIFY(!program.isEmpty());
        ana = openDriver(QStringLiteral("ana"), program);
        QVERIFY(ana);
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
        const QString signVideo = video(QStringLiteral("dog.mp4"));
        const QString sentenceVideo = video(QStringLiteral("sits.mp4"));
        // The editor looks at each video when it is chosen; the save then
        // imports them without probing them again.
        QCOMPARE(ana->send(QStringLiteral("check-video ") + signVideo), QStringLiteral("ok sound"));
        QCOMPARE(ana->send(QStringLiteral("check-video ") + sentenceVideo), QStringLiteral("ok sound"));
        const QString record = writeRecord(editOfSignOne(signVideo, sentenceVideo));
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + record, 60000), QStringLiteral("ok 1"));
        QVERIFY(dictionary->exists(QStringLiteral("_signs/dog_id1.mp4")));
        // Each logged line is one input; a count of 1 per video covers both the check and the
        // save.
        const QStringList probed = QString::fromUtf8(TestFiles::read(probes)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QCOMPARE(probed.count(signVideo), 1);
        QCOMPARE(probed.count(sentenceVideo), 1);
    }

    void aSaveCutOffByACrash_data()
    {
        // The answer is what the restarted driver is told to reply to the interrupted save: keep
        // it or discard it.
        QTest::addColumn<QString>("answer");
        QTest::newRow("Save") << QStringLiteral("Save");
        QTest::newRow("Discard") << QStringLiteral("Discard");
    }

    void aSaveCutOffByACrash()
    {
        QFETCH(QString, answer);
        // Drops init's driver so that the crashing driver is the only one for ana.
        ana.reset();
        // Snapshot of the dictionary before the crash, which the Discard row compares against.
        const QMap<QString, QByteArray> before = contentOf(dictionary->dir());
        const QString program = driverWithHangingFFmpeg();
        QVERIFY(!program.isEmpty());
        // The new video has the name of the one it replaces.
        const QString newVideo = MediaMaker::video(chosen + QStringLiteral("/cat.mp4"), QSize(200, 150), 1);
        const QString sentenceVideo = video(QStringLiteral("sits.mp4"));
        {
            auto crashing = openDriver(QStringLiteral("ana"), program);
            QVERIFY(crashing);
            QVERIFY(crashing->send(QStringLiteral("open ") + dictionary->projectFile()).startsWith(QLatin1String("ok ")));
            const QString record = writeRecord(editOfSignOne(newVideo, sentenceVideo));
            // The test does not wait for the save's reply and polls the counter instead.
            crashing->sendOnly(QStringLiteral("save-sign ") + record);
            // The sign video is imported; the sentence video hangs.
            const QString transcodes = root + QStringLiteral("/bin/transcodes");
            // A count of 2 means the sign video's transcode has finished and the sentence video's
            // transcode is sleeping; the wait gives up after 30000.
            QVERIFY(QTest::qWaitFor([&] { return TestFiles::read(transcodes).trimmed() == "2"; }, 30000));
            // While the save is under way, ana's home holds both saved-media-demo.json and
            // changes-demo.json.
            QVERIFY(QFileInfo::exists(root + QStringLiteral("/ana/home/Talvo/saved-media-demo.json")));
            QVERIFY(QFileInfo::exists(root + QStringLiteral("/ana/home/Talvo/changes-demo.json")));
            // Killing the whole group also ends the sleeping wrapper, not only the driver.
            crashing->killProcessGroup();
        }
        // After the kill the replaced video still exists with an .old suffix.
        QVERIFY(dictionary->exists(QStringLiteral("_signs/cat_id1.mp4.old")));

        ana = openDriver(QStringLiteral("ana"));
        QVERIFY(ana);
        // The answer is given before the open so the new driver has it when the open meets the
        // interrupted save.
        QCOMPARE(ana->send(QStringLiteral("answer ") + answer), QStringLiteral("ok"));
        QVERIFY(ana->send(QStringLiteral("open ") + dictionary->projectFile(), 60000).startsWith(QLatin1String("ok ")));
        // After the open, both files in ana's home are gone with either answer.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/ana/home/Talvo/changes-demo.json")));
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/ana/home/Talvo/saved-media-demo.json")));
        QCOMPARE(ana->send(QStringLiteral("close")), QStringLiteral("ok"));
        const QMap<QString, QByteArray> after = contentOf(dictionary->dir());
        if (answer == QLatin1String("Discard")) {
            // Discard: the folder has exactly the files and bytes of the snapshot, so cat_id1.mp4
            // is back and the .old file is gone.
            QCOMPARE(after.keys(), before.keys());
            QVERIFY(after == before);
            return;
        }
        const Json file = dictionary->readJson(QStringLiteral("_signs/1.json"));
        const Json &sentence = file["senses"][0]["sentences"][0];
        const qint64 sentenceId = sentence["id"].get<qint64>();
        // Save: the sentence from the crashed save is stored under its numeric id.
        QCOMPARE(JsonStore::text(sentence, "path"), QStringLiteral("/_sentences/sits_id%1.mp4").arg(sentenceId));
        // The crashed save's ids were kept: one sentence video, one sign video.
        QCOMPARE(QDir(dictionary->dir() + QStringLiteral("/_sentences")).entryList(QDir::Files),
                 QStringList{QStringLiteral("sits_id%1.mp4").arg(sentenceId)});
        // Width 200 shows the new cat.mp4 replaced the stored sign video.
        QCOMPARE(MediaMaker::facts(dictionary->dir() + QStringLiteral("/_signs/cat_id1.mp4")).width, 200);
        QCOMPARE(MediaMaker::facts(dictionary->dir() + QStringLiteral("/_sentences/sits_id%1.mp4").arg(sentenceId)).videoCodec,
                 QStringLiteral("h264"));
        // The .old copy is removed once the save has been completed.
        QVERIFY(!dictionary->exists(QStringLiteral("_signs/cat_id1.mp4.old")));
    }
};

TALVO_TEST(SaveDriverTest)
#include "tst_save_driver.moc"
