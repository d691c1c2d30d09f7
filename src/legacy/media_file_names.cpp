/*
 * Writes each media row's id into the name of its file, for four media tables that each have their
 * own folder. For each table, the older folder name is used when it is a real folder. The rows are
 * read up front, and the ids already written into the folder's file names are collected. Each
 * row's file is then checked: it is renamed through the store edits when it lacks its tag, or
 * settled when it is missing.
 */
#include "legacy/media_file_names.h"

#include "core/checked_files.h"
#include "legacy/store_edits.h"
#include "legacy/store_reads.h"
#include "legacy/talvo_query.h"
#include "legacy/upgrade_progress.h"
#include "legacy/upgrade_tools.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString idTag(qint64 id)
{
    // The trailing dot keeps id 1 from matching inside "_id12.".
    return QStringLiteral("_id%1.").arg(id);
}

} // namespace

bool MediaFileNames::run()
{
    // Each entry gives the table, its older folder name and its current folder name.
    static const Table tables[] = {{"citation", "citations", "signs"},
                                   {"sentenceVideo", "sentences", "sentences"},
                                   {"exVideo", "explanatory_videos", "extra_videos"},
                                   {"exPicture", "explanatory_pictures", "extra_pictures"}};
    for (const Table &table : tables) {
        if (!nameFiles(table))
            return false;
    }
    return true;
}

// The ids that names of the folder's files carry as "_id<digits>.".
QSet<QString> MediaFileNames::idsTaggedIn(const QString &folder)
{
    // Every match in a name counts, so a name carrying two tags adds both ids. Ids are kept as
    // digit text exactly as written.
    static const QRegularExpression tag(QStringLiteral("_id([0-9]+)\\."));
    QSet<QString> ids;
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        QRegularExpressionMatchIterator matches = tag.globalMatch(name);
        while (matches.hasNext())
            ids.insert(matches.next().captured(1));
    }
    return ids;
}

bool MediaFileNames::nameFiles(const Table &table)
{
    const QString older = tools.folder + QLatin1Char('/') + QLatin1String(table.olderFolder);
    const QFileInfo olderFolder(older);
    // A symbolic link under the older name is not used; the current folder is taken instead.
    const QString folder = olderFolder.isDir() && !olderFolder.isSymLink()
                               ? older
                               : tools.folder + QLatin1Char('/') + QLatin1String(table.folder);
    const QString tableName = QLatin1String(table.name);
    QList<QVariantList> rows;
    TalvoQuery query(tools.db);
    if (query.run(QStringLiteral("SELECT rowid, id, path FROM %1 ORDER BY rowid").arg(tableName))) {
        while (query.next())
            rows.append({query.value(0), query.value(1), query.value(2)});
    }
    // Grows as files are renamed, so later rows of the same table see the new tags when their own
    // files are missing.
    QSet<QString> taggedIds = idsTaggedIn(folder);
    for (const QVariantList &row : rows) {
        if (!tools.progress.advance())
            return false;
        const qint64 id = StoreValues::integer(row.at(1));
        const QString path = row.at(2).toString();
        // A name that is no plain file name is never joined to the folder;
        // like a link or a file that cannot be looked at, it keeps its row.
        if (!CheckedFiles::isPlainName(path))
            continue;
        const QString file = folder + QLatin1Char('/') + path;
        const CheckedFiles::Result checked = CheckedFiles::check(tools.folder, file);
        if (checked.missing()) {
            settleMissingFile(tableName, folder, row.at(0), id, path, taggedIds);
            continue;
        }
        // A file that is present but refused by the check keeps its row and its name.
        if (!checked)
            continue;
        // A name that already carries its own tag is left as it is. The id is recorded only when
        // the rename succeeded.
        if (!path.contains(idTag(id)) && tools.edits.embedID(id, file, tools.changes))
            taggedIds.insert(QString::number(id));
    }
    return true;
}

void MediaFileNames::settleMissingFile(const QString &table, const QString &folder, const QVariant &rowid, qint64 id,
                                       const QString &path, const QSet<QString> &taggedIds)
{
    TalvoQuery query(tools.db);
    {
        const QString renamed = StoreEdits::embeddedName(path, id);
        // An interrupted run may have left the file under its tagged name; the row then takes that
        // name instead of being deleted.
        if (renamed != path && CheckedFiles::check(tools.folder, folder + QLatin1Char('/') + renamed)) {
            query.run(QStringLiteral("UPDATE %1 SET path = ? WHERE rowid = ?").arg(table), {renamed, rowid});
            return;
        }
    }
    // The row is kept when getIdFromPath finds an id in the stored name and some file of the
    // folder is tagged with this row's id.
    if (StoreReads::getIdFromPath(path) && taggedIds.contains(QString::number(id)))
        return;
    query.run(QStringLiteral("DELETE FROM %1 WHERE rowid = ?").arg(table), {rowid});
}
