/*
 * Tests SaveChangesDlg, the question asked before a sign is saved after a change or a deletion.
 * DialogAnswerer queues an answer, either a callback or a button text, that is carried out once
 * DialogAnswerer::run shows the dialog modally; run then returns the dialog's result. The data
 * rows cover the edit and delete variants, whose colour, text and Enter result differ.
 */
#include "shell/dialog_answerer.h"
#include "shell/save_changes_dlg.h"
#include "test_registry.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

class SaveChangesDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void textsAndColours_data()
    {
        QTest::addColumn<bool>("deleteSign");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<bool>("sentence");
        // The delete variant shows red text and an extra sentence, while editing uses the
        // palette's highlight colour.
        QTest::newRow("edit") << false << QStringLiteral("color: palette(highlight);") << false;
        QTest::newRow("delete") << true << QStringLiteral("color: red;") << true;
    }

    void textsAndColours()
    {
        QFETCH(bool, deleteSign);
        QFETCH(QString, colour);
        QFETCH(bool, sentence);
        SaveChangesDlg dialog(deleteSign);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("messageLabel"));
        QCOMPARE(message->styleSheet(), colour);
        QVERIFY(message->text().contains(QStringLiteral("<h3>Save changes</h3>")));
        QCOMPARE(message->text().contains(QStringLiteral("This will delete a Sign from your dictionary.")), sentence);
        // Both variants must show a picture.
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("pictureLabel"))->pixmap().isNull());
    }

    void keys_data()
    {
        QTest::addColumn<bool>("deleteSign");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter saves") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("escape discards") << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
        // When a sign would be deleted, Enter rejects rather than accepts, so the sign is kept.
        QTest::newRow("enter keeps a sign that would be deleted") << true << int(Qt::Key_Return)
                                                                  << int(QDialog::Rejected);
    }

    // The question is run modally by its owner, on the stack: it never
    // deletes itself when it closes.
    void keys()
    {
        QFETCH(bool, deleteSign);
        QFETCH(int, key);
        QFETCH(int, result);
        SaveChangesDlg dialog(deleteSign);
        QVERIFY(!dialog.testAttribute(Qt::WA_DeleteOnClose));
        DialogAnswerer::answerWith([key](QDialog &shown) {
            QVERIFY(shown.isVisible());
            // The key is kept as an int in the data table and cast back for keyClick.
            QTest::keyClick(&shown, static_cast<Qt::Key>(key));
        });
        QCOMPARE(DialogAnswerer::run(dialog), result);
        QVERIFY(!dialog.isVisible());
        // The queued answer must have been used up, so it cannot carry over into a later test.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
    }

    void theButtonsAnswer_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("yes") << QStringLiteral("Yes") << int(QDialog::Accepted);
        QTest::newRow("no") << QStringLiteral("No") << int(QDialog::Rejected);
    }

    void theButtonsAnswer()
    {
        QFETCH(QString, button);
        QFETCH(int, result);
        SaveChangesDlg dialog;
        // The button is found by its visible text.
        DialogAnswerer::answer(button);
        QCOMPARE(DialogAnswerer::run(dialog), result);
    }
};

TALVO_TEST(SaveChangesDlgTest)
#include "tst_save_changes_dlg.moc"
