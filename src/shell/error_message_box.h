#pragma once

#include "shell/message_box.h"

#include <memory>

class SendReportThread;

// The error report: one error that has just happened (or a crash of the
// last run), or the list of stored, unsent errors, with the user's comments.
class ErrorMessageBox : public MessageBox
{
    Q_OBJECT

public:
    enum class Kind { Error, Report };

    explicit ErrorMessageBox(Kind kind, QWidget *owner = nullptr);
    ~ErrorMessageBox() override;

    void setErrorMessages(const ErrorRecordList &records);
    void setDetailedText(const QString &message, const ErrorRecordList &errors = {}) override;
    const ErrorRecordList &errorMessages() const { return errors; }
    int currentIndex() const { return index; }
    // True when the user chose "Cancel and discard all messages".
    bool discardedAll() const { return discarded; }

    bool send_complete = false;
    // True once a report was sent (the web site answered below 400).
    bool report_sent = false;

public Q_SLOTS:
    void setNextMessage();
    void onAccepted() override;

protected:
    bool sendReport() override;
    bool saveReport() override;
    void onRejected() override;

private:
    void showMessageAt(int position);
    void keepComment();
    // Keeps the errors in this run's error log; false when it cannot be written.
    bool saveErrors();

    Kind kind;
    ErrorRecordList errors;
    int index = 0;
    bool discarded = false;
    std::unique_ptr<SendReportThread> sender;
};
