// A merge of two copies of one dictionary, each changed by a user of its
// own, run by dictionary drivers in processes of their own: compared and
// staged, decided page by page, saved and restored over a restart, then
// completed into the merged dictionary or abandoned; meanwhile a third user
// is kept out of the dictionary being merged.
#include "core/json_store.h"
#include "test_files.h"
#include "test_registry.h"
#include "edited_versions.h"

#include <QFileInfo>
#include <QTest>
#include <memory>

namespace {

// Replies are a status word followed by JSON, so everything after the first space is parsed; a
// reply such as "ok" with nothing after it, or JSON that fails to parse, yields an empty Json.
Json replyJson(const QString &reply)
{
    return JsonStore::parse(reply.section(QLatin1Char(' '), 1).toUtf8()).value_or(Json());
}

// The states of a page's rows, as listed.
QList<int> statesOf(const QString &reply)
{
    // Parses the JSON part of a page reply and collects each row's "state" in listed order, so two
    // replies can be compared row by row.
    const Json page = replyJson(reply);
    QList<int> states;
    for (const Json &row : page["rows"])
        states << row["state"].get<int>();
    return states;
}

// Drops the modification time, so a sign in the result can equal the same sign in A even when that
// one field differs.
Json withoutTime(Json sign)
{
    sign.erase("modifiedDateTime");
    return sign;
}

} // namespace

class MergeDriversTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditedVersions> versions;

private Q_SLOTS:
    // A dictionary of three signs with videos, copied under two parents:
    // in A sign 1's gloss becomes "kitten"; in B it becomes "tomcat", sign 2
    // is deleted and a new sign comes with a new video.
    void init()
    {
        // Each test function and data row gets its own directory, with spaces in the tag turned
        // into underscores: for example, completedMerge with the row "B accepted" uses
        // "completedMergeB_accepted".
        const QString root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction())
            + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        versions = std::make_unique<EditedVersions>(root);
        // Every test starts from freshly built A and B copies; a failed build stops the test and
        // shows the recorded reason.
        QVERIFY2(versions->make(), qPrintable(versions->failure));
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
        // The same decision, accept or reject, is applied to every page, so the whole of B is
        // either taken or refused.
        const bool accepted = decision == QLatin1String("accept");
        auto ana = versions->stagedMerge();
        QVERIFY(ana);
        QVERIFY(QFileInfo(versions->staging()).isDir());
        // A second driver on A's file stands for the third user; while the staging directory
        // exists, its lock request must be refused with a reply that names the merge.
        auto cy = versions->openDriver(QStringLiteral("cy"), versions->aFile());
        QVERIFY(cy);
        const QString refused = cy->send(QStringLiteral("lock-project"));
        QVERIFY2(refused.startsWith(QLatin1String("refused ")) && refused.contains(QLatin1String("being merged")),
                 qPrintable(refused));

        // Decided page by page, then closed: the progress is saved.
        QCOMPARE(replyJson(ana->send(QStringLiteral("merge-rows")))["page"], Json("information"));
        // Deciding the information page marks it complete at once; its rows are kept as a reply
        // string to compare after the restart.
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page ") + decision))["complete"].get<bool>());
        const QString information = ana->send(QStringLiteral("merge-rows"));
        // Opening the signs page before any sign is decided: not complete yet, and no notices,
        // because nothing saved has been altered.
        const Json signsPage = replyJson(ana->send(QStringLiteral("merge-signs")));
        QCOMPARE(signsPage["complete"], Json(false));
        QCOMPARE(signsPage["notices"], Json::array());
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page ") + decision))["complete"].get<bool>());
        const QString signs = ana->send(QStringLiteral("merge-rows"));
        // Closing saves the progress, and resetting the pointer ends the driver's process, so the
        // next driver must read the decisions back from disk.
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        ana.reset();

        // Restarted: every decision is back.
        ana = versions->openDriver(QStringLiteral("ana"), versions->aFile());
        QVERIFY(ana);
        // The restored information page must give exactly the same reply text as before the close.
        QCOMPARE(ana->send(QStringLiteral("merge-rows")), information);
        QCOMPARE(replyJson(ana->send(QStringLiteral("merge-signs")))["notices"], Json::array());
        QCOMPARE(ana->send(QStringLiteral("merge-rows")), signs);
        const QList<int> decided = statesOf(signs);
        QCOMPARE(decided, QList<int>(3, accepted ? 3 : 4)); // the new sign, the deleted one and the gloss

        // Completing the merge is given a longer wait than the other requests. Afterwards the
        // staging directory is gone and the third user's lock is granted.
        QCOMPARE(ana->send(QStringLiteral("merge-complete"), 60000), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(versions->staging()));
        QCOMPARE(cy->send(QStringLiteral("lock-project")), QStringLiteral("ok"));

        const Json bat = versions->resultSign(versions->newSign);
        // Sign 1's first gloss shows which side won: "tomcat" comes from B and "kitten" from A.
        QCOMPARE(JsonStore::toQString(versions->resultSign(1)["senses"][0]["glossTexts"][0]["text"]),
                 accepted ? QStringLiteral("tomcat") : QStringLiteral("kitten"));
        // Sign 2 and its video stay only when B's deletion is rejected; B's new sign and its video
        // exist only when accepted.
        QCOMPARE(QFileInfo::exists(versions->results() + QStringLiteral("/_signs/2.json")), !accepted);
        QCOMPARE(QFileInfo::exists(versions->results() + QStringLiteral("/_signs/dog_id2.mp4")), !accepted);
        QCOMPARE(QFileInfo::exists(versions->results() + QStringLiteral("/_signs/%1.json").arg(versions->newSign)), accepted);
        QCOMPARE(QFileInfo::exists(versions->results() + QLatin1Char('/') + versions->newVideo), accepted);
        if (accepted) {
            // The new sign records its video path with a leading slash, and the copied video must
            // match B's file byte for byte.
            QCOMPARE(JsonStore::text(bat, "path"), QLatin1Char('/') + versions->newVideo);
            QCOMPARE(versions->inResults(versions->newVideo), TestFiles::read(versions->bDir + QLatin1Char('/') + versions->newVideo));
        } else {
            // When B is rejected, signs 1 and 2 equal A's copies apart from the modification time.
            for (int id : {1, 2})
                QCOMPARE(withoutTime(versions->resultSign(id)),
                         withoutTime(JsonStore::parse(versions->inA(QStringLiteral("_signs/%1.json").arg(id))).value_or(Json())));
        }
        // Files changed on neither side must match A's exactly in both cases.
        for (const QString &file : {QStringLiteral("_signs/3.json"), QStringLiteral("_signs/owl_id3.mp4"),
                                    QStringLiteral("_signs/cat_id1.mp4")})
            QCOMPARE(versions->inResults(file), versions->inA(file));
    }

    void alteredProgressIsRebuilt()
    {
        auto ana = versions->stagedMerge();
        QVERIFY(ana);
        // The information page is accepted and the signs page opened and accepted before the
        // close, so both saved trees exist.
        ana->send(QStringLiteral("merge-decide page accept"));
        ana->send(QStringLiteral("merge-signs"));
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-decide page accept")))["complete"].get<bool>());
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        ana.reset();
        const QString signItems = versions->staging() + QStringLiteral("/sign_items");
        Json saved = JsonStore::parse(TestFiles::read(signItems)).value_or(Json());
        QVERIFY(saved.is_object());
        // An impossible state is written into the first sign row of the saved sign tree, so that
        // file can no longer be trusted on reload.
        saved["tree"]["children"][0]["state"] = 9;
        TestFiles::write(signItems, JsonStore::serialise(saved));

        ana = versions->openDriver(QStringLiteral("ana"), versions->aFile());
        QVERIFY(ana);
        // The information page's saved progress is untouched, so it stays complete; only the
        // altered signs tree is rebuilt.
        QVERIFY(replyJson(ana->send(QStringLiteral("merge-rows")))["complete"].get<bool>());
        const Json signsPage = replyJson(ana->send(QStringLiteral("merge-signs")));
        // Rebuilding the signs tree is reported once as a notice, and its rows start undecided
        // again, so completion is refused.
        QCOMPARE(signsPage["notices"].size(), std::size_t(1));
        QCOMPARE(signsPage["complete"], Json(false));
        QVERIFY(statesOf(ana->send(QStringLiteral("merge-rows"))).contains(1)); // undecided again
        QCOMPARE(ana->send(QStringLiteral("merge-complete")), QStringLiteral("refused undecided rows left"));
    }

    void abandonLeavesNothing()
    {
        auto ana = versions->stagedMerge();
        QVERIFY(ana);
        ana->send(QStringLiteral("merge-decide page accept"));
        ana->send(QStringLiteral("merge-signs"));
        QCOMPARE(ana->send(QStringLiteral("merge-close")), QStringLiteral("ok"));
        // Closing after opening the signs page has written the saved sign tree; abandoning must
        // delete it together with the whole staging directory.
        QVERIFY(QFileInfo::exists(versions->staging() + QStringLiteral("/sign_items")));
        QCOMPARE(ana->send(QStringLiteral("merge-abandon")), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(versions->staging()));
        // No results directory is left behind, and the same driver can lock the dictionary again
        // at once.
        QVERIFY(!QFileInfo::exists(versions->results()));
        QCOMPARE(ana->send(QStringLiteral("lock-project")), QStringLiteral("ok"));
    }
};

TALVO_TEST(MergeDriversTest)
#include "tst_merge_drivers.moc"
