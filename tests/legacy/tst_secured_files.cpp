/*
 * Tests Csaw::decrypt_file, getPermission and canReadWrite, then
 * OldDictionarySupport::unsecureStore and the read-write check of WritePermission, on files made
 * by SecuredFileMaker. Deciphering is checked for exact sizes, padding, replacing its output, and
 * refusing malformed files without writing anything. Each test gets an emptied folder, and init
 * installs a handler that collects every log message. The last test uses those messages to confirm
 * that neither phrase appears in any message, in the build's files or in any sandbox file.
 */
#include "legacy/csaw.h"
#include "legacy/old_dictionary_support.h"
#include "manager/write_permission.h"
#include "old_store_builder.h"
#include "secured_file_maker.h"
#include "test_files.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

namespace {

// Fills every byte with a value from 0 to 255, so plain inputs hold arbitrary bytes, blanks and
// zeros included.
QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype index = 0; index < size; ++index)
        bytes[index] = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

// Every message of the program while a test runs.
QStringList &messages()
{
    static QStringList all;
    return all;
}

// Drops type and context and keeps only the text; while installed, it replaces the default
// handler.
void keepMessage(QtMsgType, const QMessageLogContext &, const QString &text)
{
    messages().append(text);
}

} // namespace

class SecuredFilesTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;

    QString path(const QString &name) const { return m_dir + QLatin1Char('/') + name; }

    // An old store of the newest era whose pass message is `passMessage`.
    void makeStore(const QString &file, const QVariant &passMessage, const QString &author = QString())
    {
        OldStoreBuilder store(file, QStringLiteral("0.8.7"));
        store.row(QStringLiteral("project"), {"pass_message", "author_message"}, {passMessage, author});
        QVERIFY2(store.ok(), qPrintable(store.error()));
    }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/secured");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        messages().clear();
        qInstallMessageHandler(keepMessage);
    }

    void cleanup() { qInstallMessageHandler(nullptr); }

    void decipherExactly_data()
    {
        QTest::addColumn<qsizetype>("size");
        QTest::addColumn<qsizetype>("securedSize");
        // Sizes show the layout: a 24-byte header, then ciphertext rounded up to whole 16-byte
        // blocks. 0 bytes give 24, and 16 give 24 + 16 = 40. 17 give 24 + 32 = 56, and 1000000,
        // already a multiple of 16, gives 1000024.
        QTest::newRow("empty") << qsizetype(0) << qsizetype(24);
        QTest::newRow("one block, no padding") << qsizetype(16) << qsizetype(40);
        QTest::newRow("one byte into the second block") << qsizetype(17) << qsizetype(56);
        QTest::newRow("pieces do not divide it") << qsizetype(1000000) << qsizetype(1000008 + 16);
    }

    void decipherExactly()
    {
        QFETCH(qsizetype, size);
        QFETCH(qsizetype, securedSize);
        const QByteArray plain = randomBytes(size);
        const QByteArray secured = SecuredFileMaker::encipher(plain);
        QCOMPARE(secured.size(), securedSize);
        TestFiles::write(path("x.sqlite.enc"), secured);
        // On success, the output path comes back, the plain bytes match exactly, and the secured
        // file is left as it was.
        QCOMPARE(Csaw::decrypt_file(path("x.sqlite.enc"), path("x.sqlite")), path("x.sqlite"));
        QCOMPARE(TestFiles::read(path("x.sqlite")), plain);
        QCOMPARE(TestFiles::read(path("x.sqlite.enc")), secured);
    }

    void paddingIsBlanks()
    {
        // Deciphering the 17-byte file without its size field keeps the
        // padding: 15 blanks.
        const QByteArray plain = randomBytes(17);
        QByteArray secured = SecuredFileMaker::encipher(plain);
        // The size field is the first 8 bytes, little-endian. Setting it to 32, the whole
        // ciphertext of the 17-byte input, makes the padding part of the output.
        qToLittleEndian<quint64>(32, secured.data());
        TestFiles::write(path("x.enc"), secured);
        QVERIFY(Csaw::decrypt_file(path("x.enc"), path("x")));
        QCOMPARE(TestFiles::read(path("x")), plain + QByteArray(15, ' '));
    }

    void replacesTheOutput()
    {
        // The older output is longer than the new one, so the result only matches if the file is
        // replaced, not written over in place.
        TestFiles::write(path("x.sqlite"), "older plain file, longer than the new one");
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher("new"));
        QVERIFY(Csaw::decrypt_file(path("x.sqlite.enc"), path("x.sqlite")));
        QCOMPARE(TestFiles::read(path("x.sqlite")), QByteArray("new"));
    }

    void refusedWritesNothing_data()
    {
        QTest::addColumn<QByteArray>("secured");
        // The good file is 24 + 48 = 72 bytes. Each row breaks one rule: 23 bytes end inside the
        // header, and a 24-byte header claims 1 byte with no ciphertext. 71 bytes leave 47 bytes
        // of ciphertext, not whole blocks. 49 is more than the 48 there, 32 leaves the last block
        // wholly unused, and 2^62 is far past the file.
        const QByteArray good = SecuredFileMaker::encipher(randomBytes(40));
        const auto withSize = [&good](quint64 size) {
            QByteArray copy = good;
            qToLittleEndian<quint64>(size, copy.data());
            return copy;
        };
        QTest::newRow("shorter than the header") << good.left(23);
        QTest::newRow("header only, size above it") << withSize(1).left(24);
        QTest::newRow("uneven ciphertext") << good.left(good.size() - 1);
        QTest::newRow("size above the ciphertext") << withSize(49);
        QTest::newRow("size a whole block below") << withSize(32);
        QTest::newRow("size far above") << withSize(quint64(1) << 62);
    }

    void refusedWritesNothing()
    {
        QFETCH(QByteArray, secured);
        TestFiles::write(path("x.sqlite.enc"), secured);
        TestFiles::write(path("x.sqlite"), "kept");
        // Refused both onto an existing output and onto a new name: x.sqlite keeps its text, and
        // no y.sqlite or other file appears.
        QVERIFY(!Csaw::decrypt_file(path("x.sqlite.enc"), path("x.sqlite")));
        QVERIFY(!Csaw::decrypt_file(path("x.sqlite.enc"), path("y.sqlite")));
        QCOMPARE(TestFiles::read(path("x.sqlite")), QByteArray("kept"));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), (QStringList{"x.sqlite", "x.sqlite.enc"}));
    }

    void missingInputWritesNothing()
    {
        QVERIFY(!Csaw::decrypt_file(path("none.enc"), path("none")));
        QVERIFY(!QFile::exists(path("none")));
    }

    void permissionDigest()
    {
        const QString digest = Csaw::getPermission();
        // 64 lowercase hex digits, the SHA-256 of the read-write phrase.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{64}$")).match(digest).hasMatch());
        QCOMPARE(digest.toLatin1(),
                 QCryptographicHash::hash(SecuredFileMaker::readWritePhrase(), QCryptographicHash::Sha256).toHex());
    }

    void canReadWrite_data()
    {
        QTest::addColumn<QVariant>("message");
        QTest::addColumn<bool>("readWrite");
        const QString digest = Csaw::getPermission();
        // The match is exact text: upper case, a trailing blank, an empty string and a null value
        // are all refused.
        QTest::newRow("the read-write digest") << QVariant(digest) << true;
        QTest::newRow("upper case") << QVariant(digest.toUpper()) << false;
        QTest::newRow("another digest") << QVariant(
            QString::fromLatin1(QCryptographicHash::hash("read-only", QCryptographicHash::Sha256).toHex()))
                                        << false;
        QTest::newRow("empty") << QVariant(QString()) << false;
        QTest::newRow("no value") << QVariant() << false;
        QTest::newRow("digest with a blank") << QVariant(digest + QLatin1Char(' ')) << false;
    }

    void canReadWrite()
    {
        QFETCH(QVariant, message);
        QFETCH(bool, readWrite);
        QCOMPARE(Csaw::canReadWrite(message), readWrite);
    }

    // The catalogue's read-write test of a secured store deciphers into the
    // temporary folder; a plain store beside it is not touched.
    void readWriteTestLeavesPlainStoreAlone()
    {
        // A plain x.sqlite with another message sits beside a secured x.sqlite.enc that carries
        // the digest. The plain file therefore has the very name a deciphered copy beside it would
        // take.
        makeStore(path("plain.sqlite"), QStringLiteral("other"));
        makeStore(path("secured.sqlite"), Csaw::getPermission());
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher(TestFiles::read(path("secured.sqlite"))));
        QFile::remove(path("secured.sqlite"));
        QVERIFY(QFile::rename(path("plain.sqlite"), path("x.sqlite")));
        const QByteArray plainBefore = TestFiles::read(path("x.sqlite"));

        WritePermission permission(nullptr, nullptr);
        permission.setOldDictionaries(std::make_shared<OldDictionarySupport>(QString()));
        QVERIFY(permission.isReadWrite(path("x.sqlite.enc")));
        QVERIFY(!permission.isReadWrite(path("x.sqlite")));
        QCOMPARE(TestFiles::read(path("x.sqlite")), plainBefore);
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), (QStringList{"x.sqlite", "x.sqlite.enc"}));
        QCOMPARE(QDir(TestRegistry::sandbox() + QStringLiteral("/home/Talvo/temp")).entryList(QDir::Files),
                 QStringList());
    }

    // Without support, even a store holding the read-write digest is read-only.
    void withoutSupportOldStoresAreReadOnly()
    {
        makeStore(path("x.sqlite"), Csaw::getPermission());
        WritePermission permission(nullptr, nullptr);
        QVERIFY(!permission.isReadWrite(path("x.sqlite")));
    }

    // The plain store comes beside the secured file, which stays until the
    // converted dictionary has opened; a file of the plain store's name is
    // never written over.
    void unsecureStorePlacesThePlainStoreBeside()
    {
        makeStore(path("store.sqlite"), Csaw::getPermission(), QStringLiteral("about"));
        const QByteArray plain = TestFiles::read(path("store.sqlite"));
        QFile::remove(path("store.sqlite"));
        const QByteArray secured = SecuredFileMaker::encipher(plain);
        TestFiles::write(path("x.sqlite.enc"), secured);
        const OldDictionarySupport support{QString()};
        // Returns the path of the new plain store beside the secured one, byte for byte the store
        // that was enciphered.
        QCOMPARE(support.unsecureStore(path("x.sqlite.enc")), path("x.sqlite"));
        QCOMPARE(TestFiles::read(path("x.sqlite")), plain);
        QCOMPARE(TestFiles::read(path("x.sqlite.enc")), secured);
        QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"x.sqlite", "x.sqlite.enc"}));

        // Once a file of that name exists, a second call refuses and leaves the older copy as it
        // was.
        TestFiles::write(path("x.sqlite"), "an older plain copy");
        QVERIFY(!support.unsecureStore(path("x.sqlite.enc")));
        QCOMPARE(TestFiles::read(path("x.sqlite")), QByteArray("an older plain copy"));
        QCOMPARE(QDir(m_dir).entryList(QDir::Files | QDir::Hidden), (QStringList{"x.sqlite", "x.sqlite.enc"}));
    }

    // A file secured under another phrase deciphers into bytes that are not
    // a store: the secured file stays and nothing is left beside it.
    void unsecureStoreKeepsAFileItCannotRead()
    {
        makeStore(path("store.sqlite"), Csaw::getPermission());
        const QByteArray secured =
            SecuredFileMaker::encipherWithPhrase(TestFiles::read(path("store.sqlite")), "another phrase of 25 char");
        QFile::remove(path("store.sqlite"));
        TestFiles::write(path("x.sqlite.enc"), secured);
        const OldDictionarySupport support{QString()};
        QVERIFY(!support.unsecureStore(path("x.sqlite.enc")));
        QCOMPARE(TestFiles::read(path("x.sqlite.enc")), secured);
        QCOMPARE(QDir(m_dir).entryList(QDir::Files), QStringList{"x.sqlite.enc"});
    }

    // Neither the build's files nor what this program writes or says hold
    // a phrase.
    void phrasesStayOutOfOutputs()
    {
        makeStore(path("store.sqlite"), Csaw::getPermission());
        TestFiles::write(path("x.sqlite.enc"), SecuredFileMaker::encipher(TestFiles::read(path("store.sqlite"))));
        const OldDictionarySupport support{QString()};
        // Both calls run before the search, so their written files and messages are among those
        // checked.
        QVERIFY(support.isReadWrite(path("store.sqlite")));
        QVERIFY(support.unsecureStore(path("x.sqlite.enc")));
        // Build files from the test binary folder are searched along with every sandbox file,
        // hidden ones included.
        QStringList files{QStringLiteral(TALVO_TEST_BINARY_DIR "/compile_commands.json"),
                          QStringLiteral(TALVO_TEST_BINARY_DIR "/build.ninja")};
        QDirIterator sandbox(TestRegistry::sandbox(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (sandbox.hasNext())
            files.append(sandbox.next());
        const QByteArrayList phrases{SecuredFileMaker::keyPhrase(), SecuredFileMaker::readWritePhrase()};
        for (const QString &file : std::as_const(files)) {
            const QByteArray content = TestFiles::read(file);
            for (const QByteArray &phrase : phrases)
                QVERIFY2(!content.contains(phrase), qPrintable(file));
        }
        for (const QString &message : std::as_const(messages())) {
            for (const QByteArray &phrase : phrases)
                QVERIFY(!message.contains(QString::fromLatin1(phrase)));
        }
    }
};

TALVO_TEST(SecuredFilesTest)

#include "tst_secured_files.moc"
