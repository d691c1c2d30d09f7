// The reconciliation of two versions of a dictionary in the whole program
// under an X server, as a user meets it: B's changes staged beside A by a
// dictionary driver, then the real `talvo` on A, the reconciliation chosen in
// the testing tools and driven with clicks and key presses (xdotool); the
// merged dictionary on disk checked after, and the program alive.
#include "dictionary_folder.h"
#include "driver_process.h"
#include "media_maker.h"
#include "program_run.h"
#include "test_files.h"

#include <QDir>
#include <QFileInfo>
#include <QThread>

using namespace ProgramRun;

class ReconcileProgramTest : public QObject
{
    Q_OBJECT

    // One sign of the small dictionary: its video and sentence take the
    // name of its first gloss; versions differ in the gloss, the component
    // codes and the note.
    struct SignRow
    {
        qint64 id;
        QString name;
        QString gloss;
        QStringList codes;
        QString note;
    };

    const QString versions = TestRegistry::sandbox() + QStringLiteral("/versions");
    const QString aDir = versions + QStringLiteral("/first/demo");
    const QString bDir = versions + QStringLiteral("/second/demo");
    std::unique_ptr<Run> run;
    QString window;
    QString dialog;

    static Json namedRow(qint64 id, const char *name)
    {
        return Json{{"id", id}, {"name", name}};
    }

    static Json dialect(qint64 id, const char *name, const char *abbreviation, bool focal)
    {
        return Json{{"id", id}, {"name", name}, {"abbr", abbreviation}, {"focal", focal}};
    }

    static Json project(const char *description, const Json &dialects)
    {
        Json project = DictionaryFolder::projectObject(QStringLiteral("Demo"));
        project["projectDescription"] = description;
        project["dialects"] = dialects;
        project["grammarCategories"] = Json::array({namedRow(1, "noun"), namedRow(2, "verb")});
        return project;
    }

    static Json sign(const SignRow &row)
    {
        Json sign = DictionaryFolder::signObject(row.id, 100 + row.id, row.gloss);
        sign["path"] = QStringLiteral("/_signs/%1_id%2.mp4").arg(row.name).arg(row.id).toStdString();
        sign["hash"] = "";
        sign["componentCodes"] = Json::array();
        for (const QString &code : row.codes)
            sign["componentCodes"].push_back(code.toStdString());
        Json &sense = sign["senses"][0];
        sense["grammarCategoryId"] = 1;
        const Json text{{"langId", 1}, {"text", QStringLiteral("A %1 sat on the mat.").arg(row.name).toStdString()}};
        sense["sentences"] = Json::array({Json{{"id", 200 + row.id},
                                               {"path", QStringLiteral("/_sentences/s%1.mp4").arg(row.id).toStdString()},
                                               {"hash", ""},
                                               {"sentenceTexts", Json::array({text})}}});
        sign["extraTexts"] = Json::array({Json{{"langId", 1}, {"text", row.note.toStdString()}}});
        return sign;
    }

    static QList<SignRow> signsOfA()
    {
        const QString note = QStringLiteral("note one");
        return {{1, QStringLiteral("cat"), QStringLiteral("cat"), {"32a", "14c", "500"}, note},
                {2, QStringLiteral("dog"), QStringLiteral("dog"), {"1a", "520"}, note},
                {3, QStringLiteral("owl"), QStringLiteral("owl"), {"32a"}, note}};
    }

    // A: a description, the dialects North and Coast, three signs with a
    // video of one colour each and a sentence video. B: another
    // description, Hills instead of Coast, sign 1 as "tomcat" with other
    // codes and a blue video instead of the red one, sign 2 with another
    // note; its other media are A's files.
    bool makeVersions()
    {
        DictionaryFolder a(versions + QStringLiteral("/first"), QStringLiteral("demo"));
        a.writeProject(project("The quick brown fox & friends <b>bold</b>",
                               Json::array({dialect(1, "North", "N", true), dialect(2, "Coast", "C", false)})));
        const QStringList colours{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("yellow")};
        QStringList media;
        for (const SignRow &row : signsOfA()) {
            a.writeSign(row.id, sign(row));
            media << QStringLiteral("_signs/%1_id%2.mp4").arg(row.name).arg(row.id)
                  << QStringLiteral("_sentences/s%1.mp4").arg(row.id);
            if (MediaMaker::colourVideo(aDir + QLatin1Char('/') + media.at(media.size() - 2), colours.at(row.id - 1),
                                        QSize(160, 120))
                    .isEmpty()
                || MediaMaker::colourVideo(aDir + QLatin1Char('/') + media.last(), QStringLiteral("gray"), QSize(160, 120))
                       .isEmpty())
                return false;
        }

        DictionaryFolder b(versions + QStringLiteral("/second"), QStringLiteral("demo"));
        b.writeProject(project("The quick red fox & friends <b>bold</b>",
                               Json::array({dialect(1, "North", "N", true), dialect(3, "Hills", "H", false)})));
        QList<SignRow> signs = signsOfA();
        signs[0].gloss = QStringLiteral("tomcat");
        signs[0].codes = QStringList{"32a", "14c", "510"};
        signs[1].note = QStringLiteral("note changed");
        for (const SignRow &row : signs)
            b.writeSign(row.id, sign(row));
        for (const QString &file : media) {
            if (file != QLatin1String("_signs/cat_id1.mp4"))
                b.writeFile(file, a.read(file));
        }
        return !MediaMaker::colourVideo(bDir + QStringLiteral("/_signs/cat_id1.mp4"), QStringLiteral("blue"),
                                        QSize(160, 120))
                    .isEmpty();
    }

    // B's changes staged beside A, as "Compare two versions" leaves them,
    // by a user who then closes the dictionary.
    void stageB()
    {
        DriverProcess ana(versions + QStringLiteral("/ana"));
        QVERIFY(ana.start());
        QVERIFY(ana.send(QStringLiteral("open ") + aDir + QStringLiteral("/demo.json")).startsWith(QLatin1String("ok ")));
        QCOMPARE(ana.send(QStringLiteral("merge-compare ") + bDir + QStringLiteral("/demo.json"), 60000),
                 QStringLiteral("ok staged"));
        QCOMPARE(ana.send(QStringLiteral("close")), QStringLiteral("ok"));
        ana.send(QStringLiteral("quit"));
        QVERIFY(QFileInfo(staging()).isDir());
    }

    // A picture the program draws, from the sources: the reconciliation's
    // are not compiled into the window's tests.
    static QString picture(const char *name)
    {
        return QStringLiteral(TALVO_RESOURCE_DIR "/%1.png").arg(QLatin1String(name));
    }

    QString staging() const { return aDir + QStringLiteral("_merge"); }
    QString results() const { return aDir + QStringLiteral("_merge_results"); }

    // The place of `icon` in `area` of the shot, drawn at any size a button
    // or a row of the program draws it; nothing when it does not show.
    static std::optional<QPoint> iconIn(const QImage &shot, const QRect &area, const QString &icon)
    {
        for (int size = 12; size <= 28; ++size) {
            if (const std::optional<QPoint> at = findIcon(shot, area, icon, size))
                return at;
        }
        return std::nullopt;
    }

    // Every place of `icon` in `area`, top to bottom, at the first size that
    // shows it.
    static QList<QPoint> iconsIn(const QImage &shot, const QRect &area, const QString &icon)
    {
        for (int size = 12; size <= 28; ++size) {
            const QList<QPoint> places = findIcons(shot, area, icon, size);
            if (!places.isEmpty())
                return places;
        }
        return {};
    }

    // Reads the screen until `icon` shows in `area` (a button is enabled, a
    // row is drawn); its place. The last screen is kept as `keepAs`.
    static std::optional<QPoint> waitForIcon(const QString &keepAs, const QRect &area, const QString &icon)
    {
        return findOnScreen(keepAs, [&](const QImage &shot) { return iconIn(shot, area, icon); }, 30000);
    }

    QRect dialogArea() const { return geometryOf(dialog); }

    // The dialog's two rows of buttons below its tree.
    QRect buttonRows() const
    {
        const QRect at = dialogArea();
        return QRect(at.left(), at.bottom() - 80, at.width(), 81);
    }

    // The left edge of the tree, where the secondary dictionary's column
    // draws a row's icon, above the buttons.
    QRect secondaryIcons() const
    {
        const QRect at = dialogArea();
        return QRect(at.left(), at.top(), 160, at.height() - 80);
    }

    // Clicks the dialog's button with the icon `icon` once it shows enabled.
    void pressButton(const QString &icon, const QString &keepAs)
    {
        const std::optional<QPoint> button = waitForIcon(keepAs, buttonRows(), icon);
        QVERIFY2(button, qPrintable(QStringLiteral("no enabled button with ") + icon));
        click(*button);
    }

    void focus(const QString &which)
    {
        xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), which});
        QThread::msleep(300);
    }

    // The status bar's testing tools button opens its menu at the pointer;
    // its last entry reconciles. On a busy machine the menu may not have
    // opened when the keys arrive: then Escape and again.
    void openReconciliation()
    {
        const QRect main = geometryOf(window);
        const QRect statusBar(main.left(), main.bottom() - 40, main.width(), 41);
        const std::optional<QPoint> tools = waitForIcon(QStringLiteral("reconcile-main.png"), statusBar,
                                                        picture("tools"));
        QVERIFY2(tools, "no testing tools button");
        for (int attempt = 0; attempt < 3 && dialog.isEmpty(); ++attempt) {
            focus(window);
            const QStringList before = visibleWindowsOf(run->program.processId());
            click(*tools);
            if (waitForNewWindow(run->program.processId(), before).isEmpty())
                continue;
            keys({QStringLiteral("Up")});
            screen(QStringLiteral("reconcile-testing-menu.png"));
            keys({QStringLiteral("Return")});
            dialog = waitForWindow(QStringLiteral("^Reconcile Dictionary Differences$"), 30000);
            if (dialog.isEmpty())
                keys({QStringLiteral("Escape")});
        }
        QVERIFY2(!dialog.isEmpty(), "the reconciliation did not open");
    }

    // The question or comparison over the dialog (titled with a blank),
    // kept as `keepAs` once drawn.
    QString waitForInner(const QString &keepAs)
    {
        const QString inner = waitForWindow(QStringLiteral("^ $"), 30000);
        if (!inner.isEmpty()) {
            QThread::msleep(500);
            screen(keepAs);
        }
        return inner;
    }

    // Accept all on the information page enables Next; Next asks about
    // Coast, which B does not have, and Yes (the focused answer) goes on to
    // the signs.
    void reconcileInformation()
    {
        const std::optional<QPoint> accept =
            waitForIcon(QStringLiteral("reconcile-information.png"), buttonRows(), picture("merge_accept"));
        QVERIFY2(accept, "no Accept all button");
        QVERIFY2(!iconIn(screen(QStringLiteral("reconcile-information.png")), buttonRows(), picture("next")),
                 "Next is enabled before anything is decided");
        click(*accept);
        pressButton(picture("next"), QStringLiteral("reconcile-information-accepted.png"));
        const QString question = waitForInner(QStringLiteral("reconcile-omission.png"));
        QVERIFY2(!question.isEmpty(), "no question about the omitted dialect");
        focus(question);
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("^ $"), 30000), "the question stayed open");
    }

    // The signs page lists the two signs that differ in gloss order: dog,
    // then tomcat (cat in A). Opening tomcat shows its rows; its video
    // row opens the comparison, which plays B's blue video beside A's red.
    void compareTheChangedVideo()
    {
        const auto twoSigns = [&](const QImage &shot) -> std::optional<QPoint> {
            const QList<QPoint> signs = iconsIn(shot, secondaryIcons(), picture("collapsed"));
            return signs.size() == 2 ? std::optional<QPoint>(signs.last()) : std::nullopt;
        };
        const std::optional<QPoint> tomcat = findOnScreen(QStringLiteral("reconcile-signs.png"), twoSigns, 30000);
        QVERIFY2(tomcat, "the signs page does not show two closed signs");
        QVERIFY2(!iconIn(screen(QStringLiteral("reconcile-signs.png")), buttonRows(), picture("save")),
                 "Complete merge is enabled before the signs are decided");
        // The sign's opening zone: its closed or opened mark at the left
        // edge of the secondary column.
        click(*tomcat);
        const QRect belowTomcat = secondaryIcons().adjusted(0, tomcat->y() - dialogArea().top() + 4, 0, 0);
        const std::optional<QPoint> video =
            waitForIcon(QStringLiteral("reconcile-sign-open.png"), belowTomcat, picture("play"));
        QVERIFY2(video, "the opened sign shows no media rows");
        QThread::msleep(500);
        screen(QStringLiteral("reconcile-sign-open.png"));
        // The file name beside the sign video's play mark.
        click(*video + QPoint(60, 0));
        const QString comparison = waitForInner(QStringLiteral("reconcile-comparison.png"));
        QVERIFY2(!comparison.isEmpty(), "the media comparison did not open");
        const QRect at = geometryOf(comparison);
        const QRect secondary(at.left(), at.top(), at.width() / 2, at.height() / 2);
        const QRect primary = secondary.translated(at.width() / 2, 0);
        QImage shot = waitForColour(secondary, Qt::blue, QStringLiteral("reconcile-comparison.png"));
        QVERIFY2(pixelsOf(shot, secondary, Qt::blue) > 1000, "the secondary side does not show B's video");
        shot = waitForColour(primary, Qt::red, QStringLiteral("reconcile-comparison.png"));
        QVERIFY2(pixelsOf(shot, primary, Qt::red) > 1000, "the primary side does not show A's video");
        focus(comparison);
        keys({QStringLiteral("Escape")});
        QVERIFY2(waitForNoWindow(QStringLiteral("^ $"), 30000), "the media comparison stayed open");
    }

    // Accept all enables Complete merge; the completion is told in a box.
    void completeTheMerge()
    {
        pressButton(picture("merge_accept"), QStringLiteral("reconcile-signs-open.png"));
        pressButton(picture("save"), QStringLiteral("reconcile-signs-accepted.png"));
        const QString done = waitForWindow(QStringLiteral("^Merge Complete$"), 30000);
        QVERIFY2(!done.isEmpty(), "no word of the completed merge");
        QThread::msleep(500);
        screen(QStringLiteral("reconcile-complete.png"));
        focus(done);
        keys({QStringLiteral("Return")});
        QVERIFY2(waitForNoWindow(QStringLiteral("^Merge Complete$"), 30000), "the box stayed open");
        QVERIFY2(waitForNoWindow(QStringLiteral("^Reconcile Dictionary Differences$"), 30000),
                 "the reconciliation stayed open");
    }

    Json resultJson(const QString &relative) const
    {
        return JsonStore::parse(TestFiles::read(results() + QLatin1Char('/') + relative)).value_or(Json());
    }

    static QStringList namesIn(const Json &rows)
    {
        QStringList names;
        for (const Json &row : rows)
            names << JsonStore::text(row, "name");
        names.sort();
        return names;
    }

private Q_SLOTS:
    void cleanup()
    {
        run.reset();
        window.clear();
        dialog.clear();
    }

    void reconcilingByClicksWritesTheMergedDictionary()
    {
        QVERIFY2(makeVersions(), "the two versions could not be made");
        stageB();
        if (QTest::currentTestFailed())
            return;
        run = std::make_unique<Run>(QStringLiteral("reconcile"));
        {
            QSettings settings = run->settings();
            settings.setValue(QStringLiteral("lastOpenedDatabase"), aDir + QStringLiteral("/demo.json"));
            settings.setValue(QStringLiteral("FirstRun"), 0);
            settings.setValue(QStringLiteral("Testing"), 1);
        }
        run->start();
        window = run->pressStart(QStringLiteral("^Demo - Talvo"));
        QVERIFY2(!window.isEmpty(), "the main window did not show");

        openReconciliation();
        if (QTest::currentTestFailed())
            return;
        reconcileInformation();
        if (QTest::currentTestFailed())
            return;
        compareTheChangedVideo();
        if (QTest::currentTestFailed())
            return;
        completeTheMerge();
        if (QTest::currentTestFailed())
            return;

        QVERIFY2(!run->program.waitForFinished(1000), "the program ended");
        QVERIFY2(!QFileInfo::exists(staging()), "the staging folder is left");
        const QStringList projectFiles = QDir(results()).entryList({QStringLiteral("*.json")}, QDir::Files);
        QCOMPARE(projectFiles.size(), 1);
        const Json merged = resultJson(projectFiles.first());
        QCOMPARE(namesIn(merged["dialects"]), (QStringList{"Hills", "North"}));
        QCOMPARE(JsonStore::text(merged, "projectDescription"), QStringLiteral("The quick red fox & friends <b>bold</b>"));
        const Json cat = resultJson(QStringLiteral("_signs/1.json"));
        QCOMPARE(JsonStore::text(cat["senses"][0]["glossTexts"][0], "text"), QStringLiteral("tomcat"));
        QCOMPARE(cat["componentCodes"], Json::array({"32a", "14c", "510"}));
        QCOMPARE(TestFiles::read(results() + QStringLiteral("/_signs/cat_id1.mp4")),
                 TestFiles::read(bDir + QStringLiteral("/_signs/cat_id1.mp4")));
        QCOMPARE(JsonStore::text(resultJson(QStringLiteral("_signs/2.json"))["extraTexts"][0], "text"),
                 QStringLiteral("note changed"));
        QVERIFY2(run->closeFromTheMenu(window), "the program did not end cleanly");
    }
};

TALVO_XVFB_TEST(ReconcileProgramTest)
#include "tst_reconcile_program.moc"
