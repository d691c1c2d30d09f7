/*
 * Tests component codes, short hexadecimal strings that ComponentType places in a category by
 * value range. The category gives each code a sort key and, for handshapes, a group, and these
 * decide how lists of codes are sorted. ComponentDescriptions supplies the description table and
 * the handshape group names, translated through whatever display language is installed when each
 * table is built. The last test compares that table with the deprecated-codes file beside the
 * built program, as read by PanelQueries. Each data function feeds its check with rows named after
 * the code or the case.
 */
#include "finder/component_descriptions.h"
#include "finder/component_type.h"
#include "manager/panel_queries.h"
#include "fixed_translator.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

class ComponentCodesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void categoryBounds_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("category");
        // The pairs sit on both sides of each range boundary. The ranges are handshape 0x100 to
        // 0x204, face and head 0x2FF to 0x370, and location 0x500 to 0xFFF. Sign type is 0x1000 to
        // 0x100F and change nature 0x1010 to 0x101F. Change location is 0x1020 to 0x1027, manner
        // 0x1028 to 0x102F and contact 0x1030 to 0x103F. Values between these ranges, below 0x100
        // or above 0x103F are none_type.
        const QList<QPair<int, const char *>> values{
            {0x100, "handshape"},      {0x204, "handshape"},      {0x205, "none_type"},    {0x2FE, "none_type"},
            {0x2FF, "facehead"},       {0x370, "facehead"},       {0x371, "none_type"},    {0x4FF, "none_type"},
            {0x500, "location"},       {0xFFF, "location"},       {0x1000, "signtype"},    {0x100F, "signtype"},
            {0x1010, "changenature"},  {0x101F, "changenature"},  {0x1020, "changelocation"},
            {0x1027, "changelocation"}, {0x1028, "changemanner"}, {0x102F, "changemanner"}, {0x1030, "contact"},
            {0x103F, "contact"},       {0x1040, "none_type"},     {0xFF, "none_type"},     {0x0, "none_type"},
            {0xFFFF, "none_type"}};
        for (const auto &[value, category] : values) {
            // The code text is the value in lower-case hexadecimal without a prefix, so 0x2FF
            // becomes "2ff", and the row is named after it.
            const QString code = QString::number(value, 16);
            QTest::newRow(qPrintable(code)) << code << QString::fromLatin1(category);
        }
    }

    void categoryBounds()
    {
        QFETCH(QString, code);
        QFETCH(QString, category);
        QCOMPARE(ComponentType::byCode(code), category);
    }

    // Texts that are not one to four lower-case hexadecimal digits.
    void textsThatAreNoCodes_data()
    {
        QTest::addColumn<QString>("text");
        // The rows cover upper-case digits, a prefix, five digits, a letter past f, spaces before
        // or after, a sign and other punctuation. The empty text needs a row name of its own.
        for (const char *text : {"", "14C", "0x14c", "10000", "14g", " 14c", "14c ", "-14c", "1,2", "../x", "<b>"})
            QTest::newRow(text[0] ? text : "empty") << QString::fromLatin1(text);
    }

    void textsThatAreNoCodes()
    {
        QFETCH(QString, text);
        // A text that is no code fails all four lookups the same way: no value, none_type, the key
        // that sorts last (0x60FFF) and no group.
        QCOMPARE(ComponentType::codeValue(text), std::nullopt);
        QCOMPARE(ComponentType::byCode(text), QStringLiteral("none_type"));
        QCOMPARE(ComponentType::sortOrder(text), 0x60FFF);
        QCOMPARE(ComponentType::handshapeGroupCode(text), std::nullopt);
    }

    void sortKeys_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("key");
        // A key is the category rank times 0x10000 plus the code's value. The ranks are sign type
        // 1, handshape 2, location 3, the three change categories and contact 4, and face and head
        // 5. So "14c" gives 0x20000 + 0x14c = 0x2014c.
        QTest::newRow("sign type") << "1003" << 0x11003;
        QTest::newRow("handshape") << "14c" << 0x2014c;
        QTest::newRow("location") << "5f8" << 0x305f8;
        QTest::newRow("nature") << "1012" << 0x41012;
        QTest::newRow("change of location") << "1021" << 0x41021;
        QTest::newRow("manner") << "1028" << 0x41028;
        QTest::newRow("contact") << "1030" << 0x41030;
        QTest::newRow("face and head") << "32a" << 0x5032a;
        // A code without a category gets the fixed key 0x60FFF whatever its value, even one that
        // has a description, as "214" does.
        QTest::newRow("described, no category") << "214" << 0x60FFF;
        QTest::newRow("above contact") << "2000" << 0x60FFF;
    }

    void sortKeys()
    {
        QFETCH(QString, code);
        QFETCH(int, key);
        QCOMPARE(ComponentType::sortOrder(code), key);
    }

    void listSortsByCategoryThenValue_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QStringList>("sorted");
        QTest::newRow("one of each") << QStringList{"32a", "1012", "5f8", "14c", "1003", "214", "1030"}
                                     << QStringList{"1003", "14c", "5f8", "1012", "1030", "32a", "214"};
        // Codes with equal keys keep their input order. "2000", "1040", "junk", "215" and "214"
        // all have key 0x60FFF and stay as given, after "100".
        QTest::newRow("no category keeps its order")
            << QStringList{"2000", "1040", "100", "junk", "215", "214"}
            << QStringList{"100", "2000", "1040", "junk", "215", "214"};
        // The change categories share rank 4, so within them the value decides: 0x1010 < 0x1021 <
        // 0x1027.
        QTest::newRow("by value within a category") << QStringList{"1027", "1010", "1021", "1f5", "100"}
                                                    << QStringList{"100", "1f5", "1010", "1021", "1027"};
    }

    void listSortsByCategoryThenValue()
    {
        QFETCH(QStringList, codes);
        QFETCH(QStringList, sorted);
        QCOMPARE(ComponentType::sortedCodes(codes), sorted);
    }

    void handshapeGroups_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("group");
        // A handshape's group is the largest group code not above it. "143" lies between "11e" and
        // "144", so its group is "11e".
        QTest::newRow("100") << "100" << "100";
        QTest::newRow("10d") << "10d" << "100";
        QTest::newRow("10e") << "10e" << "10e";
        QTest::newRow("143") << "143" << "11e";
        QTest::newRow("144") << "144" << "144";
        QTest::newRow("14b") << "14b" << "144";
        QTest::newRow("14c") << "14c" << "14c";
        QTest::newRow("185") << "185" << "14c";
        QTest::newRow("186") << "186" << "186";
        QTest::newRow("1a3") << "1a3" << "186";
        QTest::newRow("1b9") << "1b9" << "1a4";
        QTest::newRow("1cc") << "1cc" << "1ba";
        QTest::newRow("1f4") << "1f4" << "1cd";
        QTest::newRow("204") << "204" << "1f5";
        // A value below the first group, "ff", still gets group "100". Codes past the handshape
        // range, such as "205" and "500", get no group.
        QTest::newRow("below the first") << "ff" << "100";
        QTest::newRow("205") << "205" << QString();
        QTest::newRow("location") << "500" << QString();
    }

    void handshapeGroups()
    {
        QFETCH(QString, code);
        QFETCH(QString, group);
        const std::optional<QString> found = ComponentType::handshapeGroupCode(code);
        QCOMPARE(found.value_or(QString()), group);
        // The optional must be empty exactly when the row expects an empty group.
        QCOMPARE(found.has_value(), !group.isEmpty());
    }

    void fixedCodes()
    {
        QCOMPARE(ComponentType::changeLocationCode(), QStringLiteral("1012"));
        QCOMPARE(ComponentType::signTypeLabelCode(), QStringLiteral("1003"));
        QCOMPARE(ComponentType::handshapeLabelCode(), QStringLiteral("14c"));
        QCOMPARE(ComponentType::motionLabelCode(), QStringLiteral("1010"));
        QCOMPARE(ComponentType::faceheadLabelCode(), QStringLiteral("32a"));
        // The ten group codes come in ascending order of value; groupNames checks the group-name
        // table against this same order.
        QCOMPARE(ComponentType::handshapeGroupCodes(),
                 (QStringList{"100", "10e", "11e", "144", "14c", "186", "1a4", "1ba", "1cd", "1f5"}));
    }

    void descriptionTableHas300RowsInCodeOrder()
    {
        const CodeTexts table = ComponentDescriptions().symbol_dict();
        // There are 300 rows: the 261 handshape codes from 0x100 to 0x204 with no gap, then 39
        // others.
        QCOMPARE(table.size(), 300);
        const QStringList codes = table.codes();
        QCOMPARE(codes.first(), QStringLiteral("100"));
        QCOMPARE(codes.last(), QStringLiteral("1035"));
        // Row i holds code 0x100 + i for every handshape, so the first 261 rows are exactly that
        // range.
        for (int value = 0x100; value <= 0x204; ++value)
            QCOMPARE(codes.at(value - 0x100), QString::number(value, 16));
        // Values strictly increase across all rows, so the table has no duplicate and is in code
        // order.
        for (qsizetype row = 1; row < codes.size(); ++row)
            QVERIFY2(codes.at(row - 1).toInt(nullptr, 16) < codes.at(row).toInt(nullptr, 16), qPrintable(codes.at(row)));
        // From row 261 on, only the face-and-head, surface, sign-type, change and contact codes
        // listed here follow the handshapes.
        QCOMPARE(codes.mid(261),
                 (QStringList{"214",  "215",  "2ff",  "30a",  "314",  "32a",  "331",  "335",  "368",  "370",
                              "1000", "1001", "1002", "1003", "1004", "1005", "1010", "1011", "1012", "1013",
                              "1021", "1022", "1023", "1024", "1025", "1026", "1027", "1028", "1029", "102a",
                              "102b", "102c", "102d", "1030", "1031", "1032", "1033", "1034", "1035"}));
        for (const auto &[code, text] : table.rows())
            QVERIFY2(!text.trimmed().isEmpty() && text == text.trimmed(), qPrintable(code));
    }

    void listedDescriptions_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("description");
        const QList<QPair<const char *, const char *>> rows{
            {"100", "Index"},
            {"101", "Index on Circle"},
            {"108", "Index Bent on Fist Thumb Under"},
            {"10b", "Index Hinge"},
            {"10e", "Index Middle"},
            {"11e", "Index Middle Thumb"},
            {"123", "Index Middle Hinge Spread, Thumb Side"},
            {"144", "Four Fingers"},
            {"14c", "Five Fingers Spread"},
            {"15a", "Flat"},
            {"15b", "Flat, Between Palm Facings"},
            {"166", "Claw"},
            {"16a", "Hook Curlicue"},
            {"186", "Index Middle Ring"},
            {"1a4", "Index Middle Baby"},
            {"1ba", "Index Ring Baby"},
            {"1cd", "Middle Ring Baby"},
            {"1db", "Index Hinge"},
            {"1e9", "Index Thumb Curve, Thumb Inside on Claw"},
            {"1f5", "Thumb"},
            {"203", "Fist"},
            {"204", "Fist Heel"},
            {"214", "Surface Symbols"},
            {"215", "Surface Between"},
            {"2ff", "Whole head movement"},
            {"30a", "Forehead & eyebrow movement"},
            {"314", "Eye movement"},
            {"32a", "Cheek movement"},
            {"331", "Nose movement"},
            {"335", "Mouth movement"},
            {"368", "Chin movement"},
            {"370", "Other non-manual movement"},
            {"1000", "No hands"},
            {"1001", "1-handed"},
            {"1002", "2-handed: Only strong hand moves"},
            {"1003", "2-handed: Both move"},
            {"1004", "2-handed: Both move touching as one unit"},
            {"1005", "Fingerspelled (mostly lexicalized)"},
            {"1010", "Change handshape"},
            {"1011", "Change orientation"},
            {"1012", "Hand changes location"},
            {"1013", "No change (in handshape, orientation, or location)"},
            {"1021", "Straight"},
            {"1022", "Curved"},
            {"1023", "Circular"},
            {"1024", "Complex"},
            {"1025", "Toward body"},
            {"1026", "Away from body"},
            {"1027", "Not consistent toward/away"},
            {"1028", "Repetition: 1x"},
            {"1029", "Repetition: 2+"},
            {"102a", "Fast (deprecated)"},
            {"102b", "Slow (deprecated)"},
            {"102c", "Tense (deprecated)"},
            {"102d", "Relaxed (deprecated)"},
            {"1030", "Touch"},
            {"1031", "Grasp"},
            {"1032", "Strike (deprecated)"},
            {"1033", "Brush (deprecated)"},
            {"1034", "Rub (deprecated)"},
            {"1035", "Almost touch (near)"},
            {"5f8", ""},
            {"1020", ""},
            {"fff", ""},
            {"not a code", ""}};
        // The last four rows have no table entry: a location value, a gap among the change codes,
        // the top location value and a non-code. An empty expected description stands for each of
        // them.
        for (const auto &[code, description] : rows)
            QTest::newRow(code) << QString::fromLatin1(code) << QString::fromLatin1(description);
    }

    void listedDescriptions()
    {
        QFETCH(QString, code);
        QFETCH(QString, description);
        const CodeTexts table = ComponentDescriptions().symbol_dict();
        QCOMPARE(table.value(code), description);
        // An empty expected text means the code must be absent, not present with an empty
        // description.
        QCOMPARE(table.contains(code), !description.isEmpty());
    }

    // Only "10b" and "1db" share a description; every other handshape name
    // is its own.
    void handshapeDescriptionsAreDistinct()
    {
        const CodeTexts table = ComponentDescriptions().symbol_dict();
        QHash<QString, QStringList> codesByText;
        // Codes are gathered under their text, so any text held by more than one code shows as a
        // list longer than one.
        for (const auto &[code, text] : table.rows())
            codesByText[text].append(code);
        for (auto it = codesByText.cbegin(); it != codesByText.cend(); ++it) {
            if (it.value().size() > 1)
                QCOMPARE(it.value(), (QStringList{"10b", "1db"}));
        }
        // The shared text is "Index Hinge", held by "10b" and "1db" in table order.
        QCOMPARE(codesByText.value(QStringLiteral("Index Hinge")), (QStringList{"10b", "1db"}));
    }

    void groupNames()
    {
        const CodeTexts groups = ComponentDescriptions().symbol_group_dict();
        // The group codes match ComponentType's list, order included.
        QCOMPARE(groups.codes(), ComponentType::handshapeGroupCodes());
        QStringList names;
        for (const auto &row : groups.rows())
            names.append(row.second);
        QCOMPARE(names, (QStringList{"Index", "Index Middle", "Index Middle Thumb", "Four Fingers", "Five Fingers",
                                     "Baby Finger", "Ring Finger", "Middle Finger", "Index Thumb", "Thumb"}));
        // A group's name can differ from its code's own description. "14c" is "Five Fingers" here
        // but "Five Fingers Spread" in the symbol table.
        QCOMPARE(groups.value(QStringLiteral("14c")), QStringLiteral("Five Fingers"));
        // A handshape that is not a group code has no group name.
        QCOMPARE(groups.value(QStringLiteral("15a")), QString());
    }

    void tablesFollowTheDisplayLanguage()
    {
        ComponentDescriptions descriptions;
        // This table is built before any translator is installed and must still be in English
        // afterwards.
        const CodeTexts before = descriptions.symbol_dict();
        // Only two texts are translated, keyed by the "ComponentDescriptions" context. For every
        // other text the translator returns an empty string, which leaves that text in English, so
        // "1031" stays "Grasp".
        FixedTranslator german({{QStringLiteral("ComponentDescriptions/Touch"), QStringLiteral("Berührung")},
                                {QStringLiteral("ComponentDescriptions/Thumb"), QStringLiteral("Daumen")}});
        QVERIFY(QCoreApplication::installTranslator(&german));
        // The same object gives translated tables while the translator is installed, so texts are
        // looked up at each call, not once at construction.
        const CodeTexts after = descriptions.symbol_dict();
        const CodeTexts groupsAfter = descriptions.symbol_group_dict();
        QCoreApplication::removeTranslator(&german);
        QCOMPARE(after.value(QStringLiteral("1030")), QStringLiteral("Berührung"));
        QCOMPARE(after.value(QStringLiteral("1f5")), QStringLiteral("Daumen"));
        // The group name "Thumb" has the same source text and context as the description of "1f5",
        // so one translation covers both.
        QCOMPARE(groupsAfter.value(QStringLiteral("1f5")), QStringLiteral("Daumen"));
        QCOMPARE(after.value(QStringLiteral("1031")), QStringLiteral("Grasp"));
        QCOMPARE(before.value(QStringLiteral("1030")), QStringLiteral("Touch"));
        // Once the translator is removed, a new table from the same object is in English again.
        QCOMPARE(descriptions.symbol_dict().value(QStringLiteral("1030")), QStringLiteral("Touch"));
    }

    // The shipped file beside the program lists exactly the codes whose
    // descriptions say they are deprecated.
    void shippedDeprecatedCodes()
    {
        // The file path is formed from the build directory the test was compiled with, under its
        // src folder.
        const QString shipped = QStringLiteral(TALVO_TEST_BINARY_DIR "/src/codes_deprecate.txt");
        const std::optional<QStringList> codes = PanelQueries::readDeprecatedCodes(shipped);
        // readDeprecatedCodes must return a value for the shipped file.
        QVERIFY(codes);
        QStringList described;
        const CodeTexts table = ComponentDescriptions().symbol_dict();
        for (const auto &[code, text] : table.rows()) {
            // A description ending in " (deprecated)" marks its code as deprecated.
            if (text.endsWith(QLatin1String(" (deprecated)")))
                described.append(code);
        }
        QCOMPARE(described.size(), 7);
        // The file lists exactly those seven codes, in the table's code order.
        QCOMPARE(*codes, described);
        for (const QString &code : *codes)
            QVERIFY2(ComponentType::codeValue(code), qPrintable(code));
    }
};

TALVO_TEST(ComponentCodesTest)
#include "tst_component_codes.moc"
