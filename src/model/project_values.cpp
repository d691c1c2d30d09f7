// The setters of the dictionary's own values: each change is written to the
// change journal at once; the project file follows with the next
// `updateProject`.
#include "core/date_times.h"
#include "model/project.h"
#include "model/project_services.h"

void Project::setProjectName(const QString &value)
{
    name = value;
    if (ProjectServices *pm = services())
        pm->recordNameChange(value);
}

void Project::setProjectSignLanguage(const QString &value)
{
    sign_language = value;
    if (ProjectServices *pm = services())
        pm->recordSignLanguageChange(value);
}

void Project::setProjectVersionId(const QString &value)
{
    version_id = value;
    if (ProjectServices *pm = services())
        pm->recordVersionIdChange(value);
}

void Project::setProjectCreator(const QString &value)
{
    project_creator = value;
    if (ProjectServices *pm = services())
        pm->recordProjectCreatorChange(value);
}

void Project::setDescription(const QString &value)
{
    description = value;
    if (ProjectServices *pm = services())
        pm->recordDescriptionChange(value);
}

void Project::setProjectDateTime()
{
    last_save_datetime = DateTimes::storedText(Moment::now());
    if (ProjectServices *pm = services())
        pm->recordDateTimeChange(last_save_datetime);
}
