/*
 * Keeps a media hash in its smaller form: a text of 32 lowercase hexadecimal digits becomes
 * sixteen bytes, and any other text is kept as it is. toString writes the bytes back in lowercase
 * hex, so the text given always comes back unchanged.
 */
#include "model/media_hash.h"

#include <QByteArray>

namespace {

constexpr qsizetype kDigestDigits = 32;

int lowerHexValue(QChar c)
{
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
        return c.unicode() - '0';
    if (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
        return c.unicode() - 'a' + 10;
    return -1;
}

} // namespace

MediaHash::MediaHash(const QString &text)
    : m_value(text)
{
    // Any other length, the empty text included, stays as text.
    if (text.size() != kDigestDigits)
        return;
    Digest digest;
    for (qsizetype i = 0; i < kDigestDigits; i += 2) {
        const int high = lowerHexValue(text.at(i));
        const int low = lowerHexValue(text.at(i + 1));
        // An uppercase or non-hex digit anywhere keeps the whole text as it was given.
        if (high < 0 || low < 0)
            return;
        digest[std::size_t(i / 2)] = static_cast<unsigned char>(high * 16 + low);
    }
    m_value = digest;
}

QString MediaHash::toString() const
{
    if (const QString *text = std::get_if<QString>(&m_value))
        return *text;
    const Digest &digest = std::get<Digest>(m_value);
    return QString::fromLatin1(
        QByteArray::fromRawData(reinterpret_cast<const char *>(digest.data()), qsizetype(digest.size())).toHex());
}

bool MediaHash::isEmpty() const
{
    const QString *text = std::get_if<QString>(&m_value);
    // A digest is never empty; only a held empty text is.
    return text && text->isEmpty();
}
