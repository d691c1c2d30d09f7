#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class MediaWrapper;

// Runs the media imports of one sign save in turn. Before any import starts
// it writes every target into the saved-media log and takes the targets off
// the removal queue; it forwards the imports' progress and ends with
// `finished` (the update-last-change flag), or `finished(false)` when aborted.
// An abort ends the running import, puts back the earlier content of targets
// the save wrote over, and queues the files the save wrote for removal.
class MediaSaver : public QObject
{
    Q_OBJECT

public:
    // The wrappers stay owned by the caller and must outlive the save. The
    // saved-media log at `mediaLog` is created empty.
    MediaSaver(const QList<MediaWrapper *> &media_objects, bool updateLastChange, const QString &mediaLog,
               QObject *parent = nullptr);

    // Returns when the imports are done or the save was aborted.
    void save();
    void abort();
    // Takes back what the finished imports wrote (as an abort does) without
    // a second `finished`: used when the save turns out to be refused after
    // its media were imported.
    void undoImports();
    void onProgress(int progress, double duration, const QString &file, bool complete);
    void logMediaSavePaths(const QString &path);

    // Source files whose import did not produce its file (a failed transcode
    // leaves a copy of the source under the target's stem).
    QStringList failures() const { return m_failures; }

    QList<MediaWrapper *> media_objects;
    bool abort_flag = false;
    const QString media_log;

Q_SIGNALS:
    void finished(bool updateLastChange);
    void remove_file(const QString &path);
    void dont_remove_file(const QString &path);
    void save_progress(const QString &file, int progress, double duration, bool complete);

private:
    void undo(MediaWrapper *wrapper);

    const bool m_updateLastChange;
    QList<QPointer<MediaWrapper>> m_imports;
    QPointer<MediaWrapper> m_running;
    QStringList m_failures;
};
