#pragma once

#include "core/json_store.h"
#include "model/sign_records.h"

#include <QCoreApplication>

class Project;

// Writes a sign's file from its record in the stored form, building on the
// file's existing objects so that keys written by others survive in their
// places; or deletes the file of a deleted sign.
class SignFileWriter
{
    Q_DECLARE_TR_FUNCTIONS(SignFileWriter)

public:
    explicit SignFileWriter(Project &project);

    // Writes the file of `sign`, or with `sign` null deletes the file of
    // `deletedId`. False when the sign has no integer id or the file could
    // not be written.
    bool write(const SignPtr &sign, const Json &deletedId);

    // Tells the user that a sign file could not be written because the
    // dictionary's folder went away.
    static void warnNetworkLost(const Project &project);

private:
    bool remove(qint64 id);
    void fillBase(Json &base, Sign &sign, QString &previousPath);
    Json senseObject(const Json *old, Sense &sense);
    Json sentenceObject(const Json *old, Sentence &sentence);
    Json extraMediaList(const Json *old, Sign &sign);

    Project &m_project;
};
