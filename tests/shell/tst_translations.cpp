#include "shell/translations.h"
#include "core/web_site_client.h"
#include "fake_web_site.h"
#include "test_files.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTest>

namespace {

QString shipped(const QString &name)
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/") + name;
}


// Copies a shipped translation under another name and gives it a time stamp.
void place(const QString &source, const QString &target, qint64 stamp)
{
    QDir().mkpath(QFileInfo(target).path());
    QFile::remove(target);
    QVERIFY(QFile::copy(shipped(source), target));
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(stamp), QFileDevice::FileModificationTime));
}

} // namespace

class TranslationsTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeWebSite> site;
    WebSiteClient client;
    QString shippedDir;
    QString downloadDir;

private Q_SLOTS:
    void init()
    {
        site = std::make_unique<FakeWebSite>();
        site->serveAsTalvoWebsite();
        site->setAnswer(QStringLiteral("/test.html"), {200, "ok", {}});
        const QString root = TestRegistry::sandbox() + QStringLiteral("/") + QString::fromLatin1(QTest::currentTestFunction());
        shippedDir = root + QStringLiteral("/shipped");
        downloadDir = root + QStringLiteral("/downloaded");
        QDir().mkpath(shippedDir);
        QDir().mkpath(downloadDir);
    }

    void theShippedLanguagesAreEnglishAndGerman()
    {
        Translations translations(client, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  downloadDir);
        const TranslationDict dict = translations.getTranslationDict();
        QCOMPARE(dict.keys(), (QStringList{QStringLiteral("English"), QStringLiteral("de  Deutsch")}));
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")).first, shipped(QStringLiteral("de.qm")));
        QCOMPARE(site->requestsTo(QStringLiteral("/translations.php")).size(), 1);
    }

    void installingALanguageTranslatesAtOnce()
    {
        Translations translations(client, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        translations.setupTranslators(dict, QStringLiteral("de  Deutsch"));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Starten"));
        QCOMPARE(QCoreApplication::translate("UpdateDlg", "Don't update"), QStringLiteral("Nicht aktualisieren"));
        translations.setupTranslators(dict, QStringLiteral("English"));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Start"));
        translations.setupTranslators(dict, QStringLiteral("Klingon"));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Start"));
    }

    void anOlderOrEqualDownloadIsDeleted_data()
    {
        QTest::addColumn<qint64>("downloadedStamp");
        QTest::addColumn<bool>("kept");
        QTest::newRow("older") << qint64(1700000000) << false;
        QTest::newRow("as old") << qint64(1800000000) << false;
        QTest::newRow("newer") << qint64(1900000000) << true;
    }

    void anOlderOrEqualDownloadIsDeleted()
    {
        QFETCH(qint64, downloadedStamp);
        QFETCH(bool, kept);
        place(QStringLiteral("de.qm"), shippedDir + QStringLiteral("/de.qm"), 1800000000);
        place(QStringLiteral("de.qm"), downloadDir + QStringLiteral("/de.qm"), downloadedStamp);
        Translations translations(client, shippedDir, downloadDir);
        const TranslationDict dict = translations.getTranslationDict();
        QCOMPARE(QFile::exists(downloadDir + QStringLiteral("/de.qm")), kept);
        const QString folder = kept ? downloadDir : shippedDir;
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")),
                 qMakePair(folder + QStringLiteral("/de.qm"), kept ? downloadedStamp : qint64(1800000000)));
    }

    void onlyTheTwoWordEntryRemains()
    {
        place(QStringLiteral("English.qm"), shippedDir + QStringLiteral("/xx.qm"), 1800000000); // no display name
        place(QStringLiteral("de.qm"), downloadDir + QStringLiteral("/xx.qm"), 1900000000);
        Translations translations(client, shippedDir, downloadDir);
        QCOMPARE(translations.getTranslationDict().keys(), QStringList{QStringLiteral("xx  Deutsch")});
    }

    void aNewerWebEntryIsDownloadedWhenChosen()
    {
        place(QStringLiteral("de.qm"), shippedDir + QStringLiteral("/de.qm"), 1800000000);
        site->setAnswer(QStringLiteral("/translations.php"),
                        {200,
                         R"({"de  Deutsch": ["/files/de.qm", 1900000000],
                             "fr  Français": ["/files/fr.qm", "1700000000"],
                             "old": ["/files/de.qm", 1]})",
                         {}});
        site->setAnswer(QStringLiteral("/download_translation.php"), {200, TestFiles::read(shipped(QStringLiteral("de.qm"))), {}});
        Translations translations(client, shippedDir, downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")), qMakePair(QStringLiteral("/files/de.qm"), qint64(1900000000)));
        QCOMPARE(dict.value(QStringLiteral("fr  Français")), qMakePair(QStringLiteral("/files/fr.qm"), qint64(1700000000)));

        translations.setupTranslators(dict, QStringLiteral("de  Deutsch"));
        const QString stored = downloadDir + QStringLiteral("/de.qm");
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")), qMakePair(stored, qint64(1900000000)));
        QCOMPARE(QFileInfo(stored).lastModified().toSecsSinceEpoch(), qint64(1900000000));
        QCOMPARE(site->requestsTo(QStringLiteral("/download_translation.php")).constFirst().query,
                 (QList<QPair<QString, QString>>{{QStringLiteral("f"), QStringLiteral("de.qm")}}));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Cancel"), QStringLiteral("Abbrechen"));
        QCOMPARE(QDir(downloadDir).entryList(QDir::Files), QStringList{QStringLiteral("de.qm")});
        translations.setupTranslators(dict, QStringLiteral("English")); // back to the program's texts
    }

    void anUnusableWebFileReplacesNothing_data()
    {
        QTest::addColumn<QString>("webPath");
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not a translation") << "/files/de.qm" << QByteArray("<html>oops</html>");
        QTest::newRow("not a .qm name") << "/files/de.exe" << TestFiles::read(shipped(QStringLiteral("de.qm")));
        QTest::newRow("hidden name") << "/files/..qm" << TestFiles::read(shipped(QStringLiteral("de.qm")));
    }

    void anUnusableWebFileReplacesNothing()
    {
        QFETCH(QString, webPath);
        QFETCH(QByteArray, content);
        place(QStringLiteral("English.qm"), downloadDir + QStringLiteral("/de.qm"), 1800000000);
        const QByteArray before = TestFiles::read(downloadDir + QStringLiteral("/de.qm"));
        site->setAnswer(QStringLiteral("/download_translation.php"), {200, content, {}});
        Translations translations(client, shippedDir, downloadDir);
        TranslationDict dict{{QStringLiteral("de  Deutsch"), {webPath, 1900000000}}};
        QCOMPARE(translations.updateTranslationFile(dict, QStringLiteral("de  Deutsch"), webPath, 1900000000), webPath);
        QCOMPARE(TestFiles::read(downloadDir + QStringLiteral("/de.qm")), before);
        QCOMPARE(QDir(downloadDir).entryList(QDir::Files), QStringList{QStringLiteral("de.qm")});
    }

    void anUnreachableSiteKeepsTheLocalFiles()
    {
        qputenv("TALVO_WEBSITE", "http://127.0.0.1:9");
        place(QStringLiteral("de.qm"), shippedDir + QStringLiteral("/de.qm"), 1800000000);
        Translations translations(client, shippedDir, downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        QCOMPARE(dict.keys(), QStringList{QStringLiteral("de  Deutsch")});
        QCOMPARE(translations.updateTranslationFile(dict, QStringLiteral("fr"), QStringLiteral("/files/fr.qm"), 5),
                 QStringLiteral("/files/fr.qm"));
    }
};

TALVO_TEST(TranslationsTest)
#include "tst_translations.moc"
