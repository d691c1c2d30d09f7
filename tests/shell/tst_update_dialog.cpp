/*
 * Tests the update offer dialog against a fake website: how release notes become rich text, the
 * dialog's first labels and buttons, the website button, cancelling a running download and a
 * failed update. Each test builds a SoftwareUpdater over the shared client and the two flags
 * success and abort. The tests read those flags afterwards to learn how the update ended. init
 * gives every test a fresh fake site, resets both flags and deletes the updates folder, so nothing
 * from an earlier test carries over.
 */
#include "shell/release_notes_format.h"
#include "core/software_updater.h"
#include "core/web_site_client.h"
#include "core/working_folders.h"
#include "shell/update_dialog.h"
#include "fake_web_site.h"
#include "test_registry.h"
#include "update_signer.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Receives the addresses the dialog asks the system browser to open.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    // Kept in call order, so a test can check both which address was opened and that it was the
    // only one.
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this slot by the name passed to setUrlHandler, so the name "open" and
    // the QUrl parameter must stay as they are.
    void open(const QUrl &url) { opened.append(url); }
};

class UpdateDialogTest : public QObject
{
    Q_OBJECT

private:
    // Recreated in init, so answers set by one test never reach the next.
    std::unique_ptr<FakeWebSite> site;
    WebSiteClient client;
    // Set back to true and false in init; a test that sees success false or abort true knows its
    // own steps caused it.
    bool success = true;
    bool abort = false;

    // Expected HTML uses the same colour the converter uses, so the rows hold whatever the
    // colour's value is.
    static QString hl() { return ReleaseNotesFormat::highlightColor(); }

    // The date argument is passed with its leading space, because the converter keeps the space
    // that follows the dash in the notes.
    static QString versionHeading(const QString &version, const QString &date)
    {
        return QStringLiteral("<h3>") + ReleaseNotesFormat::versionLine(version, date, hl()) + QStringLiteral("</h3>");
    }

private Q_SLOTS:
    void init()
    {
        site = std::make_unique<FakeWebSite>();
        site->serveAsTalvoWebsite();
        success = true;
        abort = false;
        // The cancel test expects this folder to be missing afterwards, so it must not exist
        // beforehand.
        QDir(WorkingFolders::updatesDir()).removeRecursively();
    }

    void notesBecomeRichText_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("html");
        // A section heading opens an h3 and an unclosed ul; each "- item" then adds "</li><li>"
        // plus the text after the dash, space kept. For example, "### Added\n- one" gives the
        // heading, then "</li><li> one".
        const QString added = QStringLiteral("<h3 style=\"color:%1;\">Added</h3><ul>").arg(hl());
        const QString fixed = QStringLiteral("<h3 style=\"color:%1;\">Fixed</h3><ul>").arg(hl());
        // The blank line between the sections adds nothing; the next section closes the list with
        // "</ul>" before its own heading.
        QTest::newRow("full release")
            << "## [0.9.7] - 2026-09-01\r\n### Added\r\n- one\r\n- two\r\n\r\n### Fixed\r\n- three\r\n"
            << versionHeading(QStringLiteral("0.9.7"), QStringLiteral(" 2026-09-01")) + added
                   + "</li><li> one</li><li> two</ul>" + fixed + "</li><li> three";
        QTest::newRow("bare line feeds") << "### Added\n- one\n- two"
                                         << added + "</li><li> one</li><li> two";
        // Only the section word is kept; the rest of the heading line is dropped.
        QTest::newRow("section word with more") << "### Added new things" << added;
        // A section name outside the known ones still becomes a heading of its own text.
        QTest::newRow("other section") << "### Notes"
                                       << QStringLiteral("<h3 style=\"color:%1;\">Notes</h3><ul>").arg(hl());
        QTest::newRow("release heading") << "## [1.0.2] - 2026-10-05"
                                         << versionHeading(QStringLiteral("1.0.2"), QStringLiteral(" 2026-10-05"));
        // Angle brackets are escaped, so markup in notes fetched from the site cannot reach the
        // label as HTML.
        QTest::newRow("markup from the site is shown as text") << "<b>bold</b>" << "&lt;b&gt;bold&lt;/b&gt;";
    }

    void notesBecomeRichText()
    {
        QFETCH(QString, notes);
        QFETCH(QString, html);
        QCOMPARE(UpdateDlg::convertNotes(notes), html);
    }

    void theOfferShowsTheNotesAndTheWebsite()
    {
        SoftwareUpdater updater(client, success, abort);
        UpdateDlg dialog(nullptr, {QStringLiteral("talvo.deb"), QStringLiteral("### Fixed\r\n- crash")}, updater);
        const QString text = dialog.findChild<QLabel *>(QStringLiteral("text_label"))->text();
        QVERIFY(text.contains(QStringLiteral("New Talvo™ available!")));
        QVERIFY(text.contains(QLatin1String(":/talvo_update.png")));
        // The label ends with the converted notes followed by two line breaks.
        QVERIFY(text.endsWith(QLatin1String("</li><li> crash<br><br>")));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("update_btn"))->text(), QStringLiteral("Update"));
        QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("update_btn"))->isDefault());
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text(), QStringLiteral("Don't update"));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("website_btn"))->text(),
                 QStringLiteral(" %1/software.html ").arg(site->root()));
        // The progress bar stays hidden until a download begins.
        QVERIFY(dialog.findChild<QProgressBar *>(QStringLiteral("progress_bar"))->isHidden());
    }

    void theWebsiteButtonOpensTheBrowserAndRejects()
    {
        UrlCatcher catcher;
        // Routing http to the catcher keeps the click from starting a real browser; the handler is
        // removed before the compares, so a failing compare cannot leave it registered.
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &catcher, "open");
        SoftwareUpdater updater(client, success, abort);
        QPointer<UpdateDlg> dialog = new UpdateDlg(nullptr, {QStringLiteral("talvo.deb"), QString()}, updater);
        // The zero-delay timer fires inside exec's event loop, once the dialog is running; with
        // the dialog as context it is dropped if the dialog is gone.
        QTimer::singleShot(0, dialog, [&] { dialog->findChild<QPushButton *>(QStringLiteral("website_btn"))->click(); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(catcher.opened, QList<QUrl>{QUrl(site->root() + QStringLiteral("/software.html"))});
        // Leaving through the website button also sets abort.
        QVERIFY(abort);
    }

    void cancellingTheDownloadRejectsAtOnce()
    {
        // A 200000-byte answer makes the updater report progress before the download ends, and the
        // cancel happens from within that report.
        site->setAnswer(QStringLiteral("/download_update_files.php"), {200, QByteArray(200000, 'x'), {}});
        SoftwareUpdater updater(client, success, abort);
        QPointer<UpdateDlg> dialog = new UpdateDlg(nullptr, {QStringLiteral("talvo.deb"), QString()}, updater);
        bool hiddenAtOnce = false;
        connect(&updater, &SoftwareUpdater::update_progress, dialog, [&] {
            // Same thread, so the click runs at once; hiddenAtOnce then shows the dialog hid
            // without waiting for the download to finish.
            QMetaObject::invokeMethod(dialog->findChild<QPushButton *>(QStringLiteral("cancel_btn")), "click");
            hiddenAtOnce = dialog->isHidden();
        });
        QTimer::singleShot(0, dialog, [&] { dialog->findChild<QPushButton *>(QStringLiteral("update_btn"))->click(); });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(hiddenAtOnce);
        QVERIFY(abort);
        QVERIFY(!QFileInfo::exists(WorkingFolders::updatesDir()));
    }

    void aFailedUpdateIsShownInTheDialog()
    {
        // With the signer's key trusted, the signature check actually runs, and the failure text
        // is expected to mention the signature.
        UpdateSigner signer;
        signer.trustInProgram();
        site->setAnswer(QStringLiteral("/download_update_files.php"), {200, "package", {}}); // its .sig is no signature
        SoftwareUpdater updater(client, success, abort);
        UpdateDlg dialog(nullptr, {QStringLiteral("talvo.deb"), QString()}, updater);
        dialog.show();
        // Without exec, the whole update runs inside this click: success is already false when it
        // returns.
        dialog.findChild<QPushButton *>(QStringLiteral("update_btn"))->click();
        QVERIFY(dialog.isVisible());
        QVERIFY(!success);
        const QString text = dialog.findChild<QLabel *>(QStringLiteral("text_label"))->text();
        QVERIFY(text.contains(QLatin1String("Update failed")));
        QVERIFY(text.contains(QLatin1String("signature")));
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cancel_btn"))->text(), QStringLiteral("Close"));
        // After a failure the cancel button reads Close and Update stays disabled.
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("update_btn"))->isEnabled());
    }
};

TALVO_TEST(UpdateDialogTest)
#include "tst_update_dialog.moc"
