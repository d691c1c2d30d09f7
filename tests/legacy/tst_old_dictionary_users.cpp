/*
 * Puts two old stores in a folder only its owner may write: a plain store with another pass
 * message and a secured store with the read-write digest. It then asks a DriverProcess about both
 * through text lines. read-write and a path is answered ok true or ok false, and quit is answered
 * ok. The test runs only as root, and afterwards it checks that the folder and the plain store are
 * unchanged.
 */
#include "legacy/csaw.h"
#include "driver_process.h"
#include "old_store_builder.h"
#include "secured_file_maker.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

// Another user reads old dictionaries in a folder only its owner may write.
class OldDictionaryUsersTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> root;
    QString m_dir;

    QByteArray storeBytes(const QVariant &passMessage)
    {
        const QString scratch = root->path() + QStringLiteral("/scratch.sqlite");
        {
            OldStoreBuilder store(scratch, QStringLiteral("0.8.7"));
            store.row("project", {"pass_message"}, {passMessage});
        }
        const QByteArray bytes = TestFiles::read(scratch);
        QFile::remove(scratch);
        return bytes;
    }

private Q_SLOTS:
    void init()
    {
        if (!DriverProcess::runningAsRoot())
            QSKIP("a second account needs the tests to run as root");
        root = std::make_unique<QTemporaryDir>(QStringLiteral("/tmp/talvo-old-users-XXXXXX"));
        QVERIFY(root->isValid());
        // Owner may read, write and search; group and others may only read and search, so they can
        // list and read the stores but create nothing in either folder.
        const auto readable = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QVERIFY(QFile::setPermissions(root->path(), readable));
        m_dir = root->path() + QStringLiteral("/x");
        QVERIFY(QDir().mkpath(m_dir));
        QVERIFY(QFile::setPermissions(m_dir, readable));
    }

    void cleanup() { root.reset(); }

    // The secured store is tested through a copy in the user's own
    // temporary folder: the folder, and the plain store beside it, stay as
    // they were.
    void securedStoreInAFolderOfAnotherUser()
    {
        TestFiles::write(m_dir + QStringLiteral("/x.sqlite"), storeBytes(QStringLiteral("read-only")));
        TestFiles::write(m_dir + QStringLiteral("/x.sqlite.enc"),
                         SecuredFileMaker::encipher(storeBytes(Csaw::getPermission())));
        const QByteArray plain = TestFiles::read(m_dir + QStringLiteral("/x.sqlite"));
        DriverProcess driver(root->path() + QStringLiteral("/user"), true);
        QVERIFY(driver.start());
        // The secured store counts as read-write from its digest even though its folder cannot be
        // written; the plain store with the other message counts as read-only.
        QCOMPARE(driver.send(QStringLiteral("read-write ") + m_dir + QStringLiteral("/x.sqlite.enc")),
                 QStringLiteral("ok true"));
        QCOMPARE(driver.send(QStringLiteral("read-write ") + m_dir + QStringLiteral("/x.sqlite")),
                 QStringLiteral("ok false"));
        QCOMPARE(driver.send(QStringLiteral("quit")), QStringLiteral("ok"));
        // No deciphered copy or any other entry, hidden ones included, was added to the folder.
        QCOMPARE(QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"x.sqlite", "x.sqlite.enc"}));
        QCOMPARE(TestFiles::read(m_dir + QStringLiteral("/x.sqlite")), plain);
    }
};

TALVO_TEST(OldDictionaryUsersTest)

#include "tst_old_dictionary_users.moc"
