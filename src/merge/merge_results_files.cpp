/*
 * Writes the merge result into a folder: the project file, copies of A's media folders, one JSON
 * file per sign row, and B's staged media, then prunes media that no sign names. write runs the
 * steps in a fixed order and stops at the first failure, whose path fail records. A's folders are
 * copied before the signs and B's staged media, so B's files land over A's copies. writeSign
 * records each written sign's media, noteCarriedOverMedia adds the media of sign files without a
 * row, and only then does removeUnusedMedia delete unnamed pictures and videos.
 */
#include "merge/merge_results_files.h"

#include "core/checked_files.h"
#include "merge/merge_node.h"
#include "merge/tree_copy.h"
#include "model/media_names.h"
#include "model/project.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The same file name is used in A's folder, in the staging folder and in the result.
const QString kLogo = QStringLiteral("project_logo.png");

QString inFolder(const QString &folder, const QString &relative)
{
    return folder + QLatin1Char('/') + relative;
}

bool isFolder(const QString &path)
{
    const QFileInfo info(path);
    // Symlinked directories do not count as folders, so they are not copied.
    return info.isDir() && !info.isSymLink();
}

// The media a stored sign object names, by folder and base name.
QList<MergeMediaFile> mediaOf(const Json &sign)
{
    QList<MergeMediaFile> media;
    // Names for which MergeMediaFile gives no value are skipped, as are senses, sentences and
    // files that are not objects.
    const auto note = [&media](const std::optional<MergeMediaFile> &file) {
        if (file)
            media.append(*file);
    };
    note(MergeMediaFile::named(JsonStore::text(sign, "path"), QStringLiteral("_signs"), false));
    for (const Json &sense : sign.value("senses", Json::array())) {
        if (!sense.is_object())
            continue;
        for (const Json &sentence : sense.value("sentences", Json::array())) {
            if (sentence.is_object())
                note(MergeMediaFile::named(JsonStore::text(sentence, "path"), QStringLiteral("_sentences"), false));
        }
    }
    for (const Json &file : sign.value("extraMediaFiles", Json::array())) {
        if (file.is_object())
            note(MergeMediaFile::extraMedia(JsonStore::text(file, "path"), false));
    }
    return media;
}

} // namespace

MergeResultsFiles::MergeResultsFiles(const MergeSources &sources, QString folder)
    : m_sources(sources)
    , m_primaryDir(QFileInfo(sources.primaryProjectFile).absolutePath())
    , m_folder(std::move(folder))
    , m_media(m_primaryDir, sources.stagingDir)
    , m_signData(m_media)
{
}

QString MergeResultsFiles::projectFileName(const QString &primaryProjectFile)
{
    // For example, "a.b.json" gives "a.b_merge_results.json", and a name with no suffix just gets
    // "_merge_results".
    const QFileInfo file(primaryProjectFile);
    const QString suffix = file.suffix();
    const QString extension = suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix;
    return file.completeBaseName() + QStringLiteral("_merge_results") + extension;
}

bool MergeResultsFiles::fail(const QString &path)
{
    // Returns false so that a step can end with `|| fail(path)` and stop the chain, keeping that
    // path.
    m_failed = path;
    return false;
}

bool MergeResultsFiles::write(const MergeDecisions &decisions, const Moment &moment, QString *failed)
{
    // The steps short-circuit in order, and a null signRoot skips writing signs.
    const bool written = (QDir().mkpath(m_folder) || fail(m_folder)) && writeProject(decisions.projectData, moment)
        && copyMediaFolders() && (!decisions.signRoot || writeSigns(*decisions.signRoot, DateTimes::storedText(moment)))
        && copyStagedMedia();
    if (!written) {
        if (failed)
            *failed = m_failed;
        return false;
    }
    // Pruning runs only after every write succeeded, so a failed merge removes no media. It also
    // needs the sign bookkeeping that writeSigns filled in.
    noteCarriedOverMedia();
    removeUnusedMedia();
    return true;
}

bool MergeResultsFiles::writeProject(const Json &projectData, const Moment &moment)
{
    // The logo is taken out of the JSON and copied as a file instead. The times are always taken
    // from `moment`.
    Json project = projectData.is_object() ? projectData : Json::object();
    const QString logo = JsonStore::text(project, "projectLogo");
    project.erase("projectLogo");
    project["timeStamp"] = JsonStore::fromQString(DateTimes::timeStampText(moment));
    project["modifiedDateTime"] = JsonStore::fromQString(DateTimes::storedText(moment));
    Project::sortProjectJsn(project);
    const QString file = inFolder(m_folder, projectFileName(m_sources.primaryProjectFile));
    if (!JsonStore::writeFile(file, project))
        return fail(file);
    return logo.isEmpty() || copyLogo(logo);
}

// The chosen logo is A's or B's `project_logo.png`; B's when it lies in the
// staging folder, and then A's when B shares A's logo unchanged.
bool MergeResultsFiles::copyLogo(const QString &chosen)
{
    // B's logo is chosen when its directory is the staging folder, compared as cleaned absolute
    // paths. If no staged logo passes the check, A's logo is copied instead.
    const QString stagingDir = QDir::cleanPath(QFileInfo(m_sources.stagingDir).absoluteFilePath());
    const bool secondary = QDir::cleanPath(QFileInfo(chosen).absolutePath()) == stagingDir;
    const QString staged = inFolder(m_sources.stagingDir, kLogo);
    const bool fromStaging = secondary && CheckedFiles::check(m_sources.stagingDir, staged).ok();
    const QString &root = fromStaging ? m_sources.stagingDir : m_primaryDir;
    const CheckedFiles::Result copied =
        CheckedFiles::copy(root, inFolder(root, kLogo), m_folder, inFolder(m_folder, kLogo));
    // Refused or missing sources do not fail the write; only other copy failures do.
    return copied || copied.isRefused() || copied.missing() || fail(copied.path());
}

bool MergeResultsFiles::copyMediaFolders()
{
    for (const QString &name : MediaNames::mediaFolders()) {
        const QString source = inFolder(m_primaryDir, name);
        const QString target = inFolder(m_folder, name);
        QString failed;
        if (isFolder(source) && !TreeCopy::copy(source, target, &failed))
            return fail(failed);
        // The target is created even when A has no such folder, so the later media copies and
        // listings find it.
        if (!QDir().mkpath(target))
            return fail(target);
    }
    return true;
}

bool MergeResultsFiles::writeSigns(const MergeNode &signRoot, const QString &mergeTime)
{
    // Hidden rows are written too, so signs that were moved away still get their files.
    for (const auto *rows : {&signRoot._children, &signRoot._hidden_children}) {
        for (const auto &row : *rows) {
            if (row->data_type == QLatin1String("signId") && !writeSign(*row, mergeTime))
                return false;
        }
    }
    return true;
}

bool MergeResultsFiles::writeSign(const MergeNode &signRow, const QString &mergeTime)
{
    MergedSign merged = m_signData.mergedSign(signRow, mergeTime);
    const std::optional<qint64> id = JsonStore::toInteger(merged.data["id"]);
    if (!id)
        return fail(inFolder(m_folder, QStringLiteral("_signs/") + QString::fromStdString(merged.data["id"].dump())));
    const QString name = QString::number(*id) + QStringLiteral(".json");
    const QString file = inFolder(m_folder, QStringLiteral("_signs/") + name);
    // Noted before the remove-or-write, so noteCarriedOverMedia never takes this file for one
    // carried over from A, even if it was removed.
    m_handledSignFiles.insert(name);
    // Decided signs with an empty merged path are removed, and an already missing file is fine.
    // Signs in state NONE are always written.
    if (signRow.merge_state != MERGE_NONE && JsonStore::toQString(merged.data["path"]).isEmpty()) {
        // The sign is not part of the merged dictionary.
        const CheckedFiles::Result removed = CheckedFiles::remove(m_folder, file);
        return removed || removed.missing() || fail(file);
    }
    merged.data["id"] = *id;
    if (!JsonStore::writeFile(file, merged.data))
        return fail(file);
    for (const MergeMediaFile &medium : std::as_const(merged.media))
        m_usedMedia.insert(medium.relative());
    m_signMedia.append(merged.media);
    return true;
}

// B's media that the merged signs take: B's staged file over A's of the
// same name; else A's file stands for it (B shares it unchanged). A name
// that neither version has stays missing, as it was in its version.
bool MergeResultsFiles::copyStagedMedia()
{
    for (const MergeMediaFile &file : std::as_const(m_signMedia)) {
        const QString target = inFolder(m_folder, file.relative());
        // Media not in staging are skipped. A's media whose target already exists keep A's copy,
        // while B's media overwrite it.
        if (!m_media.staged(file) || (!file.secondary && QFileInfo::exists(target)))
            continue;
        const CheckedFiles::Result copied =
            CheckedFiles::copy(m_sources.stagingDir, inFolder(m_sources.stagingDir, file.relative()), m_folder, target);
        // A refused copy is skipped, not treated as a failure.
        if (!copied && !copied.isRefused())
            return fail(copied.path());
    }
    return true;
}

// The signs of A that have no row keep their files as they were, and so
// their media.
void MergeResultsFiles::noteCarriedOverMedia()
{
    const QString signs = inFolder(m_folder, QStringLiteral("_signs"));
    const QStringList files = QDir(signs).entryList({QStringLiteral("*.json")}, QDir::Files | QDir::NoSymLinks);
    for (const QString &name : files) {
        // Files written or removed in this run are skipped, so only sign files from A's copied
        // folder add their media. Unreadable files add nothing.
        if (m_handledSignFiles.contains(name))
            continue;
        if (const std::optional<Json> sign = JsonStore::readFileInside(m_folder, inFolder(signs, name))) {
            for (const MergeMediaFile &file : mediaOf(*sign))
                m_usedMedia.insert(file.relative());
        }
    }
}

void MergeResultsFiles::removeUnusedMedia()
{
    for (const QString &folder : MediaNames::mediaFolders()) {
        const QDir dir(inFolder(m_folder, folder));
        // Only pictures and videos are removed, hidden files included, symlinks not. The key must
        // match MergeMediaFile::relative() as folder/name, and the result of the removal is not
        // checked.
        for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::NoSymLinks)) {
            const QString path = dir.filePath(name);
            if (!m_usedMedia.contains(folder + QLatin1Char('/') + name)
                && (MediaNames::isVideo(path) || MediaNames::isPicture(path)))
                CheckedFiles::remove(m_folder, path);
        }
    }
}
