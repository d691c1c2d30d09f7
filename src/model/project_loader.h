#pragma once

#include "core/json_store.h"
#include "model/load_progress.h"

#include <QSet>
#include <QString>
#include <memory>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

class Project;
class ProjectServices;

// Reads a dictionary folder into a Project: the project file, every sign
// file and the records built from them. In a writable location it brings an
// older layout up to date (renamed keys, signs embedded in the project file,
// media folders without "_", old media file names), moves extra folders
// out and lists what must be rewritten; elsewhere it writes, moves and
// deletes nothing.
class ProjectLoader
{
public:
    explicit ProjectLoader(Project &project);

    void load();

    // The project file's content, or nothing when it cannot be read as JSON.
    std::optional<Json> getJsn() const;
    // Upgrades the data read; false when the folder could not be upgraded
    // (the load then has no data).
    bool updateJsn(Json &data);
    // Moves signs embedded in the project file into sign files.
    void splitProjectSignData(Json &data);
    // Old folder names in the media paths of an embedded sign become new ones.
    static void updatePathsInSign(Json &sign);
    // Cleans the media file names of dictionaries older than 0.9.2.
    void sanitizeFilenames();
    // Reads the sign files into the raw data, re-ordering those whose keys
    // are out of order (with `write`, they are listed to be rewritten).
    void addSignData(bool write);
    void invalidDirectoryCheck();
    void showCannotOpenErrorMsg();

    // The stub of an interrupted first save: nothing but `id` and `new`
    // true.
    static bool isLeftover(const Json &sign);
    // A sign id that is a number, or a text that can name a file.
    static bool hasPlainId(const Json &sign);

private:
    // What reading one sign file gave: its object, or why there is none.
    struct SignFileRead
    {
        std::shared_ptr<Json> object;
        bool unreadable = false; // not empty, but no JSON object
        bool refused = false;    // its id cannot name a file
        bool unsorted = false;   // its keys were re-ordered
    };
    static SignFileRead readSignFile(const QString &dictionary, const QString &path);
    // Reads and parses `files` of `folder` on worker threads; the results
    // in the order of `files`.
    std::vector<SignFileRead> readSignFiles(const QString &folder, const QStringList &files);
    // Moves the old media folders' files into the current ones; false on
    // any failed move.
    bool moveOldMediaFolders();
    // The sign files of `folder` (names ending in ".json" in any case). A
    // name spelt "5.JSON" is the file "5.json": in a writable location it is
    // renamed so, so that the loader and the writer agree on one name; beside
    // a file of the exact name it is not read.
    static QStringList signFileNames(const QString &folder, bool write);
    // Tells the user about sign files the load left alone: `what` they are
    // and the `outcome`.
    void reportSignFilesLeftAlone(const QStringList &names, const QString &title, const QString &what,
                                  const QString &outcome);
    // False (and the user told) when the project id cannot name a file.
    bool hasPlainProjectId(const Json &data) const;
    void readFields();
    void readWrittenLanguages();
    void buildSigns();
    // Lists a stub left by an interrupted first save for the manager, which
    // deletes it under its sign lock.
    void noteLeftover(const Json &sign, const QString &fileName);
    // Drops from the signs read the files holding the id of another sign
    // file (a copy such as "Copy of 12.json"): the file named after the id
    // is the sign, the others are reported and neither read nor written.
    void dropIdCopies();
    void showReadOnlyWarning();

    Project &m_project;
    ProjectServices *m_pm;
    std::unique_ptr<LoadProgress> m_progress;
    bool m_writable = false;
    QString m_readTalvoVersion;
    QString m_readMinTalvoVersion;
    // The file name of each sign object read, in reading order.
    QStringList m_signFileNames;
    // The sign files whose keys were re-ordered.
    QSet<QString> m_unsortedFiles;
};
