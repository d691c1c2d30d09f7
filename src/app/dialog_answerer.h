#pragma once

#include <functional>

class QDialog;

// Runs the program's modal dialogs and message boxes. A test queues answers
// in advance; each modal run takes the oldest one: the dialog is shown
// without blocking, the answer acts on it (types, clicks a button), and a
// dialog the answer left open is rejected. Without a queued answer the real
// modal run happens.
class DialogAnswerer
{
public:
    using Answer = std::function<void(QDialog &)>;

    // Runs `dialog` modally, or answers it from the queue. Gives the
    // dialog's result (a QMessageBox's standard button, or QDialog's
    // Accepted/Rejected).
    static int exec(QDialog &dialog);

    // Queues an answer for the next modal run.
    static void push(Answer answer);
    // Queues an answer that ends the next modal run with `result`.
    static void pushResult(int result);
    static bool hasPending();
    static void clear();
};
