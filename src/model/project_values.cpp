// The setters of the dictionary's own values: each change is written to the
// change journal at once; the project file follows with the next
// `updateProject`.
#include "manager/date_times.h"
#include "manager/project_manager.h"
#include "model/project.h"

void Project::setProjectName(const QString &value)
{
    name = value;
    if (ProjectManager *pm = manager())
        pm->recordNameChange(value);
}

void Project::setProjectSignLanguage(const QString &value)
{
    sign_language = value;
    if (ProjectManager *pm = manager())
        pm->recordSignLanguageChange(value);
}

void Project::setProjectVersionId(const QString &value)
{
    version_id = value;
    if (ProjectManager *pm = manager())
        pm->recordVersionIdChange(value);
}

void Project::setProjectCreator(const QString &value)
{
    project_creator = value;
    if (ProjectManager *pm = manager())
        pm->recordProjectCreatorChange(value);
}

void Project::setDescription(const QString &value)
{
    description = value;
    if (ProjectManager *pm = manager())
        pm->recordDescriptionChange(value);
}

void Project::setProjectDateTime()
{
    last_save_datetime = DateTimes::storedText(Moment::now());
    if (ProjectManager *pm = manager())
        pm->recordDateTimeChange(last_save_datetime);
}
