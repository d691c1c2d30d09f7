#include "app/dialog_answerer.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QMutex>
#include <QQueue>
#include <QTextDocumentFragment>
#include <cstdio>
#include <optional>

namespace {

struct AnswererState
{
    QMutex mutex;
    QQueue<QString> answers;
    QStringList asked;
    bool unattended = false;
};

AnswererState &state()
{
    static AnswererState shared;
    return shared;
}

std::optional<QString> takeAnswer()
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

} // namespace

void DialogAnswerer::answer(const QString &buttonText)
{
    QMutexLocker locker(&state().mutex);
    state().answers.enqueue(buttonText);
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
    if (const std::optional<QString> answer = takeAnswer()) {
        QAbstractButton *button = buttonWithText(box, *answer);
        if (!button)
            std::fprintf(stderr, "DialogAnswerer: no button \"%s\" in the box\n", qPrintable(*answer));
        return press(box, button);
    }
    if (unattended())
        return press(box, unattendedChoice(box));
    box.exec();
    return box.clickedButton();
}

int DialogAnswerer::run(QDialog &dialog)
{
    if (const std::optional<QString> answer = takeAnswer()) {
        const bool accept = answer->compare(QLatin1String("accept"), Qt::CaseInsensitive) == 0;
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
