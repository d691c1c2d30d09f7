#pragma once

#include "model/sign_records.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QStringList>

// The signs of a dictionary by id, every id their records carry (sign,
// sense, sentence and extra medium ids), and the signs that use each media
// file, so that a save finds its sign, checks a new id and tells whether
// another sign still uses a file without going through all signs.
//
// Both are built at first use from the list of signs and kept up to date by
// `added` and `removed`, which the list's owner calls after changing it. A
// list changed in another way (loaded anew, cleared, filled again) is noticed
// by its size or storage and the index is built again. Ids stay known once
// seen, also after their sign is removed, so a new id never takes one that
// was used while the dictionary was open.
class SignIdIndex
{
public:
    // The sign with `id` in `signs`, or null.
    SignPtr find(const QList<SignPtr> &signs, qint64 id);
    // True when a record in `signs` carries `id` (or one did since the index
    // was built).
    bool isUsed(const QList<SignPtr> &signs, qint64 id);

    // The signs in `signs` whose sign, sentence or extra media path is
    // `path` (a clean absolute path, see mediaKey).
    QList<SignPtr> usersOf(const QList<SignPtr> &signs, const QString &path);
    // The form of a media path the index compares: clean and absolute.
    static QString mediaKey(const QString &path);

    // `sign` was appended to `signs`.
    void added(const QList<SignPtr> &signs, const SignPtr &sign);
    // The sign with `id` was removed from `signs`.
    void removed(const QList<SignPtr> &signs, qint64 id);

private:
    // Builds the index again when `signs` changed behind its back.
    void follow(const QList<SignPtr> &signs);
    void note(const QList<SignPtr> &signs);
    void addRecords(const Sign &sign);
    void addMedia(const SignPtr &sign);
    void removeMedia(const SignPtr &sign);
    static QStringList mediaPaths(const Sign &sign);

    const SignPtr *m_storage = nullptr;
    qsizetype m_size = -1;
    QHash<qint64, SignPtr> m_byId;
    QSet<qint64> m_used;
    QHash<QString, QList<SignPtr>> m_mediaUsers;
};
