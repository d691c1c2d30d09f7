/*
 * Answers for modal dialogs, kept in one function-local static queue that every static member
 * shares. push and pushResult add at the back and exec takes from the front, so answers are used
 * in the order they were queued. An empty queue falls back to the real modal exec.
 */
#include "app/dialog_answerer.h"

#include <QDialog>
#include <QPointer>
#include <deque>

namespace {

std::deque<DialogAnswerer::Answer> &queue()
{
    static std::deque<DialogAnswerer::Answer> answers;
    return answers;
}

} // namespace

int DialogAnswerer::exec(QDialog &dialog)
{
    if (queue().empty())
        return dialog.exec();
    Answer answer = std::move(queue().front());
    queue().pop_front();
    // The result is preset to Rejected, so an answer that never calls done() still yields a
    // definite result.
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    // The guard turns null if the answer deletes the dialog; exec then gives Rejected without
    // touching it.
    QPointer<QDialog> guard(&dialog);
    answer(dialog);
    if (!guard)
        return QDialog::Rejected;
    // A dialog the answer left open is rejected, as closing it would do, before its result is
    // read.
    if (dialog.isVisible())
        dialog.reject();
    const int result = dialog.result();
    // Like QDialog::exec, a dialog that deletes itself on close goes now.
    if (dialog.testAttribute(Qt::WA_DeleteOnClose))
        delete &dialog;
    return result;
}

void DialogAnswerer::push(Answer answer)
{
    queue().push_back(std::move(answer));
}

void DialogAnswerer::pushResult(int result)
{
    push([result](QDialog &dialog) { dialog.done(result); });
}

bool DialogAnswerer::hasPending()
{
    return !queue().empty();
}

void DialogAnswerer::clear()
{
    queue().clear();
}
