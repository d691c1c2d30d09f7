/*
 * Tests SettingsMigration on an INI store. Each case seeds old keys into a fresh file, runs the
 * migration, and compares both what is stored afterwards and which project locations were reported
 * through the callback. The rows cover renamed and merged keys, paths turned from archives into
 * projects folders with forward slashes, per-dictionary keys moved under ProjectSettings, and a
 * second run that changes nothing.
 */
#include "manager/settings_migration.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTest>

namespace {

using Values = QMap<QString, QVariant>;

// Copies every key and value, so two states of a store can be compared with one QCOMPARE.
Values snapshot(QSettings &settings)
{
    Values values;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        values.insert(key, settings.value(key));
    return values;
}

} // namespace

class SettingsMigrationTest : public QObject
{
    Q_OBJECT

private:
    QString m_iniPath;
    QStringList m_locations;

    // Deletes any earlier file so a case starts only from the given values, and syncs so the
    // migration and later rereads see them on disk.
    std::unique_ptr<QSettings> seeded(const Values &values)
    {
        QFile::remove(m_iniPath);
        auto settings = std::make_unique<QSettings>(m_iniPath, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            settings->setValue(it.key(), it.value());
        settings->sync();
        return settings;
    }

    void migrate(QSettings &settings)
    {
        m_locations.clear();
        // The callback records the reported locations; clearing first makes an empty list mean
        // that none were reported.
        SettingsMigration([this](const QStringList &locations) { m_locations = locations; }).run(settings);
    }

private Q_SLOTS:
    void initTestCase() { m_iniPath = TestRegistry::sandbox() + QStringLiteral("/old.ini"); }

    void oldKeys_data()
    {
        QTest::addColumn<Values>("before");
        QTest::addColumn<Values>("after");
        QTest::addColumn<QStringList>("locations");

        // A recent .sqlite path under archives yields the projects folder beside it as a location,
        // written with forward slashes, and the old key is removed.
        QTest::newRow("recent dictionaries become locations")
            << Values{{"recentDatabases", QStringLiteral("C:\\Talvo\\archives\\a\\a.sqlite")}} << Values{}
            << QStringList{"C:/Talvo/projects"};
        // Both dictionaries lie in folders under /srv/dicts, which is reported once; the last
        // opened path becomes lastOpenedDatabase, with archives replaced by projects.
        QTest::newRow("dictionary group and last opened")
            << Values{{"Databases/LastOpened/filename", "D:\\dicts\\archives\\x\\x.json"},
                      {"Databases/one", "/srv/dicts/one/one.json"},
                      {"Databases/two", "/srv/dicts/two/two.json"}}
            << Values{{"lastOpenedDatabase", "D:/dicts/projects/x/x.json"}} << QStringList{"/srv/dicts"};
        QTest::newRow("export folder replaces import and export")
            << Values{{"ExportDir", "D:/exp"}, {"ImportDir", "D:/imp"}}
            << Values{{"ExportDirectories", QStringList{"D:/exp"}}} << QStringList{};
        // Without ExportDir, ImportDir is kept as it is.
        QTest::newRow("import folder alone stays")
            << Values{{"ImportDir", "D:/imp"}} << Values{{"ImportDir", "D:/imp"}} << QStringList{};
        // fontSize, ReportError and exVideoDir are dropped, and citationVideoDir becomes
        // lastMediaDir.
        QTest::newRow("citation videos become the last media folder")
            << Values{{"citationVideoDir", "E:/vid"}, {"exVideoDir", "E:/ex"}, {"fontSize", 12}, {"ReportError", 1}}
            << Values{{"lastMediaDir", "E:/vid"}} << QStringList{};
        QTest::newRow("import and export folders")
            << Values{{"ImportExportDirectories", QStringList{"F:/a", "F:/b"}}}
            << Values{{"ExportDirectories", QStringList{"F:/a", "F:/b"}}} << QStringList{};
        QTest::newRow("unknown keys are left alone")
            << Values{{"lockTimeoutSeconds", 600}, {"MainWindow/Geometry", "xyz"}}
            << Values{{"lockTimeoutSeconds", 600}, {"MainWindow/Geometry", "xyz"}} << QStringList{};
    }

    void oldKeys()
    {
        QFETCH(Values, before);
        QFETCH(Values, after);
        QFETCH(QStringList, locations);
        auto settings = seeded(before);
        migrate(*settings);
        QCOMPARE(m_locations, locations);
        // Compare as the store gives values back (texts for single values).
        QSettings reread(m_iniPath, QSettings::IniFormat);
        Values expected;
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            expected.insert(it.key(), it.value().typeId() == QMetaType::QStringList ? it.value() : QVariant(it.value().toString()));
        Values actual = snapshot(reread);
        for (auto it = actual.begin(); it != actual.end(); ++it) {
            if (it.value().typeId() != QMetaType::QStringList)
                it.value() = it.value().toString();
        }
        QCOMPARE(actual, expected);
    }

    // A key named after an existing dictionary path moves under ProjectSettings; a key for a path
    // that does not exist is removed, not moved.
    void perDictionaryKeysMoveUnderProjectSettings()
    {
        const QString dictionary = TestRegistry::sandbox() + QStringLiteral("/dicts/demo/demo.json");
        QDir().mkpath(QFileInfo(dictionary).path());
        QFile file(dictionary);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The INI store keeps such keys without their leading "/".
        const QString key = dictionary.mid(1);
        auto settings = seeded({{key + QStringLiteral("/selected_lang_ids"), QStringList{"1", "2"}},
                                {key + QStringLiteral("/English/order"), "3"},
                                {QStringLiteral("gone/gone.json/search_lang_id"), "1"}});
        migrate(*settings);
        QSettings reread(m_iniPath, QSettings::IniFormat);
        QCOMPARE(reread.value(QStringLiteral("ProjectSettings/") + key + QStringLiteral("/selected_lang_ids")).toStringList(),
                 (QStringList{"1", "2"}));
        QCOMPARE(reread.value(QStringLiteral("ProjectSettings/") + key + QStringLiteral("/English/order")).toString(),
                 QStringLiteral("3"));
        QVERIFY(!reread.contains(key + QStringLiteral("/selected_lang_ids")));
        QVERIFY(!reread.contains(QStringLiteral("gone/gone.json/search_lang_id")));
        QVERIFY(!reread.contains(QStringLiteral("ProjectSettings/gone/gone.json/search_lang_id")));
    }

    // The first run reports one location, C:/T/projects, for both archives. Running again reports
    // nothing and leaves every value as it was.
    void secondRunChangesNothing()
    {
        auto settings = seeded({{"recentDatabases", QStringList{"C:\\T\\archives\\a\\a.sqlite", "C:\\T\\archives\\b\\b.sqlite"}},
                                {"ExportDir", "D:/exp"},
                                {"citationVideoDir", "E:/vid"},
                                {"Databases/LastOpened/filename", "C:\\T\\archives\\a\\a.sqlite"}});
        migrate(*settings);
        QCOMPARE(m_locations, QStringList{"C:/T/projects"});
        const Values once = snapshot(*settings);
        migrate(*settings);
        QCOMPARE(m_locations, QStringList{});
        QCOMPARE(snapshot(*settings), once);
    }
};

TALVO_TEST(SettingsMigrationTest)
#include "tst_settings_migration.moc"
