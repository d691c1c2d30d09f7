/*
 * Checks the text rules the gloss list uses to sort and filter: Unicode character classes, full
 * lower-casing, stripping of leading punctuation or non-letters, splitting a text into an
 * alphabetic part and a zero-padded number part, collation keys, and the text filter. Most cases
 * are data-driven, one row per rule with its input and expected output. inDefaultOrder rebuilds
 * the list's default order from the same public pieces, so the ordering rows test how those pieces
 * combine.
 */
#include "finder/gloss_text_rules.h"
#include "test_registry.h"

#include <QTest>
#include <algorithm>

using namespace GlossRules;

namespace {

// Expects fewer than ten characters; the longest value used here, 12, becomes 0000000012.
QString pad(const QString &digits)
{
    return QString(10 - digits.size(), QLatin1Char('0')) + digits;
}

// The texts in the gloss list's default order.
QStringList inDefaultOrder(QStringList texts)
{
    // Each text strips leading punctuation, is then lower-cased and compared by its sorter key.
    const Collator collator;
    // stable_sort keeps texts with equal keys in input order. In the punctuation row, "!!" and ""
    // both reduce to an empty text, so "!!" stays ahead of "" as given. Likewise apple stays ahead
    // of Apple, while (apple) strips to "apple)" and sorts after both.
    std::stable_sort(texts.begin(), texts.end(), [&collator](const QString &a, const QString &b) {
        return sorter(lowerCase(lstripPunct(a)), collator) < sorter(lowerCase(lstripPunct(b)), collator);
    });
    return texts;
}

} // namespace

class GlossTextRulesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Classes follow Unicode general categories. '+' is a math symbol, not punctuation. ½ and Ⅻ
    // are numeric, but only true decimal digits such as Arabic-Indic three and Devanagari seven
    // count as decimal. The supplementary-plane letter checks that a code point above U+FFFF is
    // classified whole, not as surrogate halves.
    void characterClasses()
    {
        QVERIFY(isPunctuation(U'('));
        QVERIFY(isPunctuation(U'¿'));
        QVERIFY(isPunctuation(U'「'));
        QVERIFY(!isPunctuation(U'+')); // a symbol, not punctuation
        QVERIFY(isNumeric(U'7'));
        QVERIFY(isNumeric(U'½'));
        QVERIFY(isNumeric(U'٣'));
        QVERIFY(isNumeric(U'Ⅻ'));
        QVERIFY(!isNumeric(U'x'));
        QVERIFY(isDecimalDigit(U'٣'));
        QVERIFY(isDecimalDigit(U'७'));
        QVERIFY(!isDecimalDigit(U'½'));
        QVERIFY(isLetter(U'ж'));
        QVERIFY(isLetter(U'漢'));
        QVERIFY(isLetter(U'ʰ')); // modifier letter
        QVERIFY(!isLetter(U'́')); // combining mark
        QVERIFY(isLetter(U'𐐀')); // outside the basic plane
    }

    void lowerCaseIsTheFullMapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("lower");
        QTest::newRow("ascii") << "ABC def" << "abc def";
        QTest::newRow("dotted capital I") << QString::fromUtf8("İ") << QString::fromUtf8("i̇");
        QTest::newRow("final sigma") << QString::fromUtf8("ΣΟΦΟΣ") << QString::fromUtf8("σοφος");
        QTest::newRow("cyrillic") << QString::fromUtf8("ЖУК") << QString::fromUtf8("жук");
        QTest::newRow("deseret") << QString::fromUtf8("𐐀") << QString::fromUtf8("𐐨");
    }

    void lowerCaseIsTheFullMapping()
    {
        QFETCH(QString, text);
        QFETCH(QString, lower);
        QCOMPARE(lowerCase(text), lower);
    }

    // Only punctuation is removed, stopping at the first other character. A symbol such as + or a
    // space stops it, and in "(12) apples" the closing parenthesis survives because digits come
    // first.
    void leadingPunctuation_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("parenthesis") << "(12) apples" << "12) apples";
        QTest::newRow("several kinds") << QString::fromUtf8("¿«-hola") << "hola";
        QTest::newRow("only punctuation") << "!?..." << "";
        QTest::newRow("symbol stays") << "+plus" << "+plus";
        QTest::newRow("space stops") << "( x" << " x";
        QTest::newRow("empty") << "" << "";
    }

    void leadingPunctuation()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(lstripPunct(text), stripped);
    }

    // The rows pin down cases a plain strip of non-letters would get wrong. The numeric first word
    // "5x" goes together with its letter, while a leading space leaves the whole text untouched.
    void leadingNonLetters_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("stripped");
        QTest::newRow("numeric first word") << "12) apples" << "apples";
        QTest::newRow("numeric word of letters") << "5x abc" << "abc";
        QTest::newRow("other script number") << QString::fromUtf8("٣ كتب") << QString::fromUtf8("كتب");
        QTest::newRow("fraction word") << QString::fromUtf8("½ cup") << "cup";
        QTest::newRow("not numeric first word") << "a1 b" << "a1 b";
        QTest::newRow("digits without space") << "12abc" << "abc";
        QTest::newRow("symbols") << "+-*= go" << "go";
        QTest::newRow("begins with a space") << " 12 x" << " 12 x";
        QTest::newRow("nothing left") << "123" << "";
    }

    void leadingNonLetters()
    {
        QFETCH(QString, text);
        QFETCH(QString, stripped);
        QCOMPARE(lstripNonAlpha(text), stripped);
    }

    // The number part holds each digit run zero-padded to ten, in order, with pad("0") first when
    // the text does not start with a number. Punctuation straight after a leading number is kept,
    // a run over ten digits stays unpadded, and a fraction is no digit run, so ½ passes as it is.
    // Removing a run inside the text leaves both spaces around it, as in "page  end".
    void sortParts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("alphabetic");
        QTest::addColumn<QString>("numbers");
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("number alone") << "12" << "" << pad("12");
        QTest::newRow("word") << "hands" << "hands" << pad("0");
        QTest::newRow("number first") << "2 hands" << "hands" << pad("2");
        QTest::newRow("number last") << "hand 2" << "hand " << pad("0") + pad("2");
        QTest::newRow("punctuated number") << "12) apples" << "apples" << pad("12") + QLatin1Char(')');
        QTest::newRow("words joined by one space") << "2  big \t dogs" << "big dogs" << pad("2");
        QTest::newRow("long run stays") << "12345678901 x" << "x" << "12345678901";
        QTest::newRow("arabic-indic first word")
            << QString::fromUtf8("٣ كتب") << QString::fromUtf8("كتب") << pad(QString::fromUtf8("٣"));
        QTest::newRow("devanagari run inside")
            << QString::fromUtf8("page १२ end") << "page  end" << pad("0") + pad(QString::fromUtf8("१२"));
        QTest::newRow("fraction first word is no digit run") << QString::fromUtf8("½ cup") << "cup" << QString::fromUtf8("½");
        QTest::newRow("white space only") << "   " << "   " << pad("0");
    }

    void sortParts()
    {
        QFETCH(QString, text);
        QFETCH(QString, alphabetic);
        QFETCH(QString, numbers);
        const SortParts parts = GlossRules::sortParts(text);
        QCOMPARE(parts.alphabetic, alphabetic);
        QCOMPARE(parts.numbers, numbers);
    }

    // Trace of the numbers row: "" and "12" have an empty alphabetic part and come first, ""
    // before "12" by number part. Then comes "hand 2", whose alphabetic "hand " sorts before
    // "hands". "hands" (number part 0) precedes 2, 3 and 10 hands in padded order, which a plain
    // string compare would give as 10, 2, 3.
    void defaultOrder_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QStringList>("ordered");
        QTest::newRow("numbers") << QStringList{"2 hands", "hands", "10 hands", "hand 2", "12", "3 hands", ""}
                                 << QStringList{"", "12", "hand 2", "hands", "2 hands", "3 hands", "10 hands"};
        QTest::newRow("punctuation only sorts with the empty")
            << QStringList{"b", "!!", "a", ""} << QStringList{"!!", "", "a", "b"};
        QTest::newRow("case and leading punctuation ignored")
            << QStringList{"Bee", "(apple)", "apple", "Apple"} << QStringList{"apple", "Apple", "(apple)", "Bee"};
        QTest::newRow("collation, not code points")
            << QStringList{"zebra", QString::fromUtf8("Äpfel"), "apfel", QString::fromUtf8("éclair"), "eagle"}
            << QStringList{"apfel", QString::fromUtf8("Äpfel"), "eagle", QString::fromUtf8("éclair"), "zebra"};
        QTest::newRow("other script digits")
            << QStringList{QString::fromUtf8("١٠ كتب"), QString::fromUtf8("٢ كتب"), QString::fromUtf8("كتب")}
            << QStringList{QString::fromUtf8("كتب"), QString::fromUtf8("٢ كتب"), QString::fromUtf8("١٠ كتب")};
        QTest::newRow("space before letters") << QStringList{"ab", "a b"} << QStringList{"a b", "ab"};
    }

    void defaultOrder()
    {
        QFETCH(QStringList, texts);
        QFETCH(QStringList, ordered);
        QCOMPARE(inDefaultOrder(texts), ordered);
    }

    // Keys compare as byte strings. Lower case sorts before upper at the same letter, the hyphen
    // in a-b is not ignored, the empty string yields the same key each time, and a key holds no
    // zero byte.
    void collatorKeysCompareAsBytes()
    {
        const Collator collator;
        QVERIFY(collator.isValid());
        QVERIFY(collator.key(QStringLiteral("a")) < collator.key(QStringLiteral("B")));
        QVERIFY(collator.key(QStringLiteral("b")) < collator.key(QStringLiteral("B")));
        QVERIFY(collator.key(QStringLiteral("a-b")) != collator.key(QStringLiteral("ab")));
        QCOMPARE(collator.key(QString()), collator.key(QString()));
        QVERIFY(!collator.key(QStringLiteral("x")).contains('\0'));
    }

    // Matching is by lower-cased substring with full case mapping (the Kelvin sign finds K) and no
    // accent folding (é does not find e). The filter keeps its spaces, so " b" finds "a b" but "
    // a" does not. In "5x abc" the numeric first word is skipped for a letter filter: "ab" is
    // found after it, but "x a" is not.
    void textFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("row");
        QTest::addColumn<bool>("matches");
        QTest::newRow("word after number and punctuation") << "app" << "(12) apples" << true;
        QTest::newRow("number searches the whole text") << "12" << "(12) apples" << true;
        QTest::newRow("punctuation searches the whole text") << "(1" << "(12) apples" << true;
        QTest::newRow("punctuation filter, stripped row would not") << "(" << "apples (red)" << true;
        QTest::newRow("numeric word is skipped") << "x a" << "5x abc" << false;
        QTest::newRow("numeric word is skipped, rest matches") << "ab" << "5x abc" << true;
        QTest::newRow("upper filter") << "ABC" << "abc" << true;
        QTest::newRow("mixed case row") << "ABC" << "Abc" << true;
        QTest::newRow("no match") << "abd" << "abc" << false;
        QTest::newRow("greek final sigma") << QString::fromUtf8("ΣΟΦΟΣ") << QString::fromUtf8("σοφος") << true;
        QTest::newRow("cyrillic") << QString::fromUtf8("жук") << QString::fromUtf8("Жук большой") << true;
        QTest::newRow("dotted I") << QString::fromUtf8("i̇st") << QString::fromUtf8("İstanbul") << true;
        QTest::newRow("kelvin sign lowers to k") << QString::fromUtf8("\u212A") << "Kilo" << true;
        QTest::newRow("non-ascii filter, ascii row") << QString::fromUtf8("é") << "e" << false;
        QTest::newRow("filter not stripped") << " b" << "a b" << true;
        QTest::newRow("filter not stripped, row start") << " a" << "a b" << false;
        QTest::newRow("empty row") << "a" << "" << false;
        QTest::newRow("fraction filter is numeric") << QString::fromUtf8("½") << QString::fromUtf8("½ cup") << true;
        QTest::newRow("arabic-indic number filter")
            << QString::fromUtf8("٣") << QString::fromUtf8("٣ كتب") << true;
        QTest::newRow("letter filter skips other-script number")
            << QString::fromUtf8("كت") << QString::fromUtf8("٣ كتب") << true;
    }

    void textFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, row);
        QFETCH(bool, matches);
        QCOMPARE(TextFilter(filter).matches(row), matches);
    }

    // A default or empty filter reports isEmpty and matches every row, even an empty one, which
    // the non-empty "a" does not match.
    void emptyFilterMatchesEverything()
    {
        QVERIFY(TextFilter().isEmpty());
        QVERIFY(TextFilter().matches(QString()));
        QVERIFY(TextFilter(QString()).matches(QStringLiteral("x")));
    }
};

TALVO_TEST(GlossTextRulesTest)
#include "tst_gloss_text_rules.moc"
