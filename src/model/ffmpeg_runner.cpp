/*
 * Runs one ffmpeg process on its own thread, collects its merged output and judges success from
 * the exit state and the output file. Each FFmpegThread is registered in s_runs under s_runsLock
 * from construction to destruction, so abortAll can flag and wait for all of them.
 */
#include "model/ffmpeg_runner.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QMutexLocker>
#include <QProcess>

namespace {
constexpr int pollMs = 100;
constexpr int startTimeoutMs = 10000;
constexpr int killWaitMs = 10000;
} // namespace

QMutex FFmpegThread::s_runsLock;
QList<FFmpegThread *> FFmpegThread::s_runs;

FFmpegThread::FFmpegThread(const QString &ffmpeg, const QStringList &arguments, int timeoutMs,
                           const QString &outputFile, QObject *parent)
    : QThread(parent)
    , m_ffmpeg(ffmpeg)
    , m_arguments(arguments)
    , m_timeoutMs(timeoutMs)
    , m_outputFile(outputFile)
{
    QMutexLocker locker(&s_runsLock);
    s_runs.append(this);
}

FFmpegThread::~FFmpegThread()
{
    // The thread is stopped and joined before the object leaves the registry and is destroyed.
    abort();
    QMutexLocker locker(&s_runsLock);
    s_runs.removeOne(this);
}

int FFmpegThread::abortAll()
{
    QMutexLocker locker(&s_runsLock);
    int running = 0;
    for (FFmpegThread *run : std::as_const(s_runs)) {
        if (run->isRunning())
            ++running;
        // Runs are flagged whether running or not, so a run not yet started skips its process when
        // it does start.
        run->m_abort = true;
    }
    for (FFmpegThread *run : std::as_const(s_runs))
        run->wait();
    return running;
}

QByteArray FFmpegThread::output() const
{
    // Copied under the lock because run appends to the buffer from the worker thread.
    QMutexLocker locker(&m_outputLock);
    return m_output;
}

bool FFmpegThread::runToEnd()
{
    start();
    wait();
    // Blocks the caller until run has finished.
    return m_success;
}

void FFmpegThread::abort()
{
    m_abort = true;
    wait();
}

bool FFmpegThread::producedOutput() const
{
    // With no output file named, only the exit state decides.
    if (m_outputFile.isEmpty())
        return true;
    const QFileInfo output(m_outputFile);
    return output.isFile() && output.size() > 0;
}

void FFmpegThread::run()
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    const auto takeOutput = [&] {
        const QByteArray chunk = process.readAll();
        if (chunk.isEmpty())
            return;
        {
            QMutexLocker locker(&m_outputLock);
            m_output += chunk;
        }
        Q_EMIT read_output(chunk);
    };
    bool ended = false;
    if (!m_abort) {
        process.start(m_ffmpeg, m_arguments);
        QElapsedTimer clock;
        clock.start();
        if (process.waitForStarted(startTimeoutMs)) {
            while (process.state() != QProcess::NotRunning) {
                // The clock starts before the wait for start-up, so the timeout includes start-up
                // time.
                if (m_abort || clock.elapsed() > m_timeoutMs) {
                    // A kill caused by abort is not reported as a timeout.
                    m_timedOut = !m_abort;
                    process.kill();
                    process.waitForFinished(killWaitMs);
                    break;
                }
                process.waitForReadyRead(pollMs);
                takeOutput();
            }
            // Collects what arrived between the last poll and the end.
            takeOutput();
            ended = !m_abort && !m_timedOut;
        }
    }
    // A process that never started leaves ended false, so the run fails.
    m_success = ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0 && producedOutput();
    m_complete = true;
}

#include "moc_ffmpeg_runner.cpp"
