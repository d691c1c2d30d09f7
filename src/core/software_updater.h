#pragma once

#include <QObject>
#include <QString>
#include <optional>
#include <variant>

class WebSiteClient;

// A newer release offered by the product web site.
struct UpdateOffer
{
    QString fileName;
    QString notes;
};

// The answer of an update check: an offer, or why there is none.
enum class NoUpdate {
    UpToDate = 1,     // no newer release, or an answer that offers none
    Unreachable = -1, // the web site could not be asked
};
using UpdateCheck = std::variant<UpdateOffer, NoUpdate>;

// Asks the product web site for a newer release, downloads the offered file
// into the working folder's `updates`, checks its signature and hands it to
// the platform's installer. The outcome lands in the two flags it is given
// (the application's `update_success` and `update_abort`).
class SoftwareUpdater : public QObject
{
    Q_OBJECT

public:
    SoftwareUpdater(WebSiteClient &client, bool &updateSuccess, bool &updateAbort, QObject *parent = nullptr);

    UpdateCheck checkForUpdates();
    void update(const QString &fileName);
    void cancelUpdate() { m_abort = true; }
    void onUpdateComplete(bool success) { m_success = success; }
    // The last update run succeeded (the application's `update_success`).
    bool updateSucceeded() const { return m_success; }

    // Why the last update run failed, for the user; empty after a success
    // or a cancel.
    QString failureText() const { return m_failure; }

    static QString getMachine();
    // The version an update file offers ("0.9.6_260801" for a stem such as
    // setup-0.9.6-260801); nothing when its build or version cannot be read.
    static std::optional<QString> offeredVersion(const QString &updateFileName);

Q_SIGNALS:
    void update_progress(int percent);

private:
    bool downloadTo(const QString &fileName, const QString &target);
    std::optional<QString> installerOf(const QString &download);
    bool signatureValid(const QString &fileName, const QString &download);
    bool startInstaller(const QString &installer);
    void fail(const QString &why);

    WebSiteClient &m_client;
    bool &m_success;
    bool &m_abort;
    QString m_failure;
};
