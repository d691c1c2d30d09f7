#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The holder record written into every lock and session file.
struct LockData
{
    QString node;
    QString username;
    QString pid;
    double timestamp = 0; // seconds since 1970-01-01T00:00:00Z

    // This machine, the session's user and process, and the time now.
    static LockData forSession(const QString &sessionId);

    // The JSON text: keys node, username, pid, timestamp in this order.
    QByteArray toJson() const;

    // Reads a JSON object; a missing text key reads as "". Anything that is
    // not a JSON object (empty, plain text, broken) gives nothing.
    static std::optional<LockData> parse(const QByteArray &json);

    // The same JSON text with another pid, every other key kept in place.
    static QByteArray withPid(const QByteArray &json, const QString &pid);

    // node, username and pid joined by "_" (how a holder is shown).
    QString holder() const;
    // username and pid joined by "_" (the holder's session id).
    QString sessionId() const;
};
