/*
 * Tests InternedText, the type that reads back as the QString it was built from, through a
 * test-only InternedTexts store, and tests MediaObject's media type, held the same way. The cases
 * check that null and empty texts stay apart on read-back, after assignment and through the JSON
 * and list forms of a MediaObject, while equality follows QString. Word takes its store from
 * TestWords::texts, so every Word in this test shares one store.
 */
#include "model/interned_text.h"
#include "model/media_object.h"
#include "test_registry.h"

#include <QTest>
#include <nlohmann/json.hpp>

namespace {

// Supplies the store that InternedText<TestWords> asks for; the function-local static builds one
// store on first use, and every Word then uses it.
struct TestWords
{
    static InternedTexts &texts()
    {
        static InternedTexts words;
        return words;
    }
};

using Word = InternedText<TestWords>;

} // namespace

class InternedTextTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readsBackAsItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("null") << QString();
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("a word") << QStringLiteral("sign");
        QTest::newRow("not ASCII") << QString::fromUtf8("\xc3\xa9t\xc3\xa9");
    }

    void readsBackAsItsText()
    {
        QFETCH(QString, text);
        const Word word(text);
        // Binding to const QString& reads the text back without making a new string.
        const QString &read = word;
        QCOMPARE(read, text);
        // Equal text is not enough: a null text must read back null, and an empty one empty.
        QCOMPARE(read.isNull(), text.isNull());
        QVERIFY(word == text);
        QVERIFY(word == Word(text));
        Word assigned = QStringLiteral("before");
        // Assigning a QString replaces the earlier text, and its nullness carries over too.
        assigned = text;
        QCOMPARE(assigned.toString(), text);
        QCOMPARE(assigned.toString().isNull(), text.isNull());
    }

    void comparesAsQStringDoes()
    {
        QVERIFY(Word(QStringLiteral("a")) == Word(QStringLiteral("a")));
        QVERIFY(!(Word(QStringLiteral("a")) == Word(QStringLiteral("A"))));
        QVERIFY(!(Word(QStringLiteral("a")) == QStringLiteral("b")));
        // As with QString, null and empty compare equal, though the read-back tells them apart.
        QVERIFY(Word(QString()) == Word(QString(QLatin1String(""))));
        QVERIFY(Word() == QString());
    }

    // A media type that no other record uses, a null one and an empty one
    // are kept exactly through both stored forms.
    void aMediaTypeIsKeptExactly_data()
    {
        QTest::addColumn<QString>("type");
        QTest::newRow("none") << QString();
        QTest::newRow("empty") << QString(QLatin1String(""));
        QTest::newRow("known") << QStringLiteral("sent");
        QTest::newRow("unknown") << QStringLiteral("a type of its own");
    }

    void aMediaTypeIsKeptExactly()
    {
        QFETCH(QString, type);
        // A MediaObject built from a path and the row's type.
        MediaObject media(QStringLiteral("/d/_signs/a.mp4"), type);
        QCOMPARE(media.mediatype(), type);
        QCOMPARE(media.mediatype().isNull(), type.isNull());
        // The JSON round trip must keep a null type null, and the object must then compare equal
        // to the original.
        QCOMPARE(MediaObject::fromJson(media.toJson()).mediatype().isNull(), type.isNull());
        QCOMPARE(MediaObject::fromJson(media.toJson()), media);
        // The list form must also keep the type, including a type no other record uses.
        QCOMPARE(MediaObject::fromList(media.toList()).mediatype(), type);
        media.setMediatype(QStringLiteral("ex_video"));
        QCOMPARE(media.mediatype(), QStringLiteral("ex_video"));
    }
};

TALVO_TEST(InternedTextTest)
#include "tst_interned_text.moc"
