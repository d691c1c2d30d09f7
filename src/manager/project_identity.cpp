/*
 * Reads a dictionary's name, id, version, sign count and modification date from the file itself,
 * choosing the reader by extension: a project file is parsed as JSON, an older .sqlite or
 * .sqlite.enc store yields only a name from its file name, and a .pelda archive is opened with
 * QuaZip and one chosen member goes through the same extension dispatch. Every call opens its file
 * anew and keeps nothing between calls.
 */
#include "manager/project_identity.h"

#include "core/json_store.h"
#include "manager/archive_members.h"
#include "manager/dictionary_files.h"
#include "manager/slugify.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <quazip/quazip.h>

namespace ProjectIdentityReader {

namespace {

std::optional<ProjectIdentity> fromProjectJson(const QByteArray &content)
{
    const std::optional<Json> project = JsonStore::parse(content);
    if (!project || !project->is_object())
        return std::nullopt;
    ProjectIdentity identity;
    identity.name = JsonStore::text(*project, "projectName");
    // A missing projectId falls back to the slug of the name; a present one is taken as
    // JsonStore::text reads it, even when empty.
    identity.id = project->contains("projectId") ? JsonStore::text(*project, "projectId") : talvoSlugify(identity.name);
    identity.version = JsonStore::text(*project, "versionId");
    const auto count = project->find("signCount");
    // A count such as 12.5 or "12" is not an integer and leaves -1.
    identity.signCount = count != project->end() && count->is_number_integer() ? count->get<int>() : -1;
    identity.modified = JsonStore::text(*project, "modifiedDateTime");
    return identity;
}

// An older-release dictionary is known by its file name only.
ProjectIdentity fromOldFileName(const QString &path)
{
    const QString fileName = path.section(QLatin1Char('/'), -1);
    ProjectIdentity identity;
    identity.name = DictionaryFiles::splitExt(fileName).first;
    identity.id = talvoSlugify(identity.name);
    return identity;
}

// Reads a dictionary file by its extension from its content (`content`
// is only read for a project file).
template<typename ContentReader>
std::optional<ProjectIdentity> byExtension(const QString &path, ContentReader content)
{
    // Lower-cased so that "BIRDS.JSON" reads as a project file. Only a .json file has its content
    // read; any extension but the three known ones gives the empty identity rather than nothing.
    const QString ext = DictionaryFiles::splitExt(path).second.toLower();
    if (ext == QLatin1String(".json")) {
        const std::optional<QByteArray> bytes = content();
        return bytes ? fromProjectJson(*bytes) : std::nullopt;
    }
    if (ext == QLatin1String(".sqlite") || ext == QLatin1String(".sqlite.enc"))
        return fromOldFileName(path);
    return ProjectIdentity();
}

// A member named with ".." or an absolute path is never a candidate: the
// archive then reads as one without dictionary file.
bool isArchiveCandidate(const QString &entry)
{
    // At most one slash: "Birds/Birds.json" is a candidate, "Birds/_signs/12.json" is not, so a
    // sign file is never taken for the project file.
    return entry.count(QLatin1Char('/')) < 2 && ArchiveMembers::isSafeName(entry)
           && (entry.endsWith(QLatin1String(".json")) || entry.endsWith(QLatin1String(".sqlite"))
               || entry.endsWith(QLatin1String(".sqlite.enc")));
}

std::optional<ProjectIdentity> fromArchive(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return ProjectIdentity();
    QStringList candidates;
    for (const QString &entry : zip.getFileNameList()) {
        if (isArchiveCandidate(entry))
            candidates.append(entry);
    }
    if (candidates.isEmpty())
        return ProjectIdentity();
    // With several candidates the first .json one in archive order wins, so a project file is
    // preferred over an old store beside it.
    QString chosen = candidates.first();
    if (candidates.size() > 1) {
        for (const QString &candidate : candidates) {
            if (candidate.endsWith(QLatin1String(".json"))) {
                chosen = candidate;
                break;
            }
        }
    }
    // The lambda runs inside byExtension while `zip` is still open, reading at most
    // MAX_PROJECT_FILE_BYTES of the member.
    const std::optional<ProjectIdentity> identity = byExtension(chosen, [&]() -> std::optional<QByteArray> {
        return ArchiveMembers::read(zip, chosen, ArchiveMembers::MAX_PROJECT_FILE_BYTES);
    });
    // A damaged or oversized project file reads as an archive without one.
    return identity.value_or(ProjectIdentity());
}

} // namespace

std::optional<ProjectIdentity> read(const QString &path)
{
    // The extension decides how the file is read, in any letter case; the
    // file itself is opened under its own name.
    const QString file = DictionaryFiles::cleanPath(path);
    // A missing path or a folder gives the empty identity.
    if (!QFileInfo(file).isFile())
        return ProjectIdentity();
    if (file.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive))
        return fromArchive(file);
    return byExtension(file, [&]() -> std::optional<QByteArray> {
        QFile project(file);
        if (!project.open(QIODevice::ReadOnly))
            return std::nullopt;
        return project.readAll();
    });
}

int countSigns(const QString &path)
{
    const QString file = DictionaryFiles::cleanPath(path);
    // Any member whose name contains "signs" counts, e.g. "Birds/_signs/12.json"; videos are
    // counted only when no such .json member exists. An archive that cannot be opened counts 0.
    if (file.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive)) {
        QuaZip zip(file);
        if (!zip.open(QuaZip::mdUnzip))
            return 0;
        const QStringList entries = zip.getFileNameList();
        const auto count = [&](const char *ext) {
            return int(std::count_if(entries.cbegin(), entries.cend(), [ext](const QString &entry) {
                return entry.contains(QLatin1String("signs")) && entry.endsWith(QLatin1String(ext));
            }));
        };
        const int signFiles = count(".json");
        return signFiles ? signFiles : count(".mp4");
    }
    const QDir signs(QFileInfo(file).path() + QStringLiteral("/_signs"));
    if (!signs.exists())
        return -1;
    // Integer division: 10 entries count 5, and 11 entries count 5 too.
    return int(signs.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).size() / 2);
}

QString archiveTopFolder(const QString &archive)
{
    QuaZip zip(DictionaryFiles::cleanPath(archive));
    if (!zip.open(QuaZip::mdUnzip) || !zip.goToFirstFile())
        return {};
    // The text before the first slash: a first member "Birds/Birds.json" gives "Birds", while a
    // top-level member "Birds.json" gives its whole name.
    return zip.getCurrentFileName().section(QLatin1Char('/'), 0, 0);
}

} // namespace ProjectIdentityReader
