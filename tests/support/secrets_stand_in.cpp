#include "secrets_stand_in.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>

namespace {

const QString kSecretsService = QStringLiteral("org.freedesktop.secrets");
const QString kStandInConnection = QStringLiteral("secrets-stand-in");

// Every object path of the service: each call is counted, then refused or
// left unanswered.
class SecretsStandInObject : public QDBusVirtualObject
{
public:
    SecretsStandInObject(SecretsStandIn::Manner manner, std::atomic<int> &calls) : m_manner(manner), m_calls(calls) {}

    QString introspect(const QString &) const override { return QString(); }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        ++m_calls;
        if (m_manner == SecretsStandIn::Manner::Refusing)
            connection.send(message.createErrorReply(QDBusError::AccessDenied, QStringLiteral("The keyring refuses.")));
        // Returning true marks the message as handled, so in the Silent manner no reply is ever
        // sent.
        return true;
    }

private:
    const SecretsStandIn::Manner m_manner;
    std::atomic<int> &m_calls;
};

} // namespace

SecretsStandIn::SecretsStandIn(Manner manner) : m_manner(manner)
{
    start();
    // Waits for `run` to set `m_ready`; `run` releases the semaphore whether or not registration
    // worked.
    m_started.acquire();
}

SecretsStandIn::~SecretsStandIn()
{
    quit();
    wait();
}

void SecretsStandIn::run()
{
    {
        QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, kStandInConnection);
        SecretsStandInObject object(m_manner, m_calls);
        m_ready = bus.isConnected() && bus.registerVirtualObject(QStringLiteral("/"), &object, QDBusConnection::SubPath)
                  && bus.registerService(kSecretsService);
        // Released before `exec`, so a failed registration never leaves the constructor waiting.
        m_started.release();
        if (m_ready)
            exec();
        bus.unregisterService(kSecretsService);
        bus.unregisterObject(QStringLiteral("/"), QDBusConnection::UnregisterTree);
    }
    // Runs after the inner block has destroyed `bus` and `object`, so no handle to the named
    // connection is still alive.
    QDBusConnection::disconnectFromBus(kStandInConnection);
}
