/*
 * Checks the About dialog's title, version label, button texts and scaled logo, and the
 * release-notes dialog's title, size and shipped text.
 */
#include "shell/about_dialog.h"
#include "shell/release_notes_dialog.h"
#include "test_registry.h"

#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

// The About dialog shows the notes shipped beside the program: it runs
// under the program's application object, which knows where they are.
class AboutDialogTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void showsVersionButtonsAndTheShippedNotes()
    {
        // The third argument appears in parentheses after the version in the label.
        AboutTalvoDlg about(QStringLiteral("0.9.6"), QStringLiteral("0.9.6"), QStringLiteral("260801"), nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("About - Talvo™"));
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("version_label"))->text(),
                 QStringLiteral(" Talvo™ 0.9.6 (260801)"));
        QStringList buttons;
        for (const char *name : {"help_btn", "terms_btn", "privacy_btn", "license_btn", "release_notes_btn"})
            buttons.append(about.findChild<QToolButton *>(QLatin1String(name))->text());
        QCOMPARE(buttons, (QStringList{QStringLiteral("Help"), QStringLiteral("Terms of Use"),
                                       QStringLiteral("Privacy Policy"), QStringLiteral("Licensing"),
                                       QStringLiteral("Release Notes")}));
        const QPixmap logo = about.findChild<QLabel *>(QStringLiteral("logo_label"))->pixmap();
        const QPixmap source(QStringLiteral(":/talvo_logo.png"));
        // The logo is scaled from the resource: a 564 px high source gives (564 − 64) × 8 / 10 =
        // 400 px.
        QCOMPARE(logo.height(), (source.height() - 64) * 8 / 10);

        // The About dialog is shown first so that its width is the one the notes dialog sizes
        // itself from.
        about.show();
        ReleaseNotesDlg notes(QStringLiteral("0.9.6"), QStringLiteral("0.9.6"), &about);
        QCOMPARE(notes.windowTitle(), QStringLiteral("Release Notes - Talvo™ 0.9.6"));
        // The hint is a square one and a half times the About width: 400 px gives 600 × 600.
        QCOMPARE(notes.sizeHint(), QSize(about.width() * 3 / 2, about.width() * 3 / 2));
        const QString shown = notes.findChild<QTextBrowser *>(QStringLiteral("notes_browser"))->toPlainText();
        QVERIFY2(shown.contains(QLatin1String("Cancelling an update download stops it at once.")), qPrintable(shown));
    }

    void itsSizeIsFixedOnceShown()
    {
        AboutTalvoDlg about(QStringLiteral("0.9.6"), QStringLiteral("0.9.6"), QStringLiteral("260801"), nullptr);
        about.show();
        // The size is compared only once the window is actually exposed; equal minimum and maximum
        // sizes mean it cannot be resized.
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QCOMPARE(about.minimumSize(), about.maximumSize());
    }
};

TALVO_APP_TEST(AboutDialogTest)
#include "tst_about_dialog.moc"
