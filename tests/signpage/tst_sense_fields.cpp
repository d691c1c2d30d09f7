/*
 * Checks the grammar-category combo and the dialect field in each sense row of the sign page. The
 * tests drive them through a Dictionary fixture that shows a sign, enters editing and hands out
 * rows by sense id. Each test builds a fresh Dictionary named after the test function. cleanup
 * fails the test if any answer queued with DialogAnswerer was never used, so a test must not queue
 * more answers than the dialogs it opens. Chooser answers are callbacks that read or change the
 * DialectDlg's ticks and then accept or reject it.
 */
#include "shell/dialog_answerer.h"
#include "finder/dialect_dlg.h"
#include "sign_page_fixture.h"

#include <QCheckBox>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTreeWidget>

using namespace SignPageFixture;
using signpage::GramCatItemDelegate;
using signpage::GramCatWidget;

namespace {

// Returns a sorted copy of the chooser's selected ids, so a comparison does not depend on the
// order the chooser stored them in.
QList<qint64> tickedIds(const DialectDlg &chooser)
{
    QList<qint64> ids = chooser.selected_dialect_ids;
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Matches column 2's text by prefix, so a name ticks every row whose text begins with it. The
// checkbox is the item widget in column 0. "Wet" matches Wet but not West, because "West" does not
// begin with "Wet".
void setTicked(DialectDlg &chooser, const QString &name, bool ticked)
{
    for (int i = 0; i < chooser.dialectList->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = chooser.dialectList->topLevelItem(i);
        if (item->text(2).startsWith(name))
            qobject_cast<QCheckBox *>(chooser.dialectList->itemWidget(item, 0))->setChecked(ticked);
    }
}

} // namespace

// The grammar-category and dialect fields of a sense row.
class SenseFieldsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dict;

    // Both helpers look the row up again on each call, so they return the current row's field even
    // after the page rebuilds its rows.
    GramCatWidget *category(qint64 sense) const { return dict->senseRow(sense)->gram_cat_widget; }
    DialectWidget *dialects(qint64 sense) const { return dict->senseRow(sense)->dialect_widget; }

private Q_SLOTS:
    void init()
    {
        // Drops answers an earlier test may have left, before the new fixture can open any dialog.
        DialogAnswerer::clearAnswers();
        dict = std::make_unique<Dictionary>(QString::fromLatin1(QTest::currentTestFunction()));
    }

    void cleanup()
    {
        // An answer still queued here means a dialog the test expected to open never opened.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        dict.reset();
    }

    // ---- category

    void aSenseWithoutCategory()
    {
        // In view mode a sense with no category hides the category label, and its text label holds
        // only three spaces of padding.
        dict->show(1);
        GramCatWidget *field = category(102);
        QVERIFY(field->gram_cat_label->isHidden());
        QCOMPARE(field->gram_cat_text_label->text(), QStringLiteral("   "));
        dict->enterEditing();
        QVERIFY(field->gram_cat_label->isVisible());
        QVERIFY(field->gram_cats_combo->isVisible());
        QCOMPARE(field->gram_cats_combo->currentIndex(), -1);
        QCOMPARE(field->gram_cats_combo->minimumWidth(), 30);
        QCOMPARE(field->toolTip(), QStringLiteral("Click to edit grammar categories"));
        // senses[1] is sense 102, the second of the order 101, 102, 103; with no category the key
        // is left out of its record rather than set empty.
        QVERIFY(!dict->page->getSignData()["senses"][1].contains("grammarCategoryId"));
    }

    void theCombosListCategoriesByLowerCaseName()
    {
        dict->show(1);
        QComboBox *combo = category(101)->gram_cats_combo;
        // "noun" comes before "Verb" only when names are compared in lower case; in plain
        // code-point order the capital V would sort first.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), QStringLiteral("noun"));
        QCOMPARE(combo->itemText(1), QStringLiteral("Verb"));
        QCOMPARE(combo->currentText(), QStringLiteral("noun"));
        // The text label pads the name with three trailing spaces, the same padding that is the
        // whole text when there is no category.
        QCOMPARE(category(101)->gram_cat_text_label->text(), QStringLiteral("noun   "));
    }

    void choosingAndChoosingBack()
    {
        dict->show(1);
        dict->enterEditing();
        GramCatWidget *field = category(101);
        QSignalSpy amended(dict->senseRow(101), &PageRow::amended);
        // Index 1 is "Verb", id 1, the same pairing the renamed list further down keeps. Choosing
        // it sets amend_flag and turns the combo text red.
        field->gram_cats_combo->setCurrentIndex(1);
        QVERIFY(field->amend_flag);
        QCOMPARE(field->gram_cat->id, qint64(1));
        QVERIFY(field->gram_cats_combo->styleSheet().contains(QLatin1String("color: red")));
        // Going back to the category the sense was built with clears the flag and the red, so the
        // flag reflects a difference from the original value, not a past edit.
        field->gram_cats_combo->setCurrentIndex(0);
        QVERIFY(!field->amend_flag);
        QVERIFY(!field->gram_cats_combo->styleSheet().contains(QLatin1String("color: red")));
        // amended fires on both changes, the change back included.
        QCOMPARE(amended.count(), 2);
    }

    void theOriginalCategoryIsPaintedBold()
    {
        dict->show(1);
        dict->enterEditing();
        GramCatWidget *field = category(101);
        // With Verb current, the delegate must still mark row 0 ("noun", the built category) and
        // not row 1. The check scans every pixel for the palette's exact highlight colour.
        field->gram_cats_combo->setCurrentIndex(1);
        auto *delegate = qobject_cast<GramCatItemDelegate *>(field->gram_cats_combo->itemDelegate());
        QVERIFY(delegate);
        // The image is refilled with white for each row, so paint from row 0 cannot carry over
        // into row 1's check.
        QImage image(200, 30, QImage::Format_ARGB32);
        for (int row = 0; row < 2; ++row) {
            image.fill(Qt::white);
            QPainter painter(&image);
            QStyleOptionViewItem option;
            option.rect = image.rect();
            option.font = field->font();
            option.palette = QApplication::palette();
            option.state = QStyle::State_Enabled;
            const QModelIndex index = field->gram_cats_combo->model()->index(row, 0);
            delegate->paint(&painter, option, index);
            // The painter is ended before the pixels are read, so all of its drawing has reached
            // the image.
            painter.end();
            const QColor highlight = QApplication::palette().color(QPalette::Highlight);
            bool highlighted = false;
            for (int x = 0; x < image.width() && !highlighted; ++x) {
                for (int y = 0; y < image.height() && !highlighted; ++y)
                    highlighted = image.pixelColor(x, y) == highlight;
            }
            QCOMPARE(highlighted, row == 0); // "noun", the sense's category when built
        }
    }

    void aRenamedOrRemovedCategory_data()
    {
        // "renamed" keeps id 2 under a new name. "removed" sends it as -2, and after that the
        // combo keeps only one entry.
        QTest::addColumn<bool>("removed");
        QTest::newRow("renamed") << false;
        QTest::newRow("removed") << true;
    }

    void aRenamedOrRemovedCategory()
    {
        QFETCH(bool, removed);
        dict->show(1);
        dict->enterEditing();
        QVariantList rows{QVariantList{1, QStringLiteral("Verb")},
                          QVariantList{removed ? -2 : 2, QStringLiteral("Nomen")}};
        dict->manager->amendGramCatsList(rows);
        // The spy starts after the list is amended, so it counts only the page's reaction. A
        // project-wide change must neither amend the sense nor make the page dirty.
        QSignalSpy amended(dict->senseRow(101), &PageRow::amended);
        dict->page->onAmendProjectGramCats();
        GramCatWidget *field = category(101);
        QCOMPARE(amended.count(), 0);
        QVERIFY(!field->amend_flag);
        // A removed category leaves the sense with no category, the combo with no current item,
        // and the label hidden as for a sense that never had one.
        if (removed) {
            QVERIFY(!field->gram_cat);
            QCOMPARE(field->gram_cats_combo->currentIndex(), -1);
            QCOMPARE(field->gram_cats_combo->count(), 1);
            QVERIFY(field->gram_cat_label->isHidden());
        } else {
            QCOMPARE(field->gram_cat->id, qint64(2));
            QCOMPARE(field->gram_cat_text_label->text(), QStringLiteral("Nomen   "));
            QCOMPARE(field->gram_cats_combo->currentText(), QStringLiteral("Nomen"));
        }
        QVERIFY(!dict->page->dirty());
    }

    void markingTheSenseDeletedStrikesBothFields()
    {
        dict->show(1);
        dict->enterEditing();
        // Clicking remove_label toggles the sense's deletion. The first click disables both header
        // fields, sets their delete_flag and strikes through their combos.
        QTest::mouseClick(dict->senseRow(103)->remove_label, Qt::LeftButton);
        // Both fields are cast to their shared base, so one loop checks the members they have in
        // common.
        for (SenseHeaderField *field : {static_cast<SenseHeaderField *>(category(103)), static_cast<SenseHeaderField *>(dialects(103))}) {
            QVERIFY(!field->isEnabled());
            QVERIFY(field->delete_flag);
        }
        QVERIFY(category(103)->gram_cats_combo->styleSheet().contains(QLatin1String("line-through")));
        QVERIFY(dialects(103)->dialect_combo->styleSheet().contains(QLatin1String("line-through")));
        // The second click undoes the deletion: the category field is enabled again and no red is
        // left in the dialect combo's style.
        QTest::mouseClick(dict->senseRow(103)->remove_label, Qt::LeftButton);
        QVERIFY(category(103)->isEnabled());
        QVERIFY(!dialects(103)->dialect_combo->styleSheet().contains(QLatin1String("red")));
    }

    void focusingAComboSelectsItsSense()
    {
        dict->show(1);
        dict->enterEditing();
        // processEvents delivers the focus-in event before selected_widget is read; focusing
        // either combo selects the sense it belongs to.
        category(103)->gram_cats_combo->setFocus();
        QApplication::processEvents();
        QCOMPARE(dict->page->selected_widget.data(), dict->senseRow(103));
        dialects(102)->dialect_combo->setFocus();
        QApplication::processEvents();
        QCOMPARE(dict->page->selected_widget.data(), dict->senseRow(102));
    }

    // ---- dialects

    void theDialectText_data()
    {
        // showFocal is the value to write to the setting, and empty leaves the setting untouched.
        // text is the expected dialect text, "" when nothing is shown.
        QTest::addColumn<qint64>("sense");
        QTest::addColumn<QString>("showFocal");
        QTest::addColumn<QString>("text");
        // Sense 102's only dialect is the focal one, so its text is empty unless the setting asks
        // for the focal dialect to be shown.
        QTest::newRow("focal alone, hidden") << qint64(102) << "" << "";
        QTest::newRow("focal alone, shown") << qint64(102) << "TRUE" << "N";
        QTest::newRow("one dialect") << qint64(101) << "" << "S";
        // Sense 103 has two dialects, joined by ", " in name order.
        QTest::newRow("focal and another, by name") << qint64(103) << "" << "N, S";
    }

    void theDialectText()
    {
        QFETCH(qint64, sense);
        QFETCH(QString, showFocal);
        QFETCH(QString, text);
        // The value is written as the upper-case text "TRUE"; the sign page test shows the setting
        // is read without regard to case.
        if (!showFocal.isEmpty())
            getSettings()->setValue(QStringLiteral("showFocalDialect"), showFocal);
        dict->show(1);
        DialectWidget *field = dialects(sense);
        QCOMPARE(field->labelText(), text);
        // The label is hidden exactly when the text is empty. The text label pads the text, hence
        // the trimmed comparison.
        QCOMPARE(field->dialect_label->isHidden(), text.isEmpty());
        QCOMPARE(field->dialect_text_label->text().trimmed(), text);
        dict->enterEditing();
        // In editing the combo holds exactly one item, the dialect text, even when that text is
        // empty.
        QCOMPARE(field->dialect_combo->count(), 1);
        QCOMPARE(field->dialect_combo->itemText(0), text);
        QVERIFY(field->dialect_label->isVisible());
        QCOMPARE(field->toolTip(), QStringLiteral("Click to edit dialects"));
    }

    void theChooserOpensUnderTheComboWithTheSenseDialects()
    {
        dict->show(1);
        dict->enterEditing();
        DialectWidget *field = dialects(103);
        QList<qint64> ticked;
        QRect chooserFrame;
        QRect comboFrame;
        QString title;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto &chooser = static_cast<DialectDlg &>(dialog);
            // The answer runs while the chooser is open; qWait lets pending events run before its
            // ticks and geometry are read.
            QTest::qWait(50);
            ticked = tickedIds(chooser);
            title = chooser.windowTitle();
            chooserFrame = QRect(chooser.pos(), chooser.size());
            comboFrame = QRect(field->dialect_combo->mapToGlobal(QPoint(0, 0)), field->dialect_combo->size());
            chooser.reject();
        });
        field->dialect_combo->showPopup();
        // Sense 103 opens with ids 1 and 2 ticked. The chooser's right edge lines up with the
        // combo's, its top sits at the combo's bottom, and the field becomes the page's
        // current_editor.
        QCOMPARE(ticked, QList<qint64>({1, 2}));
        QCOMPARE(title, QStringLiteral(" "));
        QCOMPARE(chooserFrame.x() + chooserFrame.width(), comboFrame.x() + comboFrame.width());
        QCOMPARE(chooserFrame.y(), comboFrame.y() + comboFrame.height());
        QCOMPARE(dict->page->current_editor.data(), field);
        // Rejecting the chooser leaves the field unamended.
        QVERIFY(!field->amend_flag);
    }

    void twoDialectsWithOneAbbreviationAreTickedById()
    {
        dict->show(2);
        dict->enterEditing();
        QList<qint64> ticked;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            ticked = tickedIds(static_cast<DialectDlg &>(dialog));
            dialog.reject();
        });
        dialects(104)->edit();
        // Ticking is checked by id, so of dialects that share one abbreviation only id 3 is
        // ticked.
        QCOMPARE(ticked, QList<qint64>({3})); // West, not Wet
    }

    void aSenseWithoutDialectsOpensWithTheFocalOne()
    {
        dict->show(2);
        dict->enterEditing();
        // With the list emptied, the chooser opens with the focal dialect, id 1, ticked.
        dialects(104)->dialects.clear();
        QList<qint64> ticked;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            ticked = tickedIds(static_cast<DialectDlg &>(dialog));
            dialog.reject();
        });
        dialects(104)->edit();
        QCOMPARE(ticked, QList<qint64>({1}));
    }

    void choosingDialectsAndChoosingBack()
    {
        dict->show(1);
        dict->enterEditing();
        DialectWidget *field = dialects(101);
        QSignalSpy amended(dict->senseRow(101), &PageRow::amended);
        DialogAnswerer::answerWith([](QDialog &dialog) {
            // Ticking Wet (id 4) next to sense 101's S dialect gives two dialects, shown as "S,
            // W".
            setTicked(static_cast<DialectDlg &>(dialog), QStringLiteral("Wet"), true);
            dialog.accept();
        });
        field->edit();
        QCOMPARE(field->labelText(), QStringLiteral("S, W"));
        QCOMPARE(field->dialect_combo->currentText(), QStringLiteral("S, W"));
        QVERIFY(field->amend_flag);
        QCOMPARE(field->dialects.size(), 2);
        QCOMPARE(field->dialects.at(1).id, qint64(4));
        DialogAnswerer::answerWith([](QDialog &dialog) {
            // Unticking Wet restores the original list, which clears amend_flag although amended
            // fires a second time.
            setTicked(static_cast<DialectDlg &>(dialog), QStringLiteral("Wet"), false);
            dialog.accept();
        });
        field->edit();
        QVERIFY(!field->amend_flag);
        QCOMPARE(amended.count(), 2);
        // A rejected chooser changes nothing, so amended stays at 2.
        DialogAnswerer::answer(QStringLiteral("reject"));
        field->edit();
        QCOMPARE(amended.count(), 2);
    }

    void aRenamedOrRemovedDialect()
    {
        // Here the focal dialect is shown, so the focal North appears in labels under its new
        // abbreviation.
        getSettings()->setValue(QStringLiteral("showFocalDialect"), QStringLiteral("true"));
        dict->show(1);
        dict->enterEditing();
        // The new list renames North's abbreviation to "No", removes South (negative id) and keeps
        // West and Wet.
        QVariantList rows{QVariantList{1, QStringLiteral("North"), QStringLiteral("No"), true},
                          QVariantList{-2, QStringLiteral("South"), QStringLiteral("S"), false},
                          QVariantList{3, QStringLiteral("West"), QStringLiteral("Ws"), false},
                          QVariantList{4, QStringLiteral("Wet"), QStringLiteral("W"), false}};
        dict->manager->amendProjectDialectList(rows);
        QSignalSpy amended(dict->senseRow(103), &PageRow::amended);
        dict->page->onAmendProjectDialects(true);
        QCOMPARE(dialects(101)->dialects.size(), 1);
        // Sense 103 had North and South. Dropping South leaves North, shown as "No" in the label
        // and the combo.
        QCOMPARE(dialects(101)->dialects.first().id, qint64(1)); // South fell back to the focal North
        QCOMPARE(dialects(103)->dialects.size(), 1);
        QCOMPARE(dialects(103)->labelText(), QStringLiteral("No"));
        QCOMPARE(dialects(103)->dialect_combo->currentText(), QStringLiteral("No"));
        // With the focal dialect no longer shown, sense 103's only dialect gives an empty label.
        dict->page->onAmendProjectDialects(false);
        QCOMPARE(dialects(103)->labelText(), QString());
        // The spy was started after the list was amended; updating to a project-wide change
        // neither amends the sense nor sets its flag.
        QCOMPARE(amended.count(), 0);
        QVERIFY(!dialects(103)->amend_flag);
    }
};

TALVO_APP_TEST(SenseFieldsTest)
#include "tst_sense_fields.moc"
