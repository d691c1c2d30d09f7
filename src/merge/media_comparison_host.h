#pragma once

#include <QList>
#include <QPair>
#include <QString>

class MergeNode;
class PlayerDialog;
class ProjectManager;

// What a media comparison (PlayerDialog) needs of the reconciliation view
// that opened it. ProjectTreeView implements it; tests give their own.
class MediaComparisonHost
{
public:
    virtual ~MediaComparisonHost() = default;

    // A decision click on `node`: its decision step, the dialog repainted,
    // the page's completeness tested again.
    virtual void decide(MergeNode &node) = 0;
    // The (secondary, primary) files of a media row; a path whose file does
    // not exist is empty.
    virtual QPair<QString, QString> getMediaPaths(const MergeNode &node) const = 0;
    // The open comparisons (at most one): a comparison adds itself when made
    // and removes itself when it closes.
    virtual QList<PlayerDialog *> &mediaViewers() = 0;
    // The players' dictionary manager.
    virtual ProjectManager &manager() const = 0;
};
