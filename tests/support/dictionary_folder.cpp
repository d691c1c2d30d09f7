/*
 * Writes a hand-made dictionary folder for tests. The constructor wipes and recreates the folder,
 * projectObject and signObject build JSON in stored form, and the other methods write or read
 * bytes at paths relative to it. Each path is the folder joined to a relative path with "/", and
 * JSON goes through JsonStore::serialise.
 */
#include "dictionary_folder.h"

#include "test_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// Removing first means an existing folder of the same name loses all its contents before mkpath
// makes it again.
DictionaryFolder::DictionaryFolder(const QString &parent, const QString &name)
    : m_dir(parent + QLatin1Char('/') + name)
{
    QDir(m_dir).removeRecursively();
    QDir().mkpath(m_dir);
}

// The name is always demo.json whatever folder name was given, which is why buildTree writes
// Lex.json through writeFile instead.
QString DictionaryFolder::projectFile() const
{
    return m_dir + QLatin1String("/demo.json");
}

Json DictionaryFolder::projectObject(const QString &name)
{
    return Json{{"projectName", name.toStdString()},
                {"signLanguage", "Demo Sign"},
                {"projectId", "demo"},
                {"timeStamp", "100"},
                {"versionId", "1"},
                {"creationDateTime", "2020-12-04T00:00:00+00:00"},
                {"modifiedDateTime", "2020-12-04T00:01:40+00:00"},
                {"talvoVersion", "0.9.6_260801"},
                {"minTalvoVersion", "0.9.4"},
                {"projectCreator", "Ana"},
                {"projectDescription", "Ünïcode text"},
                {"signCount", 0},
                {"writtenLanguages", Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}}})},
                {"dialects", Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}}})},
                {"grammarCategories", Json::array()}};
}

// The path is built from the gloss and id: id 11 with gloss "cat" gives "/_signs/cat_id11.mp4".
// The sense has dialect 1 and a null grammar category.
Json DictionaryFolder::signObject(qint64 id, qint64 senseId, const QString &gloss)
{
    return Json{{"id", id},
                {"modifiedDateTime", "2021-01-01T09:30:05.250000+00:00"},
                {"path", QStringLiteral("/_signs/%1_id%2.mp4").arg(gloss).arg(id).toStdString()},
                {"hash", "0123456789abcdef0123456789abcdef"},
                {"componentCodes", Json::array({"500", "1000"})},
                {"senses", Json::array({Json{{"id", senseId},
                                             {"dialectIds", Json::array({1})},
                                             {"grammarCategoryId", nullptr},
                                             {"glossTexts", Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}}})},
                                             {"sentences", Json::array()}}})},
                {"extraMediaFiles", Json::array()},
                {"extraTexts", Json::array()}};
}

void DictionaryFolder::writeProject(const Json &project) const
{
    QFile file(projectFile());
    file.open(QIODevice::WriteOnly);
    file.write(JsonStore::serialise(project));
}

// The sign lands at folder/id.json, so id 11 with the default folder gives "_signs/11.json".
void DictionaryFolder::writeSign(qint64 id, const Json &sign, const QString &folder) const
{
    writeFile(folder + QLatin1Char('/') + QString::number(id) + QLatin1String(".json"), JsonStore::serialise(sign));
}

// Making the parent folders first lets nested paths such as "_signs/11.mp4" be written on a fresh
// folder. WriteOnly truncates any existing file.
void DictionaryFolder::writeFile(const QString &relative, const QByteArray &bytes) const
{
    const QString path = m_dir + QLatin1Char('/') + relative;
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A missing file fails to open, and readAll then returns an empty array.
QByteArray DictionaryFolder::read(const QString &relative) const
{
    QFile file(m_dir + QLatin1Char('/') + relative);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// A file that is missing or cannot be parsed gives a default-constructed Json instead of failing
// the test.
Json DictionaryFolder::readJson(const QString &relative) const
{
    return JsonStore::parse(read(relative)).value_or(Json());
}

bool DictionaryFolder::exists(const QString &relative) const
{
    return QFileInfo::exists(m_dir + QLatin1Char('/') + relative);
}

QStringList DictionaryFolder::tree() const
{
    return TestFiles::tree(m_dir);
}

// Anything that is not an object, such as an array or null, gives an empty list.
QStringList keysOf(const Json &object)
{
    QStringList keys;
    if (!object.is_object())
        return keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.append(QString::fromStdString(it.key()));
    return keys;
}
