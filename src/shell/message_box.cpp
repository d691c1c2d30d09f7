/*
 * Builds the feedback form that a subclass fills and runs: the subclass sets `task`, calls
 * setupGui, then fills the texts through the setters. The accept button calls onAccepted, which
 * hands the report to sendReport or saveReport according to `task`, keeps a plausible typed e-mail
 * in the settings under "UserEmail" and closes only when the subclass reports success. setupGui
 * reads the same key back to prefill the field, and verifyEmail decides both whether an address is
 * stored and whether emailToSend uses it.
 */
#include "shell/message_box.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "core/system_info.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>

namespace {

// Caps the details area so long system information scrolls instead of stretching the fixed-size
// window.
constexpr int kDetailsMaxHeight = 200;

// Bold caption with the translated word "optional" on the line below; both the comment and the
// e-mail captions use it.
QString captionText(const QString &caption)
{
    return QStringLiteral("<b>%1</b><br>(%2)").arg(caption, MessageBox::tr("optional"));
}

} // namespace

MessageBox::MessageBox(QWidget *)
    : QDialog(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setStyleSheet(QStringLiteral("QLabel { color: palette(text); }"));
}

void MessageBox::setupGui(const QString &title, const QString &headingStyle, const QString &caption,
                          const QString &acceptText, const QString &acceptIcon, bool siteReachable,
                          bool withErrorList)
{
    // Prefills the e-mail field with the address an earlier onAccepted saved; empty when none was
    // saved.
    storedEmail = getSettings()->value(QStringLiteral("UserEmail"), QString()).toString();
    setWindowTitle(title);
    // Grid rows: 0 icon and heading, 1 explanation, 2 comment, 3 e-mail, 4 next button and counter
    // (left column) beside the buttons or the offline notice, 5 buttons when offline, 6 details.
    auto *grid = new QGridLayout(this);
    // The window takes its contents' size, so it grows when the details area is shown and shrinks
    // back when it is hidden.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    iconLabel = new QLabel(this);
    iconLabel->setObjectName(QStringLiteral("iconLabel"));
    iconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    textLabel = new QLabel(this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setStyleSheet(headingStyle);
    grid->addWidget(iconLabel, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(textLabel, 0, 1);

    informativeLabel = new QLabel(this);
    informativeLabel->setObjectName(QStringLiteral("informativeLabel"));
    informativeLabel->setWordWrap(true);
    grid->addWidget(informativeLabel, 1, 1);

    auto *commentCaption = new QLabel(captionText(caption), this);
    commentEdit = new QPlainTextEdit(this);
    commentEdit->setObjectName(QStringLiteral("commentEdit"));
    grid->addWidget(commentCaption, 2, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(commentEdit, 2, 1);
    // Only the comment row takes extra height.
    grid->setRowStretch(2, 1);

    auto *emailCaption = new QLabel(captionText(tr("Your email:")), this);
    emailEdit = new QLineEdit(storedEmail, this);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    grid->addWidget(emailCaption, 3, 0, Qt::AlignTop | Qt::AlignLeft);
    grid->addWidget(emailEdit, 3, 1);

    // The next button and counter start hidden and are left to the subclass through the protected
    // pointers.
    if (withErrorList) {
        auto *nextRow = new QHBoxLayout;
        nextButton = new QPushButton(QIcon(QStringLiteral(":/next.png")), QString(), this);
        nextButton->setObjectName(QStringLiteral("nextButton"));
        nextButton->setFlat(true);
        nextButton->hide();
        counterLabel = new QLabel(this);
        counterLabel->setObjectName(QStringLiteral("counterLabel"));
        counterLabel->hide();
        nextRow->addWidget(nextButton);
        nextRow->addWidget(counterLabel);
        grid->addLayout(nextRow, 4, 0);
    }

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    auto *discard = buttons->addButton(tr("Cancel and discard all messages"), QDialogButtonBox::RejectRole);
    discard->setObjectName(QStringLiteral("discardButton"));
    discard->setIcon(QIcon(QStringLiteral(":/delete16.png")));
    infoButton = buttons->addButton(tr("Show info..."), QDialogButtonBox::ActionRole);
    infoButton->setObjectName(QStringLiteral("infoButton"));
    auto *acceptButton = buttons->addButton(acceptText, QDialogButtonBox::AcceptRole);
    acceptButton->setObjectName(QStringLiteral("acceptButton"));
    // Offline, the accept button wears the save icon while the notice shows `acceptIcon`, the icon
    // to click later to send what was saved.
    acceptButton->setIcon(QIcon(siteReachable ? acceptIcon : QStringLiteral(":/save.png")));
    acceptButton->setDefault(true);
    connect(discard, &QPushButton::clicked, this, &MessageBox::onRejected);
    connect(infoButton, &QPushButton::clicked, this, &MessageBox::toggleDetails);
    connect(acceptButton, &QPushButton::clicked, this, &MessageBox::onAccepted);
    // Offline, the notice takes row 4 and pushes the buttons down to row 5.
    if (siteReachable) {
        grid->addWidget(buttons, 4, 1);
    } else {
        addNotice(grid, 4, acceptIcon, title);
        grid->addWidget(buttons, 5, 1);
    }

    detailsArea = new QScrollArea(this);
    detailsArea->setObjectName(QStringLiteral("detailsArea"));
    detailsArea->setBackgroundRole(QPalette::Base);
    detailsArea->setMaximumHeight(kDetailsMaxHeight);
    detailsArea->setFocusPolicy(Qt::NoFocus);
    detailsArea->setWidgetResizable(true);
    // Created without a parent; setWidget makes the scroll area its owner. Plain text keeps markup
    // in a message from being rendered.
    detailsLabel = new QLabel;
    detailsLabel->setObjectName(QStringLiteral("detailsLabel"));
    detailsLabel->setContentsMargins(3, 3, 3, 3);
    detailsLabel->setTextFormat(Qt::PlainText);
    detailsArea->setWidget(detailsLabel);
    detailsArea->hide();
    grid->addWidget(detailsArea, 6, 1, 1, 2);

    // Starts with no stored message; setDetailedText sets it.
    msg.clear();
    // Focus goes to the comment only when a plausible address is already filled in.
    if (verifyEmail(storedEmail))
        commentEdit->setFocus();
}

// Red warning plus the steps to send later: the tools icon, then `acceptIcon` with the window
// title beside it; the title is escaped because it lands in rich text.
void MessageBox::addNotice(QGridLayout *grid, int row, const QString &acceptIcon, const QString &title)
{
    const QString picture = QStringLiteral("<img src='%1' style='vertical-align: middle;'>");
    auto *notice = new QLabel(this);
    notice->setObjectName(QStringLiteral("noticeLabel"));
    notice->setText(QStringLiteral("<p style='color: red;'><b>%1</b></p><p>%2</p><p>%3&nbsp;&nbsp;&nbsp;&nbsp;%4"
                                   "&nbsp;&nbsp;%5 (%6)</p>")
                        .arg(tr("No Internet access or Talvo website unavailable"),
                             tr("Choose 'Save' (below) to save your message and try again later"),
                             tr("<STRONG>How?</STRONG> Click on the following icons"),
                             picture.arg(QStringLiteral(":/tools.png")), picture.arg(acceptIcon),
                             title.toHtmlEscaped()));
    grid->addWidget(notice, row, 1);
}

void MessageBox::toggleDetails()
{
    // The area's visibility is the only state, so the button text always follows it.
    const bool show = detailsArea->isHidden();
    detailsArea->setVisible(show);
    infoButton->setText(show ? tr("Hide info") : tr("Show info..."));
}

void MessageBox::setText(const QString &text)
{
    textLabel->setText(text);
}

void MessageBox::setInformativeText(const QString &text)
{
    informativeLabel->setText(text);
}

void MessageBox::setIconPixmap(const QPixmap &picture)
{
    iconLabel->setPixmap(picture);
}

void MessageBox::setIcon(QMessageBox::Icon kind)
{
    // Critical gets the error picture; every other kind, Information and Question included, gets
    // the warning picture.
    setIconPixmap(QPixmap(kind == QMessageBox::Critical ? QStringLiteral(":/error.png")
                                                         : QStringLiteral(":/warning.png")));
}

void MessageBox::setDetailedText(const QString &message, const ErrorRecordList &errors)
{
    msg = message;
    // Without error records the label shows the message, a blank line and the system information;
    // with records only the message. `msg` keeps the bare message in both cases.
    detailsLabel->setText(errors.isEmpty() ? message + QStringLiteral("\n\n") + SystemInfo::userSystemInfo()
                                           : message);
}

void MessageBox::setUserText(const QString &text)
{
    commentEdit->setPlainText(text);
}

QString MessageBox::getUserComments() const
{
    return commentEdit->toPlainText();
}

QString MessageBox::emailToSend() const
{
    const QString typed = emailEdit->text();
    // Sent in place of a missing or implausible address.
    return verifyEmail(typed) ? typed : QString::fromLatin1(SUPPORT_EMAIL);
}

void MessageBox::onAccepted()
{
    // The report is handled first; the e-mail is stored afterwards whether or not that succeeded,
    // so a good address survives a failed send.
    const bool handled = task == AcceptTask::Send ? sendReport() : saveReport();
    const QString typed = emailEdit->text();
    if (verifyEmail(typed)) {
        auto settings = getSettings();
        settings->setValue(QStringLiteral("UserEmail"), typed);
        // Writes the setting at once rather than whenever the settings object is destroyed.
        settings->sync();
    }
    if (handled)
        done(QDialog::Accepted);
    else
        show(); // back, with the text, after a notice that may have hidden it
}

bool MessageBox::verifyEmail(const QString &text)
{
    // A missing '@' gives -1, clamped to 0 so it fails like a leading '@'. `point` is the index
    // just after the last dot, 0 when there is none.
    const qsizetype at = std::max<qsizetype>(text.indexOf(QLatin1Char('@')), 0);
    const qsizetype point = text.lastIndexOf(QLatin1Char('.')) + 1;
    return !(at < 1 || point < at + 2 || point + 1 >= text.size());
}

#include "moc_message_box.cpp"
