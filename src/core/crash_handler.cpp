/*
 * Makes a fatal signal on Linux write a crash report to a descriptor given by enable, then end the
 * process as that signal would. The crashing thread writes the signal name, process id and its own
 * backtrace, then lists the other threads from /proc and sends each one a real-time signal whose
 * handler writes that thread's backtrace. The handlers share only atomics: the report descriptor,
 * a crashing flag and an answered flag. On other platforms enable returns false and the other
 * calls do nothing.
 */
#include "core/crash_handler.h"

#include <QtGlobal>

#if defined(Q_OS_LINUX)

#include <atomic>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <execinfo.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr int kMaxFrames = 128;
constexpr int kThreadWaitMs = 500;

std::atomic<int> g_fd{-1};
std::atomic<bool> g_crashing{false};
std::atomic<bool> g_traceWritten{false};
std::atomic<bool> g_installed{false};
// Zero until install sets it; it is used only after install has succeeded.
int g_traceSignal = 0;
// Registered in install for the calling thread only, so SA_ONSTACK handlers in that thread still
// run when its own stack is exhausted.
alignas(16) char g_altStack[64 * 1024];

// Async-signal-safe output helpers: no allocation, no locks, no stdio.
void put(int fd, const char *text)
{
    size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = ::write(fd, text, left);
        if (written <= 0)
            return;
        text += written;
        left -= static_cast<size_t>(written);
    }
}

void putNumber(int fd, long value)
{
    // 24 bytes hold the 20 digits of a 64-bit value, a sign and the terminator.
    char digits[24];
    char *end = digits + sizeof digits - 1;
    *end = '\0';
    char *start = end;
    const bool negative = value < 0;
    // Negating in unsigned arithmetic keeps LONG_MIN from overflowing; -42 gives rest 42, written
    // as "42" and then "-42".
    unsigned long rest = negative ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
    do {
        *--start = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest != 0);
    if (negative)
        *--start = '-';
    put(fd, start);
}

const char *signalName(int signal)
{
    switch (signal) {
    case SIGSEGV: return "SIGSEGV (segmentation fault)";
    case SIGBUS: return "SIGBUS (bus error)";
    case SIGILL: return "SIGILL (illegal instruction)";
    case SIGFPE: return "SIGFPE (arithmetic fault)";
    case SIGABRT: return "SIGABRT (abort)";
    default: return "fatal signal";
    }
}

long currentThreadId()
{
    return static_cast<long>(::syscall(SYS_gettid));
}

void writeOwnTrace(int fd)
{
    void *frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
}

void sleepMs(int ms)
{
    timespec pause{0, ms * 1000000L};
    ::nanosleep(&pause, nullptr);
}

// Runs in every other thread on request of the crashing thread.
void onTraceRequest(int)
{
    const int fd = g_fd.load();
    if (fd >= 0)
        writeOwnTrace(fd);
    g_traceWritten.store(true);
}

// Matches the kernel's linux_dirent64 layout, since getdents64 is called directly instead of
// readdir, which is not async-signal-safe.
struct LinuxDirent64
{
    unsigned long long d_ino;
    long long d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[];
};

// Names such as "." and ".." give -1 and an empty name gives 0, so the caller skips both.
long parseId(const char *text)
{
    long value = 0;
    for (; *text; ++text) {
        if (*text < '0' || *text > '9')
            return -1;
        value = value * 10 + (*text - '0');
    }
    return value;
}

void writeOtherThreads(int fd, long self)
{
    const int tasks = ::open("/proc/self/task", O_RDONLY | O_DIRECTORY);
    if (tasks < 0)
        return;
    alignas(8) char buffer[4096];
    const long pid = static_cast<long>(::getpid());
    for (;;) {
        const long read = ::syscall(SYS_getdents64, tasks, buffer, sizeof buffer);
        if (read <= 0)
            break;
        for (long offset = 0; offset < read;) {
            const auto *entry = reinterpret_cast<const LinuxDirent64 *>(buffer + offset);
            // Advanced before any continue, so skipped entries still move the loop on.
            offset += entry->d_reclen;
            const long tid = parseId(entry->d_name);
            if (tid <= 0 || tid == self)
                continue;
            put(fd, "\nThread ");
            putNumber(fd, tid);
            put(fd, ":\n");
            // Cleared before signalling, so an answer from the previous thread is not taken for
            // this one.
            g_traceWritten.store(false);
            // Fails when the thread has ended since the listing; its heading is then left without
            // a trace.
            if (::syscall(SYS_tgkill, pid, tid, g_traceSignal) != 0)
                continue;
            int waited = 0;
            // Waits about 500 ms per thread, in 1 ms steps.
            while (!g_traceWritten.load() && waited < kThreadWaitMs) {
                sleepMs(1);
                ++waited;
            }
            if (!g_traceWritten.load())
                put(fd, "(no trace: the thread did not answer)\n");
        }
    }
    ::close(tasks);
}

void onFatalSignal(int signal)
{
    // Only the first crashing thread writes; any later one stays parked until the process ends.
    if (g_crashing.exchange(true)) {
        // Another thread is already writing the traces; wait for its end.
        for (;;)
            sleepMs(100);
    }
    const int fd = g_fd.load();
    if (fd >= 0) {
        const long self = currentThreadId();
        put(fd, "Fatal error: ");
        put(fd, signalName(signal));
        put(fd, "\nProcess ");
        putNumber(fd, static_cast<long>(::getpid()));
        put(fd, "\n\nThread ");
        putNumber(fd, self);
        put(fd, " (most recent call first, crashed here):\n");
        writeOwnTrace(fd);
        writeOtherThreads(fd, self);
        put(fd, "\n");
        ::fsync(fd);
    }
    // Restores the default action and raises the signal again, so the process dies with the
    // original signal.
    struct sigaction fallback{};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

bool install()
{
    // The first backtrace loads the unwinder; do that now, not in a handler.
    void *warmUp[4];
    ::backtrace(warmUp, 4);

    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    ::sigaltstack(&stack, nullptr);

    // SIGRTMIN is a runtime value, so it cannot be a constant.
    g_traceSignal = SIGRTMIN + 2;
    struct sigaction trace{};
    trace.sa_handler = onTraceRequest;
    sigemptyset(&trace.sa_mask);
    // SA_RESTART lets system calls interrupted by the trace request resume in the traced thread.
    trace.sa_flags = SA_RESTART;
    if (::sigaction(g_traceSignal, &trace, nullptr) != 0)
        return false;

    struct sigaction fatal{};
    fatal.sa_handler = onFatalSignal;
    sigemptyset(&fatal.sa_mask);
    fatal.sa_flags = SA_ONSTACK;
    for (int signal : kFatalSignals) {
        if (::sigaction(signal, &fatal, nullptr) != 0)
            return false;
    }
    return true;
}

} // namespace

namespace CrashHandler {

bool enable(int fd)
{
    if (fd < 0)
        return false;
    // Handlers are installed once; later calls only replace the descriptor. A failed install
    // leaves the flag false, so the next call tries again.
    if (!g_installed.load()) {
        if (!install())
            return false;
        g_installed.store(true);
    }
    g_fd.store(fd);
    return true;
}

// The handlers stay installed; a crash then writes nothing and takes the default action.
void disable()
{
    g_fd.store(-1);
}

// Writes text to the report descriptor outside a crash as well, when one is set.
void note(const char *text)
{
    const int fd = g_fd.load();
    if (fd >= 0)
        put(fd, text);
}

} // namespace CrashHandler

#else

namespace CrashHandler {

bool enable(int)
{
    return false;
}

void disable() {}

void note(const char *) {}

} // namespace CrashHandler

#endif
