#pragma once

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class MediaWrapper;
class Project;
class ProjectManager;
class TalvoProgressDlg;

// Turns chosen video files into new signs of the open dictionary, one sign
// per video: the video goes into `_signs` through the video import, and the
// sign file (one sense in the given dialects, the video's name as gloss in
// every written language) is written through the model's sign-file writer.
// The caller holds the full project lock throughout. A video whose import
// fails leaves nothing in `_signs`; Stop in the progress dialog undoes the
// video under way and keeps the signs already added. When signs were added,
// the dictionary file's time stamp and sign count move on, so other users
// notice.
class BulkVideoImport : public QObject
{
    Q_OBJECT

public:
    // The answer to the question about a video that a sign already has.
    struct DuplicateAnswer
    {
        bool skip = false;
        // The answer holds for every further such video of this import.
        bool all = false;
    };
    // Asks about the video `file`; nothing when the question was closed
    // without an answer.
    using DuplicateQuestion = std::function<std::optional<DuplicateAnswer>(const QString &file)>;

    // `knownHashes`: the video hashes of the signs present when the command
    // started; a video with one of them is asked about.
    BulkVideoImport(ProjectManager &manager, const QList<qint64> &dialectIds, const QSet<QString> &knownHashes,
                    DuplicateQuestion askAboutDuplicate);

    // Imports `files` in their order, showing the progress in `progress`,
    // whose cancel stops the import. Answers the number of signs added.
    int run(const QStringList &files, TalvoProgressDlg &progress);

    // The gloss of a video: its file name with the extension ".mp4".
    static QString glossOf(const QString &file);

Q_SIGNALS:
    // The import of the `number`th file (from 1) has started.
    void videoImportStarted(int number, const QString &file);

private:
    // Answers true when the file is to be left out as a duplicate.
    bool skipDuplicate(const QString &file, const QString &hash);
    // Imports one video as a new sign; false when nothing was added.
    bool addSign(int number, const QString &file, const QString &hash, TalvoProgressDlg &progress);
    bool writeSignFile(Project &project, qint64 signId, const QString &video, const QString &hash,
                       const QString &modified, const QString &gloss);
    // Removes what the import of a sign left in `_signs` of `dictionary`:
    // its video, the copy of the source a failed transcode keeps, and its
    // sign file.
    void undo(MediaWrapper &import, const QString &dictionary, qint64 signId);
    void showProgress(int count, int total, const QString &gloss, TalvoProgressDlg &progress) const;

    ProjectManager &m_manager;
    QList<qint64> m_dialectIds;
    QSet<QString> m_knownHashes;
    DuplicateQuestion m_ask;
    // The last answer about duplicates, and whether it holds for all.
    bool m_skipDuplicates = false;
    bool m_answerForAll = false;
};
