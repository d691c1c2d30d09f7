#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class DialogAnswererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        DialogAnswerer::setUnattended(false);
    }

    void queuedAnswerPressesTheButtonWithThatText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save") << QStringLiteral("Save") << QStringLiteral("&Save");
        QTest::newRow("mnemonic and case ignored") << QStringLiteral("discard") << QStringLiteral("&Discard");
    }

    void queuedAnswerPressesTheButtonWithThatText()
    {
        QFETCH(QString, answer);
        QFETCH(QString, expected);
        QMessageBox box;
        box.setText(QStringLiteral("<b>Unsaved Changes</b>"));
        box.setInformativeText(QStringLiteral("Save them?"));
        box.addButton(QStringLiteral("&Save"), QMessageBox::YesRole);
        box.addButton(QStringLiteral("&Discard"), QMessageBox::NoRole);
        DialogAnswerer::answer(answer);
        QAbstractButton *clicked = DialogAnswerer::ask(box);
        QVERIFY(clicked);
        QCOMPARE(clicked->text(), expected);
        QCOMPARE(box.clickedButton(), clicked);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList{QStringLiteral("Unsaved Changes\nSave them?")});
    }

    void answersAreUsedInOrder()
    {
        DialogAnswerer::answer(QStringLiteral("No"));
        DialogAnswerer::answer(QStringLiteral("Yes"));
        for (const QMessageBox::StandardButton expected : {QMessageBox::No, QMessageBox::Yes}) {
            QMessageBox box(QMessageBox::Question, QStringLiteral(" "), QStringLiteral("?"),
                            QMessageBox::Yes | QMessageBox::No);
            QCOMPARE(box.standardButton(DialogAnswerer::ask(box)), expected);
        }
    }

    void unknownButtonClosesWithoutAnswer()
    {
        QMessageBox box(QMessageBox::Warning, QStringLiteral(" "), QStringLiteral("x"), QMessageBox::Ok);
        DialogAnswerer::answer(QStringLiteral("Maybe"));
        QCOMPARE(DialogAnswerer::ask(box), nullptr);
    }

    void unattendedTakesTheDefaultButton()
    {
        DialogAnswerer::setUnattended(true);
        QMessageBox box(QMessageBox::Question, QStringLiteral(" "), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::No);
        QCOMPARE(box.standardButton(DialogAnswerer::ask(box)), QMessageBox::No);
    }

    void dialogsTakeAcceptOrReject()
    {
        QDialog dialog;
        DialogAnswerer::answer(QStringLiteral("accept"));
        DialogAnswerer::answer(QStringLiteral("reject"));
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
    }
};

TALVO_TEST(DialogAnswererTest)
#include "tst_dialog_answerer.moc"
