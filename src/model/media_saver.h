#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>

class MediaWrapper;

// Runs the media imports of one sign save in turn. Before any import starts
// it writes every target into the saved-media log (see SavedMediaLog) and
// takes the targets off the removal queue; it adds the ".old" copies and the
// files the imports write as they come; it forwards the imports' progress and ends with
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
    void onProgress(int progress, double duration, const QString &file, bool complete);
    void logMediaSavePaths(const QString &path);

    // Source files whose import did not produce its file (a failed transcode
    // leaves a copy of the source under the target's stem).
    QStringList failures() const { return m_failures; }
    // Source files whose import left no file at all in the dictionary, not
    // even a copy of the source.
    QStringList missing() const { return m_missing; }
    // Undoes every import that started: targets the save wrote over get
    // their earlier content back, the files it wrote are sent to
    // `remove_file`.
    void undoImports();

    QList<MediaWrapper *> media_objects;
    bool abort_flag = false;
    const QString media_log;

Q_SIGNALS:
    void finished(bool updateLastChange);
    void remove_file(const QString &path);
    void dont_remove_file(const QString &path);
    void save_progress(const QString &file, int progress, double duration, bool complete);

private:
    void appendToLog(const QByteArray &line);
    void undo(MediaWrapper *wrapper);

    const bool m_updateLastChange;
    QList<QPointer<MediaWrapper>> m_imports;
    QPointer<MediaWrapper> m_running;
    QStringList m_failures;
    QStringList m_missing;
};
