/*
 * Tests MediaHash as text: any string read back must be unchanged, and equality with another
 * MediaHash or a QString must agree with plain string comparison. Rows cover 32-digit lowercase
 * hex digests, all-zero and all-f digests, and texts that break that shape (capitals, wrong
 * length, non-hex, non-ASCII, empty, null), so none of them may be altered.
 */
#include "model/media_hash.h"
#include "test_registry.h"

#include <QTest>

class MediaHashTest : public QObject
{
    Q_OBJECT

private slots:
    // The first three rows fit the 32 lowercase hex digit shape; each later row breaks it in a
    // single way.
    void readsBackAsTheTextItWasGiven_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("a digest") << QStringLiteral("0123456789abcdef0123456789abcdef");
        QTest::newRow("a digest with zero bytes") << QStringLiteral("00000000000000000000000000000000");
        QTest::newRow("a digest with the highest bytes") << QStringLiteral("ffffffffffffffffffffffffffffffff");
        QTest::newRow("capital letters") << QStringLiteral("0123456789ABCDEF0123456789abcdef");
        QTest::newRow("one digit short") << QStringLiteral("0123456789abcdef0123456789abcde");
        QTest::newRow("one digit more") << QStringLiteral("0123456789abcdef0123456789abcdef0");
        QTest::newRow("no hexadecimal digit") << QStringLiteral("0123456789abcdef0123456789abcdeg");
        QTest::newRow("a letter beyond ASCII") << QStringLiteral("0123456789abcdef0123456789abcdeé");
        QTest::newRow("empty") << QStringLiteral("");
        QTest::newRow("null") << QString();
    }

    void readsBackAsTheTextItWasGiven()
    {
        QFETCH(QString, text);
        const MediaHash hash(text);
        QCOMPARE(hash.toString(), text);
        // Read-back keeps null apart from empty, and isEmpty follows the text.
        QCOMPARE(hash.toString().isNull(), text.isNull());
        QCOMPARE(hash.isEmpty(), text.isEmpty());
        // Equality must hold from both sides against a plain QString as well as against another
        // MediaHash.
        QVERIFY(hash == text);
        QVERIFY(text == hash);
        QVERIFY(hash == MediaHash(text));
    }

    void comparesAsItsText_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        const QString digest = QStringLiteral("0123456789abcdef0123456789abcdef");
        QTest::newRow("the same digest") << digest << digest << true;
        QTest::newRow("digests differing in the last digit")
            << digest << QStringLiteral("0123456789abcdef0123456789abcdee") << false;
        // Case matters: the capital spelling differs from the lowercase one, even though both name
        // the same hex value.
        QTest::newRow("a digest and its capital spelling") << digest << digest.toUpper() << false;
        QTest::newRow("a digest and a shorter text") << digest << digest.left(31) << false;
        // A digest never equals a null text.
        QTest::newRow("a digest and nothing") << digest << QString() << false;
        // Texts that are not digests still compare equal when their text is equal.
        QTest::newRow("two other texts") << QStringLiteral("x") << QStringLiteral("x") << true;
    }

    void comparesAsItsText()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(MediaHash(a) == MediaHash(b), same);
        QCOMPARE(MediaHash(a) == b, same);
    }
};

TALVO_TEST(MediaHashTest)
#include "tst_media_hash.moc"
