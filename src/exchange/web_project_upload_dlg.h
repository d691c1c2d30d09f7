#pragma once

#include "exchange/credential_store.h"
#include "exchange/uploaded_files.h"
#include "exchange/web_service_client.h"
#include "exchange/web_uploader.h"

#include <QDialog>
#include <QJsonObject>
#include <QList>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTextBrowser;
class QToolButton;
class QWidget;
class UploadHost;

// One variant of the web dictionary (public or private) as an authentication
// reported it.
struct ProjectVariant
{
    QString project_id;
    QString public_or_private;
    QString status;
    bool locked = false;
    QString session_id;
    QString username;
    QString expires_at;
    QString lastuser;
    QString uploadtime;
    int upload_count = 0;
    QString s3_folder;
    bool selected = false;

    // "private" for a private variant, "public" for any other.
    QString kind() const;
};

// The dialog in which the user uploads the open dictionary to the web
// dictionary service: base URL, user name and password (remembered in the
// system keyring on request), the authentication, the choice of variant and
// the upload with its progress and running account. Requests run one at a
// time; a Cancel pressed while one runs acts when it has returned.
class WebProjectUploadDlg : public QDialog
{
    Q_OBJECT

public:
    WebProjectUploadDlg(UploadHost &host, QWidget *parent);
    ~WebProjectUploadDlg() override;

    QString username() const;
    QString password() const;
    QSize sizeHint() const override;

public Q_SLOTS:
    void reject() override;

Q_SIGNALS:
    void response_msg(const QString &text);
    void upload_complete();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildWidgets();
    void showProjectInfo();
    void showResponseMessage(const QString &text);
    void appendHtml(const QString &html);
    void onUpload(bool reentry = false);
    void handleAuthenticationResponse(const ServiceReply &reply, const QString &sessionId);
    void handleResponseErrors(const ServiceReply &reply);
    std::optional<std::pair<ProjectVariant *, ProjectVariant *>> selectVariant();
    void doUpload(ProjectVariant &variant, const QJsonObject &reply);
    std::optional<UploadGrant> reauthenticate(const ProjectVariant &variant);
    void unlockDictionary(const ProjectVariant &variant);
    void unlockSession(const QString &username, const QString &sessionId, const QString &kind);
    QString processStoredIds();
    bool clearInvalidId(const QString &sessionId);
    void rebuildVariants(const QJsonObject &reply);
    void abortUpload();
    void onUploadCancelled();
    bool keepWebFiles(const QString &title);
    bool askOverwriteNewer();
    void onDone();
    void rememberWebCredentials();
    void updateProgress(int value = 0);
    void updateSignCount(int counter, int total);
    void onUsernameChanged(const QString &text);
    void setBusy(bool busy);
    UploadSessionStore sessions() const;
    static UploadGrant grantOf(const QJsonObject &reply);

    UploadHost &m_host;
    CredentialStore m_keyring;
    WebServiceClient m_service;
    UploadedFiles m_uploaded;
    QList<ProjectVariant> variants;
    int remember_credentials = 1;
    bool abort = false;
    bool internet_access = true;
    bool m_working = false;      // a request or an upload is running
    bool m_cancelPending = false; // Cancel was pressed while working
    int m_progress = 1;

    QTextBrowser *m_response = nullptr;
    QProgressBar *m_progressBar = nullptr;
    QWidget *m_settingsArea = nullptr;
    QLineEdit *m_baseUrl = nullptr;
    QLineEdit *m_username = nullptr;
    QLineEdit *m_password = nullptr;
    QCheckBox *m_showHide = nullptr;
    QCheckBox *m_remember = nullptr;
    QToolButton *m_settingsButton = nullptr;
    QLabel *m_signCount = nullptr;
    QPushButton *m_upload = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
};
