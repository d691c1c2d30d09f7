#include "core/software_updater.h"
#include "core/web_site_client.h"
#include "core/working_folders.h"
#include "fake_web_site.h"
#include "test_files.h"
#include "test_registry.h"
#include "update_signer.h"
#include "zip_maker.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {

// Puts a stand-in software-centre program first on PATH; it writes its
// arguments into `log`.
void installSoftwareCentre(const QString &name, const QString &log)
{
    // The script writes each argument on its own line, overwriting the log, so the log holds only
    // the latest start.
    const QString bin = TestRegistry::sandbox() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    QFile script(bin + QLatin1Char('/') + name);
    QVERIFY(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + log.toUtf8() + "'\n");
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.toUtf8() + ":/usr/bin:/bin");
}


} // namespace

class SoftwareUpdaterTest : public QObject
{
    Q_OBJECT

private:
    // Rebuilt by init, so handlers and recorded requests never carry over from one test to the
    // next.
    std::unique_ptr<FakeWebSite> site;
    UpdateSigner signer;
    WebSiteClient client;
    // Result flags handed to each updater, which writes into them. init resets them to true and
    // false.
    bool success = true;
    bool abort = false;
    QString startedLog;

    // Serves `files` (name → content) through the download page, each with
    // its signature unless `signatures` says otherwise.
    void serve(const QHash<QString, QByteArray> &files, const QHash<QString, QByteArray> &signatures = {})
    {
        // A name listed in files gets its content. A name ending in ".sig" gets the signature for
        // the file named by its first part, e.g. "talvo.deb.sig" → "talvo.deb". That signature
        // comes from signatures when given, or else from the signer. Any other name gets a 404.
        site->setHandler(QStringLiteral("/download_update_files.php"), [this, files, signatures](const auto &request) {
            const QString name = request.queryValue(QStringLiteral("f"));
            if (files.contains(name))
                return FakeWebSite::Answer{200, files.value(name), {}};
            const QString signed_ = name.chopped(4);
            if (name.endsWith(QLatin1String(".sig")) && files.contains(signed_))
                return FakeWebSite::Answer{200, signatures.value(signed_, signer.sign(files.value(signed_))), {}};
            return FakeWebSite::Answer{404, {}, {}};
        });
    }

    // Trimming drops the newline the script writes after the last argument.
    QString startedWith() const { return QString::fromUtf8(TestFiles::read(startedLog)).trimmed(); }

private Q_SLOTS:
    void init()
    {
        site = std::make_unique<FakeWebSite>();
        site->serveAsTalvoWebsite();
        signer.trustInProgram();
        success = true;
        abort = false;
        startedLog = TestRegistry::sandbox() + QStringLiteral("/started.txt");
        QFile::remove(startedLog);
        // The first software-centre name is installed by default; a test can remove it to make the
        // updater try the next one.
        installSoftwareCentre(QStringLiteral("ubuntu-software"), startedLog);
        QDir(WorkingFolders::updatesDir()).removeRecursively();
    }

    void downloadsWithProgressAndHandsTheFileToTheSoftwareCentre()
    {
        // A 1000-byte download arrives in 256-byte steps: 256×100/1000 → 25, 512 → 51, 768 → 76,
        // and 1000 → 100. This gives the percentages checked below.
        const QByteArray installer(1000, 'x');
        serve({{QStringLiteral("talvo-0.9.7-261001.deb"), installer}});
        SoftwareUpdater updater(client, success, abort);
        QSignalSpy progress(&updater, &SoftwareUpdater::update_progress);
        // Only the last part of the offered path is requested and used for the stored file name.
        updater.update(QStringLiteral("files/old/talvo-0.9.7-261001.deb"));

        QList<int> reported;
        for (const QList<QVariant> &report : progress)
            reported.append(report.first().toInt());
        QCOMPARE(reported, (QList<int>{25, 51, 76, 100}));
        const QString stored = WorkingFolders::updatesDir() + QStringLiteral("/talvo-0.9.7-261001.deb");
        QCOMPARE(TestFiles::read(stored), installer);
        QVERIFY(success);
        QVERIFY(!abort);
        QVERIFY(updater.failureText().isEmpty());
        // The software centre runs as a separate process, so the log is checked repeatedly until
        // it appears.
        QTRY_COMPARE(startedWith(), QStringLiteral("--local-filename=") + stored);
        const auto asked = site->requestsTo(QStringLiteral("/download_update_files.php"));
        QCOMPARE(asked.constFirst().queryValue(QStringLiteral("f")), QStringLiteral("talvo-0.9.7-261001.deb"));
        QVERIFY(asked.constFirst().header("User-Agent").contains("Talvo/0.9.6_260801"));
    }

    void theSecondSoftwareCentreIsTriedWhenTheFirstIsMissing()
    {
        // With the first name removed from the bin folder, only the second software-centre name
        // can be found.
        installSoftwareCentre(QStringLiteral("gnome-software"), startedLog);
        QFile::remove(TestRegistry::sandbox() + QStringLiteral("/bin/ubuntu-software"));
        serve({{QStringLiteral("talvo.deb"), QByteArray("package")}});
        SoftwareUpdater updater(client, success, abort);
        updater.update(QStringLiteral("talvo.deb"));
        QVERIFY(success);
        QTRY_COMPARE(startedWith(), QStringLiteral("--local-filename=") + WorkingFolders::updatesDir()
                                        + QStringLiteral("/talvo.deb"));
    }

    void aFileWithoutValidSignatureIsNeverStarted_data()
    {
        QTest::addColumn<QByteArray>("signature");
        // This signature comes from a new signer on which trustInProgram was not called, so it
        // does not verify even over the same bytes.
        QTest::newRow("signature of other content") << UpdateSigner().sign("package");
        QTest::newRow("garbage") << QByteArray("not a signature");
        QTest::newRow("empty") << QByteArray();
    }

    void aFileWithoutValidSignatureIsNeverStarted()
    {
        QFETCH(QByteArray, signature);
        serve({{QStringLiteral("talvo.deb"), QByteArray("package")}}, {{QStringLiteral("talvo.deb"), signature}});
        SoftwareUpdater updater(client, success, abort);
        updater.update(QStringLiteral("talvo.deb"));
        QVERIFY(!success);
        QVERIFY(updater.failureText().contains(QLatin1String("signature")));
        // The pause gives a wrongly started program time to write its log before the check that no
        // log exists.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(startedLog));
    }

    void aMissingSignatureFileStartsNothing()
    {
        serve({{QStringLiteral("talvo.deb"), QByteArray("package")}});
        // The replaced handler serves only the file itself, so the ".sig" request gets a 404.
        site->setHandler(QStringLiteral("/download_update_files.php"), [](const auto &request) {
            return request.queryValue(QStringLiteral("f")) == QLatin1String("talvo.deb")
                ? FakeWebSite::Answer{200, "package", {}}
                : FakeWebSite::Answer{404, {}, {}};
        });
        SoftwareUpdater updater(client, success, abort);
        updater.update(QStringLiteral("talvo.deb"));
        QVERIFY(!success);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(startedLog));
    }

    void cancellingStopsTheDownloadAtOnce()
    {
        serve({{QStringLiteral("talvo.deb"), QByteArray(100000, 'x')}});
        SoftwareUpdater updater(client, success, abort);
        QList<int> reported;
        // Cancelling inside the first progress report stops the download after its first block.
        connect(&updater, &SoftwareUpdater::update_progress, this, [&](int percent) {
            reported.append(percent);
            updater.cancelUpdate();
        });
        updater.update(QStringLiteral("talvo.deb"));
        // With 100000 bytes, the first block gives 256×100/100000 → 0 percent.
        QCOMPARE(reported, QList<int>{0}); // 256 of 100000 bytes, then nothing more
        QVERIFY(abort);
        QVERIFY(updater.failureText().isEmpty());
        // A cancelled download leaves no updates folder behind.
        QVERIFY(!QFileInfo::exists(WorkingFolders::updatesDir()));
        QVERIFY(site->requestsTo(QStringLiteral("/download_update_files.php")).size() == 1); // no signature asked
        QTest::qWait(200);
        QVERIFY(!QFile::exists(startedLog));
    }

    void aFailedDownloadIsReported_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("reachable");
        QTest::newRow("not found") << 404 << true;
        QTest::newRow("server error") << 500 << true;
        QTest::newRow("no connection") << 0 << false;
    }

    void aFailedDownloadIsReported()
    {
        QFETCH(int, status);
        QFETCH(bool, reachable);
        site->setAnswer(QStringLiteral("/download_update_files.php"), {status, "error", {}});
        if (!reachable)
            qputenv("TALVO_WEBSITE", "http://127.0.0.1:9");
        SoftwareUpdater updater(client, success, abort);
        updater.update(QStringLiteral("talvo.deb"));
        QVERIFY(!success);
        QVERIFY(!updater.failureText().isEmpty());
        // abort is set only when the site cannot be reached; a server's error answer leaves it
        // false.
        QCOMPARE(abort, !reachable);
        QTest::qWait(200);
        QVERIFY(!QFile::exists(startedLog));
    }

    void anArchiveWithoutInstallerFailsOnLinux()
    {
        const QString archive = TestRegistry::sandbox() + QStringLiteral("/update.zip");
        // The archive contains an installer package, but it is not unpacked on Linux.
        QVERIFY(makeZip(archive, {{QStringLiteral("talvo-setup.deb"), "package"}}));
        serve({{QStringLiteral("talvo.zip"), TestFiles::read(archive)}});
        SoftwareUpdater updater(client, success, abort);
        updater.update(QStringLiteral("talvo.zip"));
        QVERIFY(!success); // archives are not unpacked on Linux, so there is no installer
        QVERIFY(!QFileInfo::exists(WorkingFolders::updatesDir() + QStringLiteral("/talvo-setup.deb")));
    }
};

TALVO_TEST(SoftwareUpdaterTest)
#include "tst_software_updater.moc"
