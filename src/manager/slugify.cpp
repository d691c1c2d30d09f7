/*
 * Turns any text into lower-case ASCII words joined by hyphens. talvoSlugify transliterates it
 * with ICU, then joinWords strips apostrophes and collapses every other non-alphanumeric run into
 * one hyphen. When ICU cannot build its transliterator, linux_slugify is used instead, which
 * decomposes the text and drops its non-ASCII characters.
 */
#include "manager/slugify.h"

#include <QRegularExpression>
#include <memory>
#include <unicode/translit.h>
#include <unicode/unistr.h>

namespace {

// One transliterator per thread: ICU transliterators must not be shared
// between threads. Null when ICU cannot build it.
icu::Transliterator *transliterator()
{
    // Built once per thread. When creation fails, the thread keeps a null pointer and talvoSlugify
    // falls back to linux_slugify.
    thread_local std::unique_ptr<icu::Transliterator> instance = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            icu::UnicodeString::fromUTF8("Any-Latin; Latin-ASCII; Lower"), UTRANS_FORWARD, status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return instance.get();
}

// Lower-case ASCII words of a transliterated text joined by "-".
QString joinWords(QString text)
{
    // Apostrophes go before the separators, so "don't" gives "dont" rather than "don-t".
    static const QRegularExpression apostrophes(QStringLiteral("['\u2019]"));
    static const QRegularExpression separators(QStringLiteral("[^a-z0-9]+"));
    text.remove(apostrophes);
    text.replace(separators, QStringLiteral("-"));
    while (text.startsWith(QLatin1Char('-')))
        text.remove(0, 1);
    while (text.endsWith(QLatin1Char('-')))
        text.chop(1);
    return text;
}

} // namespace

QString talvoSlugify(const QString &text)
{
    if (text.isEmpty())
        return {};
    icu::Transliterator *latin = transliterator();
    if (!latin)
        return linux_slugify(text);
    // ICU works on the QString's UTF-16 buffer directly, so no encoding conversion is needed.
    icu::UnicodeString unicode(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
    latin->transliterate(unicode);
    const QString ascii = QString(reinterpret_cast<const QChar *>(unicode.getBuffer()), unicode.length());
    return joinWords(ascii.toLower());
}

QString linux_slugify(const QString &text)
{
    static const QRegularExpression unwanted(QStringLiteral("[^\\w\\s-]"));
    static const QRegularExpression dashesAndBlanks(QStringLiteral("[-\\s]+"));
    QString ascii;
    // KD decomposition splits accented letters into a base letter and a mark, so "é" keeps its "e"
    // while the mark and any other non-ASCII character are dropped.
    for (const QChar c : text.normalized(QString::NormalizationForm_KD)) {
        if (c.unicode() < 0x80)
            ascii.append(c);
    }
    ascii = ascii.trimmed().toLower();
    ascii.remove(unwanted);
    return ascii.replace(dashesAndBlanks, QStringLiteral("-"));
}
