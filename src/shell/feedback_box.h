#pragma once

#include "shell/message_box.h"

class SendReportThread;

// The feedback window: free text for the program's makers, sent to the web
// site or kept in the feedback file for a later attempt.
class FeedbackBox : public MessageBox
{
    Q_OBJECT

public:
    explicit FeedbackBox(QWidget *owner = nullptr);
    ~FeedbackBox() override;

    bool send_complete = false;

protected:
    bool sendReport() override;
    bool saveReport() override;
    void onRejected() override;

private:
    SendReportThread *sender;
};
