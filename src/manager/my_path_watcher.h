#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <functional>

// Polls watched files every five seconds. A new modification time of the
// open dictionary's project file gives `projectChanged`; a file that can no
// longer be read is dropped and reported with `networkLost`.
class MyPathWatcher : public QObject
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 5000;

    // `projectFile` answers the open dictionary's project file path.
    explicit MyPathWatcher(std::function<QString()> projectFile, QObject *parent = nullptr);

    void addPath(const QString &path);
    void removePath(const QString &path);
    const QStringList &paths() const { return watched; }
    void setInterval(int ms) { watch_timer.setInterval(ms); }
    bool isActive() const { return watch_timer.isActive(); }

public Q_SLOTS:
    void onTimeout();

Q_SIGNALS:
    void projectChanged();
    void fileChanged(const QString &path);
    void networkLost(const QString &path);

private:
    void checkNetworkAccess(const QString &path);
    void onNetworkOkay(const QString &path, qint64 modified);
    void onNetworkLost(const QString &path);

    std::function<QString()> projectFile;
    QStringList watched;
    QHash<QString, qint64> pth_dict;
    QTimer watch_timer;
};
