// A sign file far larger than any the program writes must not stall the
// open of its dictionary: it is reported as unreadable and left as it is,
// and the other signs show.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "test_registry.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// Builds a dictionary whose second sign file is over 20 MB and opens it in a separate driver
// process. The open must take under three seconds, list only signs 1 and 3, warn about 2.json, and
// leave that file byte for byte as it was.
class LargeSignFileTest : public QObject
{
    Q_OBJECT

    static QByteArray digest(const QString &path)
    {
        // A SHA-1 of the whole file; it is empty when the file cannot be opened. Comparing two
        // digests shows whether the file was changed.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        QCryptographicHash hash(QCryptographicHash::Sha1);
        hash.addData(&file);
        return hash.result();
    }

private Q_SLOTS:
    void aHugeSignFileIsUnreadableAndTheOthersShow()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        DictionaryFolder dictionary(root.path(), QStringLiteral("huge"));
        dictionary.writeProject(DictionaryFolder::projectObject());
        dictionary.writeSign(1, DictionaryFolder::signObject(1, 10));
        dictionary.writeSign(3, DictionaryFolder::signObject(3, 30, QStringLiteral("dog")));
        // A valid sign object of 20 MB: an extra key holds ten million numbers.
        QByteArray huge = JsonStore::serialise(DictionaryFolder::signObject(2, 20, QStringLiteral("bird")));
        // Cuts from the last '}' to the end, leaving the object open for one more key.
        huge.chop(huge.size() - huge.lastIndexOf('}'));
        huge += ",\n    \"numbers\": [";
        // "1," ten million times is 20,000,000 bytes; chop(1) then drops the final comma.
        huge += QByteArray("1,").repeated(10'000'000);
        huge.chop(1);
        huge += "]\n}";
        QVERIFY(huge.size() > 20'000'000);
        dictionary.writeFile(QStringLiteral("_signs/2.json"), huge);
        const QString hugeFile = dictionary.dir() + QStringLiteral("/_signs/2.json");
        const QByteArray before = digest(hugeFile);
        // Frees the 20 MB buffer before the driver starts.
        huge.clear();

        DriverProcess driver(root.path() + QStringLiteral("/user"));
        QVERIFY(driver.start());
        QElapsedTimer timer;
        timer.start();
        // The driver waits up to 120 s for a reply, so a slow open shows up as a timing failure
        // rather than a timeout.
        const QString opened = driver.send(QStringLiteral("open ") + dictionary.projectFile(), 120'000);
        const qint64 ms = timer.elapsed();
        QVERIFY2(opened.startsWith(QLatin1String("ok {\"open\":true,\"readWrite\":true")), qPrintable(opened));
        QVERIFY2(ms < 3000, qPrintable(QStringLiteral("the open took %1 ms").arg(ms)));
        QCOMPARE(driver.send(QStringLiteral("signs")), QStringLiteral("ok [1,3]"));
        const QString warnings = driver.send(QStringLiteral("warnings"));
        QVERIFY2(warnings.contains(QLatin1String("cannot be read")) && warnings.contains(QLatin1String("2.json")),
                 qPrintable(warnings));
        QCOMPARE(driver.send(QStringLiteral("close")), QStringLiteral("ok"));
        // Matching digests mean the open did not rewrite or truncate the oversized file.
        QCOMPARE(digest(hugeFile), before);
    }
};

TALVO_TEST(LargeSignFileTest)
#include "tst_large_sign_file.moc"
