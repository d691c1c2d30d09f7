#pragma once

#include <QSslServer>
#include <QString>
#include <QTemporaryDir>

// An https server on 127.0.0.1 whose certificate is self-signed (made fresh
// by the openssl program), so no client that checks certificates gets a
// request through. It counts the requests that arrive decrypted.
class SelfSignedServer
{
public:
    SelfSignedServer();

    bool isReady() const { return m_server.isListening(); }
    QString root() const; // "https://127.0.0.1:<port>/"
    int decryptedRequests() const { return m_requests; }
    int handshakesStarted() const { return m_handshakes; }

private:
    QTemporaryDir m_folder;
    QSslServer m_server;
    int m_requests = 0;
    int m_handshakes = 0;
};
