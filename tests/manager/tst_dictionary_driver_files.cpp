// Creating and deleting dictionaries through the dictionary driver, with
// other processes holding the dictionary open.
#include "driver_process.h"
#include "core/json_store.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

namespace {

} // namespace

class DictionaryDriverFilesTest : public QObject
{
    Q_OBJECT

    // Outside the sandbox, so that an unprivileged driver may enter it.
    std::unique_ptr<QTemporaryDir> root;
    // The parent folder for new dictionaries, sent in every creation file. Deletion tests check
    // for folders under it.
    QString location;

    // Writes a creation request under the temporary root, named from the hash of the name, so that
    // each name gets its own file. Languages are [id, name, order] and dialects are [id, name,
    // abbr, focal]. Returns empty if the write fails.
    QString creationFile(const QString &name)
    {
        const QString file = root->path() + QStringLiteral("/new-") + QString::number(qHash(name)) + QStringLiteral(".json");
        const Json data = {{"name", name.toStdString()},
                           {"location", location.toStdString()},
                           {"writtenLanguages", Json::array({Json::array({7, "English", 1}), Json::array({8, "Deutsch", 2})})},
                           {"dialects", Json::array({Json::array({4, "North", "N", true})})},
                           {"creator", "Ann"},
                           {"description", "Test"},
                           {"signLanguage", "BSL"},
                           {"version", "1"}};
        return JsonStore::writeFile(file, data) ? file : QString();
    }

    // A new dictionary made by `driver`; its project file.
    QString create(DriverProcess &driver, const QString &name)
    {
        // A reply of "ok <path>" yields the path after the three-character prefix; any other reply
        // yields an empty string.
        const QString reply = driver.send(QStringLiteral("new-dictionary ") + creationFile(name));
        return reply.startsWith(QLatin1String("ok ")) ? reply.mid(3) : QString();
    }

private Q_SLOTS:
    void init()
    {
        // Owner rwx, group and others rx, so that a driver running as another user can reach the
        // folders under it.
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-driver-files-XXXXXX"));
        QVERIFY(root->isValid());
        QVERIFY(QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                                        | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        location = root->path() + QStringLiteral("/dicts");
    }

    void cleanup() { root.reset(); }

    void newDictionaryCommand()
    {
        DriverProcess ann(root->path() + QStringLiteral("/ann"));
        QVERIFY(ann.start());
        const QString file = create(ann, QStringLiteral("Ma Langue"));
        // "Ma Langue" becomes the folder and file name ma-langue.
        QCOMPARE(file, location + QStringLiteral("/ma-langue/ma-langue.json"));
        const std::optional<Json> project = JsonStore::readFile(file);
        QVERIFY(project);
        // Ids are renumbered from 1 in list order: Deutsch, sent as 8, becomes 2, and North, sent
        // as 4, becomes 1.
        QCOMPARE(JsonStore::integer(project->at("writtenLanguages").at(1), "langId"), 2);
        QCOMPARE(JsonStore::text(project->at("writtenLanguages").at(1), "langName"), QStringLiteral("Deutsch"));
        QCOMPARE(JsonStore::integer(project->at("dialects").at(0), "id"), 1);
        QVERIFY(project->at("dialects").at(0).at("focal").get<bool>());
        QVERIFY(ann.send(QStringLiteral("open ") + file).startsWith(QLatin1String("ok ")));

        // Differing only in case, "Ma langue" falls on the same folder and is refused. "?!" is
        // refused with a reason after the eight-character "refused " prefix.
        const QString refused = ann.send(QStringLiteral("new-dictionary ") + creationFile(QStringLiteral("Ma langue")));
        QVERIFY2(refused.startsWith(QLatin1String("refused ")), qPrintable(refused));
        const QString empty = ann.send(QStringLiteral("new-dictionary ") + creationFile(QStringLiteral("?!")));
        QVERIFY2(empty.startsWith(QLatin1String("refused ")) && empty.size() > 8, qPrintable(empty));
        // Only the first dictionary's folder exists.
        QCOMPARE(QDir(location).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"ma-langue"});
    }

    // What the program prints on the way (the unreadable sign file at the
    // open, the failed save) never takes the place of a reply.
    void repliesStayInStep()
    {
        DriverProcess ann(root->path() + QStringLiteral("/ann"));
        QVERIFY(ann.start());
        const QString file = create(ann, QStringLiteral("Steps"));
        QVERIFY(!file.isEmpty());
        // An unreadable sign file is written before the open. The open still answers "ok" with its
        // JSON payload.
        TestFiles::write(QFileInfo(file).path() + QStringLiteral("/_signs/9.json"), "{not json");
        QVERIFY(ann.send(QStringLiteral("open ") + file).startsWith(QLatin1String("ok {")));
        const QString record = root->path() + QStringLiteral("/no-id.json");
        // A record with id 0 makes the save fail. The later status and signs replies must still
        // answer their own commands.
        TestFiles::write(record, R"({"id": 0})");
        const QString saved = ann.send(QStringLiteral("save-sign ") + record);
        QVERIFY2(saved.startsWith(QLatin1String("error ")), qPrintable(saved));
        QVERIFY(ann.send(QStringLiteral("status")).startsWith(QLatin1String("ok {")));
        // The unreadable file yields no sign.
        QCOMPARE(ann.send(QStringLiteral("signs")), QStringLiteral("ok []"));
    }

    void deletionWaitsForOtherSessions()
    {
        DriverProcess ann(root->path() + QStringLiteral("/ann"));
        DriverProcess bo(root->path() + QStringLiteral("/bo"));
        QVERIFY(ann.start());
        QVERIFY(bo.start());
        const QString file = create(ann, QStringLiteral("Shared"));
        QVERIFY(!file.isEmpty());
        QVERIFY(ann.send(QStringLiteral("open ") + file).startsWith(QLatin1String("ok ")));
        const QStringList before = TestFiles::tree(location);

        // Bo is refused while Ann holds the dictionary open, and the folder tree stays as it was.
        const QString refused = bo.send(QStringLiteral("delete-dictionary ") + file);
        QVERIFY2(refused.startsWith(QLatin1String("refused")), qPrintable(refused));
        QCOMPARE(TestFiles::tree(location), before);

        // Once Ann closes, Bo's deletion goes through and the folder is gone.
        QCOMPARE(ann.send(QStringLiteral("close")), QStringLiteral("ok"));
        QCOMPARE(bo.send(QStringLiteral("delete-dictionary ") + file), QStringLiteral("ok"));
        QVERIFY(!QFileInfo::exists(location + QStringLiteral("/shared")));
    }

    void deletingTheOpenDictionary()
    {
        DriverProcess ann(root->path() + QStringLiteral("/ann"));
        QVERIFY(ann.start());
        const QString file = create(ann, QStringLiteral("Mine"));
        QVERIFY(ann.send(QStringLiteral("open ") + file).startsWith(QLatin1String("ok ")));
        // Deleting one's own open dictionary also closes it: status reports nothing open and an
        // empty session.
        QCOMPARE(ann.send(QStringLiteral("delete-dictionary ") + file), QStringLiteral("ok"));
        QCOMPARE(ann.send(QStringLiteral("status")), QStringLiteral("ok {\"open\":false,\"readWrite\":false,\"session\":\"\"}"));
        QVERIFY(!QFileInfo::exists(location + QStringLiteral("/mine")));
        // A second deletion is refused because the path no longer exists.
        const QString missing = ann.send(QStringLiteral("delete-dictionary ") + file);
        QVERIFY2(missing.startsWith(QLatin1String("refused ")) && missing.contains(QStringLiteral("Path cannot be found.")),
                 qPrintable(missing));
    }

    // A media folder the user may not move: nothing is lost, everything is
    // back in place (as an unprivileged user, since root may move anything).
    void failedMoveLeavesTheDictionaryComplete()
    {
        if (!DriverProcess::runningAsRoot())
            QSKIP("needs root to hand the dictionary to an unprivileged user");
        DriverProcess maker(root->path() + QStringLiteral("/maker"));
        QVERIFY(maker.start());
        const QString file = create(maker, QStringLiteral("Guarded"));
        const QString dir = QFileInfo(file).path();
        for (const char *name : {"_signs/1.mp4", "_sentences/2.mp4", "_extra_videos/3.mp4"}) {
            QFile media(dir + QLatin1Char('/') + QLatin1String(name));
            QVERIFY(media.open(QIODevice::WriteOnly));
            media.write("video");
        }
        // The whole location is handed to the unprivileged user, then _extra_videos is given back
        // to root.
        QVERIFY(DriverProcess::giveToNobody(location));
        // Root keeps one media folder: the unprivileged user cannot move it.
        QVERIFY(::chown(QFile::encodeName(dir + QStringLiteral("/_extra_videos")).constData(), 0, 0) == 0);
        const QStringList before = TestFiles::tree(dir);

        // The second argument runs this driver as the unprivileged user.
        DriverProcess nobody(root->path() + QStringLiteral("/nobody"), true);
        QVERIFY(nobody.start());
        const QString reply = nobody.send(QStringLiteral("delete-dictionary ") + file);
        QVERIFY2(reply.startsWith(QLatin1String("refused")), qPrintable(reply));
        // The refused deletion leaves the tree exactly as before: nothing is lost, and every
        // folder is back in place.
        QCOMPARE(TestFiles::tree(dir), before);
    }
};

TALVO_TEST(DictionaryDriverFilesTest)
#include "tst_dictionary_driver_files.moc"
