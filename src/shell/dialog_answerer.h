#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QAbstractButton;
class QDialog;
class QMessageBox;

// A dialog that can take a choice of paths answered in advance (the
// program's chooser); false when it cannot use the paths given.
class AnswerableChoice
{
public:
    virtual ~AnswerableChoice() = default;
    virtual bool takeAnsweredChoice(const QStringList &paths) = 0;
};

// Every modal question and message box of the program is run through here,
// always with the dialog's real exec(). Tests (and the dictionary driver)
// give the answers in advance: once the dialog is shown, a queued answer
// presses the button with that text, as a user would. With no answer queued
// the dialog waits for a person, unless unattended mode is on, in which case
// its default button (a message box) or its rejecting button (a dialog) is
// pressed.
class DialogAnswerer
{
public:
    // Queues the answer to the next question: a button's text (mnemonic
    // ampersands and case ignored), or "accept" / "reject", which press the
    // dialog's accepting or rejecting button (Escape when it has none).
    static void answer(const QString &buttonText);
    // Queues an answer that acts on the next dialog itself: once the dialog
    // is shown by its exec(), `action` types or clicks in it, and a dialog
    // still open afterwards is rejected.
    static void answerWith(std::function<void(QDialog &)> action);
    // Like answerWith, but `action` waits, without holding up the dialog's
    // own work, until `ready` holds for the shown dialog (looked at again
    // every moment; after 30 seconds it acts anyway). For dialogs that
    // start work of their own when shown, such as playing media.
    static void answerWhen(std::function<bool(QDialog &)> ready, std::function<void(QDialog &)> action);
    // Queues the answer to the next chooser: these paths are chosen and the
    // chooser accepted (rejected when the paths do not suit it).
    static void answerPaths(const QStringList &paths);
    static void answerPath(const QString &path) { answerPaths({path}); }
    static void clearAnswers();
    static int pendingAnswers();

    // For programs that run without a person in front of them.
    static void setUnattended(bool on);

    // Runs a message box and answers the button that was clicked (none when
    // the box was closed without one).
    static QAbstractButton *ask(QMessageBox &box);

    // Runs a dialog; answers QDialog::Accepted or QDialog::Rejected.
    static int run(QDialog &dialog);

    // The plain texts of the boxes asked so far (text and informative text,
    // one line each), oldest first; clearing starts a new record.
    static QStringList askedTexts();
    static void clearAsked();
};
