/*
 * Runs a save's imports one after another on the calling thread, keeping a log with one line per
 * target, ".old" copy and written file. save registers and logs every target first. It then runs
 * each wrapper and waits with events processed, which is how abort can arrive during a run. abort
 * stops the running wrapper and undoes every started import. abort_flag is checked before and
 * after each wait, so no import starts after an abort.
 */
#include "model/media_saver.h"

#include "model/media_files.h"
#include "model/media_wrapper.h"
#include "model/saved_media_log.h"

#include <QFile>
#include <QFileInfo>

namespace {
// The wait loop wakes at least this often, in milliseconds, even without a completion signal.
constexpr int savePollMs = 100;
} // namespace

MediaSaver::MediaSaver(const QList<MediaWrapper *> &media_objects, bool updateLastChange, const QString &mediaLog,
                       QObject *parent)
    : QObject(parent)
    , media_objects(media_objects)
    , media_log(mediaLog)
    , m_updateLastChange(updateLastChange)
{
    QFile log(media_log);
    if (!log.open(QIODevice::WriteOnly | QIODevice::Truncate))
        mediaDiagnostic(QStringLiteral("Could not create the saved-media log %1").arg(media_log));
}

void MediaSaver::logMediaSavePaths(const QString &path)
{
    appendToLog(SavedMediaLog::targetLine(path));
}

void MediaSaver::appendToLog(const QByteArray &line)
{
    QFile log(media_log);
    // The file is opened and flushed for each line, so lines already written stay in the file if
    // the program stops during the save. A failure is only reported, and the save goes on.
    if (!log.open(QIODevice::WriteOnly | QIODevice::Append) || log.write(line) < 0 || !log.flush())
        mediaDiagnostic(QStringLiteral("Could not write the saved-media log %1").arg(media_log));
}

void MediaSaver::save()
{
    for (MediaWrapper *wrapper : std::as_const(media_objects)) {
        m_imports.append(wrapper);
        connect(wrapper, &MediaWrapper::progress, this, &MediaSaver::onProgress);
        connect(wrapper, &MediaWrapper::oldCopyMade, this,
                [this](const QString &old) { appendToLog(SavedMediaLog::oldCopyLine(old)); });
        const QString target = wrapper->newPath();
        Q_EMIT dont_remove_file(target);
        logMediaSavePaths(target);
    }
    // Iterates over a copy, because an abort during a wait clears media_objects.
    const QList<MediaWrapper *> imports = media_objects;
    for (MediaWrapper *wrapper : imports) {
        if (abort_flag)
            return;
        m_running = wrapper;
        wrapper->save2dir();
        // The interface stays alive: events (and so an abort) are processed
        // while the import runs.
        wrapper->waitForCompletion(savePollMs);
        m_running = nullptr;
        // An abort during the wait has already undone the imports and emitted finished(false);
        // returning here avoids a second finished.
        if (abort_flag)
            return;
        for (const QString &file : wrapper->writtenFiles())
            appendToLog(SavedMediaLog::wroteLine(file));
        if (!wrapper->success())
            m_failures.append(wrapper->path());
        if (!MediaFiles::hasContent(wrapper->new_file_path()))
            m_missing.append(wrapper->path());
    }
    media_objects.clear();
    Q_EMIT finished(m_updateLastChange);
}

void MediaSaver::onProgress(int progress, double duration, const QString &file, bool complete)
{
    // Progress with a zero duration is dropped.
    if (duration != 0)
        Q_EMIT save_progress(file, progress, duration, complete);
}

void MediaSaver::abort()
{
    // A second abort is ignored, so undo and finished happen once.
    if (abort_flag)
        return;
    abort_flag = true;
    if (m_running)
        m_running->abort();
    undoImports();
    media_objects.clear();
    Q_EMIT finished(false);
}

void MediaSaver::undoImports()
{
    // The QPointer skips wrappers deleted in the meantime, and imports that never started are left
    // alone.
    for (const QPointer<MediaWrapper> &wrapper : std::as_const(m_imports)) {
        if (wrapper && wrapper->started())
            undo(wrapper);
    }
}

void MediaSaver::undo(MediaWrapper *wrapper)
{
    // A target that existed before the save gets its earlier content back;
    // when that fails, both it and the ".old" copy are kept.
    QString kept;
    const QString old = wrapper->oldCopy();
    // The restored target is kept out of the removal loop below, even when putting it back fails.
    if (!old.isEmpty() && QFileInfo::exists(old)) {
        kept = wrapper->target();
        Q_EMIT dont_remove_file(old);
        wrapper->putBackEarlierContent();
    }
    for (const QString &file : wrapper->writtenFiles()) {
        if (file != kept && QFileInfo::exists(file))
            Q_EMIT remove_file(file);
    }
}

#include "moc_media_saver.cpp"
