/*
 * Watches paths by polling every kPollMs; the timer runs only while some path is watched. Each
 * tick re-examines every path uncached: one that vanished or became unreadable is dropped and
 * reported through networkLost, and a file whose modification time differs from the one stored in
 * pth_dict is reported as projectChanged when it is the current project file, otherwise as
 * fileChanged.
 */
#include "manager/my_path_watcher.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

qint64 modifiedMs(const QFileInfo &info)
{
    return info.lastModified().toMSecsSinceEpoch();
}

} // namespace

MyPathWatcher::MyPathWatcher(std::function<QString()> projectFile, QObject *parent)
    : QObject(parent)
    , projectFile(std::move(projectFile))
{
    watch_timer.setParent(this);
    watch_timer.setInterval(kPollMs);
    connect(&watch_timer, &QTimer::timeout, this, &MyPathWatcher::onTimeout);
}

void MyPathWatcher::addPath(const QString &path)
{
    if (watched.contains(path))
        return;
    watched.append(path);
    const QFileInfo info(path);
    // Folders get no stored time and are only checked for presence and readability.
    if (info.isFile())
        pth_dict.insert(path, modifiedMs(info));
    if (!watch_timer.isActive())
        watch_timer.start();
}

void MyPathWatcher::removePath(const QString &path)
{
    if (!watched.removeAll(path))
        return;
    pth_dict.remove(path);
    if (watched.isEmpty())
        watch_timer.stop();
}

void MyPathWatcher::onTimeout()
{
    // Iterates a copy because onNetworkLost removes paths from watched during the loop.
    const QStringList current = watched;
    for (const QString &path : current)
        checkNetworkAccess(path);
}

void MyPathWatcher::checkNetworkAccess(const QString &path)
{
    QFileInfo info(path);
    info.setCaching(false);
    if (!info.exists() || !info.isReadable()) {
        onNetworkLost(path);
        return;
    }
    if (info.isFile())
        onNetworkOkay(path, modifiedMs(info));
}

void MyPathWatcher::onNetworkOkay(const QString &path, qint64 modified)
{
    if (pth_dict.value(path, 0) == modified)
        return;
    pth_dict.insert(path, modified);
    if (projectFile && path == projectFile())
        emit projectChanged();
    else
        emit fileChanged(path);
}

void MyPathWatcher::onNetworkLost(const QString &path)
{
    // After a loss the path is no longer watched, so its return goes unnoticed until addPath is
    // called again.
    removePath(path);
    QCoreApplication::processEvents();
    emit networkLost(path);
}

#include "moc_my_path_watcher.cpp"
