/*
 * Checks the factory methods getNewSign, getNewSense and getNewSentence of a project opened
 * through the shared test app's project manager. init writes a dictionary with one sign, opens it,
 * and writes a file that is not really a video outside the folder; cleanup closes the project with
 * false, so each test starts fresh. A new sign gets a positive integer id that getSign does not
 * yet know, while senses and sentences get temporary ids made only of 'n' characters, which is
 * what isTemporaryId checks.
 */
#include "manager_test_app.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/media_hashes.h"
#include "model/project.h"
#include "test_registry.h"

#include <QTest>

// New unsaved records for the editor, made by the open dictionary with the
// dictionary manager's ids.
class NewRecordsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<DictionaryFolder> folder;
    // Returned by openProject and released through closeProject in cleanup; it is never deleted
    // here.
    Project *project = nullptr;
    QString outsideVideo;

    static bool isTemporaryId(const Json &id)
    {
        const QString text = JsonStore::toQString(id);
        // For example, "nnn" counts as temporary, but "" and "n1" do not.
        return !text.isEmpty() && text.count(QLatin1Char('n')) == text.size();
    }

private Q_SLOTS:
    void init()
    {
        folder = std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/records"));
        folder->writeProject(DictionaryFolder::projectObject());
        folder->writeSign(1, DictionaryFolder::signObject(1, 101));
        project = ManagerTestApp::instance()->pm->openProject(folder->projectFile());
        QVERIFY(project);
        // A path with a blank, outside the dictionary folder.
        outsideVideo = TestRegistry::sandbox() + QStringLiteral("/chosen clip.mp4");
        QFile file(outsideVideo);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not really a video");
    }

    void cleanup() { ManagerTestApp::instance()->pm->closeProject(false); }

    void newSignKeepsTheChosenVideoOutside()
    {
        const SignPtr sign = project->getNewSign(outsideVideo);
        QVERIFY(sign);
        QVERIFY(sign->isNew);
        QVERIFY(sign->id.is_number_integer());
        QVERIFY(sign->id.get<qint64>() > 0);
        QCOMPARE(sign->path, outsideVideo);
        // The hash equals a fresh hash of the chosen file.
        QCOMPARE(sign->hash, MediaHashes::getFreshHash(outsideVideo));
        QCOMPARE(sign->media_object.filename(), outsideVideo);
        QCOMPARE(sign->media_object.mediatype(), QStringLiteral("sign"));
        // Not yet imported: the original file name is not the video.
        QVERIFY(sign->media_object.isReplaced());
        QCOMPARE(sign->senses.size(), 1);
        QVERIFY(isTemporaryId(sign->senses.first().id));
        QCOMPARE(sign->senses.first().gloss_texts.size(), 1);
        QCOMPARE(sign->senses.first().gloss_texts.first().lang_id, 0);
        QVERIFY(sign->senses.first().gloss_texts.first().text.isEmpty());
        // The chosen file stays where it is, and the project does not hold the sign yet.
        QVERIFY(QFileInfo::exists(outsideVideo));
        QVERIFY(!project->getSign(sign->id));
    }

    void newSignWithGlossTextsHasNoGlossText()
    {
        // Passing gloss texts, here one default GlossText, gives a sense with no gloss texts
        // instead of the single empty one.
        const SignPtr sign = project->getNewSign(outsideVideo, {GlossText()});
        QVERIFY(sign);
        QVERIFY(sign->senses.first().gloss_texts.isEmpty());
    }

    void twoNewSignsGetDifferentIdsAndKeepTemporarySenseIds()
    {
        const SignPtr first = project->getNewSign(outsideVideo);
        const SignPtr second = project->getNewSign(outsideVideo);
        // The ids differ even though neither sign has been saved.
        QVERIFY(first->id != second->id);
        QVERIFY(isTemporaryId(first->senses.first().id));
        QVERIFY(isTemporaryId(second->senses.first().id));
    }

    void newSense()
    {
        const std::optional<Sense> sense = project->getNewSense();
        QVERIFY(sense);
        QVERIFY(isTemporaryId(sense->id));
        QVERIFY(!sense->grammar_category_id);
        // dialect_ids must hold a value, here an empty one, for this dereference.
        QVERIFY(sense->dialect_ids->isEmpty());
        QVERIFY(sense->gloss_texts.isEmpty());
        QVERIFY(sense->sentences.isEmpty());
    }

    void newSentenceCopiesTheTexts()
    {
        QList<SentenceText> texts{SentenceText()};
        texts.first().text = QStringLiteral("Hello");
        texts.first().lang_id = 1;
        const std::optional<Sentence> sentence = project->getNewSentence(outsideVideo, texts);
        // Changing the caller's list after the call leaves the sentence's text as Hello.
        texts.first().text = QStringLiteral("changed later");
        QVERIFY(sentence);
        QVERIFY(isTemporaryId(sentence->id));
        QCOMPARE(sentence->path, outsideVideo);
        QCOMPARE(sentence->hash, MediaHashes::getFreshHash(outsideVideo));
        QCOMPARE(sentence->media_object.mediatype(), QStringLiteral("sent"));
        QCOMPARE(sentence->media_object.getHash(), sentence->hash);
        QCOMPARE(sentence->sentence_texts.size(), 1);
        QCOMPARE(sentence->sentence_texts.first().text, QStringLiteral("Hello"));

        // With no texts given, the sentence has none.
        const std::optional<Sentence> bare = project->getNewSentence(outsideVideo);
        QVERIFY(bare->sentence_texts.isEmpty());
    }
};

TALVO_APP_TEST(NewRecordsTest)
#include "tst_new_records.moc"
