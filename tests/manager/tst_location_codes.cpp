/*
 * Checks how LocationCodes sorts component codes into location codes and other codes:
 * isLocationCode on single texts, and the split helpers on a sign's component_codes, on a bare
 * list and on a list of signs. Every sign is built over one project, which initTestCase loads from
 * a sandbox dictionary folder, so signWith depends on that slot having run first. The data rows
 * fix the rule: only bare hexadecimal text from 500 to fff, both ends included, counts as a
 * location code.
 */
#include "dictionary_folder.h"
#include "manager/location_codes.h"
#include "model/project.h"
#include "test_registry.h"

#include <QTest>

// Location codes (0x500 to 0xFFF) and the other component codes.
class LocationCodesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    std::unique_ptr<Project> project;

    // Builds a sign on the shared project that holds only the given codes, so each row tests the
    // code lists alone; project must already be set by initTestCase.
    SignPtr signWith(const QStringList &codes)
    {
        auto sign = std::make_shared<Sign>(*project, nullptr);
        sign->component_codes = codes;
        return sign;
    }

private Q_SLOTS:
    void initTestCase()
    {
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("codes"));
        folder->writeProject(DictionaryFolder::projectObject());
        // Kept for the whole test case, because every sign that signWith makes is constructed from
        // it.
        project = std::make_unique<Project>(folder->projectFile());
    }

    void locationRange_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("location");
        QTest::newRow("500") << "500" << true;
        QTest::newRow("fff") << "fff" << true;
        // 5a0 is 0x5A0 = 1440, which lies between 0x500 = 1280 and 0xFFF = 4095.
        QTest::newRow("5a0") << "5a0" << true;
        // 4ff is 1279, one below the lower end, and 1000 on the next row is 4096, one above the
        // upper end.
        QTest::newRow("4ff") << "4ff" << false;
        QTest::newRow("1000") << "1000" << false;
        // 101 is read as hexadecimal (257), which is below the range.
        QTest::newRow("101") << "101" << false;
        QTest::newRow("not hexadecimal") << "5zz" << false;
        // A 0x prefix or a leading blank is rejected, so codes must be plain hexadecimal digits.
        QTest::newRow("prefixed") << "0x500" << false;
        QTest::newRow("with a blank") << " 500" << false;
        QTest::newRow("empty") << "" << false;
    }

    void locationRange()
    {
        QFETCH(QString, code);
        QFETCH(bool, location);
        QCOMPARE(LocationCodes::isLocationCode(code), location);
    }

    void signCodesSplit_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("locations");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("mixed") << QStringList{"1001", "5a0", "101"} << QStringList{"5a0"} << QStringList{"1001", "101"};
        QTest::newRow("order kept") << QStringList{"fff", "100", "500"} << QStringList{"fff", "500"} << QStringList{"100"};
        QTest::newRow("no codes") << QStringList() << QStringList() << QStringList();
        QTest::newRow("a code that is no number") << QStringList{"5a0", "xyz", "101"} << QStringList()
                                                  << QStringList{"xyz", "101"};
    }

    void signCodesSplit()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, locations);
        QFETCH(QStringList, others);
        const SignPtr sign = signWith(codes);
        QCOMPARE(LocationCodes::get_location_codes(*sign), locations);
        QCOMPARE(LocationCodes::get_non_location_codes(*sign), others);
        QCOMPARE(LocationCodes::get_non_location_codes_from_list(codes), others);
    }

    void listsSkipCodesThatAreNoNumbers()
    {
        // The list form of the location helper only skips the text that is no number and keeps
        // both location codes.
        QCOMPARE(LocationCodes::get_location_codes_from_list({"5a0", "xyz", "600"}), (QStringList{"5a0", "600"}));
    }

    void usedLocationCodesOnce()
    {
        const QList<SignPtr> signs{signWith({"500", "101", "600"}), signWith({"600", "500", "fff"}),
                                   signWith({"700", "zz"})};
        // 500 and 600 are used by two signs each but come back once; the order is not fixed, so
        // the result is sorted before the comparison.
        QStringList used = LocationCodes::get_used_location_codes(signs);
        used.sort();
        // The sign that also stores a text that is no code still uses 700.
        QCOMPARE(used, (QStringList{"500", "600", "700", "fff"}));
        // An empty list of signs gives an empty result.
        QVERIFY(LocationCodes::get_used_location_codes({}).isEmpty());
    }
};

TALVO_TEST(LocationCodesTest)
#include "tst_location_codes.moc"
