#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// The saved-media log of the save under way: first the target of every
// import, one per line, written before any import starts; then, as the
// imports go, one line for every ".old" copy of an earlier file the save
// made and for every file it wrote into the dictionary, each with the facts
// (size and modification time) the file had just after. A file still
// carrying those facts after a crash is one the interrupted save left; any
// other file (another save's since, another user's) is not the save's to
// undo.
namespace SavedMediaLog {

// "<size> <modification time in ms>" of a file; empty when it is missing.
QString fileFacts(const QString &path);

QByteArray targetLine(const QString &path);
QByteArray oldCopyLine(const QString &path);
QByteArray wroteLine(const QString &path);

struct Content
{
    QStringList targets;
    // The facts of each file, by path.
    QHash<QString, QString> oldCopies;
    QHash<QString, QString> written;
};
Content parse(const QByteArray &text);

// The file at `path` still has the facts recorded for it in `facts`.
bool unchanged(const QHash<QString, QString> &facts, const QString &path);

} // namespace SavedMediaLog
