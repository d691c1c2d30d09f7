/*
 * Checks JsonStore on texts and files. Parse and serialise give a four-space indented form that
 * keeps key order, writes UTF-8 as is and keeps integers apart from decimals, while canonicalText
 * gives one form for equal values however they were escaped. A file reads back only as one JSON
 * value with blanks alone after it, no number past a double and nesting within kMaxDepth.
 * writeFile leaves exactly the serialised bytes and no other file. Also covered are the key-order
 * helpers, the integer readers and DateTimes::timeStampText on stored texts.
 */
#include "core/json_store.h"
#include "core/date_times.h"
#include "dictionary_folder.h"
#include "test_files.h"
#include "test_registry.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <limits>
#include <optional>

// Lets std::optional<qint64> be a QTest data column, as toInteger_data needs.
Q_DECLARE_METATYPE(std::optional<qint64>)

class TestJsonStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void writtenForm_data();
    void writtenForm();
    void numbersStayApart();
    void sortByKeyOrder_data();
    void sortByKeyOrder();
    void hasKeyOrder();
    void readFailures_data();
    void readFailures();
    void toInteger_data();
    void toInteger();
    void nestingLimit_data();
    void nestingLimit();
    void writeFileIsAtomicAndExact();
    void canonicalText();
    void timeStamp_data();
    void timeStamp();
};

// Keys stay in written order (b before a), and empty arrays and objects stay on one line as [] and
// {}. Each nesting level adds four spaces.
void TestJsonStore::writtenForm_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("nested") << QByteArray(R"({"b":1,"a":[1,{"x":"y"}],"e":[],"o":{}})")
                            << QByteArray("{\n    \"b\": 1,\n    \"a\": [\n        1,\n        {\n            \"x\": \"y\"\n"
                                          "        }\n    ],\n    \"e\": [],\n    \"o\": {}\n}");
    // An escaped character comes out as raw UTF-8 rather than as an escape, and raw UTF-8 in the
    // input passes through unchanged.
    QTest::newRow("utf8 as is") << QByteArray("{\"t\":\"\\u00e9\xc3\xa9 \xe2\x82\xac\"}")
                                << QByteArray("{\n    \"t\": \"\xc3\xa9\xc3\xa9 \xe2\x82\xac\"\n}");
    // Quote, backslash and newline are written back in their backslash forms.
    QTest::newRow("escapes") << QByteArray(R"({"t":"a\"b\\c\nd"})") << QByteArray("{\n    \"t\": \"a\\\"b\\\\c\\nd\"\n}");
    QTest::newRow("null and bools") << QByteArray(R"({"n":null,"t":true,"f":false})")
                                    << QByteArray("{\n    \"n\": null,\n    \"t\": true,\n    \"f\": false\n}");
}

void TestJsonStore::writtenForm()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    const auto value = JsonStore::parse(input);
    QVERIFY(value);
    QCOMPARE(JsonStore::serialise(*value), expected);
}

void TestJsonStore::numbersStayApart()
{
    // 3 stays an integer and 3.0 stays a decimal, written back as 3.0 and not 3. The 15-digit
    // integer prints exactly.
    const auto value = JsonStore::parse(R"({"i":3,"d":3.0,"f":2.5,"big":123456789012345})");
    QVERIFY(value);
    QVERIFY((*value)["i"].is_number_integer());
    QVERIFY((*value)["d"].is_number_float());
    QCOMPARE(JsonStore::serialise(*value),
             QByteArray("{\n    \"i\": 3,\n    \"d\": 3.0,\n    \"f\": 2.5,\n    \"big\": 123456789012345\n}"));
}

void TestJsonStore::sortByKeyOrder_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QStringList>("expected");
    // Keys not in the order list come first in their own order, then the listed keys in list
    // order: Z, A, then projectName, signCount.
    QTest::newRow("unknown keys first, own order")
        << QByteArray(R"({"Z":1,"projectName":"p","A":2,"signCount":3})")
        << QStringList{"Z", "A", "projectName", "signCount"};
    QTest::newRow("reversed known keys") << QByteArray(R"({"order":1,"langName":"x","langId":2})")
                                         << QStringList{"order", "langName", "langId"};
    QTest::newRow("already in order") << QByteArray(R"({"projectName":"p","signCount":3})")
                                      << QStringList{"projectName", "signCount"};
}

void TestJsonStore::sortByKeyOrder()
{
    QFETCH(QByteArray, input);
    QFETCH(QStringList, expected);
    Json value = *JsonStore::parse(input);
    JsonStore::sortByKeyOrder(value, {"projectName", "signCount", "order", "langName", "langId"});
    QCOMPARE(keysOf(value), expected);
    // Sorting may move keys but must leave every value as parsed.
    const Json original = *JsonStore::parse(input);
    for (auto it = original.begin(); it != original.end(); ++it)
        QVERIFY(value[it.key()] == it.value());
}

void TestJsonStore::hasKeyOrder()
{
    const KeyOrder order = {"id", "name"};
    QVERIFY(JsonStore::hasKeyOrder(Json{{"id", 1}, {"name", "x"}}, order));
    QVERIFY(!JsonStore::hasKeyOrder(Json{{"name", "x"}, {"id", 1}}, order));
    // An object missing a listed key fails, and so does an array.
    QVERIFY(!JsonStore::hasKeyOrder(Json{{"id", 1}}, order));
    QVERIFY(!JsonStore::hasKeyOrder(Json::array(), order));
}

// A file is readable only when it holds exactly one JSON value. Blanks after it are allowed, but
// any other text, or a NUL after it, makes it unreadable. An empty file fails, while a top-level
// array is accepted.
void TestJsonStore::readFailures_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("not json") << QByteArray("{oops") << false;
    QTest::newRow("array") << QByteArray("[1]") << true;
    QTest::newRow("object") << QByteArray("{}") << true;
    QTest::newRow("blanks after the value") << QByteArray("{\"id\": 1}\n \t") << true;
    QTest::newRow("text after the value") << QByteArray("{\"id\": 1} garbage") << false;
    QTest::newRow("NUL then text") << QByteArray("{\"id\": 1}") + '\0' + QByteArray("garbage") << false;
    QTest::newRow("NUL alone at the end") << QByteArray("{\"id\": 1}") + '\0' << false;
    QTest::newRow("NUL after blanks") << QByteArray("{\"id\": 1}\n") + '\0' + QByteArray("\n") << false;
    // Nor is a number beyond a double: no number read is infinite or NaN.
    QTest::newRow("number beyond a double") << QByteArray("{\"n\": 1e400}") << false;
}

void TestJsonStore::readFailures()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.json"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    QCOMPARE(JsonStore::readFile(path).has_value(), readable);
    // A missing file gives no value rather than an error.
    QVERIFY(!JsonStore::readFile(dir.filePath(QStringLiteral("missing.json"))));
}

// toInteger takes integers, whole decimals and texts of digits. A fraction, a boolean or a decimal
// outside qint64 gives none. integer() returns the given default whenever toInteger gives none.
void TestJsonStore::toInteger_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<std::optional<qint64>>("expected");
    QTest::newRow("integer") << QByteArray("7") << std::optional<qint64>(7);
    QTest::newRow("whole decimal") << QByteArray("3.0") << std::optional<qint64>(3);
    QTest::newRow("negative whole decimal") << QByteArray("-12.0") << std::optional<qint64>(-12);
    QTest::newRow("text of digits") << QByteArray("\"42\"") << std::optional<qint64>(42);
    // -2^63 is exactly a double and lies inside qint64, so it converts. 9223372036854775808.0 is
    // 2^63, one past the top, and 9.3e18 is also above it, so both give none.
    QTest::newRow("smallest integer as a decimal")
        << QByteArray("-9223372036854775808.0") << std::optional<qint64>(std::numeric_limits<qint64>::min());
    QTest::newRow("fraction") << QByteArray("2.5") << std::optional<qint64>();
    // Outside the range of qint64 a conversion would be undefined (a build
    // with -fsanitize=float-cast-overflow stops on it).
    QTest::newRow("1e300") << QByteArray("1e300") << std::optional<qint64>();
    QTest::newRow("-1e300") << QByteArray("-1e300") << std::optional<qint64>();
    QTest::newRow("9.3e18") << QByteArray("9.3e18") << std::optional<qint64>();
    QTest::newRow("2^63") << QByteArray("9223372036854775808.0") << std::optional<qint64>();
    QTest::newRow("boolean") << QByteArray("true") << std::optional<qint64>();
}

void TestJsonStore::toInteger()
{
    QFETCH(QByteArray, input);
    QFETCH(std::optional<qint64>, expected);
    const std::optional<Json> value = JsonStore::parse(input);
    QVERIFY(value);
    QCOMPARE(JsonStore::toInteger(*value), expected);
    // Where an integer is expected, a value that is none counts as missing.
    QCOMPARE(JsonStore::integer(Json{{"n", *value}}, "n", -1), expected.value_or(-1));
}

namespace {

// An object whose member "x" holds lists nested `depth` levels deep in all.
QByteArray nested(int depth, const QByteArray &inner = QByteArray())
{
    // The surrounding object is one level, so depth − 1 brackets make depth levels in all:
    // nested(3) gives an object whose x is [[]].
    return "{\"id\": 7, \"x\": " + QByteArray(depth - 1, '[') + inner + QByteArray(depth - 1, ']') + '}';
}

} // namespace

void TestJsonStore::nestingLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("readable");
    QTest::newRow("at the limit") << nested(JsonStore::kMaxDepth) << true;
    QTest::newRow("one deeper") << nested(JsonStore::kMaxDepth + 1) << false;
    // Far past the limit, with lists and with objects alike, reading must still fail within the
    // time bound checked below.
    QTest::newRow("60,000 levels") << nested(60000) << false;
    QTest::newRow("60,000 levels of objects")
        << QByteArray("{\"a\": ").repeated(60000) + "1" + QByteArray("}").repeated(60000) << false;
    // The inner text opens 5000 brackets inside a string and ends with an escaped quote and a
    // brace. Depth counting must therefore skip string contents and their escapes.
    QTest::newRow("brackets inside texts do not count")
        << nested(3, "\"" + QByteArray(5000, '[') + "\\\"{\"") << true;
}

void TestJsonStore::nestingLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, readable);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("deep.json"));
    TestFiles::write(path, content);
    QElapsedTimer clock;
    clock.start();
    const std::optional<Json> value = JsonStore::readFile(path);
    QCOMPARE(value.has_value(), readable);
    // An accepted deep value must also serialise to something.
    if (value)
        QVERIFY(!JsonStore::serialise(*value).isEmpty());
    // One pass over the text, however deep it nests.
    QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

void TestJsonStore::writeFileIsAtomicAndExact()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f.json"));
    const Json value{{"k", "v"}, {"n", 1}};
    QVERIFY(JsonStore::writeFile(path, value));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), JsonStore::serialise(value));
    // Only f.json remains in the folder, so no temporary file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"f.json"});
    // Writing into a folder that does not exist returns false.
    QVERIFY(!JsonStore::writeFile(dir.filePath(QStringLiteral("no/such/folder/f.json")), value));
}

void TestJsonStore::canonicalText()
{
    const auto a = JsonStore::parse("{\"a\": \"\xc3\xa9\xf0\x9f\x98\x80\\u007f\", \"b\": [1, 2.5]}");
    const auto b = JsonStore::parse("{\n\"a\":\"\\u00e9\\ud83d\\ude00\x7f\",\n  \"b\":[1,2.5]}");
    QVERIFY(a && b);
    QCOMPARE(JsonStore::canonicalText(*a), JsonStore::canonicalText(*b));
    QCOMPARE(JsonStore::canonicalText(*a),
             QByteArray("{\n    \"a\": \"\\u00e9\\ud83d\\ude00\\u007f\",\n    \"b\": [\n        1,\n        2.5\n    ]\n}"));
}

// The same rounding as the DateTimes tests, reached through the text overload: 2.5 goes down to 2,
// 3.5 goes up to 4, and anything over half goes up. An empty text or one that is no date gives an
// empty stamp.
void TestJsonStore::timeStamp_data()
{
    QTest::addColumn<QString>("iso");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("100 s") << "2020-12-04T00:01:40+00:00" << "100";
    QTest::newRow("half to even down") << "2020-12-04T00:00:02.500000+00:00" << "2";
    QTest::newRow("half to even up") << "2020-12-04T00:00:03.500000+00:00" << "4";
    QTest::newRow("half after origin") << "2020-12-04T00:00:00.5+00:00" << "0";
    QTest::newRow("one and a half") << "2020-12-04T00:00:01.5+00:00" << "2";
    QTest::newRow("one day, Z") << "2020-12-05T00:00:00Z" << "86400";
    QTest::newRow("offset") << "2020-12-04T01:00:10+01:00" << "10";
    QTest::newRow("just above half") << "2020-12-04T00:00:02.500001+00:00" << "3";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("not a date") << "yesterday" << "";
}

void TestJsonStore::timeStamp()
{
    QFETCH(QString, iso);
    QFETCH(QString, stamp);
    QCOMPARE(DateTimes::timeStampText(iso), stamp);
}

TALVO_TEST(TestJsonStore)
#include "tst_json_store.moc"
