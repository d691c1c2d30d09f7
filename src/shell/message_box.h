#pragma once

#include "core/error_records.h"

#include <QDialog>
#include <QMessageBox>

class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;

// The common form of the windows in which users send something to the
// program's makers: a heading, an explanation, a comment field, an optional
// e-mail field, details behind "Show info..." and three buttons. The accept
// button sends, or saves for later when the web site was not reachable when
// the window was built. The window is always top-level and stays on top; its
// owner keeps it for one modal run.
class MessageBox : public QDialog
{
    Q_OBJECT

public:
    enum class AcceptTask { Send, Save };

    explicit MessageBox(QWidget *owner = nullptr);

    void setText(const QString &text);
    void setInformativeText(const QString &text);
    void setIconPixmap(const QPixmap &picture);
    void setIcon(QMessageBox::Icon kind);
    // Stores `message` as `msg` and shows it with the system information, or
    // alone when `errors` is not empty.
    virtual void setDetailedText(const QString &message, const ErrorRecordList &errors = {});
    void setUserText(const QString &text);
    QString getUserComments() const;
    QString message() const { return msg; }
    AcceptTask acceptTask() const { return task; }

    // True when `text` is a plausible e-mail address.
    static bool verifyEmail(const QString &text);

public Q_SLOTS:
    virtual void onAccepted();

protected:
    // Builds the form; the subclass sets `task` before.
    void setupGui(const QString &title, const QString &headingStyle, const QString &caption,
                  const QString &acceptText, const QString &acceptIcon, bool siteReachable,
                  bool withErrorList = false);
    // The e-mail to send: the field when plausible, else the support address.
    QString emailToSend() const;

    // Both answer false when the message could be neither sent nor kept: the
    // user has been told, and the window stays open with what was typed.
    virtual bool sendReport() = 0;
    virtual bool saveReport() = 0;
    virtual void onRejected() = 0;

    AcceptTask task = AcceptTask::Save;
    QString msg;
    QLabel *counterLabel = nullptr;
    QPushButton *nextButton = nullptr;

private:
    void addNotice(QGridLayout *grid, int row, const QString &acceptIcon, const QString &title);
    void toggleDetails();

    QString storedEmail;
    QLabel *iconLabel = nullptr;
    QLabel *textLabel = nullptr;
    QLabel *informativeLabel = nullptr;
    QPlainTextEdit *commentEdit = nullptr;
    QLineEdit *emailEdit = nullptr;
    QScrollArea *detailsArea = nullptr;
    QLabel *detailsLabel = nullptr;
    QPushButton *infoButton = nullptr;
};
