#pragma once

#include <QSemaphore>
#include <QThread>
#include <atomic>

// A stand-in for the system keyring on the session bus of a KeyringSession
// without a keyring: it takes the secrets service's name
// (org.freedesktop.secrets) and refuses every call, as a keyring that
// cannot store does, or takes every call and never answers, as a locked
// keyring whose unlock prompt nobody answers. It serves on a thread of its
// own, so the test's thread may wait on the caller meanwhile; the calls
// left unanswered fail when it ends.
class SecretsStandIn : public QThread
{
public:
    enum class Manner { Refusing, Silent };

    explicit SecretsStandIn(Manner manner);
    ~SecretsStandIn() override;
    SecretsStandIn(const SecretsStandIn &) = delete;
    SecretsStandIn &operator=(const SecretsStandIn &) = delete;

    // Whether it owns the service's name.
    bool isReady() const { return m_ready; }
    // How many calls it was sent.
    int calls() const { return m_calls; }

protected:
    void run() override;

private:
    const Manner m_manner;
    std::atomic<bool> m_ready{false};
    std::atomic<int> m_calls{0};
    QSemaphore m_started;
};
