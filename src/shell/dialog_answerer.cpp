#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMutex>
#include <QPointer>
#include <QPushButton>
#include <QQueue>
#include <QTextDocumentFragment>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <optional>

namespace {

struct Answer
{
    QString text;
    std::function<void(QDialog &)> action;
    std::optional<QStringList> paths;
    std::function<bool(QDialog &)> ready;
};

// An act on a shown dialog, taken once the dialog is ready for it (or the
// wait for that is over).
struct DialogAct
{
    std::function<void(QDialog &)> act;
    std::function<bool(QDialog &)> ready;
    QDeadlineTimer readyDeadline;

    bool due(QDialog &dialog) const { return !ready || readyDeadline.hasExpired() || ready(dialog); }
};

// How long an answer waits for its dialog to become ready.
constexpr int answerReadyTimeoutMs = 30 * 1000;

struct AnswererState
{
    QMutex mutex;
    QQueue<Answer> answers;
    QStringList asked;
    bool unattended = false;
};

AnswererState &state()
{
    static AnswererState shared;
    return shared;
}

std::optional<Answer> takeAnswer()
{
    QMutexLocker locker(&state().mutex);
    if (state().answers.isEmpty())
        return std::nullopt;
    return state().answers.dequeue();
}

bool unattended()
{
    QMutexLocker locker(&state().mutex);
    return state().unattended;
}

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

void recordAsked(const QMessageBox &box)
{
    QStringList lines{plain(box.text())};
    if (!box.informativeText().isEmpty())
        lines.append(plain(box.informativeText()));
    QMutexLocker locker(&state().mutex);
    state().asked.append(lines.join(QLatin1Char('\n')));
}

QString withoutMnemonics(QString text)
{
    return text.remove(QLatin1Char('&'));
}

bool sameText(const QString &a, const QString &b)
{
    return withoutMnemonics(a).compare(withoutMnemonics(b), Qt::CaseInsensitive) == 0;
}

// The visible button of the dialog that reads `text`.
QAbstractButton *buttonWithText(const QDialog &dialog, const QString &text)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        if (button->isVisible() && sameText(button->text(), text))
            return button;
    }
    return nullptr;
}

// The visible button of one of the dialog's button boxes that plays one of
// these roles.
QAbstractButton *buttonWithRole(const QDialog &dialog, std::initializer_list<QDialogButtonBox::ButtonRole> roles)
{
    for (const QDialogButtonBox *box : dialog.findChildren<QDialogButtonBox *>()) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->isVisible() && std::find(roles.begin(), roles.end(), box->buttonRole(button)) != roles.end())
                return button;
        }
    }
    return nullptr;
}

QPushButton *defaultButton(const QDialog &dialog)
{
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->isVisible() && button->isDefault())
            return button;
    }
    return nullptr;
}

// Presses Escape on the dialog as a user would: the dialog rejects itself
// (a message box presses its escape button).
void pressEscape(QDialog &dialog)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &press);
}

void click(QAbstractButton *button)
{
    if (button->isEnabled())
        button->click();
    else
        std::fprintf(stderr, "DialogAnswerer: the button \"%s\" is disabled\n", qPrintable(button->text()));
}

// "accept" and "reject" press the dialog's own button of that role, the
// dialog's default button, or Escape.
void acceptOrReject(QDialog &dialog, bool accept)
{
    if (accept) {
        QAbstractButton *button = buttonWithRole(dialog, {QDialogButtonBox::AcceptRole, QDialogButtonBox::YesRole});
        if (!button)
            button = defaultButton(dialog);
        if (button) {
            click(button);
            return;
        }
        std::fprintf(stderr, "DialogAnswerer: a dialog without an accepting button is accepted\n");
        dialog.accept();
        return;
    }
    if (QAbstractButton *button = buttonWithRole(dialog, {QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}))
        click(button);
    else
        pressEscape(dialog);
}

// A queued text answer: a button's text, or "accept" / "reject".
void pressAnswer(QDialog &dialog, const QString &text)
{
    if (QAbstractButton *button = buttonWithText(dialog, text)) {
        click(button);
        return;
    }
    if (sameText(text, QStringLiteral("accept")) || sameText(text, QStringLiteral("reject"))) {
        acceptOrReject(dialog, sameText(text, QStringLiteral("accept")));
        return;
    }
    std::fprintf(stderr, "DialogAnswerer: no button \"%s\" in the dialog\n", qPrintable(text));
    dialog.done(QDialog::Rejected);
}

QAbstractButton *unattendedChoice(const QMessageBox &box)
{
    if (box.defaultButton())
        return box.defaultButton();
    if (box.escapeButton())
        return box.escapeButton();
    return box.buttons().value(0);
}

// The answer as an act on the shown dialog.
std::function<void(QDialog &)> actionOf(const Answer &answer)
{
    if (answer.action)
        return answer.action;
    if (answer.paths) {
        return [paths = *answer.paths](QDialog &dialog) {
            auto *chooser = dynamic_cast<AnswerableChoice *>(&dialog);
            if (!chooser)
                std::fprintf(stderr, "DialogAnswerer: paths answered to a dialog that is no chooser\n");
            dialog.done(chooser && chooser->takeAnsweredChoice(paths) ? QDialog::Accepted : QDialog::Rejected);
        };
    }
    return [text = answer.text](QDialog &dialog) { pressAnswer(dialog, text); };
}

// Acts on the dialog once its exec() runs its own event loop with the
// dialog shown (not while the dialog is still being shown, nor while a
// dialog it opened is up) and the act is due; until then it looks again a
// moment later.
void actWhenShown(QPointer<QDialog> dialog, int execLevel, DialogAct act)
{
    QTimer::singleShot(0, dialog, [dialog, execLevel, act = std::move(act)]() mutable {
        if (!dialog)
            return;
        if (QThread::currentThread()->loopLevel() != execLevel || !dialog->isVisible() || !act.due(*dialog)) {
            QTimer::singleShot(10, dialog, [dialog, execLevel, act = std::move(act)]() mutable {
                actWhenShown(dialog, execLevel, std::move(act));
            });
            return;
        }
        act.act(*dialog);
        if (dialog && dialog->isVisible()) {
            std::fprintf(stderr, "DialogAnswerer: the answered dialog stayed open and is rejected\n");
            dialog->reject();
        }
    });
}

// Runs the dialog modally with its real exec(). When an act is given it
// runs once the dialog is shown, inside that exec(), as a user's clicks
// would; a dialog the act leaves open is then rejected, so a test never
// waits for a person.
int execActing(QDialog &dialog, DialogAct act)
{
    if (act.act) {
        act.readyDeadline = QDeadlineTimer(answerReadyTimeoutMs);
        actWhenShown(&dialog, QThread::currentThread()->loopLevel() + 1, std::move(act));
    }
    return dialog.exec();
}

} // namespace

void DialogAnswerer::answer(const QString &buttonText)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({buttonText, {}, std::nullopt, {}});
}

void DialogAnswerer::answerWith(std::function<void(QDialog &)> action)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({QString(), std::move(action), std::nullopt, {}});
}

void DialogAnswerer::answerWhen(std::function<bool(QDialog &)> ready, std::function<void(QDialog &)> action)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({QString(), std::move(action), std::nullopt, std::move(ready)});
}

void DialogAnswerer::answerPaths(const QStringList &paths)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({QString(), {}, paths, {}});
}

void DialogAnswerer::clearAnswers()
{
    QMutexLocker locker(&state().mutex);
    state().answers.clear();
}

int DialogAnswerer::pendingAnswers()
{
    QMutexLocker locker(&state().mutex);
    return int(state().answers.size());
}

void DialogAnswerer::setUnattended(bool on)
{
    QMutexLocker locker(&state().mutex);
    state().unattended = on;
}

QAbstractButton *DialogAnswerer::ask(QMessageBox &box)
{
    recordAsked(box);
    DialogAct act;
    if (const std::optional<Answer> answer = takeAnswer())
        act = {actionOf(*answer), answer->ready, {}};
    else if (unattended())
        act.act = [&box](QDialog &) {
            if (QAbstractButton *button = unattendedChoice(box))
                button->click();
            else
                box.done(QDialog::Rejected);
        };
    execActing(box, std::move(act));
    return box.clickedButton();
}

int DialogAnswerer::run(QDialog &dialog)
{
    DialogAct act;
    if (const std::optional<Answer> answer = takeAnswer())
        act = {actionOf(*answer), answer->ready, {}};
    else if (unattended())
        act.act = [](QDialog &shown) { acceptOrReject(shown, false); };
    return execActing(dialog, std::move(act));
}

QStringList DialogAnswerer::askedTexts()
{
    QMutexLocker locker(&state().mutex);
    return state().asked;
}

void DialogAnswerer::clearAsked()
{
    QMutexLocker locker(&state().mutex);
    state().asked.clear();
}
