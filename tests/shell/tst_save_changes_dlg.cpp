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
        QTest::newRow("edit") << false << QStringLiteral("color: palette(highlight);") << false;
        QTest::newRow("delete") << true << QStringLiteral("color: red;") << true;
    }

    void textsAndColours()
    {
        QFETCH(bool, deleteSign);
        QFETCH(QString, colour);
        QFETCH(bool, sentence);
        SaveChangesDlg dialog(deleteSign);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QCOMPARE(dialog.windowTitle(), QStringLiteral(" "));
        auto *message = dialog.findChild<QLabel *>(QStringLiteral("messageLabel"));
        QCOMPARE(message->styleSheet(), colour);
        QVERIFY(message->text().contains(QStringLiteral("<h3>Save changes</h3>")));
        QCOMPARE(message->text().contains(QStringLiteral("This will delete a Sign from your dictionary.")), sentence);
        QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("pictureLabel"))->pixmap().isNull());
    }

    void keys_data()
    {
        QTest::addColumn<bool>("deleteSign");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("enter saves") << false << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("escape discards") << false << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("enter keeps a sign that would be deleted") << true << int(Qt::Key_Return)
                                                                  << int(QDialog::Rejected);
    }

    void keys()
    {
        QFETCH(bool, deleteSign);
        QFETCH(int, key);
        QFETCH(int, result);
        SaveChangesDlg dialog(deleteSign);
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::keyClick(&dialog, static_cast<Qt::Key>(key));
        QCOMPARE(dialog.result(), result);
        QVERIFY(!dialog.isVisible());
    }
};

TALVO_TEST(SaveChangesDlgTest)
#include "tst_save_changes_dlg.moc"
