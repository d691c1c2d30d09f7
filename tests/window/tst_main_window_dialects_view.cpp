// The dialect filter of the finder toolbar and of the bulk import, switching
// the sign pane's pages with Ctrl+Right, and help.
#include "finder/dialect_dlg.h"
#include "finder/finder_list.h"
#include "formsearch/component_widget.h"
#include "formsearch/search_dlg.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>

using namespace WindowFixture;

namespace {

// The dictionary's dialects: North (focal), East and Coast.
void addDialects(Dictionary &dictionary)
{
    // The three dialects get ids 1 to 3, and North (id 1) is the only one marked focal. Later
    // tests rely on this: the bulk import chooser starts with only North ticked, and the label can
    // read "focal". The object is written before init opens the dictionary, so the manager loads
    // all three.
    Json project = DictionaryFolder::projectObject(QStringLiteral("Dialects"));
    project["signCount"] = 3;
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "East"}, {"abbr", "E"}, {"focal", false}},
                                       Json{{"id", 3}, {"name", "Coast"}, {"abbr", "C"}, {"focal", false}}});
    dictionary.folder.writeProject(project);
}

// Finds a dialect's checkbox by matching the start of the row's column-2 text against the name and
// taking that row's column-0 item widget. It returns null when no row matches, which answerChooser
// checks before using the box.
QCheckBox *boxOf(DialectDlg &chooser, const QString &name)
{
    for (int row = 0; row < chooser.dialectList->topLevelItemCount(); ++row) {
        QTreeWidgetItem *item = chooser.dialectList->topLevelItem(row);
        if (item->text(2).startsWith(name))
            return qobject_cast<QCheckBox *>(chooser.dialectList->itemWidget(item, 0));
    }
    return nullptr;
}

// Takes the first button of the button box as OK. answerChooser reads its enabled state and clicks
// it, so both depend on OK coming first.
QPushButton *okOf(DialectDlg &chooser)
{
    return qobject_cast<QPushButton *>(chooser.btnBox->buttons().at(0));
}

// Answers the next dialect chooser: notes which dialects it starts with
// ticked, ticks exactly `ticked`, then presses OK (or Cancel).
void answerChooser(const QStringList &ticked, bool ok, QStringList *startTicks = nullptr, bool *okAtStart = nullptr)
{
    // The handler runs on the next dialog shown, and the reference dynamic_cast throws
    // std::bad_cast if that dialog is not a DialectDlg. The pointers are captured by value, so the
    // caller's startTicks and okAtStart must stay alive until the action that shows the chooser
    // returns.
    DialogAnswerer::answerWith([=](QDialog &dialog) {
        auto &chooser = dynamic_cast<DialectDlg &>(dialog);
        // The first pass only reads the starting state, in the fixed order North, East, Coast.
        // startTicks therefore lists names in that order: a filter of ids 1 and 3 yields {North,
        // Coast}.
        for (const QString &name : {QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("Coast")}) {
            QCheckBox *box = boxOf(chooser, name);
            QVERIFY(box);
            if (startTicks && box->isChecked())
                *startTicks << name;
        }
        // OK's state is read before any box is touched, so it shows the dialog's initial state. In
        // choosingTwoDialectsFiltersByThem it starts disabled while all three are ticked.
        if (okAtStart)
            *okAtStart = okOf(chooser)->isEnabled();
        // The second pass sets every box, unticking those not in `ticked`. The final choice is
        // then exactly `ticked`, whatever the chooser started with.
        for (const QString &name : {QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("Coast")})
            boxOf(chooser, name)->setChecked(ticked.contains(name));
        // Cancel goes through reject() rather than a button, so only the dialog's rejected path is
        // exercised.
        if (ok)
            okOf(chooser)->click();
        else
            chooser.reject();
    });
}

// QIcon has no value equality, so icons are compared as 16×16 images rendered from each side at
// the same size.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(16, 16).toImage();
}

} // namespace

// Each test gets a fresh dictionary with three dialects and a window that has it open, set up by
// init and torn down by cleanup.
class MainWindowDialectsViewTest : public QObject
{
    Q_OBJECT

private:
    // Both are created in init and reset in cleanup: the window first, then the dictionary folder
    // it opened.
    std::unique_ptr<Dictionary> dictionary;
    std::unique_ptr<Window> fixture;

    // Valid only between init and cleanup, while the fixture holds a window.
    MainWindow &window() { return *fixture->window; }
    // The dialect ids kept on the open project. The filter action writes these alongside the
    // window's own dialect_filter.
    QList<qint64> stored() { return manager().currentProject()->selected_dialect_ids; }

private Q_SLOTS:
    // A box no answer was queued for takes its default instead of waiting.
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    // Restores normal answering once all tests of this class have run.
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }

    void init()
    {
        // Clearing the window settings and showFocalDialect means the label format depends only on
        // what a test sets itself.
        clearWindowSettings();
        getSettings()->remove(QStringLiteral("showFocalDialect"));
        // Answers left queued by an earlier test would otherwise be taken by this test's first
        // dialog.
        DialogAnswerer::clearAnswers();
        dictionary = std::make_unique<Dictionary>(QStringLiteral("Dialects"));
        addDialects(*dictionary);
        fixture = std::make_unique<Window>();
        fixture->open(dictionary->projectFile());
        QVERIFY(manager().currentProject());
        // Guards every test: the window must have loaded exactly the three dialects written by
        // addDialects.
        QCOMPARE(manager().getAllDialects().size(), 3);
    }

    void cleanup()
    {
        // Clears unused answers before the window is destroyed, so none leak into the next test.
        DialogAnswerer::clearAnswers();
        fixture.reset();
        dictionary.reset();
    }

    // The first chooser starts with all three dialects ticked and OK disabled. Ticking North and
    // Coast gives the filter {1, 3}. The lists are sorted because their order is not asserted. The
    // label lists abbreviations sorted, "C, N", and the filtered icon is shown.
    void choosingTwoDialectsFiltersByThem()
    {
        QStringList startTicks;
        bool okAtStart = true;
        answerChooser({QStringLiteral("North"), QStringLiteral("Coast")}, true, &startTicks, &okAtStart);
        window().filterDialectsAction->trigger();
        QCOMPARE(startTicks.size(), 3);
        QVERIFY(!okAtStart);
        QList<qint64> filter = window().dialect_filter;
        std::sort(filter.begin(), filter.end());
        QCOMPARE(filter, (QList<qint64>{1, 3}));
        // The finder list keeps its own copy of the filter, checked here only by size.
        QCOMPARE(window().finder_list->dialect_filter.size(), 2);
        QList<qint64> kept = stored();
        std::sort(kept.begin(), kept.end());
        QCOMPARE(kept, (QList<qint64>{1, 3}));
        QCOMPARE(window().dialect_lbl->text(), QStringLiteral("  Dialects: C, N  "));
        QCOMPARE(imageOf(window().filterDialectsAction->icon()), imageOf(QIcon(QStringLiteral(":/dialect_filtered.png"))));

        // The next chooser starts from the filter; every dialect ticked is no filter.
        startTicks.clear();
        // Choosing all three dialects clears the filter rather than listing every id. The project
        // still stores all three ids, and the label and icon go back to their unfiltered forms.
        answerChooser({QStringLiteral("North"), QStringLiteral("East"), QStringLiteral("Coast")}, true, &startTicks);
        window().filterDialectsAction->trigger();
        QCOMPARE(startTicks, (QStringList{QStringLiteral("North"), QStringLiteral("Coast")}));
        QVERIFY(window().dialect_filter.isEmpty());
        QCOMPARE(stored().size(), 3);
        QCOMPARE(window().dialect_lbl->text(), QStringLiteral("  All dialects  "));
        QCOMPARE(imageOf(window().filterDialectsAction->icon()), imageOf(QIcon(QStringLiteral(":/dialect.png"))));
    }

    void cancelLeavesTheFilter()
    {
        // The filter is set directly to East (id 2), bypassing the chooser. The cancelled chooser
        // below ticks North, and none of that may reach the filter, the stored ids or the label.
        window().applyDialectFilter({2});
        const QString label = window().dialect_lbl->text();
        QCOMPARE(label, QStringLiteral("  Dialects: E  "));
        answerChooser({QStringLiteral("North")}, false);
        window().filterDialectsAction->trigger();
        QCOMPARE(window().dialect_filter, QList<qint64>{2});
        QCOMPARE(stored(), QList<qint64>{2});
        QCOMPARE(window().dialect_lbl->text(), label);
    }

    // showFocalDialect is stored as a string. With "false" a filter of only the focal dialect is
    // labelled "focal"; with "true" it shows the abbreviation "N".
    void theFocalDialectAlone_data()
    {
        QTest::addColumn<QString>("showFocal");
        QTest::addColumn<QString>("label");
        QTest::newRow("hidden") << QStringLiteral("false") << QStringLiteral("  Dialects: focal  ");
        QTest::newRow("shown") << QStringLiteral("true") << QStringLiteral("  Dialects: N  ");
    }

    // Either way the filter is id 1 alone; only the label text differs between rows.
    void theFocalDialectAlone()
    {
        QFETCH(QString, showFocal);
        QFETCH(QString, label);
        getSettings()->setValue(QStringLiteral("showFocalDialect"), showFocal);
        answerChooser({QStringLiteral("North")}, true);
        window().filterDialectsAction->trigger();
        QCOMPARE(window().dialect_filter, QList<qint64>{1});
        QCOMPARE(window().dialect_lbl->text(), label);
    }

    // selectDialects is driven from a button in a standalone dialog, not from the window. Each of
    // the two presses starts with only the focal North ticked, even after the first press chose
    // East and North. The chosen ids come back as {1, 2}, and the button shows their sorted
    // abbreviations "E, N".
    void theBulkImportChoiceStartsFromTheFocalDialect()
    {
        QDialog importDialog;
        importDialog.resize(420, 200);
        QPushButton button(QStringLiteral("Dialects"), &importDialog);
        for (int press = 0; press < 2; ++press) {
            QStringList startTicks;
            answerChooser({QStringLiteral("North"), QStringLiteral("East")}, true, &startTicks);
            const std::optional<QList<qint64>> chosen = window().selectDialects(button);
            QCOMPARE(startTicks, QStringList{QStringLiteral("North")});
            QVERIFY(chosen);
            QList<qint64> ids = *chosen;
            std::sort(ids.begin(), ids.end());
            QCOMPARE(ids, (QList<qint64>{1, 2}));
            QCOMPARE(button.text(), QStringLiteral("E, N"));
        }
        // The window's own filter is not touched.
        QVERIFY(window().dialect_filter.isEmpty());

        // A cancelled chooser returns an empty optional and leaves the button's earlier text
        // unchanged.
        answerChooser({QStringLiteral("East")}, false);
        QVERIFY(!window().selectDialects(button));
        QCOMPARE(button.text(), QStringLiteral("E, N"));
    }

    // A component search lights the filter and search icons; the filter
    // button takes the filter off and puts it back, its icon following.
    void theFilterIconsFollowTheSearch()
    {
        // The icon images are rendered once and compared against both actions after each step.
        MainWindow &window = *fixture->window;
        const QImage filterOff = imageOf(QIcon(QStringLiteral(":/filter.png")));
        const QImage filterOn = imageOf(QIcon(QStringLiteral(":/filter_on.png")));
        const QImage searchOff = imageOf(QIcon(QStringLiteral(":/search.png")));
        const QImage searchOn = imageOf(QIcon(QStringLiteral(":/search_on.png")));
        QCOMPARE(imageOf(window.switchFinderPreviewAction->icon()), filterOff);
        QCOMPARE(imageOf(window.searchSignsAction->icon()), searchOff);

        // The search for "500" matches all three signs, so parameter_filter becomes {1, 2, 3}.
        // processEvents lets the signal's handling finish before the checks.
        emit window.search_dlg->search_signs({QStringLiteral("500")});
        QApplication::processEvents();
        QCOMPARE(window.finder_list->parameter_filter, (QList<qint64>{1, 2, 3}));
        QCOMPARE(imageOf(window.switchFinderPreviewAction->icon()), filterOn);
        QCOMPARE(imageOf(window.searchSignsAction->icon()), searchOn);
        QVERIFY(window.switchFinderPreviewAction->isEnabled());

        // Triggering the filter action empties parameter_filter and resets both icons. The tooltip
        // then offers to apply the filter again.
        window.switchFinderPreviewAction->trigger();
        QVERIFY(window.finder_list->parameter_filter.isEmpty());
        QCOMPARE(imageOf(window.switchFinderPreviewAction->icon()), filterOff);
        QCOMPARE(imageOf(window.searchSignsAction->icon()), searchOff);
        QCOMPARE(window.switchFinderPreviewAction->toolTip(), QStringLiteral("Apply search filter"));

        // Triggering again restores the same ids {1, 2, 3}, and the tooltip offers removal.
        window.switchFinderPreviewAction->trigger();
        QCOMPARE(window.finder_list->parameter_filter, (QList<qint64>{1, 2, 3}));
        QCOMPARE(imageOf(window.switchFinderPreviewAction->icon()), filterOn);
        QCOMPARE(window.switchFinderPreviewAction->toolTip(), QStringLiteral("Remove search filter"));

        // A search that finds nothing is a filter too: the list is empty.
        emit window.search_dlg->search_signs({QStringLiteral("999")});
        // The search for "999" matches no sign. The filter stays non-empty but excludes id 1, the
        // list holds no sign texts, and both icons stay on.
        QApplication::processEvents();
        QVERIFY(!window.finder_list->parameter_filter.isEmpty());
        QVERIFY(!window.finder_list->parameter_filter.contains(1));
        QVERIFY(window.finder_list->sign_texts.isEmpty());
        QCOMPARE(imageOf(window.switchFinderPreviewAction->icon()), filterOn);
        QCOMPARE(imageOf(window.searchSignsAction->icon()), searchOn);
    }

    // Selecting sign 1 fills the pane. The window must then be shown and active so the Ctrl+Right
    // key clicks reach its shortcut.
    void ctrlRightAlternatesThePages()
    {
        manager().findSignById(1);
        QApplication::processEvents();
        window().show();
        window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window()));
        // The pane starts on the scroll area. Each Ctrl+Right switches it, to the component widget
        // and then back.
        QCOMPARE(window().compInfoStack->currentWidget(), static_cast<QWidget *>(window().scrollArea));
        QTest::keyClick(&window(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(window().compInfoStack->currentWidget(), static_cast<QWidget *>(window().componentWidget));
        QTest::keyClick(&window(), Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(window().compInfoStack->currentWidget(), static_cast<QWidget *>(window().scrollArea));
        // After returning to the scroll area, the switch action's tooltip offers the parameters
        // page.
        QVERIFY(window().switchCompAction->toolTip().startsWith(QLatin1String("Show parameters   ")));
    }

    void helpOpensThePageWithItsAnchor()
    {
        // opened_urls records each URL the window asks to open, so help pages are checked without
        // launching a browser.
        QList<QUrl> &opened = ManagerTestApp::instance()->opened_urls;
        opened.clear();
        const QString folder = ManagerTestApp::instance()->getDocsDir() + QStringLiteral("/help/en/");
        // helpTalvo opens the named page as a local file under the docs' help/en folder with the
        // anchor as its fragment. The help action opens AboutTalvoT.html with no fragment, giving
        // two URLs in call order.
        window().helpTalvo(QStringLiteral("Termsofuse"), QStringLiteral("privacy"));
        window().helpAction->trigger();
        QCOMPARE(opened.size(), 2);
        QCOMPARE(opened.at(0).scheme(), QStringLiteral("file"));
        QCOMPARE(opened.at(0).toLocalFile(), folder + QStringLiteral("Termsofuse.html"));
        QCOMPARE(opened.at(0).fragment(), QStringLiteral("privacy"));
        QCOMPARE(opened.at(1).toLocalFile(), folder + QStringLiteral("AboutTalvoT.html"));
        QVERIFY(!opened.at(1).hasFragment());
    }
};

TALVO_APP_TEST(MainWindowDialectsViewTest)

#include "tst_main_window_dialects_view.moc"
