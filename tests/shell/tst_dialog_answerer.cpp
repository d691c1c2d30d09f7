/*
 * Exercises DialogAnswerer, which answers message boxes and dialogs in place of a user from
 * answers queued beforehand, taking one answer per dialog in order. ask() handles a QMessageBox
 * and returns the button it pressed, while run() handles any QDialog and returns its exec()
 * result. The tests show that the answer is given while the dialog is shown by its own exec(),
 * that a dialog left open is rejected, and that unattended mode falls back to the default or
 * rejecting button. The answer queue, the record of asked texts and the unattended flag persist
 * across slots, so init() resets them before every slot.
 */
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class DialogAnswererTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Without this reset, an answer left queued by a failing slot would be taken by the first
        // dialog of the next slot.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        DialogAnswerer::setUnattended(false);
    }

    void queuedAnswerPressesTheButtonWithThatText_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("expected");
        QTest::newRow("save") << QStringLiteral("Save") << QStringLiteral("&Save");
        // Answers match button text case-insensitively once the '&' mnemonic marker is dropped, so
        // "discard" finds "&Discard".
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
        // The matched answer is taken off the queue, leaving nothing for a later dialog.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // The recorded text has the rich-text tags stripped from the main text, with the
        // informative text appended after a newline.
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList{QStringLiteral("Unsaved Changes\nSave them?")});
    }

    void answersAreUsedInOrder()
    {
        DialogAnswerer::answer(QStringLiteral("No"));
        DialogAnswerer::answer(QStringLiteral("Yes"));
        // Two queued answers and two boxes: the first box gets "No" and the second "Yes", so the
        // queue is first in, first out.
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
        // "Maybe" matches no button of the box, so no button is pressed and ask returns null.
        QCOMPARE(DialogAnswerer::ask(box), nullptr);
    }

    void unattendedTakesTheDefaultButton()
    {
        DialogAnswerer::setUnattended(true);
        QMessageBox box(QMessageBox::Question, QStringLiteral(" "), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        // With no queued answer and unattended mode set, the box's default button is pressed, so
        // the result is No rather than Yes.
        box.setDefaultButton(QMessageBox::No);
        QCOMPARE(box.standardButton(DialogAnswerer::ask(box)), QMessageBox::No);
    }

    // "accept" and "reject" press the dialog's own buttons of those roles,
    // with the dialog shown by its exec().
    void dialogsTakeAcceptOrRejectThroughTheirButtons_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("pressed");
        QTest::newRow("accept") << QStringLiteral("accept") << int(QDialog::Accepted) << QStringLiteral("OK");
        QTest::newRow("reject") << QStringLiteral("reject") << int(QDialog::Rejected) << QStringLiteral("Cancel");
        // An answer other than "accept" or "reject" falls back to matching button text, so
        // "cancel" presses Cancel.
        QTest::newRow("a button's text") << QStringLiteral("cancel") << int(QDialog::Rejected) << QStringLiteral("Cancel");
    }

    void dialogsTakeAcceptOrRejectThroughTheirButtons()
    {
        QFETCH(QString, answer);
        QFETCH(int, result);
        QFETCH(QString, pressed);
        QDialog dialog;
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QString clicked;
        bool shownWhenClicked = false;
        // Records which button was pressed, without its mnemonic, and whether the dialog was
        // visible at that moment, to prove that the answer came during exec().
        connect(buttons, &QDialogButtonBox::clicked, &dialog, [&](QAbstractButton *button) {
            clicked = button->text().remove(QLatin1Char('&'));
            shownWhenClicked = dialog.isVisible();
        });
        // The button box does not close the dialog by itself; these connections turn its accepted
        // and rejected signals into the dialog result that run() returns.
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        DialogAnswerer::answer(answer);
        QCOMPARE(DialogAnswerer::run(dialog), result);
        QCOMPARE(clicked, pressed);
        QVERIFY(shownWhenClicked);
        QVERIFY(!dialog.isVisible());
    }

    // A dialog without buttons is rejected with Escape, as a user would.
    void aDialogWithoutButtonsTakesEscape()
    {
        QDialog dialog;
        DialogAnswerer::answer(QStringLiteral("reject"));
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
    }

    // A message box is answered while its exec() shows it.
    void aMessageBoxIsShownWhenAnswered()
    {
        QMessageBox box(QMessageBox::Question, QStringLiteral(" "), QStringLiteral("?"), QMessageBox::Yes | QMessageBox::No);
        bool shown = false;
        connect(&box, &QMessageBox::buttonClicked, &box, [&] { shown = box.isVisible(); });
        DialogAnswerer::answer(QStringLiteral("Yes"));
        QCOMPARE(box.standardButton(DialogAnswerer::ask(box)), QMessageBox::Yes);
        QVERIFY(shown);
    }

    // Without answers, unattended dialogs are rejected through their own
    // rejecting button.
    void unattendedDialogsAreRejected()
    {
        DialogAnswerer::setUnattended(true);
        QDialog dialog;
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        // The spy shows that the rejection went through the button box; a direct reject() call
        // would leave the count at zero.
        QSignalSpy rejected(buttons, &QDialogButtonBox::rejected);
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QCOMPARE(rejected.count(), 1);
    }

    // An action that leaves the dialog open has it rejected, so that a test
    // never waits for a person.
    void aDialogLeftOpenIsRejected()
    {
        QDialog dialog;
        bool acted = false;
        // The action only notes that it ran while the dialog was visible, and it leaves the dialog
        // open.
        DialogAnswerer::answerWith([&acted](QDialog &shown) { acted = shown.isVisible(); });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QVERIFY(acted);
        QVERIFY(!dialog.isVisible());
    }

    // An answer that waits for the dialog to be ready lets the dialog's own
    // work go on meanwhile, also work that lets events through on its way.
    void anAnswerWaitsUntilTheDialogIsReady()
    {
        QDialog dialog;
        int steps = 0;
        QTimer work;
        work.setInterval(5);
        // Each step yields to the event loop itself, so the answerWhen check must not fire during
        // these nested event passes before the twentieth step.
        QObject::connect(&work, &QTimer::timeout, &dialog, [&] {
            QCoreApplication::processEvents();
            if (++steps == 20)
                work.stop();
        });
        // Also stops the work if the dialog ends before the twentieth step.
        QObject::connect(&dialog, &QDialog::finished, &work, &QTimer::stop);
        // A zero-delay single shot starts the work only once an event loop runs, which is the
        // dialog's exec(), so the steps happen while the dialog is shown.
        QTimer::singleShot(0, &work, qOverload<>(&QTimer::start));
        int stepsSeen = -1;
        // The condition is checked while the dialog runs. The action then accepts the dialog
        // itself, so run() returns Accepted and not the Rejected given to a dialog left open.
        DialogAnswerer::answerWhen([&steps](QDialog &) { return steps >= 20; },
                                   [&stepsSeen, &steps](QDialog &shown) {
                                       stepsSeen = steps;
                                       shown.accept();
                                   });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
        // Exactly 20 shows that the action ran as soon as the condition held, and not earlier.
        QCOMPARE(stepsSeen, 20);
    }
};

TALVO_TEST(DialogAnswererTest)
#include "tst_dialog_answerer.moc"
