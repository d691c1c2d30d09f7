// The dictionary driver: one dictionary manager in its own process, driven
// through standard input one command per line (see README.md). Tests start
// several of them on one dictionary folder to play several users.
#include "core/shipped_resources.h"
#include "dict_driver.h"
#include "exchange/archive_support.h"
#include "legacy/old_dictionary_support.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "shell/dialog_answerer.h"

#include <QSocketNotifier>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads standard input as it comes, so timers keep running between commands.
class CommandReader : public QObject
{
public:
    CommandReader(DictDriver &driver, FILE *replies)
        : driver(driver)
        , replies(replies)
        , notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        connect(&notifier, &QSocketNotifier::activated, this, &CommandReader::readAvailable);
    }

private:
    void readAvailable()
    {
        char chunk[4096];
        const ssize_t count = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (count <= 0) {
            notifier.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending.append(chunk, count);
        notifier.setEnabled(false); // commands may process events themselves
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (line.trimmed().isEmpty())
                continue;
            const QString reply = driver.run(line);
            std::fprintf(replies, "%s\n", reply.toUtf8().constData());
            std::fflush(replies);
            if (driver.quitRequested()) {
                QCoreApplication::quit();
                return;
            }
        }
        notifier.setEnabled(true);
    }

    DictDriver &driver;
    FILE *replies;
    QSocketNotifier notifier;
    QByteArray pending;
};

// The replies keep standard output to themselves: whatever else the program
// prints there goes to standard error. Returns the stream of the replies.
FILE *keepStandardOutputForReplies()
{
    std::fflush(stdout);
    // Not inherited by the ffmpeg runs, which must not hold the replies open.
    const int replies = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (replies < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return stdout;
    FILE *stream = ::fdopen(replies, "w");
    return stream ? stream : stdout;
}

} // namespace

int main(int argc, char **argv)
{
    FILE *replies = keepStandardOutputForReplies();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ManagerTestApp app(argc, argv);
    app.pm->setOldDictionaries(
        std::make_shared<OldDictionarySupport>(app.shippedResources().path(QStringLiteral("codes_convert"))));
    app.pm->setDictionaryArchives(std::make_shared<ArchiveSupport>(*app.pm));
    DialogAnswerer::setUnattended(true);
    // The driver has no window of its own: the close of a question it was
    // shown must not end it.
    app.setQuitOnLastWindowClosed(false);
    DictDriver driver(*app.pm);
    CommandReader reader(driver, replies);
    const int result = app.exec();
    app.pm->closeProject(false);
    return result;
}
