/*
 * Exercises the dialect chooser dialog through its public members over four dialects given out of
 * name order, then reads the tree's rows, each row's check box and the OK button's state. The
 * helpers in the anonymous namespace reach the button box, a row's check box and all ticks, so
 * every slot reads the dialog the same way. A false last constructor argument gives the filter
 * form, which has Select all and Clear buttons; the three-argument form is expected to have
 * editing set and neither button. Each slot builds its own dialog on the stack, so no state passes
 * from one slot to the next.
 */
#include "finder/dialect_dlg.h"
#include "test_registry.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

// Builds a Dialect from a Json object with id, name, abbr and focal keys; focal defaults to false,
// so only a row that asks for it is marked focal.
Dialect dialect(qint64 id, const char *name, const char *abbr, bool focal = false)
{
    return Dialect(Json{{"id", id}, {"name", name}, {"abbr", abbr}, {"focal", focal}});
}

// Four dialects given out of name order; "north" (lower case) is focal.
QList<Dialect> fourDialects()
{
    // Ids run 3, 1, 4, 2, so sorting by name with case ignored gives East, north, South, West. A
    // case-sensitive sort would put "north" last, which the first test would catch.
    return {dialect(3, "West", "W"), dialect(1, "north", "N", true), dialect(4, "East", "E"),
            dialect(2, "South", "S")};
}

// Returns the first button in the dialog's button box whose role matches, or null when no button
// has that role.
QPushButton *button(const DialectDlg &dialog, QDialogButtonBox::ButtonRole role)
{
    for (QAbstractButton *candidate : dialog.btnBox->buttons()) {
        // Roles are asked of the button box, since the buttons themselves do not carry them.
        if (dialog.btnBox->buttonRole(candidate) == role)
            return qobject_cast<QPushButton *>(candidate);
    }
    return nullptr;
}

bool okEnabled(const DialectDlg &dialog)
{
    return button(dialog, QDialogButtonBox::AcceptRole)->isEnabled();
}

// The check box is the item widget in column 0 of a top-level row, and rows are in display order,
// not in the order the dialects were given.
QCheckBox *box(const DialectDlg &dialog, int row)
{
    return qobject_cast<QCheckBox *>(dialog.dialectList->itemWidget(dialog.dialectList->topLevelItem(row), 0));
}

// Reads every row's tick in display order, so {true, false, true, false} means East and South are
// ticked.
QList<bool> ticks(const DialectDlg &dialog)
{
    QList<bool> all;
    for (int row = 0; row < dialog.dialectList->topLevelItemCount(); ++row)
        all.append(box(dialog, row)->isChecked());
    return all;
}

// Sorts the copy it takes by value, so comparisons ignore the order in which ids were ticked and
// leave the dialog's list as it is.
QList<qint64> sorted(QList<qint64> ids)
{
    std::sort(ids.begin(), ids.end());
    return ids;
}

} // namespace

class DialectDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Given ids {2, 4}, the South and East rows are ticked and selected. Column 2 holds the name,
    // with " (Focal)" added for the focal row, and column 1 holds the abbreviation padded by one
    // space on each side. orig_selected_dialects lists the records in row order, so East comes
    // first. OK starts disabled because nothing has changed yet.
    void rowsFollowTheNamesIgnoringCase()
    {
        DialectDlg dialog(nullptr, fourDialects(), {2, 4}, QString(), QString(), false);
        QStringList names;
        QStringList abbreviations;
        for (int row = 0; row < dialog.dialectList->topLevelItemCount(); ++row) {
            names.append(dialog.dialectList->topLevelItem(row)->text(2));
            abbreviations.append(dialog.dialectList->topLevelItem(row)->text(1));
        }
        QCOMPARE(names, (QStringList{"East", "north (Focal)", "South", "West"}));
        QCOMPARE(abbreviations, (QStringList{" E ", " N ", " S ", " W "}));
        QCOMPARE(ticks(dialog), (QList<bool>{true, false, true, false}));
        QCOMPARE(dialog.dialectList->selectedItems().size(), 2);
        QCOMPARE(dialog.orig_selected_dialects.size(), 2);
        QCOMPARE(dialog.orig_selected_dialects.first().name, QStringLiteral("East"));
        QVERIFY(!okEnabled(dialog));
    }

    // The ticks a user changes, and whether OK may accept the result.
    void okOnlyForAChangedNonEmptyChoice_data()
    {
        // Each row gives the ids passed in, the rows whose boxes are clicked in turn, whether OK
        // should then be enabled, and the ids chosen after sorting. With no ids given all four
        // rows start ticked, so unticking row 0 (East, id 4) leaves {1, 2, 3}, and a second click
        // on it restores the start and disables OK again.
        QTest::addColumn<QList<qint64>>("given");
        QTest::addColumn<QList<int>>("toggledRows");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<qint64>>("chosen");
        QTest::newRow("no ids: all ticked") << QList<qint64>{} << QList<int>{} << false << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("no ids, one unticked") << QList<qint64>{} << QList<int>{0} << true << QList<qint64>{1, 2, 3};
        QTest::newRow("unticked and ticked again")
            << QList<qint64>{} << QList<int>{0, 0} << false << QList<qint64>{1, 2, 3, 4};
        // Given {2}, ticking row 0 (East, id 4) gives {2, 4}.
        QTest::newRow("one more ticked") << QList<qint64>{2} << QList<int>{0} << true << QList<qint64>{2, 4};
        // Given {2}, South is row 2; unticking it leaves nothing chosen, and OK stays disabled
        // even though the choice did change.
        QTest::newRow("the only one unticked") << QList<qint64>{2} << QList<int>{2} << false << QList<qint64>{};
        // Unticking South and ticking West (row 3, id 3) gives {3}, a changed and non-empty
        // choice, so OK enables.
        QTest::newRow("swapped") << QList<qint64>{2} << QList<int>{2, 3} << true << QList<qint64>{3};
    }

    void okOnlyForAChangedNonEmptyChoice()
    {
        QFETCH(QList<qint64>, given);
        QFETCH(QList<int>, toggledRows);
        QFETCH(bool, ok);
        QFETCH(QList<qint64>, chosen);
        // Copied before the dialog is built so the test can check afterwards that the dialog left
        // the caller's list untouched.
        const QList<qint64> before = given;
        DialectDlg dialog(nullptr, fourDialects(), given);
        dialog.show();
        for (int row : toggledRows)
            box(dialog, row)->click();
        QCOMPARE(okEnabled(dialog), ok);
        QCOMPARE(sorted(dialog.selected_dialect_ids), chosen);
        QCOMPARE(given, before);
        // Focus is expected on OK when it can accept, and on Cancel otherwise.
        QPushButton *focused = button(dialog, ok ? QDialogButtonBox::AcceptRole : QDialogButtonBox::RejectRole);
        QCOMPARE(dialog.focusWidget(), focused);
        QList<qint64> chosenRecords;
        // selected_dialects() must give the same ids as selected_dialect_ids.
        for (const Dialect &record : dialog.selected_dialects())
            chosenRecords.append(record.id);
        QCOMPARE(sorted(chosenRecords), chosen);
    }

    // Filter form with no ids, so all four rows start ticked. Clear unticks and deselects every
    // row and empties the ids, which leaves OK disabled. Select all then returns to the starting
    // state, so OK stays disabled there too. The Select all button must also be a child found
    // under the object name "select_btn".
    void selectAllAndClear()
    {
        DialectDlg dialog(nullptr, fourDialects(), {}, QString(), QString(), false);
        QVERIFY(dialog.select_btn && dialog.clear_btn);
        QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("select_btn")), dialog.select_btn);
        QCOMPARE(dialog.select_btn->text(), QStringLiteral("Select all"));
        QCOMPARE(dialog.clear_btn->text(), QStringLiteral("Clear"));
        dialog.clear_btn->click();
        QCOMPARE(ticks(dialog), (QList<bool>{false, false, false, false}));
        QVERIFY(dialog.selected_dialect_ids.isEmpty());
        QVERIFY(dialog.dialectList->selectedItems().isEmpty());
        QVERIFY(!okEnabled(dialog));
        dialog.select_btn->click();
        QCOMPARE(ticks(dialog), (QList<bool>{true, true, true, true}));
        QCOMPARE(dialog.dialectList->selectedItems().size(), 4);
        QVERIFY(!okEnabled(dialog));
    }

    // Starting from {1}, Select all is a change to a non-empty choice, so OK enables.
    void selectAllAfterAPartialChoiceEnablesOk()
    {
        DialectDlg dialog(nullptr, fourDialects(), {1}, QString(), QString(), false);
        dialog.select_btn->click();
        QVERIFY(okEnabled(dialog));
        QCOMPARE(sorted(dialog.selected_dialect_ids), (QList<qint64>{1, 2, 3, 4}));
    }

    // The three-argument form has no Select all or Clear button, neither as a member nor as a
    // named child, and editing is set.
    void senseChooserHasNoSelectAllOrClear()
    {
        DialectDlg dialog(nullptr, fourDialects(), {1});
        QVERIFY(!dialog.select_btn);
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("select_btn")));
        QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("clear_btn")));
        QVERIFY(dialog.editing);
    }

    void pressingARowTogglesItsTick_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("name") << 2;
        QTest::newRow("abbreviation") << 1;
    }

    // A click on either text column of a row toggles that row's tick and its selection together.
    // Given {2}, the first click on East gives {2, 4} and enables OK, the second returns to {2}
    // and disables it, and a click on South then empties the choice. The wait for exposure is
    // needed so visualRect gives real geometry for the clicks.
    void pressingARowTogglesItsTick()
    {
        QFETCH(int, column);
        DialectDlg dialog(nullptr, fourDialects(), {2});
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTreeWidget *list = dialog.dialectList;
        const QPoint east = list->visualRect(list->model()->index(0, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, east);
        QCOMPARE(ticks(dialog), (QList<bool>{true, false, true, false}));
        QVERIFY(list->topLevelItem(0)->isSelected());
        QVERIFY(okEnabled(dialog));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, east);
        QCOMPARE(ticks(dialog), (QList<bool>{false, false, true, false}));
        QVERIFY(!list->topLevelItem(0)->isSelected());
        QVERIFY(!okEnabled(dialog));
        const QPoint south = list->visualRect(list->model()->index(2, column)).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, south);
        QCOMPARE(ticks(dialog), (QList<bool>{false, false, false, false}));
        QVERIFY(dialog.selected_dialect_ids.isEmpty());
        QVERIFY(!okEnabled(dialog));
    }

    // eventFilter is expected to return true for a key release on the list and false for a key
    // press, so only releases are consumed.
    void keyReleasesInTheListAreConsumed()
    {
        DialectDlg dialog(nullptr, fourDialects(), {2});
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QVERIFY(dialog.eventFilter(dialog.dialectList, &release));
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QVERIFY(!dialog.eventFilter(dialog.dialectList, &press));
    }

    // Calls the delegate's rowOption directly with a palette whose highlight is a distinct red.
    // Row 1 is the focal north and row 2 is South. The focal row is bold in both columns with its
    // text in the highlight colour. The plain row keeps black text and is bold only in column 1.
    void focalRowIsBoldInTheHighlightColour()
    {
        DialectDlg dialog(nullptr, fourDialects(), {2});
        QPalette palette = dialog.dialectList->palette();
        palette.setColor(QPalette::Highlight, QColor(200, 10, 10));
        palette.setColor(QPalette::Text, Qt::black);
        const auto *delegate = qobject_cast<DialectChooser::TextItemDelegate *>(dialog.dialectList->itemDelegate());
        QVERIFY(delegate);
        QStyleOptionViewItem option;
        option.palette = palette;
        const QAbstractItemModel *model = dialog.dialectList->model();
        for (int column : {1, 2}) {
            const QStyleOptionViewItem focal = delegate->rowOption(option, model->index(1, column));
            QVERIFY(focal.font.bold());
            QCOMPARE(focal.palette.color(QPalette::Text), QColor(200, 10, 10));
            const QStyleOptionViewItem plain = delegate->rowOption(option, model->index(2, column));
            QCOMPARE(plain.font.bold(), column == 1);
            QCOMPARE(plain.palette.color(QPalette::Text), QColor(Qt::black));
        }
    }

    void sizeHintCountsRowsAndButtons_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::newRow("filter") << false;
        QTest::newRow("sense") << true;
    }

    // The expected width is the sum of the three column widths plus 32. The expected height is 22
    // * 5 plus the OK button's hint height, plus the Select all and Clear hint heights in the
    // filter form.
    void sizeHintCountsRowsAndButtons()
    {
        QFETCH(bool, editing);
        DialectDlg dialog(nullptr, fourDialects(), {}, QString(), QString(), editing);
        int columns = 0;
        for (int column = 0; column < 3; ++column)
            columns += dialog.dialectList->columnWidth(column);
        QVERIFY(columns > 0);
        int height = 22 * 5 + button(dialog, QDialogButtonBox::AcceptRole)->sizeHint().height();
        if (!editing)
            height += dialog.select_btn->sizeHint().height() + dialog.clear_btn->sizeHint().height();
        QCOMPARE(dialog.sizeHint(), QSize(columns + 32, height));
    }

    void messageShownAboveTheList()
    {
        // The fifth argument is shown as is, markup included, in the dialog's only QLabel; without
        // it the dialog has no label at all.
        DialectDlg dialog(nullptr, fourDialects(), {}, QString(), QStringLiteral("Pick <b>some</b>"));
        const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->text(), QStringLiteral("Pick <b>some</b>"));
        QVERIFY(!DialectDlg(nullptr, fourDialects()).findChild<QLabel *>());
    }

    void cancelLeavesTheCallersIds()
    {
        const QList<qint64> filter{2, 3};
        // A box is clicked before Cancel, so a rejected dialog must still leave the caller's list
        // at {2, 3}.
        DialectDlg dialog(nullptr, fourDialects(), filter, QString(), QString(), false);
        dialog.show();
        box(dialog, 0)->click();
        button(dialog, QDialogButtonBox::RejectRole)->click();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(filter, (QList<qint64>{2, 3}));
    }

    // The focal row's texts are painted in the highlight colour, the others not.
    void paintedFocalRowUsesTheHighlightColour()
    {
        // Ids {2, 4} leave north unticked, so a green highlight in the grab can only come from the
        // focal colouring.
        DialectDlg dialog(nullptr, fourDialects(), {2, 4}, QString(), QString(), false);
        QPalette palette = dialog.dialectList->palette();
        palette.setColor(QPalette::Highlight, QColor(0, 160, 0));
        dialog.dialectList->setPalette(palette);
        dialog.resize(dialog.sizeHint());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QImage image = dialog.grab().toImage();
        // When TALVO_GRAB_DIR is set, the grab is saved there for inspection; the test result does
        // not depend on it.
        const QString grabs = qEnvironmentVariable("TALVO_GRAB_DIR");
        if (!grabs.isEmpty())
            image.save(grabs + QStringLiteral("/dialect_dlg.png"));
        QTreeWidget *list = dialog.dialectList;
        // Counts strongly green pixels in a row's name cell. The cell rectangle is in viewport
        // coordinates, so it is mapped to the dialog before indexing the grab, which is in dialog
        // coordinates.
        const auto greenPixels = [&](int row) {
            const QRect rect = list->visualRect(list->model()->index(row, 2));
            const QPoint origin = list->viewport()->mapTo(&dialog, rect.topLeft());
            int count = 0;
            for (int y = origin.y(); y < origin.y() + rect.height(); ++y) {
                for (int x = origin.x(); x < origin.x() + rect.width(); ++x) {
                    const QColor pixel = image.pixelColor(x, y);
                    count += pixel.green() > 100 && pixel.red() < 60 && pixel.blue() < 60;
                }
            }
            return count;
        };
        // Row 1 is the focal north and must have some green pixels; row 3 (West) must have none.
        QVERIFY(greenPixels(1) > 10);
        QCOMPARE(greenPixels(3), 0);
    }
};

TALVO_TEST(DialectDlgTest)
#include "tst_dialect_dlg.moc"
