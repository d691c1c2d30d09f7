/*
 * Turns media paths read from either version into folder-plus-name files and chooses where each
 * one is read from. named reduces any path to its last name, and MergeMediaSources reads from the
 * staging folder only for B's files that pass CheckedFiles there; every other file is read from
 * A's folder.
 */
#include "merge/merge_media.h"

#include "core/checked_files.h"
#include "model/media_names.h"

#include <QFileInfo>

QString MergeMediaFile::stored() const
{
    return QLatin1Char('/') + relative();
}

std::optional<MergeMediaFile> MergeMediaFile::named(const QString &path, const QString &folder, bool secondary)
{
    QString clean = path;
    // Backslashes become slashes first, so "C:\x\_signs\a.mp4" also reduces to "a.mp4".
    clean.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QString name = clean.section(QLatin1Char('/'), -1);
    if (!CheckedFiles::isPlainName(name))
        return std::nullopt;
    return MergeMediaFile{folder, name, secondary};
}

std::optional<MergeMediaFile> MergeMediaFile::extraMedia(const QString &path, bool secondary)
{
    return named(path, MediaNames::extraMediaFolder(path), secondary);
}

MergeMediaSources::MergeMediaSources(QString primaryDir, QString stagingDir)
    : m_primaryDir(std::move(primaryDir))
    , m_stagingDir(std::move(stagingDir))
{
}

bool MergeMediaSources::staged(const MergeMediaFile &file) const
{
    return CheckedFiles::check(m_stagingDir, m_stagingDir + QLatin1Char('/') + file.relative()).ok();
}

const QString &MergeMediaSources::sourceRoot(const MergeMediaFile &file) const
{
    // A file from A's side is always read from A's folder, even when a staged copy of the same
    // name exists.
    return file.secondary && staged(file) ? m_stagingDir : m_primaryDir;
}

QString MergeMediaSources::source(const MergeMediaFile &file) const
{
    return sourceRoot(file) + QLatin1Char('/') + file.relative();
}

bool MergeMediaSources::hasContent(const MergeMediaFile &file) const
{
    const QString path = source(file);
    // The check is made against the root the file is read from; an empty file counts as having no
    // content.
    return CheckedFiles::check(sourceRoot(file), path).ok() && QFileInfo(path).size() > 0;
}

QString MergeMediaSources::standIn(const QString &path, const QString &folder) const
{
    const std::optional<MergeMediaFile> file = MergeMediaFile::named(path, folder, true);
    // A path without a plain base name is returned unchanged.
    return file ? source(*file) : path;
}
