#pragma once

#include "core/json_store.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>

class MergeNode;
class ProjectManager;
class QWidget;
class Reconciliation;

// The dictionary driver's merge commands: a merge of the open dictionary (A)
// run without its window. The comparison goes through the comparison dialog
// (B chosen in its chooser, then compared and staged); the reconciliation is
// `Reconciliation`, made when a command first needs it, with its pages (the
// dictionary information, then the signs), decisions, saved progress,
// completion and abandoning.
class MergeDriver
{
public:
    using Handler = std::function<QString(const QString &argument)>;

    MergeDriver(ProjectManager &pm, QWidget &window);
    ~MergeDriver();

    // The commands by name, for the driver's table.
    std::map<QString, Handler> commands();

private:
    QString compare(const QString &secondary);
    QString rows(const QString &rowPath);
    QString decide(const QString &arguments);
    QString signsPage(const QString &language);
    QString close();
    QString complete();
    QString abandon();

    // The reconciliation of the open dictionary's staged merge, made (its
    // information page set up) when there is none yet; null when nothing
    // valid is staged.
    Reconciliation *reconciliation();
    MergeNode *pageRoot() const;
    // The shown row at the dotted path of child positions below the page's
    // root ("" is the root itself); null when there is none.
    MergeNode *rowAt(const QString &rowPath) const;
    Json pageState();
    QString told() const;

    ProjectManager &pm;
    QWidget &window;
    std::unique_ptr<Reconciliation> current;
    bool onSigns = false;
    QStringList notices;
};
