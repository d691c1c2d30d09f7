#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QMutex>
#include <QPointer>
#include <QQueue>
#include <QTextDocumentFragment>
#include <cstdio>
#include <optional>

namespace {

struct Answer
{
    QString text;
    std::function<void(QDialog &)> action;
    std::optional<QStringList> paths;
};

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

QAbstractButton *buttonWithText(const QMessageBox &box, const QString &text)
{
    for (QAbstractButton *button : box.buttons()) {
        if (withoutMnemonics(button->text()).compare(withoutMnemonics(text), Qt::CaseInsensitive) == 0)
            return button;
    }
    return nullptr;
}

QAbstractButton *unattendedChoice(const QMessageBox &box)
{
    if (box.defaultButton())
        return box.defaultButton();
    if (box.escapeButton())
        return box.escapeButton();
    return box.buttons().value(0);
}

QAbstractButton *press(QMessageBox &box, QAbstractButton *button)
{
    if (button)
        button->click();
    return box.clickedButton();
}

// Runs `action` on the shown dialog; gives its result like QDialog::exec,
// which also deletes a dialog that deletes itself on close.
int act(QDialog &dialog, const std::function<void(QDialog &)> &action)
{
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    QPointer<QDialog> guard(&dialog);
    action(dialog);
    if (!guard)
        return QDialog::Rejected;
    if (dialog.isVisible())
        dialog.reject();
    const int result = dialog.result();
    if (dialog.testAttribute(Qt::WA_DeleteOnClose))
        delete &dialog;
    return result;
}

} // namespace

void DialogAnswerer::answer(const QString &buttonText)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({buttonText, {}, std::nullopt});
}

void DialogAnswerer::answerWith(std::function<void(QDialog &)> action)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({QString(), std::move(action), std::nullopt});
}

void DialogAnswerer::answerPaths(const QStringList &paths)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue({QString(), {}, paths});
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
    if (const std::optional<Answer> answer = takeAnswer()) {
        if (answer->action) {
            act(box, answer->action);
            return box.clickedButton();
        }
        QAbstractButton *button = buttonWithText(box, answer->text);
        if (!button)
            std::fprintf(stderr, "DialogAnswerer: no button \"%s\" in the box\n", qPrintable(answer->text));
        return press(box, button);
    }
    if (unattended())
        return press(box, unattendedChoice(box));
    box.exec();
    return box.clickedButton();
}

int DialogAnswerer::run(QDialog &dialog)
{
    if (const std::optional<Answer> answer = takeAnswer()) {
        if (answer->action)
            return act(dialog, answer->action);
        if (answer->paths) {
            auto *chooser = dynamic_cast<AnswerableChoice *>(&dialog);
            if (!chooser)
                std::fprintf(stderr, "DialogAnswerer: paths answered to a dialog that is no chooser\n");
            return chooser && chooser->takeAnsweredChoice(*answer->paths) ? QDialog::Accepted : QDialog::Rejected;
        }
        const bool accept = answer->text.compare(QLatin1String("accept"), Qt::CaseInsensitive) == 0;
        return accept ? QDialog::Accepted : QDialog::Rejected;
    }
    if (unattended())
        return QDialog::Rejected;
    return dialog.exec();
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
