#pragma once

#include "core/json_store.h"
#include "dictionary_folder.h"
#include "driver_process.h"

#include <QString>
#include <memory>

// Two copies of one small dictionary (three signs with videos), each changed
// by a user of its own through dictionary drivers: in A sign 1's gloss
// becomes "kitten"; in B it becomes "tomcat", sign 2 is deleted and a new
// sign comes with a new video. Made under `root`; every path is absolute.
class EditedVersions
{
public:
    explicit EditedVersions(QString root);

    // Makes both versions; false, with `failure` set, when a step failed.
    bool make();
    QString failure;

    // A dictionary driver with its own home under `root`, `projectFile` open.
    std::unique_ptr<DriverProcess> openDriver(const QString &user, const QString &projectFile) const;
    // Stages B's changes beside A with A's user ("ana"), who stays in A.
    std::unique_ptr<DriverProcess> stagedMerge() const;
    // Stages the merge with A's user, who accepts B on both pages and
    // completes it: the results are written and the staging removed.
    bool mergeAcceptingAll() const;
    // The record written to a file of its own, for a driver's save-sign.
    QString writeRecord(const Json &record) const;

    QString aFile() const { return aDir + QStringLiteral("/demo.json"); }
    QString bFile() const { return bDir + QStringLiteral("/demo.json"); }
    QString results() const { return aDir + QStringLiteral("_merge_results"); }
    QString staging() const { return aDir + QStringLiteral("_merge"); }
    QByteArray inA(const QString &relative) const;
    QByteArray inResults(const QString &relative) const;
    Json resultSign(qint64 id) const;

    static Json glossRecord(qint64 id, const QString &gloss, const QString &video);
    // The record of a stored sign whose gloss the editor changed, its video
    // kept.
    static Json editedGloss(qint64 id, const QString &gloss, const QString &storedVideo);

    const QString root;
    const QString aDir;
    const QString bDir;
    qint64 newSign = 0;
    QString newVideo;

private:
    bool fail(const QString &what);
    bool makeFixture(const QString &dir);
    bool changeA();
    bool changeB();
};
