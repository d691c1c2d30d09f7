// Opening a dictionary the user may not write, as an unprivileged user (the
// tests run as root in CI, and root may write anything).
#include "dictionary_folder.h"
#include "driver_process.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Each test builds a fresh dictionary under a new /tmp directory, optionally changes permissions
// on the project file or the dictionary folder, starts a driver for a user whose home lies under
// that directory, and sends it "open" with the project file. The reply string is checked for its
// readWrite and session values, and leftovers() checks that no .user, .lock or write-probe entries
// remain in the folder. Every slot depends on init having run makeDictionary, and cleanup gives
// the owner write access back before anything is destroyed.
class ReadOnlyOpenTest : public QObject
{
    Q_OBJECT

    // Outside the sandbox, which only its owner may enter.
    std::unique_ptr<QTemporaryDir> root;
    // Lives inside root, so cleanup resets it before root.
    std::unique_ptr<DictionaryFolder> dictionary;

    void makeDictionary()
    {
        // QTemporaryDir replaces the trailing XXXXXX with unique characters, so every test gets
        // its own directory.
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-read-only-XXXXXX"));
        QVERIFY(root->isValid());
        // Mode 0755: group and others may read and enter root, which lets a different user reach
        // the dictionary, but only the owner may create entries in root itself.
        QVERIFY(QFile::setPermissions(root->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                         | QFile::ReadOther | QFile::ExeOther | QFile::ReadGroup
                                                         | QFile::ExeGroup));
        // The dictionary folder is "demo" directly under root.
        dictionary = std::make_unique<DictionaryFolder>(root->path(), QStringLiteral("demo"));
        dictionary->writeProject(DictionaryFolder::projectObject());
        dictionary->writeSign(1, DictionaryFolder::signObject(1, 101));
        // Creates the empty media folders; mkpath does nothing for a folder that already exists.
        for (const QString &folder : {QStringLiteral("_signs"), QStringLiteral("_sentences"),
                                      QStringLiteral("_extra_videos"), QStringLiteral("_extra_pictures")})
            QDir(dictionary->dir()).mkpath(folder);
    }

    QString openAsNobody()
    {
        DriverProcess driver(root->path() + QStringLiteral("/user"), true);
        // The failure comes back as a reply string, so a test's QCOMPARE or QVERIFY2 shows it as
        // the mismatch.
        if (!driver.start())
            return QStringLiteral("driver did not start");
        // The driver is destroyed when this returns, so leftovers() afterwards sees the folder
        // after the driver's end.
        return driver.send(QStringLiteral("open ") + dictionary->projectFile());
    }

    QStringList leftovers() const
    {
        // QDir::Hidden is needed because the write-probe names begin with a dot.
        return QDir(dictionary->dir()).entryList({QStringLiteral("*.user"), QStringLiteral("*.lock"),
                                                  QStringLiteral(".talvo-write-probe-*")},
                                                 QDir::AllEntries | QDir::Hidden);
    }

private Q_SLOTS:
    void init() { makeDictionary(); }
    void cleanup()
    {
        // A test may have taken away every write bit on the folder; the owner needs write access
        // again for the temporary directory's removal to delete its entries.
        QFile::setPermissions(dictionary->dir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // Reset before root, since the dictionary lives inside root's path.
        dictionary.reset();
        root.reset();
    }

    void writableFolderOpensReadWrite()
    {
        // Under root the folder is handed over so that the driver's user owns it and can write to
        // it.
        if (DriverProcess::runningAsRoot())
            QVERIFY(DriverProcess::giveToNobody(dictionary->dir()));
        const QString reply = openAsNobody();
        // The reply must report readWrite true and must begin a session string.
        QVERIFY2(reply.startsWith(QLatin1String("ok {\"open\":true,\"readWrite\":true,\"session\":\"")), qPrintable(reply));
        // A reply ending in an empty session string fails, even though the prefix matched.
        QVERIFY2(!reply.endsWith(QLatin1String("\"session\":\"\"}")), qPrintable(reply));
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(QLatin1Char(' ')))); // the session ended with the driver
    }

    void readOnlyProjectFileOpensWithoutSession()
    {
        if (DriverProcess::runningAsRoot())
            QVERIFY(DriverProcess::giveToNobody(dictionary->dir()));
        // The project file becomes 0444 while the folder stays writable; the reply must still be
        // read-only with an empty session.
        QVERIFY(QFile::setPermissions(dictionary->projectFile(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QCOMPARE(openAsNobody(), QStringLiteral("ok {\"open\":true,\"readWrite\":false,\"session\":\"\"}"));
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(QLatin1Char(' '))));
    }

    void folderWithoutWritePermissionOpensReadOnly()
    {
        // Folder mode 0555: no one may create files in it, so the open must come back read-only
        // without a session.
        QVERIFY(QFile::setPermissions(dictionary->dir(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        QCOMPARE(openAsNobody(), QStringLiteral("ok {\"open\":true,\"readWrite\":false,\"session\":\"\"}"));
        QVERIFY2(leftovers().isEmpty(), qPrintable(leftovers().join(QLatin1Char(' '))));
    }

    // A sign file nested 60,000 levels deep is unreadable: the others show.
    void aDeeplyNestedSignFileOpensReadOnly()
    {
        // Sign 2 is 60,000 '[' followed by 60,000 ']' inside "senses", giving an array nested
        // 60,000 levels deep.
        dictionary->writeFile(QStringLiteral("_signs/2.json"),
                              "{\"id\": 2, \"senses\": " + QByteArray(60000, '[') + QByteArray(60000, ']') + '}');
        QVERIFY(QFile::setPermissions(dictionary->dir(), QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup
                                                             | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther));
        DriverProcess driver(root->path() + QStringLiteral("/user"), true);
        QVERIFY(driver.start());
        QCOMPARE(driver.send(QStringLiteral("open ") + dictionary->projectFile()),
                 QStringLiteral("ok {\"open\":true,\"readWrite\":false,\"session\":\"\"}"));
        // Only sign 1 is listed, so the driver leaves out the unreadable sign 2 without failing
        // the open.
        QCOMPARE(driver.send(QStringLiteral("signs")), QStringLiteral("ok [1]"));
    }
};

TALVO_TEST(ReadOnlyOpenTest)
#include "tst_read_only_open.moc"
