#pragma once

#include "core/checked_files.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <functional>

// What the new-dictionary wizard hands over. The row ids are not used: a
// new dictionary numbers its languages and dialects afresh.
struct NewProjectData
{
    struct WrittenLanguage
    {
        qint64 id = 0;
        QString name;
        qint64 order = 0;
    };
    struct Dialect
    {
        qint64 id = 0;
        QString name;
        QString abbr;
        bool focal = false;
    };

    QString name;
    QString location; // the folder that will hold the dictionary folder
    QList<WrittenLanguage> writtenLanguages;
    QList<Dialect> dialects;
    QString creator;
    QString description;
    QString signLanguage;
    QString version;
};

// Makes a new dictionary: the folder <location>/<id> named after the slug of
// the dictionary name, its four empty media folders and its first project
// file, then records the location among the dictionary locations.
class ProjectCreator
{
    Q_DECLARE_TR_FUNCTIONS(ProjectCreator)

public:
    // The creation moment as a stored date-time text and its time stamp.
    struct Moment
    {
        QString dateTime;
        QString timeStamp;
    };
    using Clock = std::function<Moment()>;
    // Adds the location of a new dictionary to the dictionary locations.
    using LocationRecorder = std::function<void(const QString &projectFile)>;

    // `talvoVersion` is the program version written into the project file.
    ProjectCreator(Clock now, QString talvoVersion, LocationRecorder amendProjectList);

    struct Result
    {
        QString projectFile; // empty when nothing was made
        QString refusal;     // why, when nothing was made
    };

    // Creates the dictionary; `id` (a plain file name) replaces the slug of
    // the name when given.
    Result newProject(const NewProjectData &data, const QString &extension, const QString &id = QString()) const;

    // Writes the first project file at `file`, never over an existing file
    // (another user may be creating a dictionary of the same name); an empty
    // `id` becomes the slug of the name, "-" and the time stamp. False when
    // it exists or cannot be written.
    bool newJson(const NewProjectData &data, const QString &file, const QString &id = QString()) const;

private:
    CheckedFiles::Result createProjectFile(const NewProjectData &data, const QString &file, const QString &id) const;

    Clock m_now;
    QString m_talvoVersion;
    LocationRecorder m_amendProjectList;
};
