#pragma once

#include "core/json_store.h"

#include <QString>

// Names of the uploaded files: the object name of each dictionary file in the
// storage bucket, and the mapping of paths between the dictionary folder (media
// folders with a leading "_") and the web copy (without). Only path values are
// mapped: every text under a "path" or "desktop_path" key, at any depth; user
// texts never change.
class UploadPaths
{
public:
    // `projectFileName`: the base name of the project file in the dictionary
    // folder; `projectId`: the dictionary id.
    UploadPaths(QString projectFileName, QString projectId);

    // One path value. With the project-name option, a path that is the
    // project file's own ("/" and its name) becomes "/" and the id with ".json"
    // (and back).
    QString desktopStrToWeb(const QString &path, bool projectName) const;
    QString webStrToDesktop(const QString &path, bool projectName) const;

    // The same for every path value in `json`, in place.
    void desktopJsonToWeb(Json &json, bool projectName) const;
    void webJsonToDesktop(Json &json, bool projectName) const;

    // The object name, after the variant's folder, of the file whose
    // inventory path is `path`.
    QString objectName(const QString &path) const;
    // The project file's name on the web: the id followed by ".json".
    QString webProjectFileName() const { return m_projectId + QStringLiteral(".json"); }
    bool isProjectFile(const QString &path) const;

    // An inventory path of a sign file: holds "signs/" and ends with ".json".
    static bool isSignFile(const QString &path);

private:
    void mapJson(Json &json, bool toWeb, bool projectName) const;

    QString m_projectFileName;
    QString m_projectId;
};
