/*
 * Base behaviour of one media import: preparing the target, keeping a ".old" copy of what it would
 * overwrite, copying the source, running ffmpeg on a thread and recording every file it writes.
 * prepareTarget marks the import started and makes the copy that putBackEarlierContent later
 * restores. startRun launches an FFmpegThread, whose end reaches runEnded and then onRunEnded.
 * finish and abort set the completion state that waitForCompletion polls. Temporary files are
 * removed on finish and in the destructor, except one that became the new file path.
 */
#include "model/media_wrapper.h"

#include "core/checked_files.h"
#include "model/ffmpeg_runner.h"
#include "model/media_files.h"
#include "model/media_hashes.h"
#include "model/media_names.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

void mediaDiagnostic(const QString &text)
{
    // Flushed at once so each line appears immediately even when stdout is buffered.
    std::fprintf(stdout, "%s\n", qPrintable(text));
    std::fflush(stdout);
}

MediaWrapper::MediaWrapper(const MediaObject &media, const QString &destination, std::optional<qint64> ownerId,
                           const MediaImportContext &context, QObject *parent)
    : QObject(parent)
    , media_object(media)
    , destination(destination)
    , ownerId(ownerId)
    , context(context)
{
}

MediaWrapper::~MediaWrapper()
{
    // A run still going when the wrapper is destroyed is stopped, and its output is removed.
    if (!m_complete)
        stopRun();
    removeTemporaryFiles();
}

QVariant MediaWrapper::get_settings(const QStringList &names) const
{
    return context.transcodeSettings ? context.transcodeSettings(names) : QVariant();
}

QString MediaWrapper::prepareTarget()
{
    m_started = true;
    m_target = newPath();
    // Without a destination no earlier content is kept.
    if (destination.isEmpty())
        return m_target;
    // The media folder is never made here: when it is gone, so is the
    // dictionary, and the import fails.
    if (QFileInfo(m_target).isFile()) {
        // The target is copied, not renamed, so it stays in place during the import. When the copy
        // fails the import goes on, but it has nothing to restore.
        const QString old = m_target + QStringLiteral(".old");
        const CheckedFiles::Result kept = CheckedFiles::copy(root(), m_target, root(), old);
        if (kept) {
            m_oldCopy = old;
            Q_EMIT oldCopyMade(old);
            if (context.addPossibleRemoval)
                context.addPossibleRemoval(old);
        } else {
            mediaDiagnostic(QStringLiteral("Could not keep the earlier content of %1: %2").arg(m_target, kept.reason()));
        }
    }
    return m_target;
}

QString MediaWrapper::root() const
{
    return destination.isEmpty() ? context.projectDir : MediaFiles::dictionaryOf(destination);
}

QString MediaWrapper::sourceRoot() const
{
    return MediaFiles::sourceRoot(path(), root());
}

bool MediaWrapper::putBackEarlierContent()
{
    // Returns false when there is nothing to put back. On success the rename consumes the ".old"
    // copy; on failure both files stay.
    if (m_oldCopy.isEmpty() || !QFileInfo::exists(m_oldCopy))
        return false;
    const CheckedFiles::Result restored = CheckedFiles::renameReplacing(root(), m_oldCopy, m_target);
    if (!restored)
        mediaDiagnostic(QStringLiteral("Could not put back %1; its earlier content is in %2: %3")
                            .arg(m_target, m_oldCopy, restored.reason()));
    return restored.ok();
}

bool MediaWrapper::copy2dir(const QString &target)
{
    // A successful copy is recorded as written and becomes the new file path.
    const CheckedFiles::Result copied = CheckedFiles::copy(sourceRoot(), path(), root(), target);
    if (!copied) {
        mediaDiagnostic(QStringLiteral("Could not copy %1 to %2: %3").arg(path(), target, copied.reason()));
        return false;
    }
    wrote(target);
    setNewFilePath(target);
    return true;
}

void MediaWrapper::copySourceBesideTarget(const QString &target)
{
    const QFileInfo targetInfo(target);
    const QString sourceExtension = MediaNames::splitExtension(QFileInfo(path()).fileName()).extension;
    // For example, source "clip.mov" with target ".../sign_id7.mp4" gives ".../sign_id7.mov".
    const QString copy = targetInfo.path() + QLatin1Char('/') + MediaNames::splitExtension(targetInfo.fileName()).stem
        + sourceExtension;
    if (copy2dir(copy))
        mediaDiagnostic(QStringLiteral("Kept the source unchanged as %1").arg(copy));
}

void MediaWrapper::startRun(const QStringList &arguments, const QString &outputFile, int timeoutMs)
{
    // Reset first so the earlier state of a previous run does not read as done.
    m_complete = false;
    m_success = false;
    m_run = std::make_unique<FFmpegThread>(context.ffmpeg, arguments, timeoutMs, outputFile);
    connect(m_run.get(), &FFmpegThread::read_output, this, &MediaWrapper::onOutput);
    connect(m_run.get(), &QThread::finished, this, &MediaWrapper::runEnded);
    m_run->start();
}

void MediaWrapper::onOutput(const QByteArray &) {}

void MediaWrapper::runEnded()
{
    // Skips a finished signal that arrives after the import already completed. wait makes sure the
    // thread has ended before its results are read; only the last 2000 bytes of output are
    // printed.
    if (m_complete || !m_run)
        return;
    m_run->wait();
    if (!m_run->success()) {
        const QString reason = m_run->timedOut() ? QStringLiteral(" (time-out)") : QString();
        mediaDiagnostic(QStringLiteral("ffmpeg failed on %1%2").arg(path(), reason));
        mediaDiagnostic(QString::fromUtf8(m_run->output().right(2000)));
    }
    onRunEnded();
}

void MediaWrapper::wrote(const QString &path)
{
    // Each path is listed once, however often it is written.
    if (!m_written.contains(path))
        m_written.append(path);
}

void MediaWrapper::addTemporaryFile(const QString &path)
{
    if (!path.isEmpty())
        m_temporaryFiles.append(path);
}

void MediaWrapper::removeTemporaryFiles()
{
    for (const QString &file : std::as_const(m_temporaryFiles)) {
        // A temporary file that became the new file path is kept.
        if (file != m_newFilePath)
            QFile::remove(file);
    }
    m_temporaryFiles.clear();
}

void MediaWrapper::finish(bool success)
{
    removeTemporaryFiles();
    m_success = success;
    m_complete = true;
    Q_EMIT completed();
}

bool MediaWrapper::sourceInProject() const
{
    return MediaHashes(context.projectDir).isInProject(path());
}

void MediaWrapper::stopRun()
{
    if (!m_run)
        return;
    // Disconnecting first keeps runEnded from handling the aborted run.
    disconnect(m_run.get(), nullptr, this, nullptr);
    m_run->abort();
    // Whatever the run wrote is incomplete.
    const QString output = m_run->arguments().value(m_run->arguments().size() - 1);
    QFile::remove(output);
    m_written.removeAll(output);
    if (m_newFilePath == output)
        m_newFilePath.clear();
}

bool MediaWrapper::waitForCompletion(int pollMs, QDeadlineTimer deadline)
{
    // Each pass runs a fresh event loop that ends on completion or after pollMs, so the deadline
    // is checked at least that often. Returns false when the deadline passes first.
    while (!m_complete && !deadline.hasExpired()) {
        QEventLoop loop;
        connect(this, &MediaWrapper::completed, &loop, &QEventLoop::quit);
        QTimer::singleShot(pollMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return m_complete;
}

void MediaWrapper::abort()
{
    // Only a run that is active and not yet complete is aborted; finish(false) then wakes any
    // waiter.
    if (!m_run || m_complete)
        return;
    stopRun();
    finish(false);
}

#include "moc_media_wrapper.cpp"
