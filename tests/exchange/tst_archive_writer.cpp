// Writing an archive: the temporary file beside the target, the check of
// what was written, the rename over the target and what a discard leaves.
#include "exchange/archive_writer.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class ArchiveWriterTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> root;

    QString source() const { return root->path() + QStringLiteral("/dict"); }
    // Source folder and target both lie in root, so outFolder sees the target and any temporary
    // file beside it.
    QString target() const { return root->path() + QStringLiteral("/out.pelda"); }

    // Parent folders are made first, so relative may contain folders; a failing QVERIFY here ends
    // only this helper.
    void writeSource(const QString &relative, const QByteArray &bytes)
    {
        const QString path = source() + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The open result is not checked: a missing file reads as an empty array, which fails the
    // comparisons that use it.
    static QByteArray readFile(const QString &path)
    {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // The owner's, group's and others' bits (the "user" bits say what the
    // running user may do, and root may write anything).
    static int modeBits(QFile::Permissions mode) { return int(mode) & 0x7077; }
    static int modeBits(const QString &path) { return modeBits(QFileInfo(path).permissions()); }

    // Files only, so the source folder dict is not listed, and Hidden so a temporary file named
    // with a leading dot would still be listed.
    QStringList outFolder() const
    {
        return QDir(root->path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

private Q_SLOTS:
    void init()
    {
        root = std::make_unique<QTemporaryDir>();
        QVERIFY(root->isValid());
        writeSource(QStringLiteral("a.json"), "{}");
    }

    void cleanup() { root.reset(); }

    // Until the commit, an archive at the target keeps its bytes and mode;
    // a discard leaves no temporary file.
    void anExistingArchiveStaysUntilTheCommit()
    {
        {
            // The inner scope closes the file before its permissions are changed.
            QFile old(target());
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("old archive");
        }
        // A read-only mode, so the test can tell whether the old mode survives until the commit.
        const QFile::Permissions mode = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup;
        QVERIFY(QFile::setPermissions(target(), mode));
        {
            ArchiveWriter writer(source(), target());
            QVERIFY(writer.open());
            // The temporary file sits in the target's own folder and does not end in .pelda.
            QVERIFY(!writer.temporaryPath().endsWith(QLatin1String(".pelda")));
            QCOMPARE(QFileInfo(writer.temporaryPath()).path(), root->path());
            QCOMPARE(writer.add(QStringLiteral("top/a.json"), source() + QStringLiteral("/a.json")),
                     ArchiveWriter::Added::Done);
            QVERIFY(writer.finish());
            // finish alone leaves the existing archive's bytes in place.
            QCOMPARE(readFile(target()), QByteArray("old archive"));
            writer.discard();
        }
        QCOMPARE(readFile(target()), QByteArray("old archive"));
        // ReadOwner|ReadUser|ReadGroup is 0x4000|0x0400|0x0040; the mask keeps 0x4040, dropping
        // the user bit 0x0400.
        QCOMPARE(modeBits(target()), modeBits(mode));
        // After discard only the old archive remains in root, so the temporary file is gone.
        QCOMPARE(outFolder(), QStringList{"out.pelda"});
    }

    void theCommitGivesTheModeAndReplaces()
    {
        // elsewhere is never created in this test, so linked.mp4 is a link to nothing; add must
        // report it Skipped, as it does the missing file.
        QVERIFY(QFile::link(root->path() + QStringLiteral("/elsewhere"), source() + QStringLiteral("/linked.mp4")));
        ArchiveWriter writer(source(), target());
        QVERIFY(writer.open());
        QCOMPARE(writer.add(QStringLiteral("top/a.json"), source() + QStringLiteral("/a.json")), ArchiveWriter::Added::Done);
        QCOMPARE(writer.add(QStringLiteral("top/linked.mp4"), source() + QStringLiteral("/linked.mp4")),
                 ArchiveWriter::Added::Skipped);
        QCOMPARE(writer.add(QStringLiteral("top/missing.mp4"), source() + QStringLiteral("/missing.mp4")),
                 ArchiveWriter::Added::Skipped);
        QVERIFY(writer.finish());
        const QFile::Permissions viewOnly = QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup | QFile::ReadOther;
        // commit applies viewOnly to the target and leaves no temporary file, which the next two
        // checks confirm.
        QVERIFY(writer.commit(viewOnly));
        QCOMPARE(modeBits(target()), modeBits(viewOnly));
        QCOMPARE(outFolder(), QStringList{"out.pelda"});
        QProcess unzip;
        // unzip -Z1 lists one member name per line, so the trimmed output must be exactly the one
        // added member.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), target()});
        QVERIFY(unzip.waitForFinished(30000));
        QCOMPARE(QString::fromUtf8(unzip.readAllStandardOutput()).trimmed(), QStringLiteral("top/a.json"));
    }

    // Past 65,535 members the archive needs ZIP64's end records.
    void manyMembers()
    {
        // 66000 is past 65,535, the largest count that fits the 16-bit fields of the classic end
        // record.
        constexpr int count = 66000;
        for (int i = 0; i < count; ++i) {
            QFile file(source() + QStringLiteral("/f%1").arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(QByteArray::number(i));
        }
        ArchiveWriter writer(source(), target());
        QVERIFY(writer.open());
        for (int i = 0; i < count; ++i)
            QCOMPARE(writer.add(QStringLiteral("top/f%1").arg(i), source() + QStringLiteral("/f%1").arg(i)),
                     ArchiveWriter::Added::Done);
        QVERIFY(writer.finish());
        QVERIFY(writer.commit(QFile::ReadOwner | QFile::WriteOwner));
        QProcess python;
        // The script prints the member count, testzip's result (None when every member's CRC
        // checks) and the content of the last member, which was written as "65999".
        python.start(QStringLiteral("python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import sys, zipfile\nz = zipfile.ZipFile(sys.argv[1])\n"
                                     "print(len(z.infolist()), z.testzip(), z.read('top/f65999').decode())"),
                      target()});
        QVERIFY(python.waitForFinished(120000));
        QCOMPARE(QString::fromUtf8(python.readAllStandardOutput()).trimmed(), QStringLiteral("66000 None 65999"));
        QProcess unzip;
        // unzip -tqq tests every member quietly; exit code 0 means no errors.
        unzip.start(QStringLiteral("unzip"), {QStringLiteral("-tqq"), target()});
        QVERIFY(unzip.waitForFinished(120000));
        QCOMPARE(unzip.exitCode(), 0);
    }
};

TALVO_TEST(ArchiveWriterTest)
#include "tst_archive_writer.moc"
