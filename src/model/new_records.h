#pragma once

#include "model/sign_records.h"

#include <QList>
#include <QString>

class Project;
class ProjectServices;

// New, unsaved records for the editor: a sign for a chosen video, a sense,
// a sentence for a chosen video. They are not added to the dictionary; the
// save road stores them. Ids come from the dictionary manager: a new sign id
// for a sign, temporary ids ("n", "nn", ...) for the rest.
class NewRecords
{
public:
    NewRecords(Project &project, ProjectServices &services);

    // A new sign for `videoPath`, marked new so that its video counts as not
    // yet imported. Its one sense has a temporary id and, when `glossTexts`
    // is empty, one empty gloss text without language.
    SignPtr getNewSign(const QString &videoPath, const QList<GlossText> &glossTexts = {});
    // A sense with a temporary id and nothing else.
    Sense getNewSense();
    // A sentence with a temporary id for `videoPath`, holding a copy of
    // `texts`.
    Sentence getNewSentence(const QString &videoPath, const QList<SentenceText> &texts = {});

private:
    QString hashOf(const QString &path) const;

    Project &m_project;
    ProjectServices &m_services;
};
