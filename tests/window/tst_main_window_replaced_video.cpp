// A video replaced in the sign editor through the player's media button stays
// a change until it is saved, whatever row the user selects after it, and the
// save writes it into the sign file with the hash of the chosen file, so that
// choosing that file again finds it in the dictionary.
#include "core/json_store.h"
#include "shell/dialog_answerer.h"
#include "signpage/info_page.h"
#include "signpage/q_push_button_elided_text.h"
#include "signpage/sense_widget.h"
#include "signpage/sentence_widget.h"
#include "signpage/video_widget_vlc.h"
#include "window_fixture.h"

#include <QAction>
#include <QStatusBar>

using namespace WindowFixture;

class MainWindowReplacedVideoTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dictionary;
    std::unique_ptr<Window> fixture;

    MainWindow &window() { return *fixture->window; }
    Player &player() { return *window().player; }

    // Sign 1 ("apple") gets the example sentence 301 with a video of its
    // own; sign 3 ("cherry") loses its senses.
    void writeSigns()
    {
        const QString sentenceVideo = dictionary->folder.dir() + QStringLiteral("/_sentences/apple_id301.mp4");
        QVERIFY(!MediaMaker::colourVideo(sentenceVideo, QStringLiteral("yellow"), QSize(160, 120), 0.5).isEmpty());
        Json apple = DictionaryFolder::signObject(1, 101, QStringLiteral("apple"));
        apple["senses"][0]["sentences"] = Json::array(
            {Json{{"id", 301},
                  {"path", "/_sentences/apple_id301.mp4"},
                  {"hash", ProjectManager::getFreshHash(sentenceVideo).toStdString()},
                  {"sentenceTexts", Json::array({Json{{"langId", 1}, {"text", "an apple"}}})}}});
        dictionary->folder.writeSign(1, apple);
        Json cherry = DictionaryFolder::signObject(3, 103, QStringLiteral("cherry"));
        cherry["senses"] = Json::array();
        dictionary->folder.writeSign(3, cherry);
    }

    // A video from outside the dictionary, made once.
    static QString chosenVideo()
    {
        static const QString made = MediaMaker::colourVideo(TestRegistry::sandbox() + QStringLiteral("/chosen/plum.mp4"),
                                                            QStringLiteral("purple"), QSize(160, 120), 0.5);
        return made;
    }

    // The page's sense or sentence row.
    PageRow *row(const QString &kind)
    {
        if (kind == QLatin1String("sense"))
            return window().infoPage->findChild<SenseWidget *>();
        return window().infoPage->findChild<SentenceWidget *>();
    }

    QString shownFile()
    {
        return player().current_media ? player().current_media->filename() : QString();
    }

    // Clicks the row and waits until the player shows its video.
    void clickRow(const QString &kind)
    {
        PageRow *clicked = row(kind);
        QVERIFY(clicked);
        QTest::mouseClick(clicked, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(window().infoPage->selected_widget.data(), clicked);
        QTRY_COMPARE(shownFile(), clicked->video().filename());
    }

    void saveFollowsDirty()
    {
        QCOMPARE(window().saveSignAction->isEnabled(), window().dirty());
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(!chosenVideo().isEmpty());
        // A question nobody answered closes instead of waiting.
        DialogAnswerer::setUnattended(true);
    }

    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    void init()
    {
        clearWindowSettings();
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        manager().stopInactivityTimer();
        dictionary = std::make_unique<Dictionary>(QStringLiteral("Replaced"), true);
        writeSigns();
        fixture = std::make_unique<Window>();
        fixture->open(dictionary->projectFile());
        QVERIFY(manager().currentProject());
        window().show();
    }

    void cleanup()
    {
        // A failed row leaves no lock behind for the next one.
        if (fixture && window().editing)
            window().leaveEdit(false);
        fixture.reset();
        dictionary.reset();
        DialogAnswerer::clearAnswers();
    }

    void aReplacedVideoIsSaved_data()
    {
        QTest::addColumn<qint64>("sign");
        QTest::addColumn<QString>("replaced"); // the row whose video is replaced; none without senses
        QTest::addColumn<QString>("then");     // the row clicked after the replacement
        QTest::addColumn<QString>("record");   // the record of the sign file that holds the video
        QTest::addColumn<QString>("stored");

        QTest::newRow("sign video, then the sentence row")
            << qint64(1) << "sense" << "sentence" << "" << "/_signs/plum_id1.mp4";
        QTest::newRow("sentence video, then the sense row")
            << qint64(1) << "sentence" << "sense" << "/senses/0/sentences/0" << "/_sentences/plum_id301.mp4";
        QTest::newRow("sign without senses") << qint64(3) << "" << "" << "" << "/_signs/plum_id3.mp4";
    }

    void aReplacedVideoIsSaved()
    {
        QFETCH(qint64, sign);
        QFETCH(QString, replaced);
        QFETCH(QString, then);
        QFETCH(QString, record);
        QFETCH(QString, stored);

        manager().findSignById(sign);
        QApplication::processEvents();
        window().editSignAction->trigger();
        QVERIFY(window().editing);
        if (replaced.isEmpty())
            QTRY_VERIFY(!shownFile().isEmpty());
        else
            clickRow(replaced);
        QVERIFY(!window().dirty());
        saveFollowsDirty();

        DialogAnswerer::answerPath(chosenVideo());
        QTest::mouseClick(player().AddEditMediaBtn, Qt::LeftButton);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QTRY_COMPARE(shownFile(), chosenVideo());
        QVERIFY(window().dirty());
        QTRY_VERIFY(window().saveSignAction->isEnabled());
        if (!then.isEmpty())
            clickRow(then);
        QVERIFY(window().dirty());
        saveFollowsDirty();

        window().saveSignAction->trigger();
        QCOMPARE(window().statusBar()->currentMessage(), QStringLiteral("Sign saved"));
        QVERIFY(window().editing);
        const Json file = dictionary->folder.readJson(QStringLiteral("_signs/%1.json").arg(sign));
        const auto stringAt = [&file, &record](const char *key) {
            return JsonStore::toQString(file.value(Json::json_pointer((record + key).toStdString()), Json()));
        };
        QCOMPARE(stringAt("/path"), stored);
        QVERIFY(dictionary->folder.exists(stored.mid(1)));
        // The hash is that of the chosen file, as for a new sign's video: the
        // same file chosen again is the one now in the dictionary.
        QCOMPARE(stringAt("/hash"), ProjectManager::getFreshHash(chosenVideo()));
        QCOMPARE(manager().getFileByHash(chosenVideo(), replaced == QLatin1String("sentence") ? QStringLiteral("sent") : QStringLiteral("sign")),
                 dictionary->folder.dir() + stored);
        QTRY_VERIFY(!window().dirty());
        saveFollowsDirty();

        // Saved: closing the editor asks nothing.
        window().leaveEditAction->trigger();
        QVERIFY(!window().editing);
        QCOMPARE(DialogAnswerer::askedTexts(), QStringList());
    }
};

TALVO_APP_TEST(MainWindowReplacedVideoTest)

#include "tst_main_window_replaced_video.moc"
