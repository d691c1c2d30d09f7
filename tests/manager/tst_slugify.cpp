/*
 * Checks talvoSlugify, which turns a name into lower-case ASCII words joined by single hyphens,
 * folding accents, transliterating Cyrillic and Greek, and dropping punctuation. It also checks
 * linux_slugify, a narrower form. One table fixes exact results, another checks only the shape of
 * the result for scripts with no expected spelling, and a third covers the narrower form.
 */
#include "manager/slugify.h"
#include "test_registry.h"

#include <QRegularExpression>
#include <QTest>

class SlugifyTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void slug_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        QTest::newRow("words") << QStringLiteral("Ma Langue") << QStringLiteral("ma-langue");
        QTest::newRow("accents") << QStringLiteral("Lengua de Señas") << QStringLiteral("lengua-de-senas");
        // Blanks and dashes at both ends are trimmed, and a run of punctuation and spaces between
        // words becomes a single hyphen.
        QTest::newRow("punctuation and ends") << QStringLiteral("  --Hello,  World!--  ") << QStringLiteral("hello-world");
        QTest::newRow("underscores and digits") << QStringLiteral("LSF_2024 v2") << QStringLiteral("lsf-2024-v2");
        // The apostrophe is dropped without a hyphen, giving "signers" rather than "signer-s".
        QTest::newRow("apostrophe") << QStringLiteral("Signer's Book") << QStringLiteral("signers-book");
        QTest::newRow("cyrillic") << QStringLiteral("Русский жестовый") << QStringLiteral("russkij-zestovyj");
        QTest::newRow("greek") << QStringLiteral("Ελληνική") << QStringLiteral("ellenike");
        // Both an empty text and a text of only punctuation give an empty slug.
        QTest::newRow("empty") << QString() << QString();
        QTest::newRow("only punctuation") << QStringLiteral("?!.") << QString();
    }

    void slug()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(talvoSlugify(text), slug);
    }

    void slugIsAlwaysLowerCaseAsciiWords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("han") << QStringLiteral("日本手話");
        QTest::newRow("arabic") << QStringLiteral("لغة الإشارة");
        QTest::newRow("mixed") << QStringLiteral("Ñandú — «ÆØÅ» ½ ﬁ");
    }

    void slugIsAlwaysLowerCaseAsciiWords()
    {
        QFETCH(QString, text);
        // The pattern needs at least one word, so for these scripts the slug is never empty, and
        // it never starts, ends or doubles on a hyphen.
        static const QRegularExpression form(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
        const QString slug = talvoSlugify(text);
        QVERIFY2(form.match(slug).hasMatch(), qPrintable(slug));
    }

    void fallback_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("slug");
        QTest::newRow("accents") << QStringLiteral("Lengua de Señas") << QStringLiteral("lengua-de-senas");
        QTest::newRow("compatibility forms") << QStringLiteral("ﬁne ²") << QStringLiteral("fine-2");
        // Unlike talvoSlugify, the fallback drops non-Latin letters instead of transliterating
        // them, and it keeps underscores ("b_c"). It still folds accents and compatibility forms
        // such as the "fi" ligature and superscript 2.
        QTest::newRow("non-latin dropped") << QStringLiteral("Русский sign") << QStringLiteral("sign");
        QTest::newRow("dashes and blanks") << QStringLiteral(" a -- b_c ") << QStringLiteral("a-b_c");
    }

    void fallback()
    {
        QFETCH(QString, text);
        QFETCH(QString, slug);
        QCOMPARE(linux_slugify(text), slug);
    }
};

TALVO_TEST(SlugifyTest)
#include "tst_slugify.moc"
