/*
 * Builds two edited copies of a three-sign dictionary under one root folder for merge tests, and
 * runs merges between them. make() writes a fixture, copies it whole to aDir and bDir, then edits
 * each copy through a DriverProcess of its own, sending text commands and checking their "ok"
 * replies; records for save-sign travel as JSON files written by writeRecord. Every step reports
 * trouble through fail(), which stores a description in `failure` and returns false, so make()
 * stops at the first failing step. stagedMerge and mergeAcceptingAll open A with A's user and
 * compare it with B's project file, so they rely on make() having succeeded.
 */
#include "edited_versions.h"

#include "media_maker.h"
#include "test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSize>

namespace {

// Makes the parent of `to` first so that cp can create `to` itself as the copy; `cp -a` copies
// recursively and keeps modes and times, and only exit code 0 counts as success, so a cp that
// cannot start or that crashes also fails.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(QFileInfo(to).absolutePath());
    return QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), from, to}) == 0;
}

} // namespace

// aDir and bDir are built from this->root, the member, because the parameter has already been
// moved from; this holds only while `root` is declared before them in the class.
EditedVersions::EditedVersions(QString root)
    : root(std::move(root))
    , aDir(this->root + QStringLiteral("/first/demo"))
    , bDir(this->root + QStringLiteral("/second/demo"))
{
}

bool EditedVersions::fail(const QString &what)
{
    failure = what;
    return false;
}

bool EditedVersions::make()
{
    const QString fixture = root + QStringLiteral("/fixture/demo");
    if (!makeFixture(fixture))
        return false;
    if (!copyTree(fixture, aDir) || !copyTree(fixture, bDir))
        return fail(QStringLiteral("copying the fixture"));
    // && runs changeB only after changeA succeeded, so a failed A edit leaves B a plain copy of
    // the fixture.
    return changeA() && changeB();
}

// DictionaryFolder gets the parent of `dir` and the name "demo", so `dir` must end in "/demo".
// Signs 1 to 3 get sense ids 101 to 103, glosses cat, dog and owl, and a video named by gloss and
// id, e.g. _signs/dog_id2.mp4; an empty path from MediaMaker means no video was made.
bool EditedVersions::makeFixture(const QString &dir)
{
    DictionaryFolder folder(QFileInfo(dir).absolutePath(), QStringLiteral("demo"));
    folder.writeProject(DictionaryFolder::projectObject());
    const QStringList glosses{"cat", "dog", "owl"};
    for (int id = 1; id <= 3; ++id) {
        folder.writeSign(id, DictionaryFolder::signObject(id, 100 + id, glosses[id - 1]));
        const QString video = folder.dir() + QStringLiteral("/_signs/%1_id%2.mp4").arg(glosses[id - 1]).arg(id);
        if (MediaMaker::video(video, QSize(160, 120), 1).isEmpty())
            return fail(QStringLiteral("making ") + video);
    }
    return true;
}

bool EditedVersions::changeA()
{
    auto ana = openDriver(QStringLiteral("ana"), aFile());
    if (!ana)
        return fail(QStringLiteral("opening A"));
    const QString cat = aDir + QStringLiteral("/_signs/cat_id1.mp4");
    if (ana->send(QStringLiteral("save-sign ") + writeRecord(editedGloss(1, QStringLiteral("kitten"), cat)), 60000)
        != QLatin1String("ok 1"))
        return fail(QStringLiteral("saving A's gloss"));
    return true;
}

// B's edits, in order: sign 1's gloss becomes "tomcat", sign 2 is deleted, and a sign is made from
// a video outside the dictionary.
bool EditedVersions::changeB()
{
    auto bo = openDriver(QStringLiteral("bo"), bFile());
    if (!bo)
        return fail(QStringLiteral("opening B"));
    const QString cat = bDir + QStringLiteral("/_signs/cat_id1.mp4");
    if (bo->send(QStringLiteral("save-sign ") + writeRecord(editedGloss(1, QStringLiteral("tomcat"), cat)), 60000)
        != QLatin1String("ok 1"))
        return fail(QStringLiteral("saving B's gloss"));
    if (bo->send(QStringLiteral("delete-sign 2")) != QLatin1String("ok 2"))
        return fail(QStringLiteral("deleting B's sign 2"));
    const QString chosen = MediaMaker::video(root + QStringLiteral("/chosen/bat.mp4"), QSize(160, 120), 1);
    const QString made = bo->send(QStringLiteral("new-sign ") + chosen);
    if (!made.startsWith(QLatin1String("ok ")))
        return fail(QStringLiteral("new sign: ") + made);
    // A reply of "ok 4" gives newSign 4; text after "ok " that is not a number gives 0, and the
    // next save then expects "ok 0".
    newSign = made.mid(3).toLongLong();
    if (bo->send(QStringLiteral("save-sign ") + writeRecord(glossRecord(newSign, QStringLiteral("bat"), chosen)), 60000)
        != QStringLiteral("ok %1").arg(newSign))
        return fail(QStringLiteral("saving B's new sign"));
    // The driver is closed before the media check, so the check sees the folder as the driver left
    // it: the new sign's video present and not empty, sign 2's video gone.
    if (bo->send(QStringLiteral("close")) != QLatin1String("ok"))
        return fail(QStringLiteral("closing B"));
    newVideo = QStringLiteral("_signs/bat_id%1.mp4").arg(newSign);
    if (QFileInfo(bDir + QLatin1Char('/') + newVideo).size() <= 0
        || QFileInfo::exists(bDir + QStringLiteral("/_signs/dog_id2.mp4")))
        return fail(QStringLiteral("B's media after its changes"));
    return true;
}

// Each user gets a home of its own at root/<user>; null comes back when the process does not start
// or the open reply does not begin with "ok ".
std::unique_ptr<DriverProcess> EditedVersions::openDriver(const QString &user, const QString &projectFile) const
{
    auto driver = std::make_unique<DriverProcess>(root + QLatin1Char('/') + user);
    if (!driver->start())
        return nullptr;
    if (!driver->send(QStringLiteral("open ") + projectFile).startsWith(QLatin1String("ok ")))
        return nullptr;
    return driver;
}

// The driver comes back still open in A with the comparison staged, so callers can send it further
// merge commands.
std::unique_ptr<DriverProcess> EditedVersions::stagedMerge() const
{
    auto ana = openDriver(QStringLiteral("ana"), aFile());
    if (!ana || ana->send(QStringLiteral("merge-compare ") + bFile(), 60000) != QLatin1String("ok staged"))
        return nullptr;
    return ana;
}

// The replies to the decision and page steps are not checked; only merge-complete's exact "ok"
// decides the result.
bool EditedVersions::mergeAcceptingAll() const
{
    auto ana = stagedMerge();
    if (!ana)
        return false;
    ana->send(QStringLiteral("merge-decide page accept"));
    ana->send(QStringLiteral("merge-signs"));
    ana->send(QStringLiteral("merge-decide page accept"));
    return ana->send(QStringLiteral("merge-complete"), 60000) == QLatin1String("ok");
}

QString EditedVersions::writeRecord(const Json &record) const
{
    // The counter is shared by every instance in the process, so the names never repeat:
    // record1.json, then record2.json, even under another root.
    static int count = 0;
    const QString file = root + QStringLiteral("/record%1.json").arg(++count);
    TestFiles::write(file, JsonStore::serialise(record));
    return file;
}

QByteArray EditedVersions::inA(const QString &relative) const
{
    return TestFiles::read(aDir + QLatin1Char('/') + relative);
}

QByteArray EditedVersions::inResults(const QString &relative) const
{
    return TestFiles::read(results() + QLatin1Char('/') + relative);
}

Json EditedVersions::resultSign(qint64 id) const
{
    // A missing or unparsable result file gives a null Json rather than a failure.
    return JsonStore::parse(inResults(QStringLiteral("_signs/%1.json").arg(id))).value_or(Json());
}

// The sense id 100 + id matches the one makeFixture gives, so an edited record keeps its stored
// sense.
Json EditedVersions::glossRecord(qint64 id, const QString &gloss, const QString &video)
{
    Json record = Json::object();
    record["id"] = id;
    record["senses"] = Json::array({Json{{"id", 100 + id},
                                         {"dialectIds", Json::array({1})},
                                         {"glossTexts", Json::array({Json{{"langId", 1}, {"text", gloss.toStdString()}}})},
                                         {"sentences", Json::array()}}});
    record["path"] = video.toStdString();
    record["hash"] = "";
    record["extraTexts"] = Json::array();
    record["componentCodes"] = Json::array({"500"});
    record["extraMediaFiles"] = Json::array();
    return record;
}

Json EditedVersions::editedGloss(qint64 id, const QString &gloss, const QString &storedVideo)
{
    Json record = glossRecord(id, gloss, storedVideo);
    record["media_object"] =
        Json::array({storedVideo.toStdString(), "sign", nullptr, nullptr, 0, 1, "", storedVideo.toStdString()});
    return record;
}
