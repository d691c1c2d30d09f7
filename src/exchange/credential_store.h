#pragma once

#include <QString>
#include <optional>

// The web dictionary service's password in the system keyring: the entry of
// the service "dazavava" whose account is the user name. There is no
// fallback into a file or a setting. Every keyring job waits at most
// `timeoutMs` (a locked keyring's prompt never holds the caller), processing
// events meanwhile.
class CredentialStore
{
public:
    explicit CredentialStore(int timeoutMs = 5000) : m_timeoutMs(timeoutMs) {}

    // The stored password; nothing when none is stored or the keyring failed.
    std::optional<QString> readPassword(const QString &username) const;
    // False when the keyring did not take it.
    bool writePassword(const QString &username, const QString &password) const;
    void deletePassword(const QString &username) const;

private:
    int m_timeoutMs;
};
