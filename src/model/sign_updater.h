#pragma once

#include "model/sign_records.h"

class Project;
class SignData;

// Puts the data of a finished sign save into the dictionary in memory: the
// sign's record is replaced by one built from the data (or removed for a
// deletion) and moves to the end of the sign list.
class SignUpdater
{
public:
    explicit SignUpdater(Project &project);

    // Stamps the data and the dictionary with the time of the save; returns
    // the new record, or null for a deletion.
    SignPtr saveSign(SignData &data);

private:
    void removeSign(const Json &id);

    Project &m_project;
};
