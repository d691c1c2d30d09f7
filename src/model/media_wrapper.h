#pragma once

#include "model/media_import_context.h"
#include "model/media_object.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QStringList>
#include <memory>
#include <optional>

class FFmpegThread;

// One media file to import into a media folder of the dictionary under the
// name of the record that owns it: what the video and picture imports share.
// An import starts with `save2dir` and ends, in every branch, with `complete`
// set and `completed` emitted; `success` tells whether it produced its file.
class MediaWrapper : public QObject
{
    Q_OBJECT

public:
    // Without a destination folder the wrapper serves only for its facts.
    MediaWrapper(const MediaObject &media, const QString &destination, std::optional<qint64> ownerId,
                 const MediaImportContext &context, QObject *parent);
    ~MediaWrapper() override;

    // The source file.
    QString path() const { return media_object.filename(); }
    // The file the import will write.
    virtual QString newPath() const = 0;
    // Starts the import: returns when a copy is done or a conversion started.
    virtual void save2dir() = 0;
    // The weight of the import in the save progress, in seconds.
    virtual double progressDuration() const = 0;
    // Transcode settings by name: one value for one name, else a list.
    QVariant get_settings(const QStringList &names) const;

    bool complete() const { return m_complete; }
    bool success() const { return m_success; }
    // The file the import wrote (during a transcode, its temporary output).
    QString new_file_path() const { return m_newFilePath; }

    // What an aborted save needs to undo an import: whether it started, its
    // target, the copy of the target's earlier content (empty when the target
    // did not exist) and the files it wrote.
    bool started() const { return m_started; }
    QString target() const { return m_target; }
    QString oldCopy() const { return m_oldCopy; }
    QStringList writtenFiles() const { return m_written; }
    // Renames the ".old" copy back over the target; false when there is
    // none or it cannot be put back (the copy then stays).
    bool putBackEarlierContent();

    // Ends the import's own ffmpeg run, waits for it and removes its temporary
    // files; the import then completes without success.
    void abort();
    // Processes events until the import completes, looking again at least
    // every `pollMs`; false when the deadline passed first.
    bool waitForCompletion(int pollMs, QDeadlineTimer deadline = QDeadlineTimer(QDeadlineTimer::Forever));

    MediaObject media_object;

Q_SIGNALS:
    // Seconds done, total seconds, source file, whether the import is complete.
    void progress(int done, double total, const QString &source, bool complete);
    // Declared for the save road's connections; the wrapper neither emits nor
    // handles it.
    void abort_save();
    void completed();
    // The earlier content of an existing target was copied to `path` (its
    // ".old" copy) before the import writes over the target.
    void oldCopyMade(const QString &path);

protected:
    // Computes the target and keeps the earlier content of an existing target
    // in its ".old" copy, queued for removal. The target's folder is not made.
    QString prepareTarget();
    // Copies the source to `target`; a failure is reported on standard output.
    bool copy2dir(const QString &target);
    // Copies the source beside the target, under the target's stem with the
    // source's own extension, so the owner's id still finds it.
    void copySourceBesideTarget(const QString &target);
    // Runs ffmpeg; `onRunEnded` follows on this thread.
    void startRun(const QStringList &arguments, const QString &outputFile, int timeoutMs);
    FFmpegThread *currentRun() const { return m_run.get(); }
    virtual void onRunEnded() = 0;
    virtual void onOutput(const QByteArray &chunk);
    // A file this import wrote into the dictionary.
    void wrote(const QString &path);
    void setNewFilePath(const QString &path) { m_newFilePath = path; }
    // Removed when the import ends.
    void addTemporaryFile(const QString &path);
    // Sets `complete` and `success`, removes the temporary files, emits
    // `completed`.
    void finish(bool success);
    bool sourceInProject() const;
    // The folder the import's files are checked below: the dictionary folder
    // that holds the destination folder (without one, the open dictionary's).
    QString root() const;
    // The root the source is checked below: `root()` when the source lies in
    // the dictionary, else none.
    QString sourceRoot() const;

    QString destination;
    std::optional<qint64> ownerId;
    MediaImportContext context;

private:
    void runEnded();
    // Ends a run still going and removes its incomplete output.
    void stopRun();
    // The temporary files, except one that is the import's result.
    void removeTemporaryFiles();

    std::unique_ptr<FFmpegThread> m_run;
    QStringList m_temporaryFiles;
    QString m_newFilePath;
    QString m_target;
    QString m_oldCopy;
    QStringList m_written;
    bool m_started = false;
    bool m_complete = false;
    bool m_success = false;
};

// Prints a diagnostic line of the media pipeline on standard output.
void mediaDiagnostic(const QString &text);
