/*
 * Drives the gloss finder pane through a FinderFixture that each test builds fresh in init and
 * destroys in cleanup. The stored gloss column width is removed on both sides, so no test sees
 * another's setting. Most tests fill the fixture through openFour, show the window, then act on
 * the FinderTableView with keys, mouse events or direct calls. They watch
 * ProjectManager::signs_found and the manager's open sign to see whether a row was opened. Others
 * check the stored width, the search box's keyboard request, its clear button, translated texts,
 * the delegate's cell styling and colours in a grab of the pane.
 */
#include "shell/keyboard_switcher.h"
#include "core/settings_store.h"
#include "finder/finder_list.h"
#include "finder/finder_search_box.h"
#include "finder/finder_table_view.h"
#include "finder/gloss_item_delegate.h"
#include "finder_fixture.h"
#include "ibus_stand_in.h"
#include "model/project_queries.h"
#include "fixed_translator.h"
#include "test_registry.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Settings key the view writes the gloss column width to; tests read and remove it directly to see
// what was stored.
const QString kGlossColWidth = QStringLiteral("GlossColWidth");

} // namespace

// The visible gloss list: column width, keys, focus, painting and texts.
class FinderViewTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<FinderFixture> fixture;

    // These accessors dereference the current fixture, so they hold only between init and cleanup,
    // or after a test rebuilds the fixture.
    FinderList &pane() { return *fixture->pane; }
    FinderTableView &view() { return *fixture->pane->finder_list; }
    ProjectManager &pm() { return *fixture->pm; }

    // Returns whether the dictionary opened. The tests below find the rows in default order: sign
    // 4's empty gloss at row 0, then apple (sign 1), bread (sign 2) and cheese (sign 3) at rows 1
    // to 3.
    bool openFour()
    {
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("apple")}}}});
        fixture->addSign(2, {{21, {2}, {{1, QStringLiteral("bread")}}}});
        fixture->addSign(3, {{31, {1, 3}, {{1, QStringLiteral("cheese")}}}});
        fixture->addSign(4, {{41, {3}, {}}});
        return fixture->open();
    }

    // Gives an empty string while no sign is open, so a comparison before and after an input shows
    // whether that input opened a row.
    QString currentSign() const
    {
        return fixture->pm->sign ? ProjectQueries::idText(fixture->pm->sign->id) : QString();
    }

private Q_SLOTS:
    // Removing the key before building the fixture makes the view start from its computed default
    // rather than from a width left by an earlier run.
    void init()
    {
        getSettings()->remove(kGlossColWidth);
        fixture = std::make_unique<FinderFixture>();
    }

    // The fixture goes first, so a width the pane may store while being torn down is also cleared
    // before the next test.
    void cleanup()
    {
        fixture.reset();
        getSettings()->remove(kGlossColWidth);
    }

    // The clear button must be 24 pixels wide and flat. The search box starts disabled and takes
    // focus only on click, so tabbing never lands on it.
    void namedWidgets()
    {
        QCOMPARE(pane().findChild<FinderTableView *>(QStringLiteral("finder_list")), &view());
        QCOMPARE(pane().findChild<QLineEdit *>(QStringLiteral("search_box")), pane().search_box);
        auto *clear = pane().findChild<QPushButton *>(QStringLiteral("clear_btn"));
        QCOMPARE(clear, pane().clear_btn);
        QCOMPARE(clear->width(), 24);
        QVERIFY(clear->isFlat());
        QVERIFY(!pane().search_box->isEnabled());
        QCOMPARE(pane().search_box->focusPolicy(), Qt::ClickFocus);
    }

    // An absent key and a stored zero both fall back to 220, the computed default named in the
    // row.
    void glossColumnWidth_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("width");
        QTest::newRow("stored") << QVariant(250) << 250;
        QTest::newRow("absent: window width / 6 + 20") << QVariant() << 220;
        QTest::newRow("zero counts as absent") << QVariant(0) << 220;
    }

    void glossColumnWidth()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, width);
        // The fixture from init is dropped and rebuilt so the value written here is the one the
        // new view reads while it is constructed.
        fixture.reset();
        // An invalid QVariant leaves the key absent, and the last comparison then expects it to
        // stay absent.
        if (stored.isValid())
            getSettings()->setValue(kGlossColWidth, stored);
        fixture = std::make_unique<FinderFixture>();
        QCOMPARE(view().columnWidth(0), width);
        // The width set while the view was built is not stored.
        QCOMPARE(getSettings()->value(kGlossColWidth), stored);
    }

    // Each change to column 0 is written at once, including the reset by defaultSettings back to
    // 220. A change to column 1 leaves the stored value alone.
    void everyGlossColumnWidthIsStored()
    {
        view().setColumnWidth(0, 310);
        QCOMPARE(getSettings()->value(kGlossColWidth).toInt(), 310);
        pane().defaultSettings();
        QCOMPARE(view().columnWidth(0), 220);
        QCOMPARE(getSettings()->value(kGlossColWidth).toInt(), 220);
        view().setColumnWidth(1, 90);
        QCOMPARE(getSettings()->value(kGlossColWidth).toInt(), 220);
    }

    // The dialect column's width is the widest of the abbreviations N, S and C in the pane's
    // search font. Double-clicking the handle of column 0 gives the gloss column the view width
    // less that width and less 16.
    void doubleClickOnTheHandleFitsTheGlossColumn()
    {
        QVERIFY(openFour());
        // Showing and exposing the window first makes width() report the laid-out view, which the
        // final comparison depends on.
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        const QFontMetrics metrics(pane().searchFont(view().font()));
        int widest = 0;
        for (const char *abbreviation : {"N", "S", "C"})
            widest = std::max(widest, metrics.horizontalAdvance(QLatin1String(abbreviation)));
        // Guards against zero metrics, which would let the next comparison pass without measuring
        // anything.
        QVERIFY(widest > 0);
        QCOMPARE(view().getMaxDialectWidth(), widest);
        view().onHeaderHandleDoubleClicked(0);
        QCOMPARE(view().columnWidth(0), view().width() - view().getMaxDialectWidth() - 16);
    }

    // Each of these keys opens the current row, but only on release.
    void arrowKeysOpenNothingUntilReleased_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    // Trace: row 0 is current at start. Two Down presses reach row 2, bread of sign 2, without
    // emitting signs_found or changing the open sign. Pressing the key still opens nothing, and
    // its release emits signs_found once and opens sign 2.
    void arrowKeysOpenNothingUntilReleased()
    {
        QFETCH(int, key);
        QVERIFY(openFour());
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        view().setFocus();
        QCOMPARE(view().currentIndex().row(), 0);
        const QString first = currentSign();
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        QTest::keyClick(&view(), Qt::Key_Down);
        QTest::keyClick(&view(), Qt::Key_Down);
        QCOMPARE(view().currentIndex().row(), 2);
        QCOMPARE(found.count(), 0);
        QCOMPARE(currentSign(), first);
        QTest::keyPress(&view(), Qt::Key(key));
        QCOMPARE(found.count(), 0);
        QTest::keyRelease(&view(), Qt::Key(key));
        QCOMPARE(found.count(), 1);
        QCOMPARE(currentSign(), QStringLiteral("2"));
    }

    // A press at the centre of row 3 makes it current without opening it. The release over the
    // same point opens sign 3, whose gloss cheese sorts last.
    void mouseReleaseOpensTheRow()
    {
        QVERIFY(openFour());
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        const QPoint cheese = view().visualRect(view().model()->index(3, 0)).center();
        QSignalSpy found(&pm(), &ProjectManager::signs_found);
        QTest::mousePress(view().viewport(), Qt::LeftButton, {}, cheese);
        QCOMPARE(view().currentIndex().row(), 3);
        QCOMPARE(found.count(), 0);
        QTest::mouseRelease(view().viewport(), Qt::LeftButton, {}, cheese);
        QCOMPARE(found.count(), 1);
        QCOMPARE(currentSign(), QStringLiteral("3"));
    }

    // Tab does not move focus inside or out of the view itself. The pane emits loseTabFocus once
    // and the view still holds focus afterwards.
    void tabHandsTheFocusOn()
    {
        QVERIFY(openFour());
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        view().setFocus();
        QSignalSpy lose(&pane(), &FinderList::loseTabFocus);
        QTest::keyClick(&view(), Qt::Key_Tab);
        QCOMPARE(lose.count(), 1);
        QCOMPARE(QApplication::focusWidget(), &view());
    }

    void searchBoxAsksForTheSearchLanguagesKeyboard()
    {
        IbusStandIn ibus;
        ibus.reset();
        ibus.install();
        // The program turned switching off at start, when it found no ibus.
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked));
        QVERIFY(openFour());
        pm().setSearchLangId(3);
        KeyboardSwitcher::Context context;
        context.languageName = [this](int id) { return pm().getLangName(id); };
        KeyboardSwitcher switcher(context);
        switcher.setStartupKeyboard(QStringLiteral("xkb:us::eng"));
        switcher.setKeyboardValue(3, QStringLiteral("Greek[xkb:gr::ell]"));
        connect(pane().search_box, &FinderSearchBox::change_keyboard, this,
                [&switcher](int langId) { switcher.changeKeyboard(langId); });
        QSignalSpy asked(pane().search_box, &FinderSearchBox::change_keyboard);
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        QTest::mouseClick(pane().search_box, Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toInt(), 3);
        QVERIFY(!ibus.calls().isEmpty());
        QCOMPARE(ibus.calls().constLast(), QStringLiteral("engine xkb:gr::ell"));
        view().setFocus();
        QTest::mouseClick(pane().search_box, Qt::LeftButton);
        QCOMPARE(asked.count(), 2);
    }

    // The window is only shown, not waited for, because the checks read the hidden state and not
    // painted pixels.
    void clearButtonFollowsTheBox()
    {
        QVERIFY(openFour());
        fixture->window->show();
        QVERIFY(pane().clear_btn->isHidden());
        pane().search_box->setText(QStringLiteral("ch"));
        QVERIFY(!pane().clear_btn->isHidden());
        pane().clear_btn->click();
        QVERIFY(pane().search_box->text().isEmpty());
        QVERIFY(pane().clear_btn->isHidden());
    }

    // Installing a translator posts a LanguageChange event, which processEvents delivers. The
    // model must then emit headerDataChanged and retranslate both header titles, and the box its
    // placeholder. Removing the translator restores the English placeholder.
    void textsFollowTheDisplayLanguage()
    {
        QCOMPARE(view().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Gloss"));
        QCOMPARE(view().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dialect"));
        QCOMPARE(pane().search_box->placeholderText(), QStringLiteral("Search"));
        QSignalSpy header(view().model(), &QAbstractItemModel::headerDataChanged);
        FixedTranslator german({{QStringLiteral("FinderTableModel/Gloss"), QStringLiteral("Glosse")},
                                {QStringLiteral("FinderTableModel/Dialect"), QStringLiteral("Dialekt")},
                                {QStringLiteral("FinderSearchBox/Search"), QStringLiteral("Suche")}});
        QVERIFY(QCoreApplication::installTranslator(&german));
        QCoreApplication::processEvents();
        QVERIFY(header.count() >= 1);
        QCOMPARE(view().model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Glosse"));
        QCOMPARE(view().model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Dialekt"));
        QCOMPARE(pane().search_box->placeholderText(), QStringLiteral("Suche"));
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::processEvents();
        QCOMPARE(pane().search_box->placeholderText(), QStringLiteral("Search"));
    }

    // With font size 14, a selected row's gloss cell is bold, white on highlight and without the
    // HasFocus state, so no focus rectangle is drawn. The dialect cell stays regular. A text or a
    // parameter filter shrinks the gloss font to 12 and the decoration to 24 by 24, and clearing
    // both restores 14.
    void cellPainting()
    {
        QVERIFY(openFour());
        pane().onFontSizeChange(1, 14);
        const auto *delegate = qobject_cast<GlossList::TextItemDelegate *>(view().itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.font = view().font();
        option.state = QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_HasFocus;
        const QModelIndex gloss = view().model()->index(1, 0);
        const QModelIndex dialect = view().model()->index(1, 1);
        const QStyleOptionViewItem selectedGloss = delegate->cellOption(option, gloss);
        QVERIFY(selectedGloss.font.bold());
        QCOMPARE(selectedGloss.font.pointSize(), 14);
        QCOMPARE(selectedGloss.palette.color(QPalette::HighlightedText), QColor(Qt::white));
        QVERIFY(!(selectedGloss.state & QStyle::State_HasFocus));
        const QStyleOptionViewItem selectedDialect = delegate->cellOption(option, dialect);
        QVERIFY(!selectedDialect.font.bold());
        QCOMPARE(selectedDialect.palette.color(QPalette::HighlightedText), QColor(Qt::white));
        option.state = QStyle::State_Enabled;
        QVERIFY(!delegate->cellOption(option, gloss).font.bold());
        // The filters are set as fields on the pane, bypassing the search box, so only the
        // delegate's reading of them is exercised.
        pane().text_filter = QStringLiteral("e");
        QCOMPARE(delegate->cellOption(option, gloss).font.pointSize(), 12);
        QCOMPARE(delegate->cellOption(option, gloss).decorationSize, QSize(24, 24));
        pane().text_filter.clear();
        pane().parameter_filter = {1};
        QCOMPARE(delegate->cellOption(option, gloss).font.pointSize(), 12);
        pane().parameter_filter.clear();
        QCOMPARE(delegate->cellOption(option, gloss).font.pointSize(), 14);
    }

    // A grab of the pane over a dictionary with three written languages and
    // several dialects: the empty gloss is a grey box, the opened row is
    // filled with the highlight colour.
    void grabOfThePane()
    {
        fixture->addSign(1, {{11, {1}, {{1, QStringLiteral("apple")}, {2, QStringLiteral("Apfel")}, {3, QString::fromUtf8("μήλο")}}}});
        fixture->addSign(2, {{21, {2, 3}, {{1, QStringLiteral("bread; loaf")}, {3, QString::fromUtf8("ψωμί")}}}});
        fixture->addSign(3, {{31, {1, 3}, {{1, QStringLiteral("(12) cheeses")}}}});
        fixture->addSign(4, {{41, {3}, {}}});
        fixture->addSign(5, {{51, {2}, {{1, QStringLiteral("2 hands")}}}, {52, {1}, {{1, QStringLiteral("hands")}}}});
        QVERIFY(fixture->open());
        // Window and pane get the same fixed size so the grab has a known extent.
        fixture->window->resize(360, 320);
        fixture->pane->resize(360, 320);
        fixture->window->show();
        QVERIFY(QTest::qWaitForWindowExposed(fixture->window.get()));
        view().selectRow(2);
        // selectRow only marks row 2. selectGlossAtIndex opens it, and the highlight fill checked
        // below belongs to the opened row.
        pane().selectGlossAtIndex(view().model()->index(2, 0));
        const QImage image = pane().grab().toImage();
        // When this environment variable names a directory, the grab is also saved there for
        // inspection. The checks do not depend on it.
        const QString grabs = qEnvironmentVariable("TALVO_GRAB_DIR");
        if (!grabs.isEmpty())
            image.save(grabs + QStringLiteral("/finder_list.png"));
        // Visual rects are in viewport coordinates, so they are shifted by the viewport's offset
        // within the pane to address pixels of the pane's grab.
        const QRect empty = view().visualRect(view().model()->index(0, 0)).translated(view().viewport()->mapTo(&pane(), QPoint()));
        QCOMPARE(image.pixelColor(empty.center()), QColor(Qt::lightGray));
        const QRect opened = view().visualRect(view().model()->index(2, 0)).translated(view().viewport()->mapTo(&pane(), QPoint()));
        // Sampling one pixel in from the corner reads inside the cell's edge.
        QCOMPARE(image.pixelColor(opened.topLeft() + QPoint(1, 1)), pane().palette().color(QPalette::Highlight));
    }
};

TALVO_APP_TEST(FinderViewTest)
#include "tst_finder_view.moc"
