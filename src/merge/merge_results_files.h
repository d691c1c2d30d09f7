#pragma once

#include "core/date_times.h"
#include "core/json_store.h"
#include "merge/merge_media.h"
#include "merge/merged_sign_data.h"

#include <QSet>
#include <QString>

class MergeNode;

// The two versions a merged dictionary is written from.
struct MergeSources
{
    QString primaryProjectFile; // the open dictionary's (A's) project file
    QString stagingDir;         // "<A folder>_merge", holding B's differing files
};

// The decisions taken in the reconciliation.
struct MergeDecisions
{
    const MergeNode *projectRoot = nullptr; // the information tree
    const MergeNode *signRoot = nullptr;    // the sign tree: its shown and hidden sign rows
    // The project data in final form, read from the information tree (merged
    // lists with their language orders, the chosen dictionary fields and,
    // under `projectLogo`, the chosen logo file); the time stamp and the
    // modification time are set when it is written.
    Json projectData;
};

// Writes the files of a merged dictionary into a new folder: the merged
// project file, the chosen logo, A's media folders (never through a link)
// with the merged sign files written over them or removed, B's media that
// the merged signs take, and without the media that no sign uses.
class MergeResultsFiles
{
public:
    MergeResultsFiles(const MergeSources &sources, QString folder);

    // The project file of the results: A's file name with "_merge_results"
    // before its extension.
    static QString projectFileName(const QString &primaryProjectFile);

    // False, with the path that failed in `failed`, when a file could not be
    // read or written.
    bool write(const MergeDecisions &decisions, const Moment &moment, QString *failed);

private:
    bool writeProject(const Json &projectData, const Moment &moment);
    bool copyLogo(const QString &chosen);
    bool copyMediaFolders();
    bool writeSigns(const MergeNode &signRoot, const QString &mergeTime);
    bool writeSign(const MergeNode &signRow, const QString &mergeTime);
    bool copyStagedMedia();
    void noteCarriedOverMedia();
    void removeUnusedMedia();
    bool fail(const QString &path);

    MergeSources m_sources;
    QString m_primaryDir;
    QString m_folder;
    MergeMediaSources m_media;
    MergedSignData m_signData;
    QList<MergeMediaFile> m_signMedia;  // of the signs written
    QSet<QString> m_handledSignFiles;   // written or removed
    QSet<QString> m_usedMedia;          // "folder/name" of every sign's media
    QString m_failed;
};
