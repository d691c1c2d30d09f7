/*
 * Upgrades old dictionary stores and checks the progress indicator the upgrade puts up: when it
 * appears, its modality, its look and what a cancel leaves behind. Each case builds a store at a
 * chosen version with OldStoreBuilder, in a folder that init empties. It then starts an
 * IndicatorWatch and calls upgrade(), which opens the store and runs updateDB with an optional
 * parent window. The watch has no pointer to the indicator, so it searches all widgets from a
 * zero-interval timer and hands any visible indicator to the case's check. init also pins the
 * Version setting and removes Testing, so every case starts from the same settings.
 */
#include "legacy/csaw.h"
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "test_files.h"
#include "test_registry.h"

#include "core/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {

// Runs `check` on the upgrade's indicator at each progress step while the
// upgrade runs (the upgrade lets events run after every step).
class IndicatorWatch
{
public:
    explicit IndicatorWatch(std::function<void(QProgressDialog *)> check)
    {
        // With interval 0 the timeout fires on every pass of the event loop, so the check runs
        // whenever the upgrade lets events through rather than after a delay that could miss a
        // short upgrade.
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this, check = std::move(check)] {
            // Only visible indicators count: one built but never shown leaves seen false, which is
            // what the ten-step row relies on.
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *indicator = qobject_cast<QProgressDialog *>(widget); indicator && indicator->isVisible()) {
                    seen = true;
                    check(indicator);
                }
            }
        });
        timer.start();
    }

    bool seen = false;

private:
    // Held by value, so destroying the watch stops the polling; the cancel cases end the watch
    // with a block before the second upgrade and the table dumps.
    QTimer timer;
};

} // namespace

class UpgradeProgressTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_store;

    // A store of the newest era whose upgrade takes 5 steps plus one per
    // gloss.
    void makeStore(int glosses)
    {
        // Worked count: 5 glosses give 5 + 5 = 10 steps, 6 give 11.
        OldStoreBuilder b(m_store, QStringLiteral("0.8.7"));
        for (int gloss = 1; gloss <= glosses; ++gloss)
            b.row("glossText", {"gloss_id", "lang_id", "text"}, {gloss, 1, "g"});
        QVERIFY2(b.ok(), qPrintable(b.error()));
    }

    // A store of 0.8.4 whose upgrade names twenty sign videos.
    void makeStoreWithVideos()
    {
        OldStoreBuilder b(m_store, QStringLiteral("0.8.4"));
        for (int id = 1; id <= 20; ++id) {
            b.row("citation", {"id", "path"}, {id, QStringLiteral("v%1.mp4").arg(id)});
            // The video files sit in signs next to the store so the upgrade has real files to
            // rename.
            TestFiles::write(m_dir + QStringLiteral("/signs/v%1.mp4").arg(id), "video");
        }
        QVERIFY2(b.ok(), qPrintable(b.error()));
    }

    UpgradeOutcome upgrade(QWidget *parent = nullptr)
    {
        TalvoDatabaseManager manager;
        // A store that won't open yields Refused, so each case's comparison fails with a readable
        // outcome instead of running updateDB.
        if (!manager.openDb(m_store, true))
            return UpgradeOutcome::Refused;
        return manager.updateDB(Csaw::getPermission(), parent);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/progress");
        // Removing the folder first gives each data row a fresh store; leftovers from an earlier
        // row would be upgraded again.
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        m_store = m_dir + QStringLiteral("/d.sqlite");
        getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
        getSettings()->remove(QStringLiteral("Testing"));
    }

    void shownAboveTenSteps_data()
    {
        QTest::addColumn<int>("glosses");
        QTest::addColumn<bool>("shown");
        // Ten steps is the last count without an indicator; eleven is the first with one.
        QTest::newRow("10 steps") << 5 << false;
        QTest::newRow("11 steps") << 6 << true;
    }

    void shownAboveTenSteps()
    {
        QFETCH(int, glosses);
        QFETCH(bool, shown);
        makeStore(glosses);
        // The check does nothing: only whether a visible indicator appeared matters here.
        IndicatorWatch watch([](QProgressDialog *) {});
        QCOMPARE(upgrade(), UpgradeOutcome::Upgraded);
        QCOMPARE(watch.seen, shown);
    }

    void modality_data()
    {
        QTest::addColumn<QVariant>("testing");
        QTest::addColumn<Qt::WindowModality>("modality");
        // An absent Testing setting and the value "0" both keep the indicator window-modal; only
        // "1" makes it non-modal.
        QTest::newRow("not testing") << QVariant() << Qt::WindowModal;
        QTest::newRow("testing 0") << QVariant("0") << Qt::WindowModal;
        QTest::newRow("testing") << QVariant("1") << Qt::NonModal;
    }

    void modality()
    {
        QFETCH(QVariant, testing);
        QFETCH(Qt::WindowModality, modality);
        if (testing.isValid())
            getSettings()->setValue(QStringLiteral("Testing"), testing);
        // Thirty glosses give 35 steps, far above the threshold, so the indicator is sure to show
        // over the parent window.
        makeStore(30);
        QWidget window;
        window.resize(640, 420);
        window.show();
        QList<Qt::WindowModality> seen;
        IndicatorWatch watch([&](QProgressDialog *indicator) { seen.append(indicator->windowModality()); });
        QCOMPARE(upgrade(&window), UpgradeOutcome::Upgraded);
        QVERIFY(!seen.isEmpty());
        QCOMPARE(seen.first(), modality);
    }

    // The indicator over its window, as the user sees it; the picture is
    // kept in the test's folder (TALVO_KEEP_TEST_ROOT keeps it).
    void looksOfTheIndicator()
    {
        {
            OldStoreBuilder b(m_store, QStringLiteral("0.6.7"));
            for (int gloss = 1; gloss <= 40; ++gloss)
                b.row("glossText", {"gloss_id", "lang_id", "text"}, {gloss, 1, "g"});
            QVERIFY(b.ok());
        }
        QWidget window;
        window.setWindowTitle(QStringLiteral("Talvo"));
        window.resize(640, 420);
        window.show();
        QProgressDialog *found = nullptr;
        int maximum = 0;
        QImage picture;
        IndicatorWatch watch([&](QProgressDialog *indicator) {
            // The found guard runs the checks and the grab once, at the first step seen, while the
            // label still names the first target version.
            if (found)
                return;
            found = indicator;
            maximum = indicator->maximum();
            QVERIFY(indicator->parentWidget() == &window);
            QCOMPARE(indicator->windowTitle(), QStringLiteral(" "));
            QVERIFY(indicator->windowFlags().testFlag(Qt::FramelessWindowHint));
            QVERIFY(indicator->findChildren<QPushButton *>().isEmpty());
            QCOMPARE(indicator->labelText(), QStringLiteral("Updating dictionary (0.7.4)"));
            picture = indicator->grab().toImage();
        });
        QCOMPARE(upgrade(&window), UpgradeOutcome::Upgraded);
        QVERIFY(found);
        // Four steps for 0.7.4 to 0.8.4, and one per gloss.
        QCOMPARE(maximum, 5 + 4 + 40);
        QVERIFY(!picture.isNull());
        QVERIFY(picture.save(TestRegistry::sandbox() + QStringLiteral("/indicator.png")));
        // allWidgets also lists hidden widgets, so finding no progress dialog means the indicator
        // was deleted, not just hidden.
        const QWidgetList left = QApplication::allWidgets();
        QVERIFY(std::none_of(left.cbegin(), left.cend(),
                             [](QWidget *widget) { return qobject_cast<QProgressDialog *>(widget); }));
    }

    // The cancel is noticed at the next step: the step for 0.6.0 is done,
    // the one for 0.6.2 rolled back, and the version stays.
    void cancelRollsBackTheRunningStep()
    {
        {
            // An Adverb type and a component linked to citation 1 give the early steps data whose
            // rollback can be seen.
            OldStoreBuilder b(m_store, QStringLiteral("0.4.0"));
            for (int id = 1; id <= 20; ++id)
                b.row("citation", {"id", "path"}, {id, QStringLiteral("v%1.mp4").arg(id)});
            b.row("type", {"id", "name"}, {1, "Adverb"});
            b.row("component", {"id", "code"}, {1, "504"})
                .row("component_citation", {"component_id", "citation_id"}, {1, 1});
            QVERIFY(b.ok());
        }
        {
            // Cancels as soon as the indicator is first seen.
            IndicatorWatch watch([](QProgressDialog *indicator) { indicator->cancel(); });
            QCOMPARE(upgrade(), UpgradeOutcome::Cancelled);
            QVERIFY(watch.seen);
        }
        // The four expected types stand where the Adverb row was, while the component and its link
        // keep their rows and meta still reads 0.4.0.
        QCOMPARE(OldStoreBuilder::dump(m_store, "type"), (QStringList{"1|Noun", "2|Verb", "3|Adj", "4|Quant"}));
        QCOMPARE(OldStoreBuilder::dump(m_store, "component"), QStringList{"1|504"});
        QCOMPARE(OldStoreBuilder::dump(m_store, "component_citation"), QStringList{"1|1"});
        QCOMPARE(OldStoreBuilder::dump(m_store, "meta"), QStringList{"0.4.0"});
    }

    // A cancel while the media are named leaves renamed files whose rows
    // were rolled back; the next upgrade adopts them.
    void nextUpgradeAdoptsFilesRenamedBeforeACancel()
    {
        makeStoreWithVideos();
        {
            // Waiting for v3_id3.mp4 cancels only after at least three files were renamed on disk.
            IndicatorWatch watch([this](QProgressDialog *indicator) {
                if (QFile::exists(m_dir + QStringLiteral("/signs/v3_id3.mp4")))
                    indicator->cancel();
            });
            QCOMPARE(upgrade(), UpgradeOutcome::Cancelled);
        }
        QVERIFY(QFile::exists(m_dir + QStringLiteral("/signs/v1_id1.mp4")));
        // Citation 1 still reads v1.mp4 though its file now carries the new name, so the next
        // upgrade meets a row whose file name no longer matches the disk.
        QVERIFY(OldStoreBuilder::dump(m_store, "citation").contains(QStringLiteral("1|v1.mp4")));
        QCOMPARE(upgrade(), UpgradeOutcome::Upgraded);
        QStringList rows;
        QStringList files;
        for (int id = 1; id <= 20; ++id) {
            rows.append(QStringLiteral("%1|v%1_id%1.mp4|NULL").arg(id));
            files.append(QStringLiteral("v%1_id%1.mp4").arg(id));
        }
        // Sorted as text, so "10|…" comes before "2|…"; entryList with QDir::Name is sorted by
        // name as well.
        rows.sort();
        files.sort();
        QCOMPARE(OldStoreBuilder::dump(m_store, "citation"), rows);
        QCOMPARE(QDir(m_dir + QStringLiteral("/signs")).entryList(QDir::Files, QDir::Name), files);
    }
};

TALVO_TEST(UpgradeProgressTest)

#include "tst_upgrade_progress.moc"
