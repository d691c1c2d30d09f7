/*
 * Keeps one upload-session record per kind in the application settings. Each record is keyed by
 * project id, base URL, user name and kind, and holds the session id, "_" and a file count.
 * Readers split the record at its last "_", so an id that itself holds "_" comes back whole.
 */
#include "exchange/upload_session_store.h"

#include "core/settings_store.h"

UploadSessionStore::UploadSessionStore(QString projectId, QString baseUrl, QString username)
    : m_projectId(std::move(projectId)), m_baseUrl(std::move(baseUrl)), m_username(std::move(username))
{
}

QString UploadSessionStore::key(const QString &kind) const
{
    return QStringLiteral("lastUploadSessionId/%1/%2/%3/%4").arg(m_projectId, m_baseUrl, m_username, kind);
}

QString UploadSessionStore::getSession(const QString &kind) const
{
    return getSettings()->value(key(kind)).toString();
}

QString UploadSessionStore::sessionId(const QString &kind) const
{
    const QString record = getSession(kind);
    // "ab_c_3" gives the id "ab_c"; a record without "_" is all id.
    const qsizetype split = record.lastIndexOf(QLatin1Char('_'));
    return split < 0 ? record : record.left(split);
}

int UploadSessionStore::sessionCount(const QString &kind) const
{
    const QString record = getSession(kind);
    const qsizetype split = record.lastIndexOf(QLatin1Char('_'));
    // A tail that is not a number gives 0 through toInt, the same as having no record.
    return split < 0 ? 0 : record.mid(split + 1).toInt();
}

void UploadSessionStore::setSession(const QString &kind, const QString &sessionId, int count)
{
    auto settings = getSettings();
    // Written and synced at once, so the next read, even from another store object, sees the
    // value.
    settings->setValue(key(kind), QStringLiteral("%1_%2").arg(sessionId).arg(count));
    settings->sync();
}

void UploadSessionStore::clearSessionId(const QString &kind)
{
    auto settings = getSettings();
    // Removes the key itself, so getSession afterwards returns an empty text.
    settings->remove(key(kind));
    settings->sync();
}
