/*
 * Builds and reads the lines of the saved-media log: plain target lines, and "#old " and "#wrote "
 * lines that carry a file's size and modification time before its path. `parse` sorts each line by
 * its prefix, and `unchanged` compares the facts recorded for a path with the file's facts now.
 */
#include "model/saved_media_log.h"

#include <QDateTime>
#include <QFileInfo>

namespace SavedMediaLog {

namespace {

const QByteArray kOldCopy = QByteArrayLiteral("#old ");
const QByteArray kWrote = QByteArrayLiteral("#wrote ");

QByteArray factsLine(const QByteArray &kind, const QString &path)
{
    return kind + fileFacts(path).toUtf8() + ' ' + path.toUtf8() + '\n';
}

// Reads "<size> <time> <path>" after the kind into `facts`.
void readFacts(const QString &rest, QHash<QString, QString> &facts)
{
    const QString size = rest.section(QLatin1Char(' '), 0, 0);
    const QString time = rest.section(QLatin1Char(' '), 1, 1);
    // The path is everything after the second space, so a path holding spaces stays whole: "1024
    // 5000 media/a b.mp4" gives size 1024, time 5000 and path "media/a b.mp4".
    const QString path = rest.section(QLatin1Char(' '), 2);
    if (!path.isEmpty())
        facts.insert(path, size + QLatin1Char(' ') + time);
}

} // namespace

QString fileFacts(const QString &path)
{
    const QFileInfo file(path);
    if (!file.isFile())
        return QString();
    return QString::number(file.size()) + QLatin1Char(' ') + QString::number(file.lastModified().toMSecsSinceEpoch());
}

QByteArray targetLine(const QString &path)
{
    return path.toUtf8() + '\n';
}

QByteArray oldCopyLine(const QString &path)
{
    return factsLine(kOldCopy, path);
}

QByteArray wroteLine(const QString &path)
{
    return factsLine(kWrote, path);
}

Content parse(const QByteArray &text)
{
    Content content;
    for (const QByteArray &raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty())
            continue;
        // The prefix is tested on the raw bytes; any line without either prefix is taken as an
        // import target, trimmed.
        if (raw.startsWith(kOldCopy))
            readFacts(QString::fromUtf8(raw.mid(kOldCopy.size())), content.oldCopies);
        else if (raw.startsWith(kWrote))
            readFacts(QString::fromUtf8(raw.mid(kWrote.size())), content.written);
        else
            content.targets.append(line);
    }
    return content;
}

bool unchanged(const QHash<QString, QString> &facts, const QString &path)
{
    const auto found = facts.constFind(path);
    // A path with no entry, or with empty recorded facts, never counts as unchanged. A file
    // missing now gives empty facts, which differ from any recorded ones.
    return found != facts.constEnd() && !found->isEmpty() && *found == fileFacts(path);
}

} // namespace SavedMediaLog
