#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A private D-Bus session with the keyring daemon (gnome-keyring, its
// secrets service) started and unlocked, for tests of the keyring; or with
// no keyring at all, where a `SecretsStandIn` may take the service's name.
// The session's address goes into DBUS_SESSION_BUS_ADDRESS of this process,
// so start it before anything in the test talks to the session bus. Both
// daemons are this object's own children and end with it.
class KeyringSession
{
public:
    enum class Secrets {
        Daemon, // gnome-keyring, its login keyring made and unlocked
        None,   // nothing owns the secrets service, nor is it started on demand
    };

    explicit KeyringSession(Secrets secrets = Secrets::Daemon);
    ~KeyringSession();
    KeyringSession(const KeyringSession &) = delete;
    KeyringSession &operator=(const KeyringSession &) = delete;

    bool isReady() const { return m_failure.isEmpty(); }
    // Why the session could not start, or empty.
    const QString &failure() const { return m_failure; }

private:
    bool start(Secrets secrets);
    bool startBus(Secrets secrets);
    bool startDaemon();
    bool secretsServiceAnswers() const;

    QTemporaryDir m_runtime;
    QProcess m_bus;
    QProcess m_keyring;
    QString m_address;
    QString m_failure;
};
