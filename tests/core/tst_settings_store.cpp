/*
 * Checks the settings file and the rules used to read its values. init clears and syncs the file
 * before every test, so each data row starts from an empty store. writeStartupValues fixes stored
 * values that are missing or bad and adds fixed keys. timeSetting reads the three time settings as
 * positive whole numbers with an upper cap. asList turns any stored value into a string list.
 * transcodeSettings picks encoder values from defaults, or from a stored profile only when the
 * Testing key is "1".
 */
#include "core/settings_store.h"
#include "test_registry.h"

#include <QTest>

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Clearing and then syncing writes the empty state to disk, so a later handle cannot read
        // values left over from an earlier test.
        auto settings = getSettings();
        settings->clear();
        settings->sync();
    }

    void storeIsTheUserIniFile()
    {
        auto settings = getSettings();
        QCOMPARE(settings->format(), QSettings::IniFormat);
        // The store is an INI file placed under the XDG_CONFIG_HOME folder.
        QCOMPARE(settings->fileName(), qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/Orvane/Talvo.ini"));
    }

    void startupValues_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("expected");
        // Any stored lock timeout that is not a positive whole number is replaced by 1800. Only
        // the 600 row keeps its value.
        QTest::newRow("missing") << QVariant() << QStringLiteral("1800");
        QTest::newRow("empty") << QVariant(QString()) << QStringLiteral("1800");
        QTest::newRow("blank") << QVariant(QStringLiteral("  ")) << QStringLiteral("1800");
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << QStringLiteral("1800");
        QTest::newRow("zero") << QVariant(0) << QStringLiteral("1800");
        QTest::newRow("negative") << QVariant(-5) << QStringLiteral("1800");
        QTest::newRow("fraction") << QVariant(QStringLiteral("1.5")) << QStringLiteral("1800");
        QTest::newRow("kept") << QVariant(600) << QStringLiteral("600");
    }

    void startupValues()
    {
        QFETCH(QVariant, stored);
        QFETCH(QString, expected);
        {
            auto settings = getSettings();
            // An invalid QVariant stands for the "missing" row, so the key is left absent.
            if (stored.isValid())
                settings->setValue(QStringLiteral("lockTimeoutSeconds"), stored);
            SettingsStore::writeStartupValues(*settings);
        }
        auto reread = getSettings();
        QCOMPARE(reread->value(QStringLiteral("lockTimeoutSeconds")).toString(), expected);
        // Apart from the lock timeout, writeStartupValues also writes the version text and the
        // other two time defaults, 30 and 60.
        QCOMPARE(reread->value(QStringLiteral("Version")).toString(), QStringLiteral("0.9.6_260801"));
        QCOMPARE(reread->value(QStringLiteral("inactivityTimeoutMinutes")).toInt(), 30);
        QCOMPARE(reread->value(QStringLiteral("inactivityCountdownSeconds")).toInt(), 60);
    }

    // The upload's fixed Content-MD5 text is written when absent and kept
    // when stored.
    void uploadContentMd5WrittenOnlyWhenAbsent()
    {
        SettingsStore::writeStartupValues(*getSettings());
        QCOMPARE(getSettings()->value(QStringLiteral("uploadContentMD5")).toString(),
                 QStringLiteral("b1e04fd9c2a7735e8d6f0a91c4b3e258"));
        getSettings()->setValue(QStringLiteral("uploadContentMD5"), QStringLiteral("other"));
        // A second run must keep the value stored with setValue, which shows the default is
        // written only when the key is absent.
        SettingsStore::writeStartupValues(*getSettings());
        QCOMPARE(getSettings()->value(QStringLiteral("uploadContentMD5")).toString(), QStringLiteral("other"));
    }

    void timeSettingsReadAsPositiveWholeNumbers_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("lockSeconds");
        QTest::addColumn<int>("inactivityMinutes");
        QTest::addColumn<int>("countdownSeconds");
        QTest::newRow("missing") << QVariant() << 1800 << 30 << 60;
        QTest::newRow("text") << QVariant(QStringLiteral("abc")) << 1800 << 30 << 60;
        QTest::newRow("zero") << QVariant(0) << 1800 << 30 << 60;
        // A negative number held as text is rejected just like an integer one, and all three
        // settings fall back to 1800, 30 and 60.
        QTest::newRow("negative") << QVariant(QStringLiteral("-3")) << 1800 << 30 << 60;
        QTest::newRow("fraction") << QVariant(0.5) << 1800 << 30 << 60;
        // Blanks around a whole number are ignored, so " 7 " reads as 7 for every setting.
        QTest::newRow("whole, with blanks") << QVariant(QStringLiteral(" 7 ")) << 7 << 7 << 7;
        // The caps keep each value within a signed 32-bit count of milliseconds (2147483647):
        // 2147483 s is 2147483000 ms, while 2147484 s would overflow. Likewise 35791 min is
        // 2147460000 ms, while 35792 min is 2147520000 ms, which would overflow.
        QTest::newRow("too large for a timer")
            << QVariant(QStringLiteral("99999999999")) << 2147483 << 35791 << 2147483;
    }

    void timeSettingsReadAsPositiveWholeNumbers()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, lockSeconds);
        QFETCH(int, inactivityMinutes);
        QFETCH(int, countdownSeconds);
        {
            auto settings = getSettings();
            // The same stored value goes into all three keys. For the "missing" row the keys are
            // removed instead, so they read as absent.
            for (const char *key : {"lockTimeoutSeconds", "inactivityTimeoutMinutes", "inactivityCountdownSeconds"}) {
                if (stored.isValid())
                    settings->setValue(QLatin1String(key), stored);
                else
                    settings->remove(QLatin1String(key));
            }
        }
        using SettingsStore::TimeSetting;
        QCOMPARE(SettingsStore::timeSetting(TimeSetting::LockTimeoutSeconds), lockSeconds);
        QCOMPARE(SettingsStore::timeSetting(TimeSetting::InactivityTimeoutMinutes), inactivityMinutes);
        QCOMPARE(SettingsStore::timeSetting(TimeSetting::InactivityCountdownSeconds), countdownSeconds);
    }

    void singleValueCountsAsList()
    {
        // A single string becomes a one-item list, while an invalid value and an empty string both
        // give an empty list.
        QCOMPARE(SettingsStore::asList(QVariant(QStringLiteral("a"))), QStringList{"a"});
        QCOMPARE(SettingsStore::asList(QVariant(QStringList{"a", "b"})), (QStringList{"a", "b"}));
        QCOMPARE(SettingsStore::asList(QVariant()), QStringList{});
        QCOMPARE(SettingsStore::asList(QVariant(QString())), QStringList{});
        // Numbers, whether single or in a list, come back as their text.
        QCOMPARE(SettingsStore::asList(QVariant(3)), QStringList{"3"});
        QCOMPARE(SettingsStore::asList(QVariant(QVariantList{1, 2})), (QStringList{"1", "2"}));
    }

    void transcodeSettings_data()
    {
        QTest::addColumn<bool>("testing");
        QTest::addColumn<bool>("storedProfile");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QVariant>("expected");
        // With Testing set to "1" and no stored profile, the built-in defaults are used: crf 23
        // and max_height 576.
        QTest::newRow("defaults in testing mode")
            << true << false << QStringList{"crf", "max_height"} << QVariant(QVariantList{23, 576});
        // Asking for one name gives the bare value rather than a one-item list.
        QTest::newRow("one name gives the value itself")
            << true << false << QStringList{"preset"} << QVariant(QStringLiteral("medium"));
        // Outside testing mode the stored "small" profile is ignored, so size falls back to
        // "medium" and max_fps to the text "0".
        QTest::newRow("stored profile ignored outside testing")
            << false << true << QStringList{"size", "crf", "max_fps"}
            << QVariant(QVariantList{QStringLiteral("medium"), 23, QStringLiteral("0")});
        // In testing mode, Transcoding/current_size selects the "small" group. Its max_height and
        // max_bitrate are expected as numbers, but its crf as the text "30".
        QTest::newRow("stored profile in testing mode")
            << true << true << QStringList{"size", "max_height", "max_bitrate", "crf"}
            << QVariant(QVariantList{QStringLiteral("small"), 360, 800, QStringLiteral("30")});
        // The unknown name "colour" adds nothing, so the list holds only the value for crf.
        QTest::newRow("unknown name contributes nothing")
            << false << false << QStringList{"crf", "colour"} << QVariant(QVariantList{23});
    }

    void transcodeSettings()
    {
        QFETCH(bool, testing);
        QFETCH(bool, storedProfile);
        QFETCH(QStringList, names);
        QFETCH(QVariant, expected);
        {
            auto settings = getSettings();
            // The Testing key is written as the text "1" or "0".
            settings->setValue(QStringLiteral("Testing"), testing ? QStringLiteral("1") : QStringLiteral("0"));
            if (storedProfile) {
                settings->setValue(QStringLiteral("Transcoding/current_size"), QStringLiteral("small"));
                settings->setValue(QStringLiteral("Transcoding/small/max_height"), QStringLiteral("360"));
                settings->setValue(QStringLiteral("Transcoding/small/max_bitrate"), QStringLiteral("800"));
                settings->setValue(QStringLiteral("Transcoding/small/crf"), QStringLiteral("30"));
            }
        }
        QCOMPARE(SettingsStore::transcodeSettings(names), expected);
    }
};

TALVO_TEST(SettingsStoreTest)
#include "tst_settings_store.moc"
