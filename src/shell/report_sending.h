#pragma once

#include "core/report_site_client.h"

#include <QString>

class QWidget;
class SendReportThread;

// The interface side of one send of an error report or feedback: the busy
// progress window while the sender posts, and the notices afterwards.
namespace ReportSending {

enum class Outcome { Sent, Failed, Cancelled };

struct Texts
{
    QString waitLabel;         // the progress window's label
    QString progressTitle;     // its window title
    bool windowModal = false;  // the progress window blocks the box
    QString noInternetHeading; // heading of the "No Internet" notice
    QString chooseLine;        // the notice's last line
    QString chooseIcon;        // the picture after that line
};

// Starts `sender` on `path` with `fields` and waits, processing events,
// until it finishes or the progress window (a child of `box`) is cancelled.
Outcome run(QWidget *box, SendReportThread &sender, const QString &path, const ReportSiteClient::FormFields &fields,
            const Texts &texts);

// The notice of a send that failed or was cancelled: the message was saved.
void showNotSentNotice(Outcome outcome, const Texts &texts);

// The "Send successful!" box, child of `box`.
void showSentBox(QWidget *box);

// The warning that a message could not be kept in `file` (and, when
// `notSent`, that it was not sent either): it is not stored anywhere, and
// the text stays in `box`.
void showNotSavedNotice(QWidget *box, const QString &file, bool notSent);

} // namespace ReportSending
