/*
 * Computes a word-level difference of two texts and renders it as rich text. inlineDiff splits
 * both texts on runs of whitespace, runs the sequence matcher over the two word lists and emits
 * each opcode's words, wrapping deleted and inserted runs in the four markers. replaceTags then
 * escapes everything except those markers and turns the markers into styled spans.
 */
#include "merge/merge_text_diff.h"

#include "merge/sequence_matcher.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

const QString kAdd = QStringLiteral("&add;");
const QString kAddEnd = QStringLiteral("&/add;");
const QString kRemove = QStringLiteral("&remove;");
const QString kRemoveEnd = QStringLiteral("&/remove;");

// Returns the words from index `from` up to but not including `to`, joined by single blanks. An
// empty range gives an empty string.
QString diffWords(const QStringList &words, int from, int to)
{
    return words.mid(from, to - from).join(QLatin1Char(' '));
}

// Escapes every piece of `marked` between the markers, keeping the markers.
QString escapedKeepingMarkers(const QString &marked)
{
    static const QRegularExpression markers(QStringLiteral("&/?(?:add|remove);"));
    QString escaped;
    qsizetype from = 0;
    for (auto it = markers.globalMatch(marked); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // Escaping piece by piece, rather than the whole text, keeps each marker's own "&" from
        // becoming "&amp;". If it did, the later replacements would no longer find the markers.
        escaped += marked.mid(from, match.capturedStart() - from).toHtmlEscaped() + match.captured();
        from = match.capturedEnd();
    }
    return escaped + marked.mid(from).toHtmlEscaped();
}

} // namespace

QString inlineDiff(const QString &primary, const QString &result)
{
    const QStringList a = primary.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    const QStringList b = result.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    using Matcher = SequenceMatcher<QString>;
    QStringList pieces;
    for (const Matcher::OpCode &op : Matcher(a, b).opCodes()) {
        switch (op.tag) {
        case Matcher::Tag::Equal:
            pieces << diffWords(a, op.a1, op.a2);
            break;
        case Matcher::Tag::Delete:
            pieces << kRemove + diffWords(a, op.a1, op.a2) + kRemoveEnd;
            break;
        case Matcher::Tag::Insert:
            pieces << kAdd + diffWords(b, op.b1, op.b2) + kAddEnd;
            break;
        case Matcher::Tag::Replace:
            // A replacement puts the removed run before the added run, with extra blanks around
            // both. For example, "the red cat" against "the big cat" gives "the
            // &remove;red&/remove; &add;big&/add;  cat", and the doubled blanks collapse in rich
            // text.
            pieces << QLatin1Char(' ') + kRemove + diffWords(a, op.a1, op.a2) + kRemoveEnd + QLatin1Char(' ') + kAdd
                    + diffWords(b, op.b1, op.b2) + kAddEnd + QLatin1Char(' ');
            break;
        }
    }
    return pieces.join(QLatin1Char(' '));
}

QString replaceTags(const QString &marked, const QColor &colour)
{
    QString text = escapedKeepingMarkers(marked);
    // This step puts a line break before every escaped "<". The next step takes the break back for
    // closing tags ("&lt;/"), so only opening tags start a new line.
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<br>&lt;"));
    text.replace(QStringLiteral("<br>&lt;/"), QStringLiteral("&lt;/"));
    text.replace(kAdd, QStringLiteral("<strong style=\"color:red;\">"));
    text.replace(kAddEnd, QStringLiteral("</strong>"));
    text.replace(kRemove, QStringLiteral("<span style=\"color:gray; text-decoration:line-through;\">"));
    text.replace(kRemoveEnd, QStringLiteral("</span>"));
    text = text.trimmed();
    // A text that begins with an opening tag would otherwise start with an empty line. The text is
    // trimmed first so the check sees it.
    if (text.startsWith(QStringLiteral("<br>")))
        text.remove(0, 4);
    // HexRgb gives the colour as "#rrggbb".
    return QStringLiteral("<div style=\"background-color:%1;\">%2</div>").arg(colour.name(QColor::HexRgb), text);
}
