/*
 * Tests Translations, which gathers languages from shipped .qm files, downloaded ones and the
 * site's list, downloads a newer file when a language is chosen, and installs the translators. It
 * also checks the German .ts source: readTs parses every message, and messageFault reports one
 * that is unfinished, empty or fails to keep the source's fixed pieces. init gives each test
 * function its own shipped and download folders and a test site. place copies a real shipped .qm
 * file there with a chosen stamp, so the newer-or-older decisions can be steered.
 */
#include "shell/translations.h"
#include "core/checked_files.h"
#include "core/web_site_client.h"
#include "fake_web_site.h"
#include "test_files.h"
#include "test_registry.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QXmlStreamReader>

namespace {

QString shipped(const QString &name)
{
    // The translations installed next to the test executable.
    return QCoreApplication::applicationDirPath() + QStringLiteral("/translations/") + name;
}


// Copies a shipped translation under another name and gives it a time stamp.
void place(const QString &source, const QString &target, qint64 stamp)
{
    QDir().mkpath(QFileInfo(target).path());
    // Removed first, since QFile::copy does not overwrite an existing file.
    QFile::remove(target);
    QVERIFY(QFile::copy(shipped(source), target));
    QFile file(target);
    // Opened because setFileTime works on an open file.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(QDateTime::fromSecsSinceEpoch(stamp), QFileDevice::FileModificationTime));
}

// One message of a .ts file.
struct TsMessage
{
    QString context;
    QString source;
    QString translation;
    // Set for translations typed unfinished, vanished or obsolete, all of which count as not
    // translated.
    bool unfinished = false;
};

QList<TsMessage> readTs(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<TsMessage> messages;
    QString context;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        // Only start tags matter here; text and end tags are skipped.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        // A context's name applies to every message read after it, until the next name.
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            // Each message starts a record, and the source and translation read after it fill in
            // that last record.
            messages.append({context, {}, {}, false});
        } else if (xml.name() == QLatin1String("source")) {
            messages.last().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.last().unfinished = type == QLatin1String("unfinished") || type == QLatin1String("vanished")
                                         || type == QLatin1String("obsolete");
            // IncludeChildElements reads the text of nested elements too, so a plural
            // translation's forms come out together instead of as an error.
            messages.last().translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    // Any XML error gives an empty list, which then fails the size check of
    // everyGermanMessageIsTranslatedKeepingItsFixedPieces.
    return xml.hasError() ? QList<TsMessage>{} : messages;
}

// The pieces of a text that its translation must keep as they are: the
// placeholders, HTML tags and entities, ampersand mnemonics, the blanks at
// either end and the line breaks.
QStringList fixedPieces(const QString &text)
{
    // Matches %1 or %L1 placeholders, %n, {}, HTML start and end tags, named and numeric entities,
    // an ampersand before one character, && and line breaks; entities are tried before the
    // single-character form.
    static const QRegularExpression pieces(QStringLiteral(
        R"(%L?\d+|%n|\{\}|</?[A-Za-z][A-Za-z0-9]*\b[^<>]*>|&(?:[A-Za-z]+|#[0-9]+);|&[^&\s]|&&|\n)"));
    // An ampersand with one character that is not & or ; is a mnemonic, so "&S" matches while "&&"
    // and "&nbsp;" do not.
    static const QRegularExpression mnemonic(QStringLiteral(R"(^&[^&\s;]$)"));
    QStringList found;
    for (auto match = pieces.globalMatch(text); match.hasNext();) {
        const QString piece = match.next().captured();
        found.append(mnemonic.match(piece).hasMatch() ? QStringLiteral("mnemonic") : piece); // its letter may change
    }
    // Sorted so that the translation may hold the pieces in another order, as word order differs
    // between languages.
    found.sort();
    static const QRegularExpression leading(QStringLiteral(R"(^\s*)"));
    static const QRegularExpression trailing(QStringLiteral(R"(\s*$)"));
    // Added after sorting, so blanks at the ends must match exactly: "  Getting signs..." gives
    // leading[  ], but its translation gives leading[], which is a fault.
    found.append(QStringLiteral("leading[%1]").arg(leading.match(text).captured()));
    found.append(QStringLiteral("trailing[%1]").arg(trailing.match(text).captured()));
    return found;
}

// What is wrong with a message of a translation, or nothing.
QString messageFault(const TsMessage &message)
{
    if (message.unfinished || message.translation.isEmpty())
        return QStringLiteral("not translated");
    // For example "Sign %1" against "Gebärde %2" gives "%1 leading[] trailing[]" against "%2
    // leading[] trailing[]", so the changed placeholder is reported with both lists.
    if (fixedPieces(message.source) != fixedPieces(message.translation))
        return QStringLiteral("keeps not %1 but %2")
            .arg(fixedPieces(message.source).join(QLatin1Char(' ')),
                 fixedPieces(message.translation).join(QLatin1Char(' ')));
    // An empty string means the message has no fault.
    return {};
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
        // Folders for each test function, so downloads and deletions in one test cannot affect
        // another.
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
        // Keys are a code, two blanks and a display name, apart from English, which has no code.
        QCOMPARE(dict.keys(), (QStringList{QStringLiteral("English"), QStringLiteral("de  Deutsch")}));
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")).first, shipped(QStringLiteral("de.qm")));
        // getTranslationDict asks the site's list exactly once here.
        QCOMPARE(site->requestsTo(QStringLiteral("/translations.php")).size(), 1);
    }

    void installingALanguageTranslatesAtOnce()
    {
        Translations translations(client, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        translations.setupTranslators(dict, QStringLiteral("de  Deutsch"));
        // Installing takes effect at once, for contexts from different parts of the program.
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Starten"));
        QCOMPARE(QCoreApplication::translate("UpdateDlg", "Don't update"), QStringLiteral("Nicht aktualisieren"));
        translations.setupTranslators(dict, QStringLiteral("English"));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Start"));
        // An unknown language name leaves the untranslated texts, just as English does.
        translations.setupTranslators(dict, QStringLiteral("Klingon"));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Start"), QStringLiteral("Start"));
    }

    void aFaultyGermanMessageIsFound_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("translation");
        QTest::addColumn<bool>("unfinished");
        QTest::addColumn<bool>("faulty");
        // Every fixed piece is kept here, the trailing blank included, so no fault is reported.
        QTest::newRow("sound") << "<b>%1</b> of %2 signs " << "<b>%1</b> von %2 Gebärden " << false << false;
        QTest::newRow("unfinished") << "Signs" << "Gebärden" << true << true;
        QTest::newRow("empty") << "Signs" << "" << false << true;
        QTest::newRow("placeholder lost") << "Sign %1 was deleted." << "Gebärde wurde gelöscht." << false << true;
        QTest::newRow("placeholder changed") << "Sign %1" << "Gebärde %2" << false << true;
        QTest::newRow("braces lost") << "Sign {} saved" << "Gebärde gespeichert" << false << true;
        QTest::newRow("tag lost") << "<p>Save?</p>" << "<p>Speichern?" << false << true;
        QTest::newRow("leading blank lost") << "  Getting signs..." << "Gebärden werden geladen …" << false << true;
        QTest::newRow("trailing blank added") << "Folder:" << "Ordner: " << false << true;
        QTest::newRow("line break lost") << "Keyboard:\nCtrl+Up" << "Tastatur: Strg+Oben" << false << true;
        QTest::newRow("mnemonic lost") << "&Save" << "Speichern" << false << true;
        // A mnemonic may move to another letter, since all mnemonics compare as the same piece.
        QTest::newRow("mnemonic moved") << "&Save" << "&Speichern" << false << false;
        QTest::newRow("entity lost") << "Talvo&nbsp;Error" << "Talvo-Fehler" << false << true;
        // An ampersand followed by a blank is plain text and not a mnemonic.
        QTest::newRow("plain ampersand") << "Forehead & eyebrow" << "Stirn & Augenbrauen" << false << false;
    }

    void aFaultyGermanMessageIsFound()
    {
        QFETCH(QString, source);
        QFETCH(QString, translation);
        QFETCH(bool, unfinished);
        QFETCH(bool, faulty);
        QCOMPARE(!messageFault({QStringLiteral("Context"), source, translation, unfinished}).isEmpty(), faulty);
    }

    void everyGermanMessageIsTranslatedKeepingItsFixedPieces()
    {
        // More than 100 messages are required, so that a read error or wrong file giving an empty
        // list cannot pass unnoticed.
        const QList<TsMessage> messages = readTs(QStringLiteral(TALVO_TRANSLATION_SOURCES "/de.ts"));
        QVERIFY(messages.size() > 100);
        QStringList faults;
        for (const TsMessage &message : messages) {
            const QString fault = messageFault(message);
            if (!fault.isEmpty())
                faults.append(QStringLiteral("%1 \"%2\": %3").arg(message.context, message.source, fault));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void textsOfEveryLayerComeOutInGerman()
    {
        Translations translations(client, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"),
                                  downloadDir);
        TranslationDict dict = translations.localTranslationDict();
        translations.setupTranslators(dict, QStringLiteral("de  Deutsch"));
        const auto refused = CheckedFiles::Result::refused(QStringLiteral("/dictionary/_signs/1.json"),
                                                           CheckedFiles::Refusal::Link);
        // The reason is translated each time it is read: the same object gives German here and
        // English once English is installed.
        QCOMPARE(refused.reason(), QStringLiteral("Dieser Pfad ist eine symbolische Verknüpfung."));
        QCOMPARE(QCoreApplication::translate("ReportSending", "Your message was not saved"),
                 QStringLiteral("Ihre Nachricht wurde nicht gespeichert"));
        translations.setupTranslators(dict, QStringLiteral("English"));
        QCOMPARE(refused.reason(), QStringLiteral("It is a symbolic link."));
    }

    void anOlderOrEqualDownloadIsDeleted_data()
    {
        QTest::addColumn<qint64>("downloadedStamp");
        QTest::addColumn<bool>("kept");
        // A download is kept only if it is strictly newer than the shipped stamp of 1800000000; an
        // equal stamp is deleted too.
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
        // The entry holds the path and stamp of whichever file wins.
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")),
                 qMakePair(folder + QStringLiteral("/de.qm"), kept ? downloadedStamp : qint64(1800000000)));
    }

    void onlyTheTwoWordEntryRemains()
    {
        place(QStringLiteral("English.qm"), shippedDir + QStringLiteral("/xx.qm"), 1800000000); // no display name
        // This xx.qm is a German file, so the entry takes its name Deutsch from it, while the
        // nameless shipped file gives no entry of its own.
        place(QStringLiteral("de.qm"), downloadDir + QStringLiteral("/xx.qm"), 1900000000);
        Translations translations(client, shippedDir, downloadDir);
        QCOMPARE(translations.getTranslationDict().keys(), QStringList{QStringLiteral("xx  Deutsch")});
    }

    void aNewerWebEntryIsDownloadedWhenChosen()
    {
        place(QStringLiteral("de.qm"), shippedDir + QStringLiteral("/de.qm"), 1800000000);
        // The site's stamps may be given as a number or as a string of digits; both are read as
        // seconds.
        site->setAnswer(QStringLiteral("/translations.php"),
                        {200,
                         R"({"de  Deutsch": ["/files/de.qm", 1900000000],
                             "fr  Français": ["/files/fr.qm", "1700000000"],
                             "old": ["/files/de.qm", 1]})",
                         {}});
        site->setAnswer(QStringLiteral("/download_translation.php"), {200, TestFiles::read(shipped(QStringLiteral("de.qm"))), {}});
        Translations translations(client, shippedDir, downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        // Until the language is chosen, a web entry holds the site's path and stamp rather than a
        // local file.
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")), qMakePair(QStringLiteral("/files/de.qm"), qint64(1900000000)));
        QCOMPARE(dict.value(QStringLiteral("fr  Français")), qMakePair(QStringLiteral("/files/fr.qm"), qint64(1700000000)));

        // Choosing a web entry downloads it into the download folder, stamps it with the web time
        // and points the entry at the local copy.
        translations.setupTranslators(dict, QStringLiteral("de  Deutsch"));
        const QString stored = downloadDir + QStringLiteral("/de.qm");
        QCOMPARE(dict.value(QStringLiteral("de  Deutsch")), qMakePair(stored, qint64(1900000000)));
        QCOMPARE(QFileInfo(stored).lastModified().toSecsSinceEpoch(), qint64(1900000000));
        // The download request carries only the file name, f=de.qm, not the site path.
        QCOMPARE(site->requestsTo(QStringLiteral("/download_translation.php")).constFirst().query,
                 (QList<QPair<QString, QString>>{{QStringLiteral("f"), QStringLiteral("de.qm")}}));
        QCOMPARE(QCoreApplication::translate("StartupWidget", "Cancel"), QStringLiteral("Abbrechen"));
        // Only the final file is left in the download folder.
        QCOMPARE(QDir(downloadDir).entryList(QDir::Files), QStringList{QStringLiteral("de.qm")});
        translations.setupTranslators(dict, QStringLiteral("English")); // back to the program's texts
    }

    void anUnusableWebFileReplacesNothing_data()
    {
        QTest::addColumn<QString>("webPath");
        QTest::addColumn<QByteArray>("content");
        // Content that is no .qm translation, a name not ending in .qm, and a name that is only
        // the extension are all refused.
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
        // A refused download returns the web path unchanged and leaves the existing de.qm as it
        // was, with no file added.
        QCOMPARE(translations.updateTranslationFile(dict, QStringLiteral("de  Deutsch"), webPath, 1900000000), webPath);
        QCOMPARE(TestFiles::read(downloadDir + QStringLiteral("/de.qm")), before);
        QCOMPARE(QDir(downloadDir).entryList(QDir::Files), QStringList{QStringLiteral("de.qm")});
    }

    void anUnreachableSiteKeepsTheLocalFiles()
    {
        // Points the client at a site the test expects not to answer, so only the local files fill
        // the dict.
        qputenv("TALVO_WEBSITE", "http://127.0.0.1:9");
        place(QStringLiteral("de.qm"), shippedDir + QStringLiteral("/de.qm"), 1800000000);
        Translations translations(client, shippedDir, downloadDir);
        TranslationDict dict = translations.getTranslationDict();
        QCOMPARE(dict.keys(), QStringList{QStringLiteral("de  Deutsch")});
        // With no answer from the site, the update returns the web path it was given.
        QCOMPARE(translations.updateTranslationFile(dict, QStringLiteral("fr"), QStringLiteral("/files/fr.qm"), 5),
                 QStringLiteral("/files/fr.qm"));
    }
};

TALVO_TEST(TranslationsTest)
#include "tst_translations.moc"
