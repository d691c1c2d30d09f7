/*
 * Checks MinVersionCheck::check, which reads a dictionary file and compares its minTalvoVersion
 * with the running version, then reports whether it passes and which minimum stopped it. Each row
 * writes its content to the same sandbox file d.json, whose path init sets, and checks it against
 * 0.9.6_260801. The rows show that the key is matched only in the indented form and only near the
 * start of the file, and that a value that cannot be compared, or a missing key, passes with no
 * minimum reported.
 */
#include "manager/min_version_check.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QTest>

class MinVersionCheckTest : public QObject
{
    Q_OBJECT

private:
    QString m_file;

private Q_SLOTS:
    void init() { m_file = TestRegistry::sandbox() + QStringLiteral("/d.json"); }

    void check_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("minimum");
        // Builds the indented layout with the key on a line of its own, which is the form the
        // check matches.
        const auto project = [](const char *minimum) {
            return QByteArray("{\n    \"projectName\": \"D\",\n    \"minTalvoVersion\": \"") + minimum
                   + "\",\n    \"signCount\": 0\n}";
        };
        QTest::newRow("same version") << project("0.9.6_260801") << true << QString();
        QTest::newRow("older version") << project("0.9.4") << true << QString();
        // The version is the same, but the build after the underscore is later, so the check
        // fails.
        QTest::newRow("newer build") << project("0.9.6_260901") << false << QStringLiteral("0.9.6_260901");
        QTest::newRow("newer version") << project("1.0.0") << false << QStringLiteral("1.0.0");
        QTest::newRow("cannot be compared") << project("next") << true << QString();
        QTest::newRow("no key") << QByteArray("{\"projectName\": \"D\"}") << true << QString();
        // With no blank after the colon, the key is not found, so even 9.0.0 passes.
        QTest::newRow("compact form not matched") << QByteArray("{\"minTalvoVersion\":\"9.0.0\",}") << true << QString();
        // 1600 leading blanks push the key past the part of the file that is read, so 9.0.0
        // passes.
        QTest::newRow("key beyond the head") << QByteArray(1600, ' ') + project("9.0.0") << true << QString();
    }

    void check()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, passes);
        QFETCH(QString, minimum);
        QFile file(m_file);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        const MinVersionCheck::Outcome outcome = MinVersionCheck::check(m_file, QStringLiteral("0.9.6_260801"));
        QCOMPARE(outcome.passes, passes);
        QCOMPARE(outcome.minimumVersion, minimum);
    }

    void pathsNotRead()
    {
        // A missing file passes unless its name ends in lower-case .json, so .JSON passes; an
        // empty path fails.
        QVERIFY(MinVersionCheck::check(QStringLiteral("/nowhere/a.pelda"), QStringLiteral("0.9.6")).passes);
        QVERIFY(MinVersionCheck::check(QStringLiteral("/nowhere/a.JSON"), QStringLiteral("0.9.6")).passes);
        QVERIFY(!MinVersionCheck::check(QStringLiteral("/nowhere/a.json"), QStringLiteral("0.9.6")).passes);
        QVERIFY(!MinVersionCheck::check(QString(), QStringLiteral("0.9.6")).passes);
    }
};

TALVO_TEST(MinVersionCheckTest)
#include "tst_min_version_check.moc"
