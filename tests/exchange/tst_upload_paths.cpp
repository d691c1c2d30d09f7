// Object names of uploaded files and the mapping of their paths.
#include "dictionary_folder.h"
#include "exchange/upload_paths.h"
#include "test_registry.h"

#include <QTest>

class UploadPathsTest : public QObject
{
    Q_OBJECT

    const UploadPaths paths{QStringLiteral("Meine LSF.json"), QStringLiteral("lsf")};

private Q_SLOTS:
    void objectNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("object");
        QTest::newRow("project file") << "/Meine LSF.json" << "lsf.json";
        QTest::newRow("sign file") << "/_signs/12345.json" << "signs/12345.json";
        QTest::newRow("sign video") << "/_signs/haus_id12345.mp4" << "signs/haus_id12345.mp4";
        QTest::newRow("sentence") << "/_sentences/s_id7.mp4" << "sentences/s_id7.mp4";
        QTest::newRow("extra video") << "/_extra_videos/v.mp4" << "extra_videos/v.mp4";
        QTest::newRow("extra picture") << "/_extra_pictures/p.png" << "extra_pictures/p.png";
        QTest::newRow("logo") << "/project_logo.png" << "project_logo.png";
    }

    void objectNames()
    {
        QFETCH(QString, path);
        QFETCH(QString, object);
        QCOMPARE(paths.objectName(path), object);
    }

    void signFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("sign");
        QTest::newRow("sign file") << "/_signs/1.json" << true;
        QTest::newRow("sign video") << "/_signs/1.mp4" << false;
        QTest::newRow("project file") << "/lsf.json" << false;
    }

    void signFiles()
    {
        QFETCH(QString, path);
        QFETCH(bool, sign);
        QCOMPARE(UploadPaths::isSignFile(path), sign);
    }

    // Only path values change: a gloss that reads like a path stays, the
    // project file's name only where the whole path is its own.
    void jsonPathValues()
    {
        Json sign = Json::parse(R"({"id": 1, "path": "/_signs/a_id1.mp4",
            "senses": [{"glossTexts": [{"text": "/_signs/ and Meine LSF.json"}],
                        "sentences": [{"path": "/_sentences/s_id2.mp4"}]}],
            "extraMediaFiles": [{"path": "/_extra_pictures/p.png"}, {"path": "/_extra_videos/v.mp4"}]})");
        const Json original = sign;
        paths.desktopJsonToWeb(sign, true);
        QCOMPARE(sign["path"], Json("/signs/a_id1.mp4"));
        QCOMPARE(sign["senses"][0]["sentences"][0]["path"], Json("/sentences/s_id2.mp4"));
        QCOMPARE(sign["extraMediaFiles"][0]["path"], Json("/extra_pictures/p.png"));
        QCOMPARE(sign["extraMediaFiles"][1]["path"], Json("/extra_videos/v.mp4"));
        QCOMPARE(sign["senses"][0]["glossTexts"][0]["text"], Json("/_signs/ and Meine LSF.json"));
        paths.webJsonToDesktop(sign, true);
        QCOMPARE(sign, original);
    }

    void inventoryEntries_data()
    {
        QTest::addColumn<bool>("projectName");
        QTest::addColumn<QString>("projectPath");
        QTest::newRow("with the project name") << true << "/lsf.json";
        QTest::newRow("without") << false << "/Meine LSF.json";
    }

    void inventoryEntries()
    {
        QFETCH(bool, projectName);
        QFETCH(QString, projectPath);
        Json inventory = Json::parse(R"({"projectName": "Meine LSF.json", "files": [
            {"path": "/Meine LSF.json", "md5": "1"},
            {"path": "/_signs/1.json", "desktop_path": "/_signs/1.json", "md5": "2"}]})");
        paths.desktopJsonToWeb(inventory, projectName);
        QCOMPARE(inventory["projectName"], Json("Meine LSF.json"));
        QCOMPARE(inventory["files"][0]["path"], JsonStore::fromQString(projectPath));
        QCOMPARE(inventory["files"][1]["path"], Json("/signs/1.json"));
        QCOMPARE(inventory["files"][1]["desktop_path"], Json("/signs/1.json"));
    }
};

TALVO_TEST(UploadPathsTest)
#include "tst_upload_paths.moc"
