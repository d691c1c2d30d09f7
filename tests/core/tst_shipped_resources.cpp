/*
 * Checks how shipped files and folders are found around the program. attributeFor maps a file or
 * folder name to the key it is looked up by. programFolder gives the folder that holds the
 * program, or a bundle's Contents folder. search looks in an "_internal" folder and in the
 * program's folder. A later folder's path replaces an earlier one, until a folder holds every
 * expected name; the search then stops. Names found in the current working folder are ignored, and
 * the docs folder falls back to a fixed system path.
 */
#include "core/shipped_resources.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Platform = ShippedResources::Platform;

namespace {

// Names ending in .txt or .dll become empty files inside freshly made parent folders; every other
// name becomes a folder.
void makeEntry(const QString &path)
{
    if (path.endsWith(QLatin1String(".txt")) || path.endsWith(QLatin1String(".dll"))) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(path));
    }
}

} // namespace

class ShippedResourcesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void attributes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("attribute");
        // The key is the name without its file suffix.
        QTest::newRow("text file") << "codes_convert.txt" << "codes_convert";
        QTest::newRow("library") << "libvlccore.dll" << "libvlccore";
        QTest::newRow("folder") << "ffmpeg_linux" << "ffmpeg_linux";
        // A macOS architecture suffix is dropped from the name, so both arm64 and x86_64 map to
        // one key.
        QTest::newRow("mac arm transcoder") << "ffmpeg_macos_arm64" << "ffmpeg_macos";
        QTest::newRow("mac intel player") << "vlc_macos_x86_64" << "vlc_macos";
    }

    void attributes()
    {
        QFETCH(QString, name);
        QFETCH(QString, attribute);
        QCOMPARE(ShippedResources::attributeFor(name), attribute);
    }

    void programFolder_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/opt/talvo/talvo" << "/opt/talvo";
        // For a macOS bundle, the folder is the bundle's Contents folder rather than the MacOS
        // folder that holds the binary.
        QTest::newRow("mac bundle") << "/Applications/Talvo.app/Contents/MacOS/Talvo" << "/Applications/Talvo.app/Contents";
    }

    void programFolder()
    {
        QFETCH(QString, program);
        QFETCH(QString, folder);
        QCOMPARE(ShippedResources::programFolder(program), folder);
    }

    void findsEverythingBesideTheProgram()
    {
        QTemporaryDir root;
        // Each name expected on Linux is created directly beside the program.
        for (const QString &name : ShippedResources::namesFor(Platform::Linux))
            makeEntry(root.filePath(name));
        ShippedResources resources;
        // The program file itself is never created: only its folder takes part in the search.
        resources.search(root.filePath(QStringLiteral("talvo")), Platform::Linux);
        QCOMPARE(resources.path(QStringLiteral("codes_deprecate")), root.filePath(QStringLiteral("codes_deprecate.txt")));
        QCOMPARE(resources.translationsDir(), root.filePath(QStringLiteral("translations")));
        // The transcoder key resolves to a binary inside its folder, not to the folder itself.
        QCOMPARE(resources.ffmpeg(Platform::Linux), root.filePath(QStringLiteral("ffmpeg_linux/talvo_ffmpeg")));
        QCOMPARE(resources.ffmpeg(Platform::Windows), QString()); // not found for that platform
    }

    void laterFolderWinsUntilEveryNameWasHit()
    {
        QTemporaryDir root;
        // docs in _internal and beside the program: the later folder's path is taken.
        makeEntry(root.filePath(QStringLiteral("_internal/docs")));
        // The same folder beside the program is searched after _internal, and its path replaces
        // the one found there.
        makeEntry(root.filePath(QStringLiteral("docs")));
        ShippedResources resources;
        resources.search(root.filePath(QStringLiteral("talvo")), Platform::Linux);
        QCOMPARE(resources.docsDir(), root.filePath(QStringLiteral("docs")));
    }

    void searchStopsOnceEveryNameWasHit()
    {
        QTemporaryDir root;
        // Every Linux name is placed in _internal, so that folder alone is complete.
        for (const QString &name : ShippedResources::namesFor(Platform::Linux))
            makeEntry(root.filePath(QStringLiteral("_internal/") + name));
        makeEntry(root.filePath(QStringLiteral("docs")));
        ShippedResources resources;
        resources.search(root.filePath(QStringLiteral("talvo")), Platform::Linux);
        // The search stopped after the complete _internal folder, so the docs folder beside the
        // program never replaced its path.
        QCOMPARE(resources.docsDir(), root.filePath(QStringLiteral("_internal/docs")));
    }

    void currentFolderIsNeverSearched()
    {
        QTemporaryDir programRoot;
        QTemporaryDir elsewhere;
        makeEntry(elsewhere.filePath(QStringLiteral("ffmpeg_linux")));
        const QString before = QDir::currentPath();
        // The current working folder holds a transcoder folder, which must not be found.
        QDir::setCurrent(elsewhere.path());
        ShippedResources resources;
        resources.search(programRoot.filePath(QStringLiteral("talvo")), Platform::Linux);
        // The old working folder is restored before the checks, so a failed check cannot leave the
        // process in a temporary folder.
        QDir::setCurrent(before);
        QCOMPARE(resources.ffmpeg(Platform::Linux), QString());
        // When no docs folder was found, the path falls back to a system-wide location.
        QCOMPARE(resources.docsDir(), QStringLiteral("/usr/share/talvo/docs"));
    }
};

TALVO_TEST(ShippedResourcesTest)
#include "tst_shipped_resources.moc"
