// The names typed for an archive and a dictionary folder, and the import's
// destination check.
#include "exchange/import_destination.h"
#include "exchange/name_validators.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(QValidator::State)
Q_DECLARE_METATYPE(ImportDestination::Kind)

class NameChecksTest : public QObject
{
    Q_OBJECT

    // Runs `validator` on `text` with the cursor at `cursor` (-1: the end);
    // the state and the message of the signal it sent ("" when none).
    static std::pair<QValidator::State, QString> validate(NameValidatorBase &validator, QString text, int cursor,
                                                          bool *moveCursor = nullptr)
    {
        QSignalSpy invalid(&validator, &NameValidatorBase::invalidChar);
        QSignalSpy intermediate(&validator, &NameValidatorBase::intermedChar);
        QSignalSpy valid(&validator, &NameValidatorBase::validChar);
        int pos = cursor < 0 ? int(text.size()) : cursor;
        const QValidator::State state = validator.validate(text, pos);
        if (valid.size() != 1)
            return {state, QStringLiteral("validChar not sent once")};
        if (moveCursor)
            *moveCursor = !invalid.isEmpty() && invalid.first().at(1).toBool();
        if (!intermediate.isEmpty())
            return {state, intermediate.first().at(0).toString()};
        if (!invalid.isEmpty())
            return {state, invalid.first().at(0).toString()};
        return {state, QString()};
    }

    static void addNameColumns()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QValidator::State>("state");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("move");
    }

private Q_SLOTS:
    void archiveNames_data()
    {
        addNameColumns();
        const QString start = QStringLiteral("Filename must start with a letter or a number.");
        const QString useExtension = QStringLiteral("Use extension \".pelda\" or no extension.");
        const QString follow = QStringLiteral("Follow this character with a letter or a number.");
        const QString reserved = QStringLiteral("Do not use reserved filename.");
        QTest::newRow("empty") << "" << -1 << QValidator::Acceptable << "" << false;
        QTest::newRow("plain") << "asl-2024" << -1 << QValidator::Acceptable << "" << false;
        for (const char *lead : {"-a", "_a", ".a", ",a", " a"})
            QTest::newRow(qPrintable(QStringLiteral("leading %1").arg(QLatin1Char(lead[0]))))
                << lead << -1 << QValidator::Invalid << start << false;
        QTest::newRow("blank") << "a b" << -1 << QValidator::Invalid << "Use \"-\" or \"_\" instead of blank space." << false;
        QTest::newRow("second point") << "a.b." << 4 << QValidator::Invalid
                                      << "\".\" can only be used once in the extension \".pelda\"." << false;
        QTest::newRow("trailing point") << "asl." << -1 << QValidator::Intermediate << useExtension << false;
        QTest::newRow("zip extension") << "asl.zip" << -1 << QValidator::Intermediate
                                       << "Invalid extension <b style=\"color:red;\">\".zip\"</b>. " + useExtension << false;
        QTest::newRow("upper-case pelda") << "asl.PELDA" << -1 << QValidator::Acceptable << "" << false;
        QTest::newRow("separator after separator") << "a_-" << -1 << QValidator::Invalid << follow << false;
        QTest::newRow("separator before separator") << "a--b" << 2 << QValidator::Invalid << follow << true;
        QTest::newRow("separator inside") << "a-b" << 2 << QValidator::Acceptable << "" << false;
        QTest::newRow("trailing separator") << "a-" << -1 << QValidator::Intermediate << follow << false;
        QTest::newRow("separator before extension") << "a-.pelda" << 2 << QValidator::Intermediate << follow << false;
        QTest::newRow("forbidden") << "a?" << -1 << QValidator::Invalid << "\"?\" Do not use this character." << false;
        QTest::newRow("forbidden pasted elsewhere names the last") << "a#bc" << -1 << QValidator::Invalid
                                                                   << "\"c\" Do not use this character." << false;
        QTest::newRow("con") << "con" << -1 << QValidator::Intermediate << "con: " + reserved << false;
        QTest::newRow("Lpt1") << "Lpt1" << -1 << QValidator::Intermediate << "Lpt1: " + reserved << false;
        QTest::newRow("com0.pelda") << "com0.pelda" << -1 << QValidator::Intermediate << "com0.pelda: " + reserved << false;
        QTest::newRow("console") << "console" << -1 << QValidator::Acceptable << "" << false;
    }

    void archiveNames()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QValidator::State, state);
        QFETCH(QString, message);
        QFETCH(bool, move);
        FileNameValidator validator;
        bool moved = false;
        const auto [got, said] = validate(validator, text, cursor, &moved);
        QCOMPARE(got, state);
        QCOMPARE(said, message);
        QCOMPARE(moved, move);
    }

    void folderNames_data()
    {
        addNameColumns();
        QTest::newRow("my-dict") << "my-dict" << -1 << QValidator::Acceptable << "" << false;
        QTest::newRow("leading point") << ".a" << -1 << QValidator::Invalid
                                       << "Folder must start with a letter or a number." << false;
        QTest::newRow("point") << "my.dict" << 3 << QValidator::Invalid << "\".\" Do not use this character." << false;
        QTest::newRow("trailing separator") << "my_" << -1 << QValidator::Intermediate
                                            << "Follow this character with a letter or a number." << false;
        QTest::newRow("aux") << "aux" << -1 << QValidator::Intermediate << "aux: Do not use reserved filename." << false;
    }

    void folderNames()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QValidator::State, state);
        QFETCH(QString, message);
        QFETCH(bool, move);
        FolderNameValidator validator;
        bool moved = false;
        const auto [got, said] = validate(validator, text, cursor, &moved);
        QCOMPARE(got, state);
        QCOMPARE(said, message);
        QCOMPARE(moved, move);
    }

    void destinations_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("present"); // below the location: folders end in "/"
        QTest::addColumn<ImportDestination::Kind>("kind");
        QTest::addColumn<bool>("allowed");       // without Replace
        QTest::addColumn<bool>("allowedReplacing");
        using K = ImportDestination::Kind;
        QTest::newRow("no name") << "" << QStringList() << K::NoName << false << false;
        QTest::newRow("new") << "asl" << QStringList() << K::New << true << true;
        QTest::newRow("empty folder") << "asl" << QStringList{"asl/"} << K::EmptyFolder << true << true;
        QTest::newRow("same dictionary") << "asl" << QStringList{"asl/asl.json:asl-id"} << K::SameDictionary << false << true;
        QTest::newRow("other dictionary") << "asl" << QStringList{"asl/asl.json:bsl-id"} << K::OtherDictionary << false << false;
        QTest::newRow("folder of other files") << "asl" << QStringList{"asl/notes.txt"} << K::NotEmpty << false << false;
        QTest::newRow("a file") << "asl" << QStringList{"asl"} << K::NotEmpty << false << false;
        QTest::newRow("a link") << "asl" << QStringList{"asl@"} << K::NotEmpty << false << false;
        QTest::newRow("work name") << "asl-import" << QStringList() << K::ReservedName << false << false;
        QTest::newRow("displaced name") << "asl-orig" << QStringList() << K::ReservedName << false << false;
        QTest::newRow("work folder left") << "asl" << QStringList{"asl-import/"} << K::Leftover << false << false;
        QTest::newRow("displaced folder left") << "asl" << QStringList{"asl/asl.json:asl-id", "asl-orig/"} << K::Leftover
                                               << false << false;
        QTest::newRow("suffix elsewhere in the location") << "asl" << QStringList{"asl/"} << K::EmptyFolder << true << true;
    }

    void destinations()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, present);
        QFETCH(ImportDestination::Kind, kind);
        QFETCH(bool, allowed);
        QFETCH(bool, allowedReplacing);
        QTemporaryDir dir;
        const QString location = dir.path() + QStringLiteral("/x-import/y-orig");
        QVERIFY(QDir().mkpath(location));
        QMap<QString, QString> ids;
        for (const QString &entry : present) {
            const QString path = location + QLatin1Char('/') + entry.section(QLatin1Char(':'), 0, 0);
            if (path.endsWith(QLatin1Char('/'))) {
                QVERIFY(QDir().mkpath(path));
            } else if (path.endsWith(QLatin1Char('@'))) {
                QVERIFY(QFile::link(dir.path(), path.chopped(1)));
            } else {
                QVERIFY(QDir().mkpath(QFileInfo(path).path()));
                QFile file(path);
                QVERIFY(file.open(QIODevice::WriteOnly));
                ids.insert(path, entry.section(QLatin1Char(':'), 1));
            }
        }
        const auto idOf = [&ids](const QString &file) -> std::optional<QString> {
            return ids.contains(file) ? std::optional<QString>(ids.value(file)) : std::nullopt;
        };
        const ImportDestination::Kind got = ImportDestination::check(location, name, QStringLiteral("asl-id"), idOf);
        QCOMPARE(got, kind);
        QCOMPARE(ImportDestination::allowsImport(got, false), allowed);
        QCOMPARE(ImportDestination::allowsImport(got, true), allowedReplacing);
    }
};

TALVO_TEST(NameChecksTest)
#include "tst_name_checks.moc"
