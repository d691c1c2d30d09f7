#pragma once

#include "merge_driver.h"

#include <QObject>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>

class ProjectManager;
class SignData;

// Runs the commands of the dictionary driver on one dictionary manager and
// gives each its one-line reply: "ok" [JSON], "refused" [message text] or
// "error <reason>".
class DictDriver : public QObject
{
    Q_OBJECT

public:
    explicit DictDriver(ProjectManager &manager);

    // One command line; the reply line. `quit` is set by the quit command.
    QString run(const QString &line);
    bool quitRequested() const { return quit; }

private:
    using Handler = std::function<QString(const QString &argument)>;

    QString refusedOrOk(bool accepted) const;
    QString waitForChange(int ms);
    static void processEventsFor(int ms);
    QString signJson(const QString &id) const;
    QString signIds() const;
    QString status() const;
    QString newDictionary(const QString &dataFile);
    // Applies the rows in a file to the dictionary's dialects, grammar
    // categories or written languages under the full project lock.
    QString amendList(const QString &arguments);
    QString deleteDictionary(const QString &projectFile);
    QString newSign(const QString &video);
    QString editSign(const QString &id);
    QString leaveEdit();
    QString lockSign(const QString &id);
    QString saveSign(const QString &dataFile);
    QString deleteSign(const QString &id);
    // Saves a record the way the window does, holding the sign's lock.
    QString save(SignData &data);
    QString takeWarnings();
    QString exportArchive(const QString &arguments);
    QString importArchive(const QString &arguments);
    // Gives DialogAnswerer the answers held by `answer`, after the command's own.
    void passHeldAnswers();
    QString outcome(const QString &success) const;

    ProjectManager &pm;
    // Stands in for the window over which lock boxes are shown.
    QWidget window;
    std::map<QString, Handler> commands;
    bool quit = false;
    bool changed = false;
    QString lastWarning;
    // Every warning since the last `warnings` command.
    QStringList warnings;
    // Answers of `answer`, held until the command that asks them queued the
    // answers of its own dialogs that come first.
    QStringList heldAnswers;
    MergeDriver merge{pm, window};
};
