/*
 * Checks the sign player in editing mode against a dictionary copied by SignMediaFixture and
 * opened through the shared ProjectManager. init opens the project, puts a new editing player into
 * a main window and gives it a MediaChoiceStandIn: its queued answers stand for the user's choice
 * of file, and its asked list records each question. showAndEdit loads sign 7, waits for the load
 * timer, and only then enters editing mode. The tests read the media button's text, tool tip and
 * style, the amendCurrentVideo signal, dirty() and the deleted overlay. cleanup closes the window,
 * which destroys the player, and then closes the project.
 */
#include "json_meta_type.h"
#include "manager_test_app.h"
#include "manager/project_manager.h"
#include "media_choice_stand_in.h"
#include "model/project.h"
#include "sign_media_fixture.h"
#include "signpage/deleted_overlay.h"
#include "signpage/load_timer.h"
#include "signpage/q_push_button_elided_text.h"
#include "signpage/video_widget_vlc.h"
#include "test_registry.h"

#include <QFile>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

void settleEditing(Player &player)
{
    QTRY_VERIFY_WITH_TIMEOUT(!player.load_timer->isActive(), 3000);
}

QString red()
{
    // Style sheet expected on a marked button, built from QColor::name, which gives the form
    // #ff0000 for red.
    return QStringLiteral("color: %1").arg(QColor(Qt::red).name());
}

} // namespace

// The sign player in editing mode: the media button, replacing the video,
// the deleted look, on a dictionary opened with the real manager.
class PlayerEditingTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<SignMediaFixture> fixture;
    ProjectManager *pm = nullptr;
    std::unique_ptr<QMainWindow> window;
    // Owned by the window as its central widget, so the test never deletes it itself.
    Player *player = nullptr;
    MediaChoiceStandIn choice;

    // Style of an unmarked button, built from the player's own btnTextColor so the expectation
    // follows that colour.
    QString normal() const { return QStringLiteral("color: %1").arg(player->btnTextColor.name()); }

    // Shows sign 7 with `medium` (none: the sign's own video) and enters
    // editing mode.
    void showAndEdit(const std::optional<MediaObject> &medium = std::nullopt)
    {
        pm->sign = pm->currentProject()->getSign(7);
        QVERIFY(pm->sign);
        pm->sign->selected_video = medium;
        player->onModelReset(pm->sign);
        // Starts the load timer and waits for it to run out, so the medium is loaded before
        // editing mode reads it.
        player->load_timer->start();
        settleEditing(*player);
        player->enterEditingMode();
    }

private Q_SLOTS:
    // Json travels in amendCurrentVideo's arguments; registering it lets QSignalSpy store it in a
    // QVariant and hand it back.
    void initTestCase() { qRegisterMetaType<Json>(); }

    void init()
    {
        pm = ManagerTestApp::instance()->pm;
        fixture = std::make_unique<SignMediaFixture>(QStringLiteral("editing"));
        QVERIFY(pm->openProject(fixture->folder->projectFile()));
        window = std::make_unique<QMainWindow>();
        player = new Player(pm, true);
        player->setMediaChoice(&choice);
        window->setCentralWidget(player);
        window->resize(400, 360);
        window->show();
        // Clears answers and questions left by earlier tests; the object keeps its address, which
        // is the one passed to setMediaChoice.
        choice = MediaChoiceStandIn();
    }

    void cleanup()
    {
        // The window goes first, so the player is destroyed while the project it shows is still
        // open.
        window.reset();
        pm->closeProject(false);
        pm->sign.reset();
    }

    void buttonNamesTheShownFile_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("removeFirst");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<bool>("marked");
        // {path} stands for the fixture path of the shown file, which the test fills in before
        // comparing.
        QTest::newRow("present sign video") << "_signs/cat_id7.mp4" << "sign" << false << "{path}"
                                            << "Click to change video" << false;
        // Missing file: the text names only the file, the tool tip gives the full path, and the
        // button is red.
        QTest::newRow("missing sign video") << "_signs/cat_id7.mp4" << "sign" << true << "<< Missing video: cat_id7.mp4 >>"
                                            << "Missing video: {path}<br><br>Click to find and add video" << true;
        QTest::newRow("saved sentence") << "_sentences/hi_id31.mp4" << "sent" << false << "{path}"
                                        << "Click to change video" << false;
        // The file exists but has no id in its name, so it is marked red anyway.
        QTest::newRow("sentence not yet saved") << "_sentences/new_sentence.mp4" << "sent" << false << "{path}"
                                                << "Click to change video" << true;
    }

    void buttonNamesTheShownFile()
    {
        QFETCH(QString, shown);
        QFETCH(QString, type);
        QFETCH(bool, removeFirst);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(bool, marked);
        const QString path = fixture->path(shown);
        // Rows with a present file need a real one, and removeFirst needs one to remove, so its
        // QVERIFY can pass.
        if (!QFile::exists(path))
            SignMediaFixture::makeVideo(path);
        if (removeFirst)
            QVERIFY(QFile::remove(path));
        // Sign rows show the sign's own video; the other rows select the file as the sign's
        // medium.
        showAndEdit(type == QLatin1String("sign") ? std::nullopt : std::optional<MediaObject>(MediaObject(path, type)));
        QVERIFY(player->AddEditMediaBtn->isVisible());
        QCOMPARE(player->AddEditMediaBtn->text(), QString(text).replace(QStringLiteral("{path}"), path));
        QCOMPARE(player->AddEditMediaBtn->toolTip(), QString(toolTip).replace(QStringLiteral("{path}"), path));
        QCOMPARE(player->AddEditMediaBtn->styleSheet(), marked ? red() : normal());
    }

    void missingPathIsEscapedInTheToolTip()
    {
        const QString path = fixture->path(QStringLiteral("_sentences/a<b>&c.mp4"));
        showAndEdit();
        // A sentence selected while editing whose file is missing.
        player->onLoadMediaFile(MediaObject(path, QStringLiteral("sent")));
        player->load_timer->start();
        settleEditing(*player);
        QCOMPARE(player->AddEditMediaBtn->text(), QStringLiteral("<< Missing video: a<b>&c.mp4 >>"));
        // The tool tip is rich text, so the name's < > & are escaped and no <b> tag appears, while
        // the button text shows them raw.
        QVERIFY(player->AddEditMediaBtn->toolTip().contains(QStringLiteral("a&lt;b&gt;&amp;c.mp4")));
        QVERIFY(!player->AddEditMediaBtn->toolTip().contains(QStringLiteral("<b>")));
    }

    void newSignShowsItsVideoInRed()
    {
        pm->sign = pm->currentProject()->getSign(7);
        // An id of 0 makes the sign new, and its video is then shown by full path in red.
        pm->sign->id = 0;
        player->onModelReset(pm->sign);
        player->load_timer->start();
        settleEditing(*player);
        player->enterEditingMode();
        QCOMPARE(player->AddEditMediaBtn->text(), fixture->path(QStringLiteral("_signs/cat_id7.mp4")));
        QCOMPARE(player->AddEditMediaBtn->styleSheet(), red());
    }

    void replacementIsAmendedAndDirty()
    {
        showAndEdit();
        QVERIFY(!player->dirty());
        const QString original = fixture->path(QStringLiteral("_signs/cat_id7.mp4"));
        const QString chosen = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("new cat.mp4")));
        // One queued answer: the file, an empty Json and the number 2, which the signal passes on.
        choice.answers << MediaChoiceAnswer{chosen, Json::object(), 2};
        QSignalSpy amended(player, &Player::amendCurrentVideo);
        player->AddEditMediaBtn->click();
        // The player asks with the current file and the type sign.
        QCOMPARE(choice.asked, QStringList{QStringLiteral("changeCurrentMedia %1 sign").arg(original)});
        QCOMPARE(amended.count(), 1);
        const MediaObject replacement = amended.first().at(0).value<MediaObject>();
        QCOMPARE(replacement.filename(), chosen);
        QCOMPARE(replacement.orig_filename(), original);
        QCOMPARE(replacement.mediatype(), QStringLiteral("sign"));
        // The replacement carries the chosen file's hash, the original file and the sign type.
        QCOMPARE(replacement.getHash(), ProjectManager::getFreshHash(chosen));
        QCOMPARE(amended.first().at(1).toInt(), 2);
        QCOMPARE(amended.first().at(2).value<Json>(), Json::object());
        settleEditing(*player);
        // After the load, the replacement is the current medium, the player is dirty, and the
        // button shows the new file in red.
        QCOMPARE(player->current_media, std::optional<MediaObject>(replacement));
        QVERIFY(player->dirty());
        QCOMPARE(player->AddEditMediaBtn->text(), chosen);
        QCOMPARE(player->AddEditMediaBtn->styleSheet(), red());
    }

    // The window shows the sign again after a save (or as it was, after
    // leaving editing): the replacement shown so far is no change any more.
    void replacementEndsWithTheSignShownAgain()
    {
        showAndEdit();
        const QString chosen = SignMediaFixture::makeVideo(SignMediaFixture::outside(QStringLiteral("new cat.mp4")));
        choice.answers << MediaChoiceAnswer{chosen, Json::object(), 2};
        player->AddEditMediaBtn->click();
        settleEditing(*player);
        QVERIFY(player->dirty());
        // Resetting to the sign clears dirty at once, before anything loads, and it stays clear
        // after the sign's video is back.
        player->onModelReset(pm->sign);
        QVERIFY(!player->dirty());
        player->load_timer->start();
        settleEditing(*player);
        QVERIFY(player->current_media);
        QCOMPARE(player->current_media->filename(), fixture->path(QStringLiteral("_signs/cat_id7.mp4")));
        QVERIFY(!player->dirty());
    }

    void cancelledChoiceChangesNothing()
    {
        showAndEdit();
        const std::optional<MediaObject> before = player->current_media;
        QSignalSpy amended(player, &Player::amendCurrentVideo);
        player->AddEditMediaBtn->click();
        QCOMPARE(choice.asked.size(), 1);
        QCOMPARE(amended.count(), 0);
        QCOMPARE(player->current_media, before);
        QVERIFY(!player->dirty());
    }

    void deletedSignIsStruckThroughAndCovered()
    {
        showAndEdit();
        player->onDeleteSign(true);
        QCOMPARE(player->AddEditMediaBtn->styleSheet(),
                 QStringLiteral("color: %1; text-decoration: line-through;").arg(QColor(Qt::red).name()));
        QVERIFY(player->deleted_overlay);
        QVERIFY(player->deleted_overlay->isVisible());
        // The overlay is a frameless tool window parented to the main window, not kept on top, and
        // placed over the player's global rectangle.
        QCOMPARE(player->deleted_overlay->parentWidget(), window.get());
        const Qt::WindowFlags flags = player->deleted_overlay->windowFlags();
        QVERIFY(flags.testFlag(Qt::Tool));
        QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(player->deleted_overlay->geometry(), QRect(player->mapToGlobal(QPoint(0, 0)), player->size()));
        player->onDeleteSign(false);
        // Turning it off deletes the overlay and clears the button's style.
        QVERIFY(!player->deleted_overlay);
        QCOMPARE(player->AddEditMediaBtn->styleSheet(), QString());
    }

    void overlayFollowsThePlayer()
    {
        showAndEdit();
        player->setDeletedOverlay(true);
        // A second call with true keeps the one overlay.
        player->setDeletedOverlay(true);
        QCOMPARE(window->findChildren<DeletedOverlay *>().size(), 1);
        window->resize(500, 420);
        // QTRY waits because the overlay follows a resize or a move only once the events are
        // processed.
        QTRY_COMPARE(player->deleted_overlay->geometry(), QRect(player->mapToGlobal(QPoint(0, 0)), player->size()));
        window->move(40, 30);
        QTRY_COMPARE(player->deleted_overlay->geometry(), QRect(player->mapToGlobal(QPoint(0, 0)), player->size()));
        window->showMinimized();
        // Minimising the window hides the overlay, and restoring the window shows it again.
        QTRY_VERIFY(!player->deleted_overlay->isVisible());
        window->showNormal();
        QTRY_VERIFY(player->deleted_overlay->isVisible());
    }

    void overlayOffWithoutOneDoesNothing()
    {
        showAndEdit();
        player->setDeletedOverlay(false);
        QVERIFY(!player->deleted_overlay);
        QCOMPARE(window->findChildren<DeletedOverlay *>().size(), 0);
    }

    void leavingEditingResetsTheButtonAndRemovesTheOverlay()
    {
        showAndEdit();
        player->onDeleteSign(true);
        // Leaving editing hides the button, resets its text and style, and removes the overlay.
        player->leaveEditingMode();
        QVERIFY(!player->editing);
        QVERIFY(!player->AddEditMediaBtn->isVisible());
        QCOMPARE(player->AddEditMediaBtn->text(), QStringLiteral("<< Add video >>"));
        QCOMPARE(player->AddEditMediaBtn->styleSheet(), QString());
        QVERIFY(!player->deleted_overlay);
        QCOMPARE(window->findChildren<DeletedOverlay *>().size(), 0);
    }

    void buttonElidesOnTheLeft()
    {
        showAndEdit();
        // The ellipsis U+2026 comes first, so the end of the path, the file name, stays readable.
        const QString elided = player->AddEditMediaBtn->elidedText(120, 20);
        QVERIFY(elided.startsWith(QChar(0x2026)));
        QVERIFY(elided.endsWith(QStringLiteral("cat_id7.mp4")));
    }
};

TALVO_APP_TEST(PlayerEditingTest)

#include "tst_player_editing.moc"
