/*
 * Tests how new dictionaries are laid out on disk and how a project logo is made. Each test builds
 * a ProjectCreator whose clock always returns kMoment and whose callback records every file it
 * reports in m_amended, so times, ids and reported files can be compared exactly. newProject
 * derives a folder and file name from the dictionary name or from a given id, makes the folder
 * with its media folders and writes the first project file. newJson writes only that file and
 * refuses to replace one already there. ProjectLogo turns a picture into project_logo.png with an
 * external converter, tested with the real converter, a missing one and one that never finishes.
 */
#include "dictionary_folder.h"
#include "manager/project_creator.h"
#include "manager/project_logo.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QTest>
#include <nlohmann/json.hpp>

namespace {

using json = nlohmann::ordered_json;

// Gives a null json when the file can't be opened; content that is not JSON makes parse throw.
json readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return json();
    return json::parse(file.readAll().toStdString());
}

// Ids 7 and 9 for the written languages and 5 for the dialect differ from the ids written out,
// which shows the creator renumbering from 1.
NewProjectData sampleData(const QString &location, const QString &name = QStringLiteral("Ma Langue"))
{
    NewProjectData data;
    data.name = name;
    data.location = location;
    data.writtenLanguages = {{7, QStringLiteral("Français"), 2}, {9, QStringLiteral("English"), 1}};
    data.dialects = {{5, QStringLiteral("Nord"), QStringLiteral("N"), true}};
    data.creator = QStringLiteral("Zoé");
    data.description = QStringLiteral("Un dictionnaire");
    data.signLanguage = QStringLiteral("LSF");
    data.version = QStringLiteral("1.0");
    return data;
}

// The creation time and timeStamp every creator in these tests uses; the timeStamp also ends the
// id derived in firstProjectFileWithoutId.
const ProjectCreator::Moment kMoment{QStringLiteral("2024-05-01T10:00:00.250000+00:00"), QStringLiteral("107172000")};

QString ffmpeg()
{
    // The converter built with the tests, found through the build folder fixed at compile time.
    return QStringLiteral(TALVO_TEST_BINARY_DIR "/src/ffmpeg_linux/talvo_ffmpeg");
}

void writePicture(const QString &path, int width, int height)
{
    // A solid fill keeps the file small and lets any size be made for the scaling rows.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(path));
}

} // namespace

class ProjectCreatorTest : public QObject
{
    Q_OBJECT

private:
    QString m_root;
    QStringList m_amended;

    // A fresh creator for each call, with a fixed clock, a fixed version string and a callback
    // that appends each reported file to m_amended.
    ProjectCreator creator()
    {
        return ProjectCreator([] { return kMoment; }, QStringLiteral("0.9.6_260801"),
                              [this](const QString &file) { m_amended.append(file); });
    }

private Q_SLOTS:
    void init()
    {
        // Every test starts from an empty folder inside the sandbox.
        m_root = TestRegistry::sandbox() + QStringLiteral("/creating");
        QDir(m_root).removeRecursively();
        QDir().mkpath(m_root);
        m_amended.clear();
    }

    void createsFolderMediaFoldersAndFirstProjectFile()
    {
        // The name "Ma Langue" becomes the id ma-langue, which names both the folder under the
        // location and the file, with the extension given.
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root + QStringLiteral("/loc")), QStringLiteral("json"));
        const QString file = m_root + QStringLiteral("/loc/ma-langue/ma-langue.json");
        QCOMPARE(result.projectFile, file);
        QVERIFY(result.refusal.isEmpty());
        QCOMPARE(TestFiles::tree(m_root + QStringLiteral("/loc/ma-langue")),
                 (QStringList{"_extra_pictures", "_extra_videos", "_sentences", "_signs", "ma-langue.json"}));
        // The creator reports the new project file exactly once.
        QCOMPARE(m_amended, QStringList{file});

        const json project = readJson(file);
        // The order of keys in the written file is checked on its own, apart from the values.
        QCOMPARE(keysOf(project), (QStringList{"projectName", "signLanguage", "projectId", "timeStamp", "versionId",
                                               "creationDateTime", "modifiedDateTime", "talvoVersion", "projectCreator",
                                               "projectDescription", "writtenLanguages", "dialects", "grammarCategories",
                                               "signs"}));
        // Languages come out with langId 1 and 2 in the order given while keeping their order
        // values 2 and 1; dialect id 5 becomes 1; four grammar categories are added and signs
        // starts empty.
        const json expected = json::parse(R"({
            "projectName": "Ma Langue", "signLanguage": "LSF", "projectId": "ma-langue", "timeStamp": "107172000",
            "versionId": "1.0", "creationDateTime": "2024-05-01T10:00:00.250000+00:00",
            "modifiedDateTime": "2024-05-01T10:00:00.250000+00:00", "talvoVersion": "0.9.6_260801",
            "projectCreator": "Zoé", "projectDescription": "Un dictionnaire",
            "writtenLanguages": [{"langId": 1, "langName": "Français", "order": 2}, {"langId": 2, "langName": "English", "order": 1}],
            "dialects": [{"id": 1, "name": "Nord", "abbr": "N", "focal": true}],
            "grammarCategories": [{"id": 1, "name": "Noun"}, {"id": 2, "name": "Verb"}, {"id": 3, "name": "Adj"}, {"id": 4, "name": "Quant"}],
            "signs": []})");
        QVERIFY2(project == expected, project.dump().c_str());
    }

    void writtenFormIsUtf8WithFourSpaces()
    {
        const QString file = creator().newProject(sampleData(m_root), QStringLiteral("json")).projectFile;
        QFile written(file);
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        // Four-space indentation, and the creator's name written as raw UTF-8 bytes rather than an
        // escape sequence.
        QVERIFY(text.startsWith("{\n    \"projectName\": \"Ma Langue\",\n"));
        QVERIFY(text.contains("\"projectCreator\": \"Zo\xc3\xa9\""));
        QVERIFY(text.contains("\"signs\": []"));
    }

    void existingFolderWithoutProjectFile()
    {
        QDir().mkpath(m_root + QStringLiteral("/ma-langue"));
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root), QStringLiteral("json"));
        QCOMPARE(result.projectFile, m_root + QStringLiteral("/ma-langue/ma-langue.json"));
        // When the folder already exists only the project file is written; no media folders are
        // made.
        QCOMPARE(TestFiles::tree(m_root + QStringLiteral("/ma-langue")), QStringList{"ma-langue.json"});
    }

    void existingProjectFileIsLeftUntouched()
    {
        QDir().mkpath(m_root + QStringLiteral("/ma-langue"));
        QFile existing(m_root + QStringLiteral("/ma-langue/ma-langue.json"));
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("{\"projectName\": \"mine\"}");
        existing.close();
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root), QStringLiteral("json"));
        // An existing project file is a refusal: no path comes back, the old bytes stay and
        // nothing is reported as amended.
        QVERIFY(result.projectFile.isEmpty());
        QVERIFY(!result.refusal.isEmpty());
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("{\"projectName\": \"mine\"}"));
        QVERIFY(m_amended.isEmpty());
    }

    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("id");
        // Names that leave no letters to build an id from, and given ids that would climb out of
        // the location, must all be refused.
        QTest::newRow("name without letters") << QStringLiteral("?!") << QString();
        QTest::newRow("blank name") << QStringLiteral("   ") << QString();
        QTest::newRow("id with a separator") << QStringLiteral("X") << QStringLiteral("../x");
        QTest::newRow("parent id") << QStringLiteral("X") << QStringLiteral("..");
    }

    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, id);
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root + QStringLiteral("/loc"), name),
                                                                   QStringLiteral("json"), id);
        QVERIFY(result.projectFile.isEmpty());
        QVERIFY(!result.refusal.isEmpty());
        // Nothing is made under the root, not even the loc folder.
        QCOMPARE(TestFiles::tree(m_root), QStringList());
        QVERIFY(m_amended.isEmpty());
    }

    void givenIdNamesFolderAndFile()
    {
        // A given id replaces the one derived from the name, in the folder name, the file name and
        // projectId.
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root), QStringLiteral("json"), QStringLiteral("lsf-2"));
        QCOMPARE(result.projectFile, m_root + QStringLiteral("/lsf-2/lsf-2.json"));
        QCOMPARE(readJson(result.projectFile)["projectId"].get<std::string>(), std::string("lsf-2"));
    }

    void unwritableLocation()
    {
        QFile blocker(m_root + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // The location is a regular file, so no folder can be made below it.
        const ProjectCreator::Result result = creator().newProject(sampleData(m_root + QStringLiteral("/file")), QStringLiteral("json"));
        QVERIFY(result.projectFile.isEmpty());
        QVERIFY(!result.refusal.isEmpty());
    }

    void anotherUsersProjectFileMadeMeanwhileIsNotReplaced()
    {
        // Another user made the folder, then the file, after this creation
        // found neither: the first project file is never written over it.
        QDir().mkpath(m_root + QStringLiteral("/ma-langue"));
        const QString file = m_root + QStringLiteral("/ma-langue/ma-langue.json");
        TestFiles::write(file, "{\"projectName\": \"theirs\"}");
        // newJson is called directly, as the step after finding neither folder nor file; a file
        // that appears there meanwhile must make it return false without writing.
        QVERIFY(!creator().newJson(sampleData(m_root), file, QStringLiteral("ma-langue")));
        QCOMPARE(TestFiles::read(file), QByteArray("{\"projectName\": \"theirs\"}"));
        QCOMPARE(TestFiles::tree(m_root + QStringLiteral("/ma-langue")), QStringList{"ma-langue.json"});
    }

    void firstProjectFileWithoutId()
    {
        const QString file = m_root + QStringLiteral("/p.json");
        QVERIFY(creator().newJson(sampleData(m_root), file));
        // Without an id, newJson joins the name's slug and kMoment's timeStamp: ma-langue and
        // 107172000 give ma-langue-107172000.
        QCOMPARE(readJson(file)["projectId"].get<std::string>(), std::string("ma-langue-107172000"));
    }

    void logoArguments_data()
    {
        QTest::addColumn<int>("height");
        QTest::addColumn<QStringList>("arguments");
        // At 150 and 200 high the picture is converted as is; from 201 high a scale filter brings
        // it to 200 high, with -2 keeping the width proportional and even.
        QTest::newRow("150 high") << 150
                                  << QStringList{"-stdin", "-y", "-i", "in.jpg", "-frames:v", "1", "-update", "1", "out.png"};
        QTest::newRow("200 high") << 200
                                  << QStringList{"-stdin", "-y", "-i", "in.jpg", "-frames:v", "1", "-update", "1", "out.png"};
        QTest::newRow("201 high") << 201
                                  << QStringList{"-stdin", "-y", "-i", "in.jpg", "-vf", "scale=-2:200", "-frames:v", "1",
                                                 "-update", "1", "out.png"};
    }

    void logoArguments()
    {
        QFETCH(int, height);
        QFETCH(QStringList, arguments);
        QCOMPARE(ProjectLogo::conversionArguments(QStringLiteral("in.jpg"), height, QStringLiteral("out.png")), arguments);
    }

    void logoIsScaledByFfmpeg_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("logo");
        QTest::newRow("small picture kept") << QSize(100, 150) << QSize(100, 150);
        // 400 by 300 scaled to 200 high would be about 266.7 wide, rounded to the even 266; 100 by
        // 400 halves to 50 by 200.
        QTest::newRow("wide picture scaled to 200 high") << QSize(400, 300) << QSize(266, 200);
        QTest::newRow("tall narrow picture scaled to 200 high") << QSize(100, 400) << QSize(50, 200);
    }

    void logoIsScaledByFfmpeg()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, logo);
        const QString source = m_root + QStringLiteral("/picture.jpg");
        writePicture(source, picture.width(), picture.height());
        QCOMPARE(ProjectLogo::getProjectLogo(m_root), QString());
        // saveProjectLogo returns an empty string on success and an error text otherwise;
        // getProjectLogo returns empty while no logo exists.
        QCOMPARE(ProjectLogo::saveProjectLogo(source, m_root, ffmpeg()), QString());
        QCOMPARE(ProjectLogo::getProjectLogo(m_root), m_root + QStringLiteral("/project_logo.png"));
        QImageReader reader(ProjectLogo::getProjectLogo(m_root));
        QCOMPARE(reader.format(), QByteArray("png"));
        QCOMPARE(reader.size(), logo);
        // Only the source and the logo remain, so no working file is left behind.
        QCOMPARE(TestFiles::tree(m_root), (QStringList{"picture.jpg", "project_logo.png"}));
        // Saving with no source removes the logo again.
        QCOMPARE(ProjectLogo::saveProjectLogo(QString(), m_root, ffmpeg()), QString());
        QCOMPARE(ProjectLogo::getProjectLogo(m_root), QString());
    }

    void failedConversionKeepsTheOldLogo()
    {
        writePicture(m_root + QStringLiteral("/project_logo.png"), 10, 10);
        const QString broken = m_root + QStringLiteral("/broken.png");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        file.close();
        // A source the converter can't read gives an error, and the old 10 by 10 logo stays with
        // no leftovers; a converter program that doesn't exist also gives an error.
        QVERIFY(!ProjectLogo::saveProjectLogo(broken, m_root, ffmpeg()).isEmpty());
        QCOMPARE(QImageReader(m_root + QStringLiteral("/project_logo.png")).size(), QSize(10, 10));
        QCOMPARE(TestFiles::tree(m_root), (QStringList{"broken.png", "project_logo.png"}));
        QVERIFY(!ProjectLogo::saveProjectLogo(broken, m_root, m_root + QStringLiteral("/no-such-program")).isEmpty());
    }

    void slowConversionIsStopped()
    {
        const QString slow = m_root + QStringLiteral("/slow-converter");
        QFile script(slow);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // A converter script that does nothing but sleep for 30 seconds.
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        writePicture(m_root + QStringLiteral("/picture.png"), 10, 10);
        QElapsedTimer timer;
        timer.start();
        // With the limit set to 300, the run must end with an error well inside the 5 seconds
        // checked below, and no logo may be left.
        QVERIFY(!ProjectLogo::saveProjectLogo(m_root + QStringLiteral("/picture.png"), m_root, slow, 300).isEmpty());
        QVERIFY(timer.elapsed() < 5000);
        QCOMPARE(ProjectLogo::getProjectLogo(m_root), QString());
    }
};

TALVO_TEST(ProjectCreatorTest)
#include "tst_project_creator.moc"
