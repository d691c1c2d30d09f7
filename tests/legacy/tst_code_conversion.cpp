/*
 * Checks that upgrading an old store applies a code conversion file to its components and to their
 * links to signs. Each data row seeds a store, writes a conversion file, runs the upgrade, and
 * then compares both tables, dumped as "id|code" and "component|sign" rows. StdoutCapture collects
 * what the upgrade prints, so that skipped lines and a missing file can be checked. init gives
 * every test an empty sandbox directory and the same program version setting.
 */
#include "legacy/csaw.h"
#include "legacy/talvo_database_manager.h"
#include "old_store_builder.h"
#include "test_files.h"
#include "test_registry.h"

#include "core/settings_store.h"

#include <QDir>
#include <QSet>
#include <QTest>
#include <cstdio>
#include <unistd.h>

// Links of a test store: component id, code, sign (0 for none).
using CodeLinks = QList<std::tuple<int, QString, int>>;
// Registering the tuple list lets it serve as a QTest data column.
Q_DECLARE_METATYPE(CodeLinks)

namespace {

// What the program writes to standard output while it lives.
class StdoutCapture
{
public:
    explicit StdoutCapture(const QString &file)
        : path(file)
    {
        // Flushing first keeps output buffered earlier from ending up in the capture file.
        std::fflush(stdout);
        saved = dup(STDOUT_FILENO);
        FILE *target = std::fopen(QFile::encodeName(path).constData(), "w");
        // After dup2, standard output refers to the file on its own, so closing the FILE only
        // drops the extra descriptor.
        dup2(fileno(target), STDOUT_FILENO);
        std::fclose(target);
    }
    ~StdoutCapture() { restore(); }

    QString text()
    {
        // Restoring first flushes everything printed so far into the file before it is read; any
        // later output goes to the real standard output.
        restore();
        return QString::fromUtf8(TestFiles::read(path));
    }

private:
    void restore()
    {
        // The guard makes restoring idempotent, so the destructor does nothing after text() has
        // run.
        if (saved < 0)
            return;
        std::fflush(stdout);
        dup2(saved, STDOUT_FILENO);
        close(saved);
        saved = -1;
    }

    QString path;
    // -1 means standard output is not redirected.
    int saved = -1;
};

} // namespace

class CodeConversionTest : public QObject
{
    Q_OBJECT

private:
    QString m_dir;
    QString m_store;
    QString m_codes;

    // Signs 1 to 3 with the given (code id, code, sign) links; a sign of
    // 0 leaves the code without link.
    void makeStore(const CodeLinks &links)
    {
        OldStoreBuilder b(m_store, QStringLiteral("0.8.7"));
        // Three citation rows, s1.mp4 to s3.mp4, with ids 1 to 3.
        for (int id : {1, 2, 3})
            b.row("citation", {"id", "path"}, {id, QStringLiteral("s%1.mp4").arg(id)});
        // A component row is written only the first time its id appears; a repeated (id, sign)
        // pair still writes a second link row, which the "duplicate links go" row relies on.
        QSet<int> made;
        for (const auto &[componentId, code, sign] : links) {
            if (!made.contains(componentId))
                b.row("component", {"id", "code"}, {componentId, code});
            made.insert(componentId);
            if (sign)
                b.row("component_citation", {"component_id", "citation_id"}, {componentId, sign});
        }
        // A failure here returns only from makeStore, and the calling test goes on.
        QVERIFY2(b.ok(), qPrintable(b.error()));
    }

    UpgradeOutcome upgrade(const QString &codes)
    {
        TalvoDatabaseManager manager;
        // If the store does not open, this reports Refused without ever reaching updateDB.
        if (!manager.openDb(m_store, true))
            return UpgradeOutcome::Refused;
        manager.setCodesConvert(codes);
        return manager.updateDB(Csaw::getPermission());
    }

    QStringList components() const { return OldStoreBuilder::dump(m_store, QStringLiteral("component")); }
    QStringList links() const { return OldStoreBuilder::dump(m_store, QStringLiteral("component_citation")); }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/codes");
        QDir(m_dir).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
        m_store = m_dir + QStringLiteral("/d.sqlite");
        m_codes = m_dir + QStringLiteral("/codes_convert.txt");
        getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
    }

    void conversion_data()
    {
        using Links = CodeLinks;
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Links>("seed");
        QTest::addColumn<QStringList>("components");
        QTest::addColumn<QStringList>("links");
        // 10a is linked to signs 1 and 2, 10b to sign 2, and 10c to sign 3.
        const Links seed{{1, "10a", 1}, {1, "10a", 2}, {2, "10b", 2}, {3, "10c", 3}};
        QTest::newRow("right side equal to the code")
            << QByteArray("10a,10a\n") << seed << QStringList{"1|10a", "2|10b", "3|10c"}
            << QStringList{"1|1", "1|2", "2|2", "3|3"};
        // A code after the second one gets a new component, id 4, which takes a copy of 10a's
        // links to signs 1 and 2.
        QTest::newRow("first code equal to the code, extra code")
            << QByteArray("10a,10a,20b\n") << seed << QStringList{"1|10a", "2|10b", "3|10c", "4|20b"}
            << QStringList{"1|1", "1|2", "2|2", "3|3", "4|1", "4|2"};
        // Comment lines and CRLF endings are accepted; 10a is renamed in place and keeps id 1.
        QTest::newRow("new code in place, extra code")
            << QByteArray("# comment\r\n10a,20a,20b\r\n") << seed << QStringList{"1|20a", "2|10b", "3|10c", "4|20b"}
            << QStringList{"1|1", "1|2", "2|2", "3|3", "4|1", "4|2"};
        // Mapping onto an existing code drops component 1 and merges its links into 10b without a
        // second 2|2 row; a lone CR also ends a line.
        QTest::newRow("links moved to the existing code")
            << QByteArray("10a,10b,20b\r") << seed << QStringList{"2|10b", "3|10c", "4|20b"}
            << QStringList{"2|1", "2|2", "3|3", "4|1", "4|2"};
        // The target 000 removes the component together with its links.
        QTest::newRow("withdrawn code") << QByteArray("10a,000\n") << seed << QStringList{"2|10b", "3|10c"}
                                        << QStringList{"2|2", "3|3"};
        // Lines apply in order: 10a is merged into 10c first, and then 10c is withdrawn with both
        // sets of links.
        QTest::newRow("mapped, then withdrawn")
            << QByteArray("10a,10c\n10c,000\n") << seed << QStringList{"2|10b"} << QStringList{"2|2"};
        // When one code is mapped twice, the later line wins.
        QTest::newRow("last mapping counts")
            << QByteArray("10a,30a\n10a,30b\n") << seed << QStringList{"1|30b", "2|10b", "3|10c"}
            << QStringList{"1|1", "1|2", "2|2", "3|3"};
        QTest::newRow("codes no component has")
            << QByteArray("fff,eee\nddd,000\n") << seed << QStringList{"1|10a", "2|10b", "3|10c"}
            << QStringList{"1|1", "1|2", "2|2", "3|3"};
        // The trailing blank makes "10a " a different code, so nothing matches.
        QTest::newRow("blanks are part of codes")
            << QByteArray("10a ,20a\n") << seed << QStringList{"1|10a", "2|10b", "3|10c"}
            << QStringList{"1|1", "1|2", "2|2", "3|3"};
        // Even a file with no mappings removes duplicate link rows, leaving a single 1|1.
        QTest::newRow("duplicate links go")
            << QByteArray("# nothing to convert\n") << Links{{1, "10a", 1}, {1, "10a", 1}, {2, "10b", 1}}
            << QStringList{"1|10a", "2|10b"} << QStringList{"1|1", "2|1"};
    }

    void conversion()
    {
        QFETCH(QByteArray, file);
        QFETCH(CodeLinks, seed);
        QFETCH(QStringList, components);
        QFETCH(QStringList, links);
        makeStore(seed);
        TestFiles::write(m_codes, file);
        QCOMPARE(upgrade(m_codes), UpgradeOutcome::Upgraded);
        QCOMPARE(this->components(), components);
        QCOMPARE(this->links(), links);
    }

    void missingFileSkipsTheConversion()
    {
        makeStore({{1, "10a", 1}, {1, "10a", 1}});
        StdoutCapture output(m_dir + QStringLiteral("/stdout.txt"));
        // A missing file still lets the upgrade succeed; it prints a notice, and the duplicate
        // link is removed anyway.
        QCOMPARE(upgrade(m_dir + QStringLiteral("/none.txt")), UpgradeOutcome::Upgraded);
        QVERIFY(output.text().contains(QStringLiteral("code conversion file not read")));
        QCOMPARE(components(), QStringList{"1|10a"});
        QCOMPARE(links(), QStringList{"1|1"});
    }

    void lineWithoutCommaIsSkipped()
    {
        makeStore({{1, "10a", 1}, {2, "10b", 2}});
        TestFiles::write(m_codes, "10a 20a\n\n10b,20b\n");
        StdoutCapture output(m_dir + QStringLiteral("/stdout.txt"));
        QCOMPARE(upgrade(m_codes), UpgradeOutcome::Upgraded);
        QVERIFY(output.text().contains(QStringLiteral("line without a comma skipped: 10a 20a")));
        // The bad line is reported and skipped, and later lines still apply.
        QCOMPARE(components(), (QStringList{"1|10a", "2|20b"}));
    }

    void shippedFileConvertsNothing()
    {
        makeStore({{1, "10a", 1}, {2, "10b", 2}});
        const QByteArray before = TestFiles::read(m_store);
        QCOMPARE(upgrade(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../src/resources/shipped/codes_convert.txt")),
                 UpgradeOutcome::Upgraded);
        QCOMPARE(components(), (QStringList{"1|10a", "2|10b"}));
        QCOMPARE(links(), (QStringList{"1|1", "2|2"}));
        // The shipped file changes no codes or links, yet the upgrade still writes to the store
        // file.
        QVERIFY(TestFiles::read(m_store) != before);
    }
};

TALVO_TEST(CodeConversionTest)

#include "tst_code_conversion.moc"
