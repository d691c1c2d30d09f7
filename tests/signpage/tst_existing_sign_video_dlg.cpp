// The bulk import's question about a video that a sign already has.
#include "signpage/existing_sign_video_dlg.h"
#include "test_registry.h"
#include "widget_lookup.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using WidgetLookup::buttonWithText;

class ExistingSignVideoDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row names the button to press and the checkbox state to set before pressing it. The
    // expected skip flag differs per row: "Skip adding video." should give skip true and "Add this
    // video." skip false.
    void answers_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("all");
        QTest::addColumn<bool>("skip");
        QTest::newRow("skip, for all") << QStringLiteral("Skip adding video.") << true << true;
        QTest::newRow("add, this one") << QStringLiteral("Add this video.") << false << false;
    }

    // Both buttons are expected to accept the dialog. The all flag should copy whatever the
    // checkbox held at the moment of the click, and the filename passed to the constructor should
    // come back unchanged in existing_filename.
    void answers()
    {
        QFETCH(QString, button);
        QFETCH(bool, all);
        QFETCH(bool, skip);
        ExistingSignVideoDlg dialog(nullptr, QStringLiteral("/videos/hello.mov"));
        auto *check = dialog.findChild<QCheckBox *>(QStringLiteral("all_check"));
        QVERIFY(check->isChecked());
        QCOMPARE(check->text(), QStringLiteral("Do this for all files added before."));
        check->setChecked(all);
        dialog.show();
        buttonWithText(dialog, button)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.skip, skip);
        QCOMPARE(dialog.all, all);
        QCOMPARE(dialog.existing_filename, QStringLiteral("/videos/hello.mov"));
    }

    // Escape rejects the dialog. Skip and all must then still be false, even though the checkbox
    // itself starts checked.
    void escapeLeavesTheAnswersUntouched()
    {
        ExistingSignVideoDlg dialog(nullptr, QStringLiteral("/videos/hello.mov"));
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(!dialog.skip);
        QVERIFY(!dialog.all);
    }

    void itStaysOnTopWithItsHeadline()
    {
        ExistingSignVideoDlg dialog(nullptr, QStringLiteral("/videos/hello.mov"));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        // The window title is expected to be a single space, not an empty string.
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
        bool headline = false;
        // The headline is found by scanning every label for the sentence, so the test does not
        // depend on which label holds it.
        for (QLabel *label : dialog.findChildren<QLabel *>())
            headline = headline || label->text().contains(QStringLiteral("You have added this sign video file before."));
        QVERIFY(headline);
    }
};

TALVO_TEST(ExistingSignVideoDlgTest)

#include "tst_existing_sign_video_dlg.moc"
