#include "core/settings_store.h"
#include "legacy/csaw.h"
#include "legacy/old_dictionary_support.h"
#include "manager/project_manager.h"
#include "old_store_builder.h"
#include "secured_file_maker.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QDir>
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
        pm->setOldDictionaries(std::make_shared<OldDictionarySupport>(QString()));
    }

    void cleanup() { pm.reset(); }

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
        QCOMPARE(pm->isReadWrite(path(file)), readWrite);
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{file});
        QCOMPARE(QDir(TestRegistry::sandbox() + QStringLiteral("/home/Talvo/temp")).entryList(QDir::Files),
                 QStringList());
    }

    // The manager opens nothing yet (the conversion is still to come), but
    // the secured file gives way to its plain store and the backup goes.
    void securedStoreBecomesThePlainStore()
    {
        const QByteArray store = storeBytes(Csaw::getPermission());
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher(store));
        QVERIFY(!pm->openProject(path("x.sqlite.enc")));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"x.sqlite"});
        QCOMPARE(TestFiles::read(path("x.sqlite")), store);
    }

    void securedStoreThatCannotBeReadStays()
    {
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
