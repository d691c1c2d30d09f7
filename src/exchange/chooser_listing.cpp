/*
 * Turns a folder's entries into chooser rows. list asks QDir for the entries in name order, and
 * row decides for each entry whether the kind shows it and as which sort. describe fills
 * dictionary and archive rows from the manager's catalogue; when the catalogue has no sign count,
 * it counts once and stores the result back.
 */
#include "exchange/chooser_listing.h"

#include "manager/project_manager.h"
#include "model/project.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool isApplicationBundle(const QString &path)
{
    // Any path ending in .app, in any letter case, is never listed.
    return path.endsWith(QLatin1String(".app"), Qt::CaseInsensitive);
}

bool hasListedExtension(const QFileInfo &file, const QStringList &extensions)
{
    // Compares the lower-cased suffix with a point before it. For example, "Clip.MP4" is checked
    // as ".mp4".
    return extensions.isEmpty() || extensions.contains(QLatin1Char('.') + file.suffix().toLower());
}

} // namespace

ChooserListing::ChooserListing(ProjectManager &manager)
    : pm(manager)
{
}

QList<ChooserRow> ChooserListing::list(const QString &folder, const ChooserKind &kind) const
{
    QDir::Filters filters = QDir::Dirs | QDir::NoDotAndDotDot;
    // Files are queried only for kinds that list more than folders.
    if (!kind.listsFoldersOnly())
        filters |= QDir::Files;
    QList<ChooserRow> rows;
    const QFileInfoList entries = QDir(folder).entryInfoList(filters, QDir::Name);
    for (const QFileInfo &entry : entries) {
        if (std::optional<ChooserRow> made = row(entry, kind))
            rows.append(*made);
    }
    return rows;
}

std::optional<ChooserRow> ChooserListing::row(const QFileInfo &entry, const ChooserKind &kind) const
{
    // Links are followed to their targets. An entry whose canonical path is empty, such as a
    // broken link, is skipped.
    const QString canonical = entry.canonicalFilePath();
    if (canonical.isEmpty() || isApplicationBundle(canonical))
        return std::nullopt;
    const QFileInfo target(canonical);
    const bool folder = target.isDir();
    // Non-folders are dropped for folder-only kinds and when their extension is not one of the
    // kind's.
    if (!folder && (kind.listsFoldersOnly() || !hasListedExtension(target, kind.extensions())))
        return std::nullopt;

    ChooserRow made;
    // The name stays the entry's own, even for a link, while the path and modification time come
    // from the target.
    made.name = entry.fileName();
    made.path = canonical;
    made.fileModified = target.lastModified();
    if (folder) {
        const QString mainFile = ProjectManager::getProjectFile(canonical);
        // Dictionary folders are hidden from the import, export and location choosers.
        if (!mainFile.isEmpty() && (kind.isArchiveKind() || kind.isFolderKind()))
            return std::nullopt;
        // The file kinds show a dictionary folder as a plain folder.
        if (!mainFile.isEmpty() && kind.listsDictionaries()) {
            made.sort = ChooserRow::Sort::Dictionary;
            made.path = mainFile;
            made.fileModified = QFileInfo(mainFile).lastModified();
        } else {
            made.sort = ChooserRow::Sort::Folder;
        }
    } else {
        made.sort = kind.isArchiveKind() ? ChooserRow::Sort::Archive : ChooserRow::Sort::File;
        made.fileSize = target.size();
    }
    // Folder and plain-file rows need no catalogue lookup.
    if (!made.carriesPath())
        return made;
    describe(made);
    // The export chooser lists only archives of the open dictionary, matched by id. With nothing
    // open, or an archive without an id, no archive is listed.
    if (kind.type == DialogType::EXPORT_PROJECT && made.sort == ChooserRow::Sort::Archive) {
        const Project *open = pm.currentProject();
        if (!open || made.id.isEmpty() || made.id != open->id)
            return std::nullopt;
    }
    return made;
}

void ChooserListing::describe(ChooserRow &row) const
{
    const ProjectIdentity identity = pm.getProjectNameIdVersionSizeDatetime(row.path);
    row.title = identity.name;
    row.id = identity.id;
    row.version = identity.version;
    row.signCount = identity.signCount;
    row.modified = identity.modified;
    row.readWrite = pm.isReadWrite(row.path);
    // -1 means the catalogue had no count. A negative result from getProjectSize keeps it at -1
    // and stores nothing.
    if (row.signCount == -1) {
        const int counted = ProjectManager::getProjectSize(row.path);
        if (counted >= 0) {
            row.signCount = counted;
            // The whole identity just read goes with the count, so that the
            // catalogue need not read the file again to enter it.
            pm.setKnownProjectInfo(row.path, {.readWrite = row.readWrite,
                                              .name = row.title,
                                              .id = row.id,
                                              .version = row.version,
                                              .signCount = counted,
                                              .modified = row.modified});
        }
    }
}
