#pragma once

#include "core/json_store.h"
#include "model/load_progress.h"
#include "model/sign_file_copies.h"
#include "model/sign_repairs.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <atomic>
#include <memory>
#include <optional>
#include <vector>

class Project;
class ProjectServices;
namespace CheckedFiles {
class FolderReader;
}

// Reads a dictionary folder into a Project: the project file, every sign
// file and the records built from them. In a writable location it brings an
// older layout up to date (renamed keys, signs embedded in the project file,
// media folders without "_", old media file names), moves extra folders
// out and lists what must be rewritten; elsewhere it writes, moves and
// deletes nothing.
class ProjectLoader
{
    Q_DECLARE_TR_FUNCTIONS(ProjectLoader)

public:
    explicit ProjectLoader(Project &project);

    void load();

    // The project file's content, or nothing when it cannot be read as JSON.
    std::optional<Json> getJsn() const;
    // Upgrades the data read; false when the folder could not be upgraded
    // (the load then has no data).
    bool updateJsn(Json &data);
    // Moves signs embedded in the project file into sign files of
    // `_signs` (see EmbeddedSignSplit) and rewrites the project file with
    // those that stay. Runs once the media folders are in place.
    void splitProjectSignData(Json &data);
    // Old folder names in the media paths of an embedded sign become new ones.
    static void updatePathsInSign(Json &sign);
    // Cleans the media file names of dictionaries older than 0.9.2.
    void sanitizeFilenames();
    // Reads the sign files and builds the signs' records, in listing order.
    // Objects whose keys were out of order are re-ordered and kept in the
    // raw data; in a writable location they are listed to be rewritten.
    void readSigns();
    void invalidDirectoryCheck();
    void showCannotOpenErrorMsg();

    // The stub of an interrupted first save: nothing but `id` and `new`
    // true.
    static bool isLeftover(const Json &sign);
    // A sign id that is a number, or a text that can name a file.
    static bool hasPlainId(const Json &sign);

    // The visible files of `folder` whose names end in ".json" in any case,
    // by name ignoring case.
    static QStringList jsonFileNames(const QString &folder);

private:
    // What reading one sign file gave: its object, or why there is none.
    struct SignFileRead
    {
        std::shared_ptr<Json> object;
        bool unreadable = false; // not empty, but no JSON object
        bool refused = false;    // its id cannot name a file
        bool unsorted = false;   // its keys were re-ordered
        // Its record, built apart on the reading thread (see buildApart).
        std::shared_ptr<Sign> sign;
        // How many times the load had made media files when it was built.
        quint64 madeSeen = 0;
    };
    // Reads the file `name` of the sign folder `folder`, held open as
    // `signFolder`.
    static SignFileRead readSignFile(const CheckedFiles::FolderReader &signFolder, const QString &folder,
                                     const QString &name);
    // What the reading of the sign files gathers on the way.
    struct SignsRead
    {
        SignsRead(Project &project, const QString &signFolder, const QStringList &files);
        QString folder;
        QStringList names;
        SignFileCopies copies;
        SignRepairs repairs;
        QStringList unreadable;
        QStringList refused;
        QStringList copyNames;
    };
    // Builds the record of a file on its reading thread, apart from the
    // load's order (Sign::buildApart); not for a stub, nor for a file whose
    // video path may first be repaired in its turn.
    void buildApart(SignFileRead &file) const;
    // Builds the record of the file at `index` of the listing, unless it is
    // a copy or a stub; notes why a file gave no record.
    void takeSignFile(SignsRead &read, qsizetype index, SignFileRead &file);
    void reportSignsLeftAlone(const SignsRead &read);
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
    // Lists a stub left by an interrupted first save for the manager, which
    // deletes it under its sign lock.
    void noteLeftover(const Json &sign, const QString &fileName);
    void showReadOnlyWarning();

    Project &m_project;
    ProjectServices *m_pm;
    std::unique_ptr<LoadProgress> m_progress;
    bool m_writable = false;
    // Counts the times the load made media files (shortened names,
    // converted pictures): a record built apart before is built again.
    std::atomic<quint64> m_made = 0;
    QString m_readTalvoVersion;
    QString m_readMinTalvoVersion;
};
