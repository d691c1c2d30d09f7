/*
 * compare builds a private instance and walks the top folder with descend on. Each subfolder on
 * both sides is walked once more with descend off. Names on one side only, and files whose
 * contents differ, go into outcome.changes as relative paths starting with "/", and excluded names
 * are skipped. The lists are sorted only when the walk completes. An unreadable file stops the
 * walk and is recorded in unreadable.
 */
#include "merge/folder_comparison.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

namespace {

// The entries of a folder by name, links left out.
QMap<QString, QFileInfo> entriesOf(const QString &folder)
{
    QMap<QString, QFileInfo> entries;
    const QFileInfoList infos =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &info : infos) {
        if (!info.isSymLink())
            entries.insert(info.fileName(), info);
    }
    return entries;
}

std::optional<bool> sameBytes(const QString &first, const QString &second)
{
    QFile a(first);
    QFile b(second);
    // Either file failing to open gives nothing, which the caller treats as unreadable.
    if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly))
        return std::nullopt;
    constexpr qint64 chunk = 1 << 16;
    // Reads 64 KiB chunks from both files until both end; a read error on either side gives
    // nothing.
    while (!a.atEnd() || !b.atEnd()) {
        const QByteArray bytesA = a.read(chunk);
        const QByteArray bytesB = b.read(chunk);
        if (a.error() != QFile::NoError || b.error() != QFile::NoError)
            return std::nullopt;
        if (bytesA != bytesB)
            return false;
    }
    return true;
}

} // namespace

FolderComparison::FolderComparison(QString secondary, QString primary)
    : secondary(std::move(secondary))
    , primary(std::move(primary))
{
}

FolderComparison::Outcome FolderComparison::compare(const QString &secondary, const QString &primary)
{
    FolderComparison comparison(secondary, primary);
    if (comparison.compareFolder(QString(), true))
        comparison.outcome.changes.sort();
    return comparison.outcome;
}

bool FolderComparison::compareFolder(const QString &relative, bool descend)
{
    const QMap<QString, QFileInfo> left = entriesOf(secondary + relative);
    const QMap<QString, QFileInfo> right = entriesOf(primary + relative);
    MergeChanges &changes = outcome.changes;
    for (auto entry = left.cbegin(); entry != left.cend(); ++entry) {
        // For example, relative "/media" and key "a.mp4" give "/media/a.mp4", and the top level
        // gives "/a.mp4".
        const QString name = relative + QLatin1Char('/') + entry.key();
        if (MergeChanges::isExcluded(name))
            continue;
        const auto other = right.constFind(entry.key());
        if (other == right.cend()) {
            changes.secondary_only.append(name);
            continue;
        }
        if (entry->isDir() && other->isDir()) {
            // Only the top level descends. Second-level folders present on both sides are not
            // compared at all.
            if (descend && !compareFolder(name, false))
                return false;
        } else if (entry->isFile() && other->isFile()) {
            const std::optional<bool> same = sameFile(name);
            if (!same) {
                outcome.unreadable = name;
                return false;
            }
            if (!*same)
                changes.changed.append(name);
        }
    }
    for (auto entry = right.cbegin(); entry != right.cend(); ++entry) {
        const QString name = relative + QLatin1Char('/') + entry.key();
        // The second pass adds only names missing on the secondary side; common names were handled
        // in the first pass.
        if (!left.contains(entry.key()) && !MergeChanges::isExcluded(name))
            changes.primary_only.append(name);
    }
    return true;
}

std::optional<bool> FolderComparison::sameFile(const QString &relative) const
{
    const QFileInfo a(secondary + relative);
    const QFileInfo b(primary + relative);
    // Different sizes differ at once. Equal sizes with equal modification times count as the same
    // without reading any bytes.
    if (a.size() != b.size())
        return false;
    if (a.lastModified() == b.lastModified())
        return true;
    return sameBytes(a.filePath(), b.filePath());
}
