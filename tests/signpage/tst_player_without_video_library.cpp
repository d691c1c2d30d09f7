#include "shell/dialog_answerer.h"
#include "signpage/video_widget_vlc.h"
#include "test_registry.h"

#include <QApplication>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kChildTimeoutMs = 30000;

// Child: a player made while the video library cannot start. The boxes
// asked before the program ends are printed, one per line.
int playerWithoutVideoLibrary(int argc, char **argv)
{
    QApplication app(argc, argv);
    // The answer comes first: the answerer's state then outlives the
    // printing, which runs at exit before it is destroyed.
    DialogAnswerer::answer(QStringLiteral("OK"));
    std::atexit([] {
        for (const QString &text : DialogAnswerer::askedTexts())
            std::printf("%s\n", text.toUtf8().constData());
        std::fflush(stdout);
    });
    Player player(nullptr, false);
    std::printf("the player was made\n");
    return 0;
}

} // namespace

TALVO_CHILD_MODE(playerWithoutVideoLibrary, playerWithoutVideoLibrary)

// Without a working video library the user is told why, and the program
// ends with status 1 instead of running without its players.
class PlayerWithoutVideoLibraryTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toldAndEndsWithStatusOne()
    {
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(TALVO_VLC_REFUSAL));
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QStringLiteral("playerWithoutVideoLibrary")});
        QVERIFY(child.waitForFinished(kChildTimeoutMs));
        const QString output = QString::fromUtf8(child.readAllStandardOutput());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);
        QVERIFY2(output.contains(QStringLiteral("The video library could not be started.")), qPrintable(output));
        QVERIFY2(!output.contains(QStringLiteral("the player was made")), qPrintable(output));
    }
};

TALVO_TEST(PlayerWithoutVideoLibraryTest)

#include "tst_player_without_video_library.moc"
