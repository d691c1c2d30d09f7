/*
 * Checks that ProjectManager tells read-write from read-only and opens old dictionary stores in
 * three forms: plain .sqlite, secured .sqlite.enc and zipped .pelda. init installs an
 * OldDictionarySupport on a fresh manager first. Each test builds a store with OldStoreBuilder and
 * puts it in a folder that init empties. It then calls isReadWrite or openProject and checks the
 * result and the exact files left behind. Dialogs raised while opening are answered by
 * DialogAnswerer, or cancelled by a zero-interval timer. The last test uses a manager with no
 * support installed.
 */
#include "core/json_store.h"
#include "core/settings_store.h"
#include "legacy/csaw.h"
#include "legacy/old_dictionary_support.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "old_store_builder.h"
#include "secured_file_maker.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QTest>

// How the dictionary manager reaches old dictionaries: only through the
// support the program installs.
class OldDictionaryOpeningTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    std::unique_ptr<ProjectManager> pm;

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // Returns the bytes of a 0.8.7 store whose project row holds passMessage; a null QVariant
    // gives a row with no message. The builder is closed in its own scope before the file is read.
    // The scratch file is then removed so it never appears in a folder listing.
    QByteArray storeBytes(const QVariant &passMessage)
    {
        const QString scratch = TestRegistry::sandbox() + QStringLiteral("/scratch.sqlite");
        {
            OldStoreBuilder store(scratch, QStringLiteral("0.8.7"));
            store.row("project", {"pass_message"}, {passMessage});
        }
        const QByteArray bytes = TestFiles::read(scratch);
        QFile::remove(scratch);
        return bytes;
    }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/old/x");
        QDir(TestRegistry::sandbox() + QStringLiteral("/old")).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
        pm = std::make_unique<ProjectManager>();
        // Without this call nothing old opens, as withoutSupportNothingOpensOrChanges shows on a
        // bare manager.
        pm->setOldDictionaries(std::make_shared<OldDictionarySupport>(QString()));
    }

    void cleanup() { pm.reset(); }

    // The file name picks the form. x.pelda zips a plain store as x/x.sqlite, and y.pelda zips a
    // secured one as y/y.sqlite.enc. A name ending in .enc is enciphered, and any other name is
    // written as is. Only the Csaw::getPermission() digest is expected to give read-write; the
    // text 0123 and a null message give read-only.
    void readWriteOfOldStores_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QVariant>("passMessage");
        QTest::addColumn<bool>("readWrite");
        QTest::newRow("store, read-write digest") << "x.sqlite" << QVariant(Csaw::getPermission()) << true;
        QTest::newRow("store, other digest") << "x.sqlite" << QVariant("0123") << false;
        QTest::newRow("store, no message") << "x.sqlite" << QVariant() << false;
        QTest::newRow("secured, read-write digest") << "x.sqlite.enc" << QVariant(Csaw::getPermission()) << true;
        QTest::newRow("secured, other digest") << "x.sqlite.enc" << QVariant("0123") << false;
        QTest::newRow("archived store") << "x.pelda" << QVariant(Csaw::getPermission()) << true;
        QTest::newRow("archived secured store") << "y.pelda" << QVariant(Csaw::getPermission()) << true;
    }

    void readWriteOfOldStores()
    {
        QFETCH(QString, file);
        QFETCH(QVariant, passMessage);
        QFETCH(bool, readWrite);
        const QByteArray store = storeBytes(passMessage);
        if (file == QLatin1String("x.pelda"))
            QVERIFY(makeZip(path(file), {{"x/x.sqlite", store}}));
        else if (file == QLatin1String("y.pelda"))
            QVERIFY(makeZip(path(file), {{"y/y.sqlite.enc", SecuredFileMaker::encipher(store)}}));
        else
            TestFiles::write(path(file),
                             file.endsWith(QLatin1String(".enc")) ? SecuredFileMaker::encipher(store) : store);
        // After the check, the folder holds only the file itself, with no deciphered or unpacked
        // copy beside it, and the temporary folder under the sandbox home is empty.
        QCOMPARE(pm->isReadWrite(path(file)), readWrite);
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{file});
        QCOMPARE(QDir(TestRegistry::sandbox() + QStringLiteral("/home/Talvo/temp")).entryList(QDir::Files),
                 QStringList());
    }

    // A store whose records are a view that never ends, never answers or
    // grows a huge value is read under a bound: its read-write check ends
    // (here and inside an archive). One that stops answering counts as
    // read-only; a view giving rows without end answers with its first few.
    void storesThatDoNotAnswer_data()
    {
        // The endless expression counts 1, 2, 3 and on without end. WHERE n < 0 never matches, so
        // that view yields no row at all; n = 1 OR n < 0 yields one row and then keeps scanning.
        // In the huge-version row, 'x' doubles each step: after 30 shorter copies, only the
        // 2^30-byte one (1073741824 bytes) passes length > 1000000000.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("readWrite");
        const QString endless = QStringLiteral("WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) ");
        const QString digest = Csaw::getPermission();
        QTest::newRow("endless meta") << "x.sqlite" << "meta"
                                      << endless + "SELECT '0.8.7' AS version, '0.8.4' AS compatible_version FROM r" << true;
        QTest::newRow("meta that never answers")
            << "x.sqlite" << "meta" << endless + "SELECT '0.8.7' AS version, '0.8.4' AS compatible_version FROM r WHERE n < 0" << false;
        QTest::newRow("meta answering once") << "x.sqlite" << "meta"
                                             << endless + "SELECT '0.8.7' AS version, '0.8.4' AS compatible_version "
                                                          "FROM r WHERE n = 1 OR n < 0" << false;
        QTest::newRow("huge version")
            << "x.sqlite" << "meta"
            << "WITH RECURSIVE r(v) AS (SELECT 'x' UNION ALL SELECT v || v FROM r) "
               "SELECT v AS version, '0.8.4' AS compatible_version FROM r WHERE length(v) > 1000000000" << false;
        // The project view gives the right digest on its first row and then never finishes, and
        // the expected answer is still read-only.
        QTest::newRow("permission that never answers")
            << "x.sqlite" << "project"
            << endless + QStringLiteral("SELECT '%1' AS pass_message, '' AS author_message FROM r WHERE n = 1 OR n < 0").arg(digest) << false;
        QTest::newRow("endless meta in an archive")
            << "x.pelda" << "meta" << endless + "SELECT '0.8.7' AS version, '0.8.4' AS compatible_version FROM r WHERE n < 0" << false;
    }

    void storesThatDoNotAnswer()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, view);
        QFETCH(bool, readWrite);
        const QString store = TestRegistry::sandbox() + QStringLiteral("/scratch.sqlite");
        {
            OldStoreBuilder b(store, QStringLiteral("0.8.7"));
            b.row("project", {"pass_message"}, {Csaw::getPermission()});
            // The table is dropped and a view of the same name takes its place, so queries on that
            // table run the view; b.ok() confirms that both statements ran.
            b.exec(QStringLiteral("DROP TABLE ") + table).exec(QStringLiteral("CREATE VIEW %1 AS %2").arg(table, view));
            QVERIFY2(b.ok(), qPrintable(b.error()));
        }
        // The .pelda row zips the finished store; the other rows move it into place by rename.
        if (file.endsWith(QLatin1String(".pelda")))
            QVERIFY(makeZip(path(file), {{"x/x.sqlite", TestFiles::read(store)}}));
        else
            QVERIFY(QFile::rename(store, path(file)));
        // The whole check must end within 20 seconds; if it does not, the elapsed milliseconds are
        // printed.
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(pm->isReadWrite(path(file)), readWrite);
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    // A secured store opens converted; only then do its secured file and
    // the backup go.
    void securedStoreOpensConverted()
    {
        const QByteArray store = storeBytes(Csaw::getPermission());
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher(store));
        // The handler is set before openProject because the question is asked during the open. It
        // expects an input dialog titled with the base name x, then types KSL and presses OK.
        DialogAnswerer::answerWith([](QDialog &dialog) {
            auto *question = qobject_cast<QInputDialog *>(&dialog);
            QVERIFY(question);
            QCOMPARE(question->labelText(), QStringLiteral("SIGN LANGUAGE WHAT?"));
            QCOMPARE(question->windowTitle(), QStringLiteral("x"));
            question->findChild<QLineEdit *>()->insert(QStringLiteral("KSL"));
            question->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        });
        QVERIFY(pm->openProject(path("x.sqlite.enc")));
        // The answer reaches the new project's JSON as signLanguage. The folder then holds only
        // x.json and the plain x.sqlite, with neither x.sqlite.enc nor a backup left.
        QCOMPARE(JsonStore::text(pm->currentProject()->jsn, "signLanguage"), QStringLiteral("KSL"));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), (QStringList{"x.json", "x.sqlite"}));
    }

    // A cancel of the upgrade's progress puts the store back as it was and
    // says so.
    void cancelledProgressLeavesTheStore()
    {
        {
            // A 0.4.0 store with 20 citation rows, so opening it goes through an upgrade whose
            // progress dialog the timer below can cancel.
            OldStoreBuilder b(path("x.sqlite"), QStringLiteral("0.4.0"));
            for (int id = 1; id <= 20; ++id)
                b.row("citation", {"id", "path"}, {id, QStringLiteral("v%1.mp4").arg(id)});
        }
        const QByteArray before = TestFiles::read(path("x.sqlite"));
        QStringList warnings;
        connect(pm.get(), &ProjectManager::show_warning, this,
                [&warnings](const QString &, const QString &text) { warnings.append(text); });
        // With interval 0, the timer fires whenever the event loop runs, including while
        // openProject is working. Each time, it cancels every visible QProgressDialog it finds.
        QTimer canceller;
        bool cancelled = false;
        connect(&canceller, &QTimer::timeout, this, [&cancelled] {
            for (QWidget *widget : QApplication::allWidgets()) {
                if (auto *indicator = qobject_cast<QProgressDialog *>(widget); indicator && indicator->isVisible()) {
                    indicator->cancel();
                    cancelled = true;
                }
            }
        });
        canceller.start(0);
        // Expected: the open fails, the timer did cancel, and exactly one warning mentioning
        // cancelled appears. The listing, hidden entries included, holds only x.sqlite, with its
        // bytes unchanged.
        QVERIFY(!pm->openProject(path("x.sqlite")));
        QVERIFY(cancelled);
        QCOMPARE(warnings.size(), 1);
        QVERIFY(warnings.first().contains(QStringLiteral("cancelled")));
        QCOMPARE(QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"x.sqlite"});
        QCOMPARE(TestFiles::read(path("x.sqlite")), before);
    }

    void securedStoreThatCannotBeReadStays()
    {
        // Enciphered under another phrase, so the open fails, and the secured file stays byte for
        // byte with nothing beside it.
        const QByteArray secured =
            SecuredFileMaker::encipherWithPhrase(storeBytes(QVariant()), "a phrase of another build");
        TestFiles::write(path("x.sqlite.enc"), secured);
        QVERIFY(!pm->openProject(path("x.sqlite.enc")));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"x.sqlite.enc"});
        QCOMPARE(TestFiles::read(path("x.sqlite.enc")), secured);
    }

    void withoutSupportNothingOpensOrChanges()
    {
        ProjectManager bare;
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher(storeBytes(Csaw::getPermission())));
        QVERIFY(!bare.openProject(path("x.sqlite.enc")));
        QVERIFY(!bare.isReadWrite(path("x.sqlite.enc")));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"x.sqlite.enc"});
    }
};

TALVO_TEST(OldDictionaryOpeningTest)

#include "tst_old_dictionary_opening.moc"
