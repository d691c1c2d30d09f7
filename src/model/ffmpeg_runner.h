#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>

// One run of the ffmpeg executable on a worker thread of its own. The worker
// starts the process (standard error merged into standard output), hands each
// chunk of output to `read_output` and waits for the end within a time limit.
// A run succeeds only when ffmpeg exits with status 0 and, when an output file
// is named, that file exists and is not empty. A run is not reused.
class FFmpegThread : public QThread
{
    Q_OBJECT

public:
    FFmpegThread(const QString &ffmpeg, const QStringList &arguments, int timeoutMs,
                 const QString &outputFile = QString(), QObject *parent = nullptr);
    // Ends a run still going and waits for it.
    ~FFmpegThread() override;

    const QStringList &arguments() const { return m_arguments; }
    bool complete() const { return m_complete; }
    bool success() const { return m_success; }
    bool timedOut() const { return m_timedOut; }
    // Everything ffmpeg printed so far.
    QByteArray output() const;

    // Starts the run and blocks the calling thread until it has ended.
    bool runToEnd();
    // Ends the process and waits for the worker to finish.
    void abort();
    // Ends every run of this program still going (only the processes it
    // started itself, never others of the same name) and waits for them.
    // The runs report failure. Answers how many were running.
    static int abortAll();

Q_SIGNALS:
    void read_output(const QByteArray &chunk);

protected:
    void run() override;

private:
    bool producedOutput() const;

    const QString m_ffmpeg;
    const QStringList m_arguments;
    const int m_timeoutMs;
    const QString m_outputFile;
    std::atomic_bool m_abort = false;
    std::atomic_bool m_complete = false;
    std::atomic_bool m_success = false;
    std::atomic_bool m_timedOut = false;
    mutable QMutex m_outputLock;
    // Every run that exists, for `abortAll`.
    static QMutex s_runsLock;
    static QList<FFmpegThread *> s_runs;
    QByteArray m_output;
};
