#include "exchange/credential_store.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <qt6keychain/keychain.h>

namespace {

const QString kService = QStringLiteral("dazavava");

struct Outcome
{
    bool finished = false;
    bool ok = false;
    QString password;
};

// Runs `job` (which deletes itself when it ends) until it finishes or the
// time-out passes; a job still running then is left to end by itself.
std::shared_ptr<Outcome> run(QKeychain::Job *job, const QString &username, int timeoutMs)
{
    auto outcome = std::make_shared<Outcome>();
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(username);
    const QPointer<QKeychain::Job> guard(job);
    QEventLoop loop;
    QObject::connect(job, &QKeychain::Job::finished, &loop, [outcome, &loop](QKeychain::Job *done) {
        outcome->finished = true;
        outcome->ok = done->error() == QKeychain::NoError;
        if (auto *read = qobject_cast<QKeychain::ReadPasswordJob *>(done); read && outcome->ok)
            outcome->password = read->textData();
        loop.quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    job->start();
    if (!outcome->finished)
        loop.exec();
    // The job may outlive this call: nothing of it refers to the loop any more.
    if (guard)
        QObject::disconnect(guard, nullptr, &loop, nullptr);
    return outcome;
}

} // namespace

std::optional<QString> CredentialStore::readPassword(const QString &username) const
{
    if (username.isEmpty())
        return std::nullopt;
    const auto outcome = run(new QKeychain::ReadPasswordJob(kService), username, m_timeoutMs);
    if (!outcome->finished || !outcome->ok)
        return std::nullopt;
    return outcome->password;
}

bool CredentialStore::writePassword(const QString &username, const QString &password) const
{
    if (username.isEmpty())
        return false;
    auto *job = new QKeychain::WritePasswordJob(kService);
    job->setTextData(password);
    const auto outcome = run(job, username, m_timeoutMs);
    return outcome->finished && outcome->ok;
}

void CredentialStore::deletePassword(const QString &username) const
{
    if (!username.isEmpty())
        run(new QKeychain::DeletePasswordJob(kService), username, m_timeoutMs);
}
