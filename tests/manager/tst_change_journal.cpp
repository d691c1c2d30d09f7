// The change journal, the saved-media log and the import and export crash
// records, on files of their own (no dictionary manager).
#include "manager/change_journal.h"
#include "manager/crash_records.h"
#include "manager/record_sequence.h"
#include "model/saved_media_log.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// A minimal sign record: the id, an empty senses array, the saved flag and a fixed modified time.
Json signRecord(qint64 id, bool saved)
{
    Json record = Json::object();
    record["id"] = id;
    record["senses"] = Json::array();
    record["saved"] = saved;
    record["modifiedDateTime"] = "2024-01-01T00:00:00+00:00";
    return record;
}

// Keeps the ids of sign records in order and skips dictionary records such as projectName, so
// cases compare only the signs a journal holds.
QList<qint64> signIds(const std::vector<Json> &records)
{
    QList<qint64> ids;
    for (const Json &record : records) {
        if (ChangeJournal::isSignRecord(record))
            ids.append(record["id"].get<qint64>());
    }
    return ids;
}

} // namespace

class ChangeJournalTest : public QObject
{
    Q_OBJECT

private:
    QString root;
    QString working;
    QString dictionary;
    // Paths handed to the journal's callback; the crashed-save case expects none.
    QStringList queued;

    ChangeJournal journal(const QString &projectFile = QString())
    {
        // Defaults to dicts/demo/demo.json so most journals share one dictionary; the callback
        // only collects the paths it gets.
        return ChangeJournal(working, projectFile.isEmpty() ? dictionary + QStringLiteral("/demo.json") : projectFile,
                             [this](const QString &path) { queued.append(path); });
    }

private Q_SLOTS:
    void init()
    {
        // The folder is named after the case and its data row, spaces replaced, so the two rows of
        // removeUnsavedChanges never share files.
        root = TestRegistry::sandbox() + QStringLiteral("/case-") + QString::fromLatin1(QTest::currentTestFunction())
            + QLatin1Char('-') + QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('_'));
        working = root + QStringLiteral("/Talvo");
        dictionary = root + QStringLiteral("/dicts/demo");
        QDir().mkpath(working);
        QDir().mkpath(dictionary + QStringLiteral("/_signs"));
        queued.clear();
    }

    void namesFollowTheProjectFile()
    {
        ChangeJournal changes = journal();
        // Both names come from the working folder and the project file's stem, demo.
        QCOMPARE(changes.getChangesFilePath(), working + QStringLiteral("/changes-demo.json"));
        QCOMPARE(changes.getSavedMediaLogPath(), working + QStringLiteral("/saved-media-demo.json"));
        // No changes file exists until the first record is written.
        QVERIFY(!changes.getChangesFile());
        QVERIFY(changes.recordChanges(Json{{"projectName", "x"}}));
        QCOMPARE(changes.getChangesFile(), changes.getChangesFilePath());
    }

    void recordsAreAppendedInTheRecordForm()
    {
        ChangeJournal changes = journal();
        QVERIFY(changes.recordChanges(Json{{"projectName", "Ünï"}}));
        QVERIFY(changes.recordChanges(signRecord(7, false)));
        const QByteArray text = TestFiles::read(changes.getChangesFilePath());
        // The first record written carries a projectFile key ahead of its own; records are
        // separated by "},\n" and the last one ends with a comma as well.
        QVERIFY(text.startsWith("{\n    \"projectFile\": "));
        // The non-ASCII name is expected raw in the file, not escaped.
        QVERIFY(text.contains("\"projectName\": \"Ünï\"\n},\n{\n"));
        QVERIFY(text.endsWith("}\n},\n") || text.endsWith("\n},\n"));
        const std::vector<Json> records = changes.readRecords();
        QCOMPARE(records.size(), std::size_t(2));
        QCOMPARE(JsonStore::text(records[0], "projectName"), QStringLiteral("Ünï"));
        // readRecords hands back records without the projectFile key.
        QVERIFY(!records[0].contains("projectFile"));
        QCOMPARE(signIds(records), QList<qint64>{7});
    }

    void wordsOfJsonComeBackAsText()
    {
        ChangeJournal changes = journal();
        Json record = signRecord(3, false);
        // Gloss texts that read like JSON words must survive as strings, and the whole record must
        // come back equal.
        record["senses"] = Json::array({Json{{"id", "n"},
                                             {"glossTexts", Json::array({Json{{"langId", 1}, {"text", "null"}},
                                                                          Json{{"langId", 2}, {"text", "true, false"}}})}}});
        QVERIFY(changes.recordChanges(record));
        const Json back = changes.readRecords().at(0);
        QVERIFY(back["senses"][0]["glossTexts"][0]["text"] == Json("null"));
        QVERIFY(back["senses"][0]["glossTexts"][1]["text"] == Json("true, false"));
        QVERIFY(back == record);
    }

    void aRecordCutOffByACrashIsDropped()
    {
        ChangeJournal changes = journal();
        QVERIFY(changes.recordChanges(Json{{"projectName", "first"}}));
        QVERIFY(changes.recordChanges(signRecord(5, true)));
        QFile file(changes.getChangesFilePath());
        QVERIFY(file.open(QIODevice::Append));
        // The first 40 bytes of a serialised record stand in for a write cut off by a crash.
        file.write(RecordSequence::serialise(signRecord(6, false)).left(40));
        file.close();
        bool cutOff = false;
        const std::vector<Json> all = RecordSequence::parse(TestFiles::read(changes.getChangesFilePath()), &cutOff);
        QVERIFY(cutOff);
        // The parse flags the cut and keeps the two whole records: the projectName one and sign 5.
        QCOMPARE(all.size(), std::size_t(2));
        QCOMPARE(signIds(changes.readRecords()), QList<qint64>{5});
        // A later session appended after the cut-off record.
        QVERIFY(changes.recordChanges(signRecord(8, false)));
        // Sign 8 follows the fragment in the file, yet it is read, so the fragment doesn't hide
        // what comes after it.
        QCOMPARE(signIds(changes.readRecords()), (QList<qint64>{5, 8}));
    }

    void updateLastChangeMarksTheLastSignRecord()
    {
        ChangeJournal changes = journal();
        changes.recordChanges(signRecord(1, false));
        changes.recordChanges(signRecord(2, false));
        changes.recordChanges(Json{{"projectDescription", "d"}});
        // Sign 2, the last sign record, is marked saved though a description record follows it;
        // sign 1 stays unsaved and the description gets no saved key.
        changes.updateLastChange();
        const std::vector<Json> records = changes.readRecords();
        QVERIFY(!ChangeJournal::isSaved(records[0]));
        QVERIFY(ChangeJournal::isSaved(records[1]));
        QVERIFY(!records[2].contains("saved"));
    }

    void removeUnsavedChanges_data()
    {
        QTest::addColumn<bool>("withDescription");
        QTest::addColumn<bool>("journalKept");
        // With a description the journal keeps one record once the unsaved sign goes; without it
        // nothing is left and the file is expected gone.
        QTest::newRow("description kept") << true << true;
        QTest::newRow("only the unsaved sign") << false << false;
    }

    void removeUnsavedChanges()
    {
        QFETCH(bool, withDescription);
        QFETCH(bool, journalKept);
        ChangeJournal changes = journal();
        if (withDescription)
            changes.recordChanges(Json{{"projectDescription", "d"}});
        changes.recordChanges(signRecord(9, false));
        changes.removeUnsavedChanges();
        QCOMPARE(changes.getChangesFile().has_value(), journalKept);
        if (journalKept) {
            const std::vector<Json> records = changes.readRecords();
            QCOMPARE(records.size(), std::size_t(1));
            QCOMPARE(JsonStore::text(records[0], "projectDescription"), QStringLiteral("d"));
        }
    }

    void aFinishedSaveDropsOnlyItsOwnRecord()
    {
        ChangeJournal changes = journal();
        // The first removeLastSignRecord drops 8, the last sign, and keeps 4; the second drops 4,
        // and with nothing left the file goes.
        changes.recordChanges(signRecord(4, false)); // kept over from a recovery
        changes.recordChanges(signRecord(8, false));
        changes.removeLastSignRecord();
        QCOMPARE(signIds(changes.readRecords()), QList<qint64>{4});
        changes.removeLastSignRecord();
        QVERIFY(!changes.getChangesFile());
    }

    // Dictionaries named demo in two places share one changes file, yet each journal reads and
    // removes only its own records.
    void dictionariesOfOneNameKeepApart()
    {
        ChangeJournal mine = journal();
        ChangeJournal other = journal(root + QStringLiteral("/elsewhere/demo/demo.json"));
        QCOMPARE(other.getChangesFilePath(), mine.getChangesFilePath());
        mine.recordChanges(signRecord(1, false));
        other.recordChanges(signRecord(2, false));
        other.recordChanges(Json{{"projectName", "other"}});
        QCOMPARE(signIds(mine.readRecords()), QList<qint64>{1});
        // After mine removes its records the file stays for other's sign and projectName records;
        // removing those at last deletes it.
        mine.removeUnsavedChanges();
        mine.removeLastSignRecord();
        QVERIFY(mine.readRecords().empty());
        QCOMPARE(signIds(other.readRecords()), QList<qint64>{2});
        QCOMPARE(other.readRecords().size(), std::size_t(2));
        other.removeDictionaryRecords();
        other.removeLastSignRecord();
        QVERIFY(!other.getChangesFile());
    }

    void aJournalOfAnOlderReleaseCountsForItsName()
    {
        ChangeJournal changes = journal();
        // A bare record with no projectFile header, as an older release wrote it; it still counts
        // for the journal of this name.
        TestFiles::write(changes.getChangesFilePath(), RecordSequence::serialise(signRecord(3, true)));
        QCOMPARE(signIds(changes.readRecords()), QList<qint64>{3});
    }

    void anAbortedSaveDeletesWhatItWrote()
    {
        ChangeJournal changes = journal();
        const QString written = dictionary + QStringLiteral("/_signs/a_id1.mp4");
        const QString listedOnly = dictionary + QStringLiteral("/_signs/b_id2.mp4");
        TestFiles::write(written, "new");
        TestFiles::write(listedOnly, "old");
        TestFiles::write(changes.getSavedMediaLogPath(), (written + QLatin1Char('\n') + listedOnly + QLatin1Char('\n')).toUtf8());
        // Only files in the given list are deleted; a file merely named in the log survives, and
        // the log itself is removed.
        changes.clearSavedMediaLog(QStringList{written});
        QVERIFY(!QFileInfo::exists(written));
        QVERIFY(QFileInfo::exists(listedOnly));
        QVERIFY(!changes.getSavedMediaLog());
    }

    void aCrashedSaveIsUndoneFileByFile()
    {
        ChangeJournal changes = journal();
        const QString folder = dictionary + QStringLiteral("/_sentences/");
        // Written over by the save: its earlier content is in its .old copy.
        const QString replaced = folder + QStringLiteral("r_id1.mp4");
        // Existed before, never reached by the save.
        const QString untouched = folder + QStringLiteral("u_id2.mp4");
        // Made by the save.
        const QString made = folder + QStringLiteral("m_id3.mp4");
        // Its .old copy made, the save crashed before the import ended.
        const QString begun = folder + QStringLiteral("b_id4.mp4");
        // Made by the save, then written again by another save after the crash.
        const QString rewritten = folder + QStringLiteral("w_id5.mp4");
        // Never reached by the save; another save wrote it after the crash.
        const QString later = folder + QStringLiteral("l_id6.mp4");
        // A stale .old copy of an earlier save, and its file not reached.
        const QString stale = folder + QStringLiteral("s_id8.mp4");
        // Outside the dictionary: never deleted.
        const QString outside = root + QStringLiteral("/chosen_id7.mp4");
        TestFiles::write(untouched, "before");
        TestFiles::write(stale, "current");
        TestFiles::write(stale + QStringLiteral(".old"), "older");
        TestFiles::write(replaced + QStringLiteral(".old"), "earlier");
        TestFiles::write(replaced, "half new");
        TestFiles::write(made, "new");
        TestFiles::write(begun + QStringLiteral(".old"), "begun earlier");
        TestFiles::write(begun, "begun earlier");
        TestFiles::write(rewritten, "crashed save's");
        TestFiles::write(outside, "chosen");
        // Every file gets a target line; old-copy and wrote lines follow only for the steps the
        // crashed save reached.
        QByteArray log;
        for (const QString &target : {replaced, untouched, made, begun, rewritten, later, stale, outside})
            log += SavedMediaLog::targetLine(target);
        log += SavedMediaLog::oldCopyLine(replaced + QStringLiteral(".old")) + SavedMediaLog::wroteLine(replaced)
            + SavedMediaLog::wroteLine(made) + SavedMediaLog::oldCopyLine(begun + QStringLiteral(".old"))
            + SavedMediaLog::wroteLine(rewritten) + SavedMediaLog::wroteLine(outside);
        TestFiles::write(changes.getSavedMediaLogPath(), log);
        // After the crash another save wrote two of the files (one of them
        // keeping its size).
        TestFiles::write(rewritten, "another save's", QDateTime::currentDateTime().addSecs(5));
        TestFiles::write(later, "another save's");

        // Expected: replaced gets its .old content back and loses the .old, made and begun's .old
        // go, and rewritten, later, stale with its .old, untouched and outside keep their content.
        // Rewritten has the same size as the crash's content, so only its modification time five
        // seconds later marks it as written after the crash.
        changes.clearSavedMediaLog();
        QCOMPARE(TestFiles::read(replaced), QByteArray("earlier"));
        QVERIFY(!QFileInfo::exists(replaced + QStringLiteral(".old")));
        QCOMPARE(TestFiles::read(untouched), QByteArray("before"));
        QVERIFY(!QFileInfo::exists(made));
        QCOMPARE(TestFiles::read(begun), QByteArray("begun earlier"));
        QVERIFY(!QFileInfo::exists(begun + QStringLiteral(".old")));
        QCOMPARE(TestFiles::read(rewritten), QByteArray("another save's"));
        QCOMPARE(TestFiles::read(later), QByteArray("another save's"));
        QCOMPARE(TestFiles::read(stale), QByteArray("current"));
        QCOMPARE(TestFiles::read(stale + QStringLiteral(".old")), QByteArray("older"));
        QCOMPARE(TestFiles::read(outside), QByteArray("chosen"));
        QVERIFY(!changes.getSavedMediaLog());
        // Nothing is handed to the callback.
        QVERIFY(queued.isEmpty());
    }

    void exportRecordsAccumulate()
    {
        CrashRecords records(working, [this](const QString &path) { queued.append(path); });
        // Backslashes in the destination are expected as forward slashes in the record.
        QVERIFY(records.recordExportInfo(QStringLiteral("/d/a/a.json"), QStringLiteral("C:\\out\\a.pelda"), true));
        QVERIFY(records.recordExportInfo(QStringLiteral("/d/b/b.json"), QStringLiteral("/out/b.pelda"), false));
        // Both exports gather in one file under exports, each holding dest, existing_read_write
        // and the project path.
        const std::optional<Json> content = JsonStore::readFile(records.exportRecordPath());
        QVERIFY(content);
        const Json &exports = (*content)["exports"];
        QCOMPARE(exports.size(), std::size_t(2));
        QCOMPARE(JsonStore::toQString(exports[0]["dest"]), QStringLiteral("C:/out/a.pelda"));
        QVERIFY(exports[0]["existing_read_write"] == Json(true));
        QCOMPARE(JsonStore::toQString(exports[1]["project"]), QStringLiteral("/d/b/b.json"));
        records.removeExportInfo();
        QVERIFY(!QFileInfo::exists(records.exportRecordPath()));
    }

    void importRecordsAreARecordSequence()
    {
        CrashRecords records(working, {});
        QVERIFY(records.recordImportInfo(QStringLiteral("/a/x.pelda"), QStringLiteral("/d/x")));
        const std::vector<Json> read = RecordSequence::parse(TestFiles::read(records.importRecordPath()));
        QCOMPARE(read.size(), std::size_t(1));
        // Import records use the record form and hold the archive under pelda and the destination
        // under dest.
        QVERIFY(read[0] == (Json{{"pelda", "/a/x.pelda"}, {"dest", "/d/x"}}));
        records.removeImportInfo();
        QVERIFY(!QFileInfo::exists(records.importRecordPath()));
    }
};

TALVO_TEST(ChangeJournalTest)
#include "tst_change_journal.moc"
