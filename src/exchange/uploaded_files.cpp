/*
 * Keeps the path and digest pairs of files already put in an upload session, both in memory and as
 * a JSON list in the dictionary folder. read replaces the list from the file, rememberFile adds to
 * it, save writes it back, and forget empties the list and deletes the file.
 */
#include "exchange/uploaded_files.h"

#include "core/checked_files.h"
#include "core/json_store.h"

#include <QFile>

UploadedFiles::UploadedFiles(QString projectDir, const QString &projectId)
    : m_projectDir(std::move(projectDir)), m_fileName(projectId + QStringLiteral(".uploads"))
{
}

QString UploadedFiles::path() const
{
    return m_projectDir + QLatin1Char('/') + m_fileName;
}

void UploadedFiles::read()
{
    // Cleared first, so a missing or broken file leaves an empty list rather than the previous
    // one.
    m_files.clear();
    const std::optional<Json> list = JsonStore::readFileInside(m_projectDir, path());
    if (!list || !list->is_array())
        return;
    for (const Json &pair : *list) {
        // Entries that are not exactly two strings are skipped without notice.
        if (pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string())
            m_files.append({JsonStore::toQString(pair[0]), JsonStore::toQString(pair[1])});
    }
}

bool UploadedFiles::save() const
{
    Json list = Json::array();
    for (const auto &[path, md5] : m_files)
        list.push_back(Json::array({JsonStore::fromQString(path), JsonStore::fromQString(md5)}));
    return JsonStore::writeFileInside(m_projectDir, path(), list).ok();
}

void UploadedFiles::forget()
{
    m_files.clear();
    CheckedFiles::remove(m_projectDir, path());
}

void UploadedFiles::rememberFile(const QString &fullPath, const QString &md5)
{
    // An identical pair is not added twice. The same path with a new digest is added as a second
    // pair.
    if (!isRemembered(fullPath, md5))
        m_files.append({fullPath, md5});
}

bool UploadedFiles::isRemembered(const QString &fullPath, const QString &freshMd5) const
{
    // Path and digest must both match, so a file changed since it was put counts as not uploaded.
    return m_files.contains(QPair<QString, QString>{fullPath, freshMd5});
}
