// A merge of two copies of one dictionary, each changed by a user of its
// own, run by dictionary drivers in processes of their own: compared and
// staged, decided page by page, saved and restored over a restart, then
// completed into the merged dictionary or abandoned; meanwhile a third user
// is kept out of the dictionary being merged.
#include "core/json_store.h"
#include "dictionary_folder.h"
#include "driver_process.h"
#include "media_maker.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <memory>

namespace {

Json glossRecord(qint64 id, const QString &gloss, const QString &video)
{
    Json record = Json::object();
    record["id"] = id;
    record["senses"] = Json::array({Json{{"id", 100 + id},
                                         {"dialectIds", Json::array({1})},
                                         {"glossTexts", Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}}})},
                                         {"sentences", Json::array()}}});
    record["path"] = video.toStdString();
    record["hash"] = "";
    record["extraTexts"] = Json::array();
    record["componentCodes"] = Json::array({"500"});
    record["extraMediaFiles"] = Json::array();
    return record;
}

// The record of a stored sign whose gloss the editor changed, its video kept.
Json editedGloss(qint64 id, const QString &gloss, const QString &storedVideo)
{
    Json record = glossRecord(id, gloss, storedVideo);
    record["media_object"] =
        Json::array({storedVideo.toStdString(), "sign", nullptr, nullptr, 0, 1, "", storedVideo.toStdString()});
    return record;
}

Json replyJson(const QString &reply)
{
    return JsonStore::parse(reply.section(QLatin1Char(' '), 1).toUtf8()).value_or(Json());
}

// The states of a page's rows, as listed.
QList<int> statesOf(const QString &reply)
{
    const Json page = replyJson(reply);
    QList<int> states;
    for (const Json &row : page["rows"])
        states << row["state"].get<int>();
    return states;
}

Json withoutTime(Json sign)
{
    sign.erase("modifiedDateTime");
    return sign;
}

} // namespace

class MergeDriversTest : public QObject
{
    Q_OBJECT

    QString root;
    std::unique_ptr<DictionaryFolder> fixture;
    QString aDir;
    QString bDir;
    qint64 newSign = 0;
    QString newVideo;

    QString aFile() const { return aDir + QStringLiteral("/demo.json"); }
    QString results() const { return aDir + QStringLiteral("_merge_results"); }
    QString staging() const { return aDir + QStringLiteral("_merge"); }

    std::unique_ptr<DriverProcess> openDriver(const QString &user, const QString &projectFile) const
    {
        auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + user);
        if (!driver->start())
            return nullptr;
        if (!driver->send(QStringLiteral("open ") + projectFile).startsWith(QLatin1String("ok ")))
            return nullptr;
        return driver;
    }

    QString writeRecord(const Json &record) const
    {
        static int count = 0;
        const QString file = root + QStringLiteral("/record%1.json").arg(++count);
        TestFiles::write(file, JsonStore::serialise(record));
        return file;
    }

    static bool copyFolder(const QString &from, const QString &to)
    {
        QDir().mkpath(QFileInfo(to).absolutePath());
        return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
    }

    // Stages B's changes beside A with A's user, who stays in A.
    std::unique_ptr<DriverProcess> stagedMerge()
    {
        auto ana = openDriver(QStringLiteral("ana"), aFile());
        if (!ana || ana->send(QStringLiteral("merge-compare ") + bDir + QStringLiteral("/demo.json"), 60000)
                        != QLatin1String("ok staged"))
            return nullptr;
        return ana;
    }

    QByteArray inA(const QString &relative) const { return TestFiles::read(aDir + QLatin1Char('/') + relative); }
    QByteArray inResults(const QString &relative) const
    {
        return TestFiles::read(results() + QLatin1Char('/') + relative);
    }
    Json resultSign(qint64 id) const
    {
        return JsonStore::parse(inResults(QStringLiteral("_signs/%1.json").arg(id))).value_or(Json());
    }

private Q_SLOTS:
    // A dictionary of three signs with videos, copied under two parents:
    // in A sign 1's gloss becomes "kitten"; in B it becomes "tomcat", sign 2
    // is deleted and a new sign comes with a new video.
    void init()
    {
        root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        fixture = std::make_unique<DictionaryFolder>(root + QStringLiteral("/fixture"), QStringLiteral("demo"));
        fixture->writeProject(DictionaryFolder::projectObject());
        const QStringList glosses{"cat", "dog", "owl"};
        for (int id = 1; id <= 3; ++id) {
            fixture->writeSign(id, DictionaryFolder::signObject(id, 100 + id, glosses[id - 1]));
            QVERIFY(!MediaMaker::video(fixture->dir() + QStringLiteral("/_signs/%1_id%2.mp4").arg(glosses[id - 1]).arg(id),
                                       QSize(160, 120), 1)
                         .isEmpty());
        }
        aDir = root + QStringLiteral("/first/demo");
        bDir = root + QStringLiteral("/second/demo");
        QVERIFY(copyFolder(fixture->dir(), aDir));
        QVERIFY(copyFolder(fixture->dir(), bDir));

        auto ana = openDriver(QStringLiteral("ana"), aFile());
        QVERIFY(ana);
        const QString catInA = aDir + QStringLiteral("/_signs/cat_id1.mp4");
        QCOMPARE(ana->send(QStringLiteral("save-sign ") + writeRecord(editedGloss(1, QStringLiteral("kitten"), catInA)), 60000),
                 QStringLiteral("ok 1"));
        auto bo = openDriver(QStringLiteral("bo"), bDir + QStringLiteral("/demo.json"));
        QVERIFY(bo);
        const QString catInB = bDir + QStringLiteral("/_signs/cat_id1.mp4");
        QCOMPARE(bo->send(QStringLiteral("save-sign ") + writeRecord(editedGloss(1, QStringLiteral("tomcat"), catInB)), 60000),
                 QStringLiteral("ok 1"));
        QCOMPARE(bo->send(QStringLiteral("delete-sign 2")), QStringLiteral("ok 2"));
        const QString chosen = MediaMaker::video(root + QStringLiteral("/chosen/bat.mp4"), QSize(160, 120), 1);
        const QString made = bo->send(QStringLiteral("new-sign ") + chosen);
        QVERIFY2(made.startsWith(QLatin1String("ok ")), qPrintable(made));
        newSign = made.mid(3).toLongLong();
        QCOMPARE(bo->send(QStringLiteral("save-sign ") + writeRecord(glossRecord(newSign, QStringLiteral("bat"), chosen)), 60000),
                 QStringLiteral("ok %1").arg(newSign));
        QCOMPARE(bo->send(QStringLiteral("close")), QStringLiteral("ok"));
        newVideo = QStringLiteral("_signs/bat_id%1.mp4").arg(newSign);
        QVERIFY(QFileInfo(bDir + QLatin1Char('/') + newVideo).size() > 0);
        QVERIFY(!QFileInfo::exists(bDir + QStringLiteral("/_signs/dog_id2.mp4")));
    }

    void completedMerge_data()
    {
        QTest::addColumn<QString>("decision");
        QTest::newRow("B accepted") << "accept";
        QTest::newRow("B rejected") << "reject";
    }
    void completedMerge()
    {
        QFETCH(QString, decision);
        const bool accepted = decision == QLatin1String("accept");
        auto ana = stagedMerge();
        QVERIFY(ana);
        QVERIFY(QFileInfo(staging()).isDir());
        auto cy = openDriver(QStringLiteral("cy"), aFile());
        QVERIFY(cy);
        const QString refused = cy->send(QStringLiteral("lock-project"));
        QVERIFY2(refused.startsWith(QLatin1String("refused ")) && refused.contains(QLatin1String("being merged")),
                 qPrintable(refused));

        // Decided page by page, then closed: the progress is saved.
        QCOMPARE(replyJson(ana->send(QStringLiteral("merge-rows")))["page"], Json("information"));
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page ") + decision))["complete"].get<bool>());
        const QString information = ana->send(QStringLiteral("merge-rows"));
        const Json signsPage = replyJson(ana->send(QStringLiteral("merge-signs")));
        QCOMPARE(signsPage["complete"], Json(false));
        QCOMPARE(signsPage["notices"], Json::array());
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page ") + decision))["complete"].get<bool>());
        const QString signs = ana->send(QStringLiteral("merge-rows"));
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        ana.reset();

        // Restarted: every decision is back.
        ana = openDriver(QStringLiteral("ana"), aFile());
        QVERIFY(ana);
        QCOMPARE(ana->send(QStringLiteral("merge-rows")), information);
        QCOMPARE(replyJson(ana->send(QStringLiteral("merge-signs")))["notices"], Json::array());
        QCOMPARE(ana->send(QStringLiteral("merge-rows")), signs);
        const QList<int> decided = statesOf(signs);
        QCOMPARE(decided, QList<int>(3, accepted ? 3 : 4)); // the new sign, the deleted one and the gloss

        QCOMPARE(ana->send(QStringLiteral("merge-complete"), 60000), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(staging()));
        QCOMPARE(cy->send(QStringLiteral("lock-project")), QStringLiteral("ok"));

        const Json bat = resultSign(newSign);
        QCOMPARE(JsonStore::toQString(resultSign(1)["senses"][0]["glossTexts"][0]["text"]),
                 accepted ? QStringLiteral("tomcat") : QStringLiteral("kitten"));
        QCOMPARE(QFileInfo::exists(results() + QStringLiteral("/_signs/2.json")), !accepted);
        QCOMPARE(QFileInfo::exists(results() + QStringLiteral("/_signs/dog_id2.mp4")), !accepted);
        QCOMPARE(QFileInfo::exists(results() + QStringLiteral("/_signs/%1.json").arg(newSign)), accepted);
        QCOMPARE(QFileInfo::exists(results() + QLatin1Char('/') + newVideo), accepted);
        if (accepted) {
            QCOMPARE(JsonStore::text(bat, "path"), QLatin1Char('/') + newVideo);
            QCOMPARE(inResults(newVideo), TestFiles::read(bDir + QLatin1Char('/') + newVideo));
        } else {
            for (int id : {1, 2})
                QCOMPARE(withoutTime(resultSign(id)),
                         withoutTime(JsonStore::parse(inA(QStringLiteral("_signs/%1.json").arg(id))).value_or(Json())));
        }
        for (const QString &file : {QStringLiteral("_signs/3.json"), QStringLiteral("_signs/owl_id3.mp4"),
                                    QStringLiteral("_signs/cat_id1.mp4")})
            QCOMPARE(inResults(file), inA(file));
    }

    void alteredProgressIsRebuilt()
    {
        auto ana = stagedMerge();
        QVERIFY(ana);
        ana->send(QStringLiteral("merge-decide page accept"));
        ana->send(QStringLiteral("merge-signs"));
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page accept")))["complete"].get<bool>());
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        ana.reset();
        const QString signItems = staging() + QStringLiteral("/sign_items");
        Json saved = JsonStore::parse(TestFiles::read(signItems)).value_or(Json());
        QVERIFY(saved.is_object());
        saved["tree"]["children"][0]["state"] = 9;
        TestFiles::write(signItems, JsonStore::serialise(saved));

        ana = openDriver(QStringLiteral("ana"), aFile());
        QVERIFY(ana);
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-rows")))["complete"].get<bool>());
        const Json signsPage = replyJson(ana->send(QStringLiteral("merge-signs")));
        QCOMPARE(signsPage["notices"].size(), std::size_t(1));
        QCOMPARE(signsPage["complete"], Json(false));
        QVERIFY(statesOf(ana->send(QStringLiteral("merge-rows"))).contains(1)); // undecided again
        QCOMPARE(ana->send(QStringLiteral("merge-complete")), QStringLiteral("refused undecided rows left"));
    }

    void abandonLeavesNothing()
    {
        auto ana = stagedMerge();
        QVERIFY(ana);
        ana->send(QStringLiteral("merge-decide page accept"));
        ana->send(QStringLiteral("merge-signs"));
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        QVERIFY(QFileInfo::exists(staging() + QStringLiteral("/sign_items")));
        QCOMPARE(ana->send(QStringLiteral("merge-abandon")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(staging()));
        QVERIFY(!QFileInfo::exists(results()));
        QCOMPARE(ana->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
    }
};

TALVO_TEST(MergeDriversTest)
#include "tst_merge_drivers.moc"
