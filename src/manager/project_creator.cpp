/*
 * Creates a new dictionary: a folder named by its id under the chosen location, the media folders
 * inside it, and a JSON project file written only when no file of that name exists. newProject
 * derives and checks the id, makes the folder, writes the file through createProjectFile and then
 * calls the injected list callback. newJson writes the file alone. The injected clock gives the
 * time stamps. An id missing in createProjectFile is built from the name and the time stamp.
 */
#include "manager/project_creator.h"

#include "model/media_names.h"
#include "core/json_store.h"
#include "manager/dictionary_files.h"
#include "manager/slugify.h"

#include <QDir>
#include <QFileInfo>

namespace {


std::string utf8(const QString &text)
{
    // QString::toStdString gives UTF-8, which is what the JSON strings hold.
    return text.toStdString();
}

Json languagesOf(const NewProjectData &data)
{
    Json languages = Json::array();
    // Ids count from 1 in list order, so three languages get 1, 2 and 3; dialects are numbered the
    // same way.
    qint64 id = 0;
    for (const NewProjectData::WrittenLanguage &language : data.writtenLanguages)
        languages.push_back({{"langId", ++id}, {"langName", utf8(language.name)}, {"order", language.order}});
    return languages;
}

Json dialectsOf(const NewProjectData &data)
{
    Json dialects = Json::array();
    qint64 id = 0;
    for (const NewProjectData::Dialect &dialect : data.dialects)
        dialects.push_back({{"id", ++id}, {"name", utf8(dialect.name)}, {"abbr", utf8(dialect.abbr)}, {"focal", dialect.focal}});
    return dialects;
}

Json grammarCategories()
{
    Json categories = Json::array();
    qint64 id = 0;
    // Every new dictionary starts with these four categories, with ids 1 to 4.
    for (const char *name : {"Noun", "Verb", "Adj", "Quant"})
        categories.push_back({{"id", ++id}, {"name", name}});
    return categories;
}

// An id names a folder and a file: one plain path component.
bool isPlainName(const QString &id)
{
    // Refuses names that would leave the folder or reach into another, such as "..", "a/b" or
    // "a\\b".
    return !id.isEmpty() && id != QLatin1String(".") && id != QLatin1String("..") && !id.contains(QLatin1Char('/'))
           && !id.contains(QLatin1Char('\\'));
}

} // namespace

ProjectCreator::ProjectCreator(Clock now, QString talvoVersion, LocationRecorder amendProjectList)
    : m_now(std::move(now))
    , m_talvoVersion(std::move(talvoVersion))
    , m_amendProjectList(std::move(amendProjectList))
{
}

ProjectCreator::Result ProjectCreator::newProject(const NewProjectData &data, const QString &extension, const QString &id) const
{
    // Without a given id, the slug of the name is used; an empty slug is refused below.
    const QString projectId = id.isEmpty() ? talvoSlugify(data.name) : id;
    if (projectId.isEmpty())
        return {{}, tr("The dictionary name needs at least one letter or digit.")};
    if (!isPlainName(projectId))
        return {{}, tr("The dictionary id cannot name a folder: %1").arg(projectId)};
    const QString projectDir = DictionaryFiles::cleanPath(data.location) + QLatin1Char('/') + projectId;
    const QString projectFile = projectDir + QLatin1Char('/') + projectId + QLatin1Char('.') + extension;
    // A newly made folder gets the media folders. An existing folder is reused unless it already
    // holds the project file.
    if (!QFileInfo::exists(projectDir) && QDir().mkpath(projectDir)) {
        for (const QString &folder : MediaNames::mediaFolders())
            QDir(projectDir).mkdir(folder);
    } else if (QFileInfo::exists(projectFile)) {
        return {{}, tr("A dictionary with this name already exists: %1").arg(QDir::toNativeSeparators(projectFile))};
    }
    const CheckedFiles::Result created = createProjectFile(data, projectFile, projectId);
    // createExclusive refuses a file that already exists, which also catches a file that appeared
    // after the exists test above.
    if (created.alreadyExists())
        return {{}, tr("A dictionary with this name already exists: %1").arg(QDir::toNativeSeparators(projectFile))};
    if (!created)
        return {{}, tr("The dictionary file cannot be written: %1").arg(QDir::toNativeSeparators(projectFile))};
    if (m_amendProjectList)
        m_amendProjectList(projectFile);
    // Success also needs the file to be a regular file after the list callback has run.
    if (!QFileInfo(projectFile).isFile())
        return {{}, tr("The dictionary file cannot be written: %1").arg(QDir::toNativeSeparators(projectFile))};
    return {projectFile, {}};
}

bool ProjectCreator::newJson(const NewProjectData &data, const QString &file, const QString &id) const
{
    return createProjectFile(data, file, id).ok();
}

CheckedFiles::Result ProjectCreator::createProjectFile(const NewProjectData &data, const QString &file,
                                                      const QString &id) const
{
    const Moment moment = m_now();
    // newProject always passes an id. Without one, the id is the name's slug, a hyphen, and the
    // clock's time stamp.
    const QString projectId = id.isEmpty() ? talvoSlugify(data.name) + QLatin1Char('-') + moment.timeStamp : id;
    // modifiedDateTime starts equal to creationDateTime, and the signs list starts empty.
    const Json project{
        {"projectName", utf8(data.name)},
        {"signLanguage", utf8(data.signLanguage)},
        {"projectId", utf8(projectId)},
        {"timeStamp", utf8(moment.timeStamp)},
        {"versionId", utf8(data.version)},
        {"creationDateTime", utf8(moment.dateTime)},
        {"modifiedDateTime", utf8(moment.dateTime)},
        {"talvoVersion", utf8(m_talvoVersion)},
        {"projectCreator", utf8(data.creator)},
        {"projectDescription", utf8(data.description)},
        {"writtenLanguages", languagesOf(data)},
        {"dialects", dialectsOf(data)},
        {"grammarCategories", grammarCategories()},
        {"signs", Json::array()},
    };
    // The file is created in its own folder only when absent. The result tells an existing file
    // apart from other failures, which newProject reports with different messages.
    return CheckedFiles::createExclusive(QFileInfo(file).path(), file, JsonStore::serialise(project));
}
