#pragma once

#include <QString>

// The upload-session records of one dictionary, base URL and user name in
// the settings store: per kind ("public" or "private") the session id, "_"
// and the number of files put in it. Every change is written out at once.
class UploadSessionStore
{
public:
    UploadSessionStore(QString projectId, QString baseUrl, QString username);

    // The record's value, or empty.
    QString getSession(const QString &kind) const;
    // The id (before the record's last "_") and the count (after it; 0 when
    // there is no record or no number).
    QString sessionId(const QString &kind) const;
    int sessionCount(const QString &kind) const;

    void setSession(const QString &kind, const QString &sessionId, int count);
    void clearSessionId(const QString &kind);

private:
    QString key(const QString &kind) const;

    QString m_projectId;
    QString m_baseUrl;
    QString m_username;
};
