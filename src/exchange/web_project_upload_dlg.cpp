/*
 * Runs the upload of the open dictionary to the web service. The dialog collects the address and
 * login, authenticates, lets the user choose a public or private variant, and hands that variant
 * to a WebUploader. onUpload drives one attempt, and handleAuthenticationResponse rebuilds the
 * variants from the reply, drops stored session ids the server no longer lists and can start over
 * through onUpload(true). m_working and m_cancelPending make a Cancel pressed during a blocking
 * request wait until the request returns, and abort, which is passed to the uploader, stops
 * further work. Session records are keyed by the address and user typed now.
 */
#include "exchange/web_project_upload_dlg.h"

#include "core/app_constants.h"
#include "core/settings_store.h"
#include "exchange/service_messages.h"
#include "exchange/upload_host.h"
#include "exchange/upload_session_store.h"
#include "shell/busy_cursor.h"
#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Escapes the text before bolding it, so a name holding "<" or "&" shows as typed.
QString bold(const QString &text)
{
    return QStringLiteral("<b>%1</b>").arg(text.toHtmlEscaped());
}

QJsonObject parseObject(const QByteArray &body)
{
    // A body that is not a JSON object gives an empty object, so every later lookup reads empty
    // values.
    return QJsonDocument::fromJson(body).object();
}

// Restores the cursor a busy stretch set, however the stretch ends.
QPushButton *doneButtonOf(QDialogButtonBox *box)
{
    // Takes the first of the box's buttons, which buildWidgets adds as Done; value(0) yields null
    // when the box has no buttons.
    return qobject_cast<QPushButton *>(box->buttons().value(0));
}

} // namespace

QString ProjectVariant::kind() const
{
    // Any value but "private", including an empty one, counts as public.
    return public_or_private == QLatin1String("private") ? QStringLiteral("private") : QStringLiteral("public");
}

WebProjectUploadDlg::WebProjectUploadDlg(UploadHost &host, QWidget *parent)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint),
      m_host(host), m_uploaded(host.projectDir(), host.projectId())
{
    setObjectName(QStringLiteral("WebProjectUploadDlg"));
    setWindowTitle(tr("Upload Dictionary"));
    setSizeGripEnabled(true);
    m_uploaded.read();
    auto settings = getSettings();
    const QString base = settings->value(QStringLiteral("lastWebBackend"), QLatin1String(WEB_SERVICE_ROOT)).toString();
    // Any stored value other than 0 becomes 1, and a missing setting means remember.
    remember_credentials = settings->value(QStringLiteral("rememberWebCredentials"), 1).toInt() == 0 ? 0 : 1;
    const QString user = settings->value(QStringLiteral("lastWebUsername")).toString();
    buildWidgets();
    m_baseUrl->setText(base);
    // Signals are blocked so loading the saved name does not run onUsernameChanged. The password
    // is read once below, and only when an address was remembered.
    m_username->blockSignals(true);
    m_username->setText(user);
    m_username->blockSignals(false);
    if (!user.isEmpty() && settings->contains(QStringLiteral("lastWebBackend")))
        m_password->setText(m_keyring.readPassword(user).value_or(QString()));
    // The stored password belongs to the remembered address only.
    connect(m_baseUrl, &QLineEdit::textEdited, this, [this] { onUsernameChanged(m_username->text()); });
    // Direct connections run the handlers inside the emit, before the emitting code continues.
    connect(this, &WebProjectUploadDlg::response_msg, this, &WebProjectUploadDlg::showResponseMessage,
            Qt::DirectConnection);
    connect(this, &WebProjectUploadDlg::upload_complete, this, &WebProjectUploadDlg::onDone, Qt::DirectConnection);
}

WebProjectUploadDlg::~WebProjectUploadDlg() = default;

// Builds the message area, the hidden progress bar, the collapsible settings grid and the bottom
// row. Done starts disabled, and onDone turns it on.
void WebProjectUploadDlg::buildWidgets()
{
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);

    m_response = new QTextBrowser(this);
    m_response->setObjectName(QStringLiteral("responseArea"));
    m_response->setFocusPolicy(Qt::NoFocus);
    // Links are not followed inside the browser; the desktop opens them instead.
    m_response->setOpenLinks(false);
    connect(m_response, &QTextBrowser::anchorClicked, this, [](const QUrl &url) { QDesktopServices::openUrl(url); });
    layout->addWidget(m_response);

    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setMinimum(0);
    m_progressBar->setTextVisible(true);
    m_progressBar->hide();
    layout->addWidget(m_progressBar);

    m_settingsArea = new QWidget(this);
    m_settingsArea->setObjectName(QStringLiteral("settingsArea"));
    auto *grid = new QGridLayout(m_settingsArea);
    m_baseUrl = new QLineEdit(m_settingsArea);
    m_baseUrl->setObjectName(QStringLiteral("uploadToEdit"));
    m_username = new QLineEdit(m_settingsArea);
    m_username->setObjectName(QStringLiteral("usernameEdit"));
    m_password = new QLineEdit(m_settingsArea);
    m_password->setObjectName(QStringLiteral("passwordEdit"));
    m_password->setEchoMode(QLineEdit::Password);
    m_showHide = new QCheckBox(m_settingsArea);
    m_showHide->setObjectName(QStringLiteral("showHideBox"));
    m_showHide->setCursor(Qt::PointingHandCursor);
    m_showHide->setMinimumSize(20, 20);
    m_showHide->setToolTip(tr("Show password"));
    m_showHide->setStyleSheet(QStringLiteral("QCheckBox::indicator:checked {image: url(:/show.png);}"
                                             "QCheckBox::indicator:unchecked {image: url(:/hide.png);}"));
    m_remember = new QCheckBox(m_settingsArea);
    m_remember->setObjectName(QStringLiteral("rememberBox"));
    m_remember->setMinimumSize(20, 20);
    m_remember->setChecked(remember_credentials == 1);
    grid->addWidget(new QLabel(tr("Upload to:"), m_settingsArea), 0, 0);
    grid->addWidget(m_baseUrl, 0, 2);
    grid->addWidget(new QLabel(tr("Username:"), m_settingsArea), 1, 0);
    grid->addWidget(m_username, 1, 2);
    grid->addWidget(new QLabel(tr("Password:"), m_settingsArea), 2, 0);
    grid->addWidget(m_showHide, 2, 1);
    grid->addWidget(m_password, 2, 2);
    grid->addWidget(m_remember, 3, 1);
    grid->addWidget(new QLabel(tr("Remember username and password"), m_settingsArea), 3, 2);
    layout->addWidget(m_settingsArea);

    auto *bottom = new QHBoxLayout();
    m_settingsButton = new QToolButton(this);
    m_settingsButton->setObjectName(QStringLiteral("settingsButton"));
    m_settingsButton->setCheckable(true);
    m_settingsButton->setAutoRaise(true);
    m_settingsButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    m_settingsButton->setToolTip(tr("Show settings"));
    // Settings start shown, and showEvent folds them away when all three fields are already
    // filled.
    m_settingsButton->setChecked(true);
    m_signCount = new QLabel(this);
    m_signCount->setObjectName(QStringLiteral("signCountLabel"));
    m_upload = new QPushButton(tr("Upload"), this);
    m_upload->setObjectName(QStringLiteral("uploadButton"));
    // Not auto-default, so the button does not become the default and start an upload when Enter
    // is pressed while it has focus.
    m_upload->setAutoDefault(false);
    m_upload->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_buttons = new QDialogButtonBox(this);
    m_buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("doneButton"));
    m_buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("cancelButton"));
    m_buttons->buttons().constFirst()->setEnabled(false);
    bottom->addWidget(m_settingsButton);
    bottom->addWidget(m_signCount, 1);
    bottom->addWidget(m_upload);
    bottom->addWidget(m_buttons);
    layout->addLayout(bottom);

    connect(m_buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &WebProjectUploadDlg::reject);
    // Bound to pressed, not clicked, so an upload starts when the mouse button goes down.
    connect(m_upload, &QPushButton::pressed, this, [this] { onUpload(); });
    connect(m_settingsButton, &QToolButton::toggled, m_settingsArea, &QWidget::setVisible);
    connect(m_showHide, &QCheckBox::toggled, this, [this](bool shown) {
        m_password->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
        m_showHide->setToolTip(shown ? tr("Hide password") : tr("Show password"));
    });
    connect(m_remember, &QCheckBox::toggled, this, [this](bool on) { remember_credentials = on ? 1 : 0; });
    connect(m_username, &QLineEdit::textChanged, this, &WebProjectUploadDlg::onUsernameChanged);
}

QString WebProjectUploadDlg::username() const
{
    return m_username->text();
}

QString WebProjectUploadDlg::password() const
{
    return m_password->text();
}

QSize WebProjectUploadDlg::sizeHint() const
{
    // Takes the screen of the parent's top-left corner, or its own. On an available area of 1920
    // by 1040 the hint is 768 by 520, and with no screen found it is 400 by 500.
    const QWidget *anchor = parentWidget() ? parentWidget() : this;
    const QScreen *screen = QGuiApplication::screenAt(anchor->mapToGlobal(QPoint(0, 0)));
    if (!screen)
        return QSize(400, 500);
    const QRect area = screen->availableGeometry();
    return QSize(int(area.width() * 0.4), int(area.height() * 0.5));
}

void WebProjectUploadDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the first empty field. When all are filled, focus goes to Upload and the
    // settings are hidden.
    if (m_baseUrl->text().isEmpty())
        m_baseUrl->setFocus();
    else if (m_username->text().isEmpty())
        m_username->setFocus();
    else if (m_password->text().isEmpty())
        m_password->setFocus();
    else {
        m_upload->setFocus();
        m_settingsButton->setChecked(false);
    }
    // Appended on every show, so showing the dialog again repeats the table under older messages.
    showProjectInfo();
}

void WebProjectUploadDlg::showProjectInfo()
{
    const QString pad = QStringLiteral("&nbsp;&nbsp;&nbsp;");
    const QString version = m_host.projectVersion();
    // An empty text asks for the dictionary's last save time; an empty answer shows as "--".
    const QString modified = m_host.displayTime(QString());
    const QString row = QStringLiteral("<tr><td>%1:</td><td>%2%3</td></tr>");
    appendHtml(QStringLiteral("<table>") + row.arg(tr("Title"), pad, bold(m_host.projectName()))
               + row.arg(tr("Filename"), pad, m_host.projectFile().toHtmlEscaped())
               + row.arg(tr("Version"), pad, version.isEmpty() ? QStringLiteral("--") : version.toHtmlEscaped())
               + row.arg(tr("Modified"), pad, modified.isEmpty() ? QStringLiteral("--") : modified.toHtmlEscaped())
               + QStringLiteral("</table>"));
}

void WebProjectUploadDlg::showResponseMessage(const QString &text)
{
    appendHtml(ServiceMessages::messageHtml(text));
}

void WebProjectUploadDlg::appendHtml(const QString &html)
{
    // Every message is rich text, also one whose markup is only entities
    // ("&nbsp;", "&amp;"), which the browser would otherwise take as plain.
    m_response->append(Qt::mightBeRichText(html) ? html : QStringLiteral("<span>%1</span>").arg(html));
    // Keeps the newest message in view.
    m_response->verticalScrollBar()->setValue(m_response->verticalScrollBar()->maximum());
}

UploadSessionStore WebProjectUploadDlg::sessions() const
{
    // A new store is built on each call from the address and user name in the fields now, so
    // records follow what is currently typed.
    return UploadSessionStore(m_host.projectId(), m_baseUrl->text(), username());
}

// Clearing the busy flag carries out a Cancel that reject deferred because a request was running.
void WebProjectUploadDlg::setBusy(bool busy)
{
    m_working = busy;
    if (busy || !m_cancelPending)
        return;
    m_cancelPending = false;
    reject();
}

void WebProjectUploadDlg::onUpload(bool reentry)
{
    // Ignored while aborted or already working, because the processEvents calls below can deliver
    // another press.
    if (abort || m_working)
        return;
    setBusy(true);
    {
        BusyCursor cursor;
        if (!reentry) {
            // Events are processed so the cleared area and disabled buttons are drawn before the
            // blocking request.
            QCoreApplication::processEvents();
            m_response->clear();
            m_progressBar->hide();
            doneButtonOf(m_buttons)->setEnabled(false);
            m_buttons->buttons().value(1)->setEnabled(true);
            m_upload->setEnabled(false);
            appendHtml(tr("Connecting..."));
            QCoreApplication::processEvents();
        }
        // Stored sessions are settled first: a record without files is unlocked, and the first one
        // with files is the one offered for resuming.
        const QString sessionId = processStoredIds();
        appendHtml(tr("Authenticating..."));
        const ServiceReply reply = m_service.authenticate(m_baseUrl->text(), username(), password(),
                                                          m_host.projectId(), sessionId);
        // A Cancel during authentication was only recorded; setBusy(false) now closes the dialog
        // and the reply is dropped.
        if (m_cancelPending) {
            setBusy(false);
            return;
        }
        handleAuthenticationResponse(reply, sessionId);
    }
    setBusy(false);
}

void WebProjectUploadDlg::handleAuthenticationResponse(const ServiceReply &reply, const QString &sessionId)
{
    if (reply.status != 200) {
        handleResponseErrors(reply);
        return;
    }
    const QJsonObject body = parseObject(reply.body);
    rebuildVariants(body);
    // A stored id that the server no longer lists is cleared and authentication runs again without
    // it. m_working is reset first so the nested onUpload is not ignored.
    if (clearInvalidId(sessionId)) {
        m_working = false;
        onUpload(true);
        return;
    }
    // Each unlocked variant with no files put gets a new record under the server's session id with
    // a count of 0.
    for (ProjectVariant &variant : variants) {
        if (!variant.locked && 0 >= variant.upload_count)
            sessions().setSession(variant.kind(), variant.session_id, 0);
    }
    const auto chosen = selectVariant();
    // No choice could be made, for example with no variants or a missing inventory, so Upload
    // becomes available again.
    if (!chosen) {
        m_upload->setEnabled(true);
        return;
    }
    auto [variant, other] = *chosen;
    // The user declined the chooser, or nothing was checked.
    if (!variant) {
        m_upload->setEnabled(true);
        return;
    }
    const QString keep = variant->session_id;
    // The variant not chosen is unlocked and removed, unless it shares the kept session id.
    if (other) {
        unlockDictionary(*other);
        variants.removeIf([other = other->session_id, keep](const ProjectVariant &v) {
            return v.session_id == other && v.session_id != keep;
        });
    }
    // Only a selected variant with the kept id is uploaded.
    for (ProjectVariant &candidate : variants) {
        if (candidate.session_id == keep && candidate.selected)
            doUpload(candidate, body);
    }
}

void WebProjectUploadDlg::rebuildVariants(const QJsonObject &reply)
{
    // Rebuilt from scratch on each reply, so earlier selection flags are lost.
    variants.clear();
    const UploadSessionStore store = sessions();
    for (const QJsonValue &value : reply.value(QLatin1String("projectVariants")).toArray()) {
        const QJsonObject object = value.toObject();
        ProjectVariant variant;
        variant.project_id = m_host.projectId();
        variant.public_or_private = object.value(QLatin1String("projectVariant")).toString();
        variant.status = object.value(QLatin1String("status")).toString();
        // A locked variant takes its session id, holder and expiry from sessionInfo; an unlocked
        // one keeps the typed user name.
        variant.locked = variant.status == QLatin1String("locked");
        variant.session_id = object.value(QLatin1String("uploadSessionId")).toString();
        variant.username = username();
        if (variant.locked) {
            const QJsonObject info = object.value(QLatin1String("sessionInfo")).toObject();
            if (info.contains(QLatin1String("uploadSessionId")))
                variant.session_id = info.value(QLatin1String("uploadSessionId")).toString();
            variant.username = info.value(QLatin1String("username")).toString();
            variant.expires_at = info.value(QLatin1String("expiresAt")).toString();
        }
        const QJsonObject last = object.value(QLatin1String("lastUpload")).toObject();
        variant.lastuser = last.value(QLatin1String("username")).toString();
        const QString time = last.value(QLatin1String("uploadTime")).toString();
        // Upload times are turned into display form, and a missing time stays empty.
        variant.uploadtime = time.isEmpty() ? QString() : m_host.displayTime(time);
        // The file count comes from the local record, not from the reply.
        variant.upload_count = store.sessionCount(variant.kind());
        variant.s3_folder = object.value(QLatin1String("s3Folder")).toString();
        variants.append(variant);
    }
}

void WebProjectUploadDlg::handleResponseErrors(const ServiceReply &reply)
{
    const QStringList texts =
        ServiceMessages::errorHtml(reply, [this](const QString &iso) { return m_host.displayTime(iso); });
    for (const QString &html : texts)
        appendHtml(html);
    // Upload can be tried again unless the run was aborted.
    m_upload->setEnabled(!abort);
}

QString WebProjectUploadDlg::processStoredIds()
{
    UploadSessionStore store = sessions();
    QString candidate;
    // Public is checked before private, so when both have files the public id is the one resumed.
    for (const QString &kind : {QStringLiteral("public"), QStringLiteral("private")}) {
        const QString record = store.getSession(kind);
        if (record.isEmpty())
            continue;
        // A count of 0, which also covers a missing number, means no files were put, so that
        // session is released.
        if (store.sessionCount(kind) == 0)
            unlockSession(username(), store.sessionId(kind), kind);
        else if (candidate.isEmpty())
            candidate = store.sessionId(kind);
    }
    return candidate;
}

bool WebProjectUploadDlg::clearInvalidId(const QString &sessionId)
{
    // Nothing to check when no id was sent or the reply listed no variants.
    if (sessionId.isEmpty() || variants.isEmpty())
        return false;
    for (const ProjectVariant &variant : std::as_const(variants)) {
        // The server still knows the id, so it is kept.
        if (variant.session_id == sessionId)
            return false;
    }
    UploadSessionStore store = sessions();
    for (const QString &kind : {QStringLiteral("public"), QStringLiteral("private")}) {
        if (store.sessionId(kind) == sessionId) {
            store.clearSessionId(kind);
            return true;
        }
    }
    return false;
}

// Returns nothing when there is nothing to choose, a pair of nulls when the user declines, or else
// the chosen variant and the last row left unchosen.
std::optional<std::pair<ProjectVariant *, ProjectVariant *>> WebProjectUploadDlg::selectVariant()
{
    if (variants.isEmpty())
        return std::nullopt;
    for (const ProjectVariant &variant : std::as_const(variants)) {
        // Any variant that reports a missing inventory stops the choice and shows the service's
        // message.
        if (variant.status == QLatin1String("inventory_not_found")) {
            Q_EMIT response_msg(QStringLiteral("inventory_not_found"));
            return std::nullopt;
        }
    }
    // A single unlocked variant is chosen without asking.
    if (variants.size() == 1 && !variants.first().locked) {
        variants.first().selected = true;
        return std::make_pair(&variants.first(), static_cast<ProjectVariant *>(nullptr));
    }
    // The normal cursor returns while the chooser is open and the wait cursor is set again once it
    // is accepted.
    QApplication::restoreOverrideCursor();
    QDialog chooser(this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    chooser.setObjectName(QStringLiteral("variantChooser"));
    chooser.setWindowTitle(tr("Select dictionary variant"));
    auto *layout = new QVBoxLayout(&chooser);
    auto *group = new QGroupBox(&chooser);
    group->setStyleSheet(QStringLiteral("QGroupBox {font-weight: bold; border: 1px solid lightgrey;}"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(3, 3, 3, 3);
    grid->setSpacing(6);
    QList<QRadioButton *> radios;
    bool anyReady = false;
    for (int row = 0; row < variants.size(); ++row) {
        const ProjectVariant &variant = variants.at(row);
        auto *radio = new QRadioButton(variant.kind() == QLatin1String("private") ? tr("private") : tr("public"), group);
        radio->setObjectName(QStringLiteral("variant_%1").arg(variant.kind()));
        QString text;
        Qt::Alignment align = Qt::AlignTop;
        if (variant.status == QLatin1String("ready")) {
            anyReady = true;
            text = variant.upload_count > 0
                ? tr("Incomplete.") + QStringLiteral(" %1 ").arg(variant.upload_count) + tr("files uploaded by:")
                    + QLatin1Char(' ') + bold(variant.username)
                : tr("Last upload by:") + QLatin1Char(' ') + bold(variant.lastuser);
            text += QStringLiteral("<br>") + tr("On:") + QLatin1Char(' ') + bold(variant.uploadtime);
        } else if (variant.locked) {
            radio->setEnabled(false);
            const std::optional<QString> left = ServiceMessages::timeTillExpires(variant.expires_at);
            // When the expiry cannot be turned into a remaining time, the choice ends with nothing
            // selected.
            if (!left)
                return std::nullopt;
            // A lock under the same user name was taken by this user on another computer.
            const bool mine = variant.username == username();
            text = (mine ? tr("Locked on another computer by:") : tr("Locked by:")) + QLatin1Char(' ')
                + bold(variant.username) + QStringLiteral("<br>") + tr("Current lock expires:") + QLatin1Char(' ')
                + bold(*left);
        } else if (variant.status == QLatin1String("update_in_progress")) {
            radio->setEnabled(false);
            text = tr("Website is being updated by:") + QLatin1Char(' ') + bold(variant.username);
            align = Qt::AlignVCenter;
        }
        auto *label = new QLabel(text, group);
        label->setTextFormat(Qt::RichText);
        grid->addWidget(radio, row, 1, Qt::AlignTop);
        grid->addWidget(label, row, 2, align);
        radios.append(radio);
    }
    layout->addWidget(group);
    auto *buttons = new QDialogButtonBox(&chooser);
    QPushButton *ok = buttons->addButton(tr("Upload"), QDialogButtonBox::AcceptRole);
    QPushButton *cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, &chooser, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &chooser, &QDialog::reject);
    layout->addWidget(buttons);
    // With no ready variant, Upload is disabled and only Cancel is left.
    if (!anyReady) {
        ok->setEnabled(false);
        cancel->setFocus();
    }
    // Preselection: an enabled public row first, then any enabled row.
    QRadioButton *preselected = nullptr;
    for (int row = 0; row < radios.size() && !preselected; ++row) {
        if (radios.at(row)->isEnabled() && variants.at(row).kind() == QLatin1String("public"))
            preselected = radios.at(row);
    }
    for (int row = 0; row < radios.size() && !preselected; ++row) {
        if (radios.at(row)->isEnabled())
            preselected = radios.at(row);
    }
    if (preselected)
        preselected->setChecked(true);
    // A declined chooser gives a message and a pair of nulls, which makes Upload available again.
    if (DialogAnswerer::run(chooser) != QDialog::Accepted) {
        appendHtml(tr("No dictionary variant selected."));
        return std::make_pair(static_cast<ProjectVariant *>(nullptr), static_cast<ProjectVariant *>(nullptr));
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    ProjectVariant *chosen = nullptr;
    ProjectVariant *other = nullptr;
    // Radios and variants share row indexes. Each unchecked row overwrites other, so only the last
    // unchosen row is returned.
    for (int row = 0; row < radios.size(); ++row) {
        variants[row].selected = radios.at(row)->isChecked();
        (variants[row].selected ? chosen : other) = &variants[row];
    }
    // Accepting with no row checked counts as declining.
    if (!chosen)
        return std::make_pair(static_cast<ProjectVariant *>(nullptr), static_cast<ProjectVariant *>(nullptr));
    return std::make_pair(chosen, other);
}

// Copies the upload grant from the authentication reply; each missing field becomes an empty text.
UploadGrant WebProjectUploadDlg::grantOf(const QJsonObject &reply)
{
    UploadGrant grant;
    grant.credentials.accessKeyId = reply.value(QLatin1String("accessKeyId")).toString();
    grant.credentials.secretAccessKey = reply.value(QLatin1String("secretAccessKey")).toString();
    grant.credentials.sessionToken = reply.value(QLatin1String("sessionToken")).toString();
    grant.credentials.region = reply.value(QLatin1String("regionName")).toString();
    grant.bucket = reply.value(QLatin1String("uploadBucket")).toString();
    grant.userId = reply.value(QLatin1String("userId")).toString();
    grant.userEmail = reply.value(QLatin1String("userEmail")).toString();
    grant.lastUploadUsername = reply.value(QLatin1String("lastUploadUsername")).toString();
    return grant;
}

void WebProjectUploadDlg::doUpload(ProjectVariant &variant, const QJsonObject &reply)
{
    WebUploader::Services services;
    // The callbacks hold variant by reference, which stays valid for this call, the lifetime of
    // the local uploader.
    services.reauthenticate = [this, &variant] { return reauthenticate(variant); };
    services.unlock = [this, &variant] { unlockDictionary(variant); };
    services.overwriteNewerWebCopy = [this] { return askOverwriteNewer(); };
    WebUploader uploader(m_host, sessions(), m_uploaded, abort, services);
    connect(&uploader, &WebUploader::response_msg, this, &WebProjectUploadDlg::appendHtml);
    connect(&uploader, &WebUploader::progressMaximum, m_progressBar, &QProgressBar::setMaximum);
    connect(&uploader, &WebUploader::progressed, this, [this](int value) { updateProgress(value); });
    connect(&uploader, &WebUploader::signCountChanged, this, &WebProjectUploadDlg::updateSignCount);
    UploadVariant upload{variant.kind(), variant.session_id, variant.s3_folder, variant.uploadtime,
                         variant.upload_count, variant.locked};
    const WebUploader::Outcome outcome = uploader.upload(upload, grantOf(reply));
    // Copies back the count the uploader advanced, so a later cancel knows whether files were put.
    variant.upload_count = upload.upload_count;
    internet_access = uploader.internetAccess();
    // A lost connection or a Declined outcome aborts the run, and a Declined outcome then also
    // closes the dialog as accepted.
    if (!internet_access || outcome == WebUploader::Outcome::Declined)
        abortUpload();
    // Working files are removed whatever the outcome.
    uploader.removeWorkingFiles();
    if (outcome == WebUploader::Outcome::Finished)
        Q_EMIT upload_complete();
    else
        m_upload->setEnabled(!abort);
    if (outcome == WebUploader::Outcome::Declined)
        accept();
}

// Authenticates again with the running session id, keeps only the variant with that id and resets
// its record to a count of 0, and unlocks the rest. A reply other than 200, or one without a
// bucket, gives nothing.
std::optional<UploadGrant> WebProjectUploadDlg::reauthenticate(const ProjectVariant &variant)
{
    appendHtml(tr("Re-authenticating..."));
    const ServiceReply reply = m_service.authenticate(m_baseUrl->text(), username(), password(), m_host.projectId(),
                                                      variant.session_id);
    if (reply.status != 200)
        return std::nullopt;
    const QJsonObject body = parseObject(reply.body);
    const QString keep = variant.session_id;
    const QList<ProjectVariant> before = variants;
    rebuildVariants(body);
    for (ProjectVariant &candidate : variants) {
        candidate.selected = candidate.session_id == keep;
        if (candidate.selected)
            sessions().setSession(candidate.kind(), candidate.session_id, 0);
    }
    for (const ProjectVariant &candidate : std::as_const(variants)) {
        if (!candidate.selected)
            unlockDictionary(candidate);
    }
    variants.removeIf([](const ProjectVariant &v) { return !v.selected; });
    const UploadGrant grant = grantOf(body);
    if (grant.bucket.isEmpty())
        return std::nullopt;
    return grant;
}

void WebProjectUploadDlg::unlockDictionary(const ProjectVariant &variant)
{
    unlockSession(variant.username, variant.session_id, variant.kind());
}

void WebProjectUploadDlg::unlockSession(const QString &holder, const QString &sessionId, const QString &kind)
{
    // Only locks held under the typed user name are released, and other users' locks are left
    // alone.
    if (holder != username())
        return;
    const ServiceReply reply = m_service.unlock(m_baseUrl->text(), m_host.projectId(), sessionId);
    // A 200 reply clears the local record. A 400 reply with any message but "connection_error"
    // only reports failure, and every other reply goes to the error handler.
    if (reply.status == 200) {
        sessions().clearSessionId(kind);
        appendHtml(tr("Dictionary unlocked."));
    } else if (reply.status == 400 && parseObject(reply.body).value(QLatin1String("message")).toString()
                                          != QLatin1String("connection_error")) {
        appendHtml(tr("Dictionary not unlocked."));
    } else {
        handleResponseErrors(reply);
    }
}

bool WebProjectUploadDlg::askOverwriteNewer()
{
    // The normal cursor is shown while the question is asked, and the wait cursor is set again
    // after it.
    QApplication::restoreOverrideCursor();
    QMessageBox box(QMessageBox::Warning, QStringLiteral(" "),
                    QStringLiteral("<b>%1</b>").arg(tr("The website dictionary is newer than the one that you are uploading.")),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(tr("Overwrite the website dictionary with this older version?"));
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    // No is the default, so Enter keeps the newer web copy.
    box.setDefaultButton(no);
    const bool overwrite = DialogAnswerer::ask(box) == yes;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    return overwrite;
}

void WebProjectUploadDlg::abortUpload()
{
    // The notice is added only once, however often the run is aborted.
    if (!abort)
        appendHtml(QStringLiteral("<br>") + tr("Upload aborted."));
    abort = true;
    m_host.abortInventory();
    m_upload->setEnabled(false);
}

void WebProjectUploadDlg::reject()
{
    // The flags are set now, and setBusy(false) closes the dialog once the blocking call returns.
    if (m_working) {
        // Acts once the request or upload running now has returned.
        m_cancelPending = true;
        abort = true;
        m_host.abortInventory();
        return;
    }
    // When idle, the run is aborted, the server locks are settled, and then the dialog closes.
    abortUpload();
    onUploadCancelled();
    QDialog::reject();
}

void WebProjectUploadDlg::onUploadCancelled()
{
    // Without internet access no unlock is tried.
    if (!internet_access)
        return;
    const QList<ProjectVariant> current = variants;
    for (const ProjectVariant &variant : current) {
        // Only a selected variant with files already put offers to keep them: keeping leaves its
        // lock, and discarding releases it. Every other variant is unlocked.
        if (variant.selected && variant.upload_count > 0) {
            if (!keepWebFiles(tr("Cancel Upload")))
                unlockDictionary(variant);
        } else {
            unlockDictionary(variant);
        }
    }
}

bool WebProjectUploadDlg::keepWebFiles(const QString &title)
{
    QDialog question(this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    question.setObjectName(QStringLiteral("keepWebFilesDlg"));
    question.setWindowTitle(QStringLiteral(" "));
    auto *layout = new QGridLayout(&question);
    const QString colour = palette().color(QPalette::Highlight).name();
    auto *heading = new QLabel(QStringLiteral("<b style=\"color:%1;\">%2</b><br>").arg(colour, title.toHtmlEscaped()),
                               &question);
    layout->addWidget(heading, 0, 0, 1, 2);
    auto *keep = new QRadioButton(&question);
    keep->setObjectName(QStringLiteral("keepOption"));
    keep->setChecked(true);
    auto *discard = new QRadioButton(&question);
    discard->setObjectName(QStringLiteral("discardOption"));
    layout->addWidget(keep, 1, 0, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2<br>(%3)")
                                     .arg(tr("Keep the files already uploaded."),
                                          tr("I will finish uploading within the next 12 hours."),
                                          tr("Other users will not be able to upload during this time period.")),
                                 &question),
                      1, 1);
    layout->addWidget(discard, 2, 0, Qt::AlignTop);
    layout->addWidget(new QLabel(QStringLiteral("<b>%1</b><br>%2")
                                     .arg(tr("Discard the files already uploaded."),
                                          tr("If I start again, I'll upload everything again.")),
                                 &question),
                      2, 1);
    auto *ok = new QPushButton(QStringLiteral(" %1 ").arg(tr("Ok")), &question);
    ok->setCursor(Qt::PointingHandCursor);
    connect(ok, &QPushButton::clicked, &question, &QDialog::accept);
    layout->addWidget(ok, 3, 0, 1, 2);
    // Closing the question without Ok keeps the files, just as choosing keep does.
    const bool answered = DialogAnswerer::run(question) == QDialog::Accepted;
    if (answered && discard->isChecked()) {
        m_uploaded.forget();
        return false;
    }
    // The list is saved so a later session can skip files that have not changed.
    m_uploaded.save();
    return true;
}

void WebProjectUploadDlg::onDone()
{
    // Done is enabled unless the run was aborted, and the button at index 1 only when it was.
    doneButtonOf(m_buttons)->setEnabled(!abort);
    m_buttons->buttons().value(1)->setEnabled(abort);
    m_upload->setEnabled(false);
    rememberWebCredentials();
}

void WebProjectUploadDlg::rememberWebCredentials()
{
    auto settings = getSettings();
    settings->setValue(QStringLiteral("rememberWebCredentials"), remember_credentials);
    // With remembering off, the keyring entry is deleted and the saved name is blanked; the saved
    // address stays.
    if (remember_credentials == 0) {
        m_keyring.deletePassword(username());
        settings->setValue(QStringLiteral("lastWebUsername"), QString());
    } else if (m_keyring.writePassword(username(), password())) {
        settings->setValue(QStringLiteral("lastWebUsername"), username());
        settings->setValue(QStringLiteral("lastWebBackend"), m_baseUrl->text());
    } else {
        appendHtml(ServiceMessages::red(tr("The password could not be stored in the system keyring.")));
    }
    settings->sync();
}

void WebProjectUploadDlg::updateProgress(int value)
{
    // A value of 0 continues from the last step, and any other value sets the position. After
    // drawing, the counter moves on by one: progressed(5) shows 5, and a following progressed(0)
    // shows 6. The bar shows above 1 and hides at 1 or below.
    if (value != 0)
        m_progress = value;
    if (m_progress > 1 && m_progressBar->isHidden())
        m_progressBar->show();
    else if (m_progress <= 1)
        m_progressBar->hide();
    m_progressBar->setValue(m_progress);
    ++m_progress;
    if (m_progress > 1)
        m_progressBar->repaint();
    QCoreApplication::processEvents();
}

void WebProjectUploadDlg::updateSignCount(int counter, int total)
{
    // For example, "12/340 signs".
    m_signCount->setText(QStringLiteral("%1/%2 %3").arg(counter).arg(total).arg(tr("signs")));
}

void WebProjectUploadDlg::onUsernameChanged(const QString &text)
{
    // An empty name always clears the password.
    if (text.isEmpty()) {
        m_password->clear();
        return;
    }
    // The stored password only belongs to the remembered service address.
    const QString remembered = getSettings()->value(QStringLiteral("lastWebBackend")).toString();
    // A stored password is filled in only while the address matches the remembered one.
    if (m_baseUrl->text() != remembered) {
        m_password->clear();
        return;
    }
    // Pending events are delivered first, so typing already done is seen before the keyring is
    // read.
    QCoreApplication::processEvents();
    const QString before = m_password->text();
    const std::optional<QString> stored = m_keyring.readPassword(text);
    // The keyring may answer late (a locked one is waited for): a name or a
    // password typed meanwhile wins over its answer.
    if (m_username->text() == text && m_password->text() == before)
        m_password->setText(stored.value_or(QString()));
    QCoreApplication::processEvents();
}

#include "moc_web_project_upload_dlg.cpp"
