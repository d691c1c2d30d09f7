/*
 * Qt Test cases that drive a dictionary sign page through a fixture and check its multi-line text
 * fields and its sense, sentence and extra-text rows. init builds a fresh Dictionary for every
 * test function and cleanup drops it, so no page state carries from one test to the next. A
 * typical test shows a sign by id, may switch to editing with enterEditing or change the manager's
 * selected languages, then clicks, types or emits a row signal. It then compares visibility,
 * palettes, tooltips, flags and spied signal counts. The data-driven tests pair a _data function
 * that declares columns and rows with a test that fetches those columns by name.
 */
#include "sign_page_fixture.h"
#include "signpage/sense_drag_handle.h"

#include <QKeySequence>
#include <QSignalSpy>

using namespace SignPageFixture;

// The text field of the page and the three kinds of row.
class SignPageRowsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dict;

    // The x of the middle of character `index` of the field's text.
    static int xOf(const MyMultilineEdit *field, int index)
    {
        // The x is the document margin plus the width of the text before the character plus half
        // the character's own width. For example, with a margin of 4 and 7-pixel characters, index
        // 4 gives 4 + 28 + 3 = 35. index must name a real character of the text, because
        // text.at(index) reads it, so callers handle a position past the end on their own.
        const QFontMetrics metrics(field->font());
        const QString text = field->text();
        return int(field->document()->documentMargin()) + metrics.horizontalAdvance(text.left(index))
            + metrics.horizontalAdvance(text.at(index)) / 2;
    }

private Q_SLOTS:
    void init()
    {
        // The fixture is built from the name of the running test function, and each test gets its
        // own instance.
        dict = std::make_unique<Dictionary>(QString::fromLatin1(QTest::currentTestFunction()));
        // Language 1 becomes the search language, so the part-picking tests expect clicks in
        // language 2 fields to pick nothing.
        dict->manager->setSearchLangId(1);
    }

    // Destroying the fixture here means the next init starts from a new page.
    void cleanup() { dict.reset(); }

    // ---- text field

    void aFieldIsAsHighAsItsText()
    {
        dict->show(2);
        MyMultilineEdit *field = dict->senseRow(104)->editors.first();
        // In view mode the size hint must equal the document height, and the field may not grow
        // past it.
        const int viewHeight = field->sizeHint().height();
        QCOMPARE(viewHeight, int(field->document()->size().height()));
        QCOMPARE(field->maximumHeight(), viewHeight);
        // QTRY_ polls while processing events, because the real resize can arrive later than the
        // new size hint.
        QTRY_COMPARE(field->height(), viewHeight);
        dict->enterEditing();
        // Entering editing adds 30 pixels to the hinted height.
        QCOMPARE(field->sizeHint().height(), viewHeight + 30);
        QTRY_COMPARE(field->height(), viewHeight + 30);
        // Thirty copies of the phrase wrap onto several lines, so the height must grow by more
        // than one text line over the editing height.
        retype(field, QStringLiteral("a long gloss ").repeated(30));
        QTRY_VERIFY(field->height() > viewHeight + 30 + field->fontMetrics().height());
    }

    void aClickPicksTheGlossPart_data()
    {
        QTest::addColumn<QString>("gloss");
        QTest::addColumn<int>("character"); // -1: right of the text
        QTest::addColumn<int>("part");
        // Character indexes point into "aa;bb;cc": 0 is in "aa" (part 0), 4 is in "bb" (part 1)
        // and 7 is in "cc" (part 2). A click past the end, or on text with no semicolons, picks
        // part 0.
        QTest::newRow("first part") << "aa;bb;cc" << 0 << 0;
        QTest::newRow("second part") << "aa;bb;cc" << 4 << 1;
        QTest::newRow("third part") << "aa;bb;cc" << 7 << 2;
        QTest::newRow("beyond the text") << "aa;bb;cc" << -1 << 0;
        QTest::newRow("no parts") << "aabb" << 3 << 0;
    }

    void aClickPicksTheGlossPart()
    {
        QFETCH(QString, gloss);
        QFETCH(int, character);
        QFETCH(int, part);
        dict->show(2);
        SenseWidget *row = dict->senseRow(104);
        MyMultilineEdit *field = row->editors.first();
        field->setText(gloss);
        // Presetting the part to 5 forces every click to change it, so exactly one
        // sense_field_changed is expected even when the answer is part 0.
        row->senseField = 5;
        QSignalSpy changed(row, &SenseWidget::sense_field_changed);
        // For -1, the click lands 30 pixels right of the whole gloss width, which is outside any
        // character.
        const int x = character < 0 ? field->fontMetrics().horizontalAdvance(gloss) + 30 : xOf(field, character);
        QTest::mouseClick(field->viewport(), Qt::LeftButton, {}, QPoint(x, 8));
        QCOMPARE(row->sense_field(), part);
        QCOMPARE(changed.count(), 1);
    }

    void onlySearchLanguageGlossesPickParts()
    {
        dict->show(1);
        SenseWidget *row = dict->senseRow(101);
        // Language 2 is not the search language set in init, so this gloss has two parts that must
        // not be pickable.
        row->fieldOf(2)->setText(QStringLiteral("aa;bb"));
        QSignalSpy changed(row, &SenseWidget::sense_field_changed);
        QTest::mouseClick(row->fieldOf(2)->viewport(), Qt::LeftButton, {}, QPoint(xOf(row->fieldOf(2), 4), 8));
        SentenceWidget *sentence = dict->rows<SentenceWidget>().first();
        // A click in a sentence field must not change the sense part either.
        QTest::mouseClick(sentence->editors.first()->viewport(), Qt::LeftButton, {}, QPoint(40, 8));
        QCOMPARE(changed.count(), 0);
        // The spy counts 0 changes and the part stays 0.
        QCOMPARE(row->sense_field(), 0);
    }

    void richLookingTextIsKeptAsTyped_data()
    {
        QTest::addColumn<QString>("typed");
        // Each row holds text that an HTML-aware field would turn into markup or entities.
        QTest::newRow("bold tags") << "<b>x</b>";
        QTest::newRow("unknown tag") << "<unclear>";
        QTest::newRow("entity") << "&amp; &lt;";
    }

    void richLookingTextIsKeptAsTyped()
    {
        QFETCH(QString, typed);
        dict->show(2);
        dict->enterEditing();
        MyMultilineEdit *field = dict->senseRow(104)->editors.first();
        retype(field, typed);
        // Typed text must come back unchanged from the field, from its document and from the
        // page's saved data.
        QCOMPARE(field->text(), typed);
        QCOMPARE(field->document()->toPlainText(), typed);
        // The page's sign data holds the first gloss of the first sense under senses, glossTexts,
        // text.
        QCOMPARE(dict->page->getSignData()["senses"][0]["glossTexts"][0]["text"], Json(typed.toStdString()));
        // setText is checked separately, since setting the text is a different path from typing
        // it.
        field->setText(typed);
        QCOMPARE(field->text(), typed);
    }

    void focusInEditingAsksForTheLanguageKeyboard()
    {
        dict->show(1);
        QSignalSpy keyboards(dict->page, &InfoPage::change_keyboard);
        SenseWidget *row = dict->senseRow(101);
        row->fieldOf(2)->setFocus();
        // Processing events delivers the focus change before the spy is read.
        QApplication::processEvents();
        for (const QVariantList &asked : std::as_const(keyboards))
            QVERIFY(!asked.first().isValid()); // view mode: no language keyboard
        // Focus moves away first, so the next setFocus on the French field is a real focus change
        // and brings a new focus-in.
        dict->rows<SentenceWidget>().first()->editors.first()->setFocus();
        dict->enterEditing();
        row->fieldOf(2)->setFocus();
        QApplication::processEvents();
        // In editing, focusing the French field asks for keyboard 2 and makes that field the
        // current editor of both the row and the page. It also selects the row.
        QVERIFY(keyboards.contains(QVariantList{QVariant(2)}));
        QCOMPARE(row->editor.data(), row->fieldOf(2));
        QCOMPARE(dict->page->current_editor.data(), row->fieldOf(2));
        QCOMPARE(dict->page->selected_widget.data(), row);
    }

    // ---- sense row

    void theSenseRowLooksAsItsStateSays_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("deleted");
        QTest::addColumn<QString>("removeTip");
        QTest::addColumn<bool>("removeShown");
        QTest::addColumn<int>("handleWidth");
        QTest::addColumn<bool>("styled");
        // In view mode the row has no remove toggle, a 2-pixel drag handle and no style sheet. In
        // editing the handle widens to 20 and the toggle's tooltip follows the deleted state.
        QTest::newRow("view") << false << false << "" << false << 2 << false;
        QTest::newRow("editing") << true << false << "Click to delete sense" << true << 20 << true;
        QTest::newRow("deleted") << true << true << "Click to keep sense" << true << 20 << true;
    }

    void theSenseRowLooksAsItsStateSays()
    {
        QFETCH(bool, editing);
        QFETCH(bool, deleted);
        QFETCH(QString, removeTip);
        QFETCH(bool, removeShown);
        QFETCH(int, handleWidth);
        QFETCH(bool, styled);
        dict->show(1);
        if (editing)
            dict->enterEditing();
        SenseWidget *row = dict->senseRow(102);
        if (deleted)
            QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QCOMPARE(row->delete_flag, deleted);
        QCOMPARE(row->remove_label->isVisible(), removeShown);
        if (!removeTip.isEmpty())
            QCOMPARE(row->remove_label->toolTip(), removeTip);
        QCOMPARE(row->sense_drag_handle->maximumWidth(), handleWidth);
        QCOMPARE(!row->styleSheet().isEmpty(), styled);
        QCOMPARE(row->icon_label->toolTip(), QStringLiteral("Click to select this sense and show its video"));
        // Sense 102 is not the selected sense after show(1), so it shows the plain sense colour
        // unless it is deleted.
        const QColor expected = deleted ? dict->page->DELETE_CLR : dict->page->SENSE_BKG;
        QCOMPARE(row->palette().color(QPalette::Base), expected);
        QCOMPARE(row->editors.first()->isReadOnly(), !editing);
        QCOMPARE(row->editors.first()->isEnabled(), !deleted);
        if (editing) {
            // The shortcut text is taken in the platform's native spelling, so the tooltip check
            // matches on every platform.
            const QString up = QKeySequence(Qt::CTRL | Qt::Key_Up).toString(QKeySequence::NativeText);
            QVERIFY(row->sense_drag_handle->toolTip().contains(up));
            QVERIFY(row->sense_drag_handle->toolTip().startsWith(QStringLiteral("Click and drag to change sense order\nKeyboard: ")));
            // In editing, the remove label has a style sheet only while the sense is deleted.
            QCOMPARE(row->remove_label->styleSheet().isEmpty(), !deleted);
        } else {
            // In view mode the drag handle has no tooltip.
            QCOMPARE(row->sense_drag_handle->toolTip(), QString());
        }
    }

    void aSelectedSenseShowsWhiteOnTheHighlight()
    {
        dict->show(1);
        SenseWidget *row = dict->senseRow(101);
        // After show(1), sense 101 starts selected.
        QVERIFY(row->property("selected").toBool());
        QCOMPARE(row->palette().color(QPalette::Base), dict->page->SELECTED_BKG);
        QCOMPARE(row->editors.first()->palette().color(QPalette::Text), dict->page->SELECTED_TEXT_CLR);
        QCOMPARE(row->gram_cat_widget->styleSheet(), QStringLiteral("QLabel{color: white;}"));
        // Emitting _selected on another sense moves the selection, and 101 must lose the highlight
        // colours and the white grammar-category style.
        emit dict->senseRow(102)->_selected();
        QCOMPARE(row->palette().color(QPalette::Base), dict->page->SENSE_BKG);
        QCOMPARE(row->gram_cat_widget->styleSheet(), QString());
    }

    void blankGlossesAreGrayAndHideAfterASelectionChange()
    {
        dict->show(1);
        // Sense 102 has no French gloss.
        MyMultilineEdit *blank = dict->senseRow(102)->fieldOf(2);
        QVERIFY(blank->isVisible());
        // The empty French gloss shows gray while it is still visible.
        QCOMPARE(blank->palette().color(QPalette::Text), QColor(Qt::gray));
        // After this change of selected languages, the blank field must be hidden, even though
        // language 2 is still selected.
        dict->manager->setSelectedLangIds({2, 1});
        QVERIFY(!blank->isVisible());
    }

    void editingShowsEveryLanguageWithItsName()
    {
        // Only language 1 is selected, so the French field starts hidden in view mode.
        dict->manager->setSelectedLangIds({1});
        dict->show(1);
        SenseWidget *row = dict->senseRow(101);
        QVERIFY(row->fieldOf(2)->isHidden());
        dict->enterEditing();
        QVERIFY(row->fieldOf(2)->isVisible());
        QVERIFY(row->labelOf(2)->isVisible());
        // In editing, every language field is shown with a label naming its language.
        QCOMPARE(row->labelOf(2)->text(), QStringLiteral("Français"));
        dict->page->leaveEditingMode();
        // The row is looked up again, so the checks apply to the row the page shows after leaving
        // editing.
        row = dict->senseRow(101);
        QVERIFY(row->fieldOf(2)->isHidden());
        // Language labels are hidden in view mode, even for the selected language.
        QVERIFY(row->labelOf(1)->isHidden());
    }

    void onlyTheChangedGlossStaysRed()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(101);
        QSignalSpy amended(row, &PageRow::amended);
        // Changing the English gloss sets the row's amend flag.
        retype(row->fieldOf(1), QStringLiteral("cat"));
        QVERIFY(row->amend_flag);
        // Typing "s" and deleting it leaves the French text as it was. That field must not be
        // marked, while the English one stays marked.
        row->fieldOf(2)->moveCursor(QTextCursor::End);
        row->fieldOf(2)->insertPlainText(QStringLiteral("s"));
        row->fieldOf(2)->textCursor().deletePreviousChar();
        QVERIFY(row->amend_flag);
        QVERIFY(row->fieldOf(1)->property("amend").toBool());
        QVERIFY(!row->fieldOf(2)->property("amend").toBool());
        // The test expects the row's amend flag to clear once this text is back in the English
        // field.
        retype(row->fieldOf(1), QStringLiteral("cat;kitty;puss"));
        QVERIFY(!row->amend_flag);
        // Each edit can emit amended, so the test checks only a lower bound.
        QVERIFY(amended.count() >= 4);
    }

    void theDeleteToggleTogglesTwice()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(101);
        QSignalSpy deleted(row, &SenseWidget::deleted);
        // Two clicks report deleted(true) and then deleted(false), and the row ends up not
        // deleted.
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QCOMPARE(deleted.count(), 2);
        QCOMPARE(deleted.at(0).first().toBool(), true);
        QCOMPARE(deleted.at(1).first().toBool(), false);
        QVERIFY(!row->delete_flag);
    }

    void aPressOnADeletedSenseDoesNotSelectIt()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *row = dict->senseRow(102);
        // Marking sense 102 deleted must not select it.
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QVERIFY(dict->page->selected_widget.data() != row);
        // A press on a deleted sense must leave the selection where it was.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(dict->page->selected_widget.data() != row);
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        // Once the sense is kept again, the same press selects it.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(dict->page->selected_widget.data(), row);
    }

    void aLanguageLabelPicksItsField()
    {
        dict->show(1);
        dict->enterEditing();
        SentenceWidget *row = dict->rows<SentenceWidget>().first();
        QLabel *label = row->labelOf(2);
        // Both the global cursor and the click point are placed at the centre of the French label.
        QCursor::setPos(label->mapToGlobal(label->rect().center()));
        QTest::mouseClick(row, Qt::LeftButton, {}, label->geometry().center());
        // Clicking a language label makes that language's field the current editor of the row and
        // of the page.
        QCOMPARE(row->editor.data(), row->fieldOf(2));
        QCOMPARE(dict->page->current_editor.data(), row->fieldOf(2));
    }

    // ---- sentence row

    void sentenceFieldsShowByTheMoment_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("englishShown");
        QTest::addColumn<bool>("frenchShown");
        // Rows are "moment" values: view, editing, a change of selected languages, and French
        // unselected before the page is built.
        QTest::newRow("built in view mode") << "view" << true << true;
        QTest::newRow("editing") << "editing" << true << true;
        QTest::newRow("shown languages changed") << "selection" << true << false;
        QTest::newRow("French not shown") << "french hidden" << true << false;
    }

    void sentenceFieldsShowByTheMoment()
    {
        QFETCH(QString, moment);
        QFETCH(bool, englishShown);
        QFETCH(bool, frenchShown);
        // In the French-hidden case, the selection must be set before show builds the rows.
        if (moment == QLatin1String("french hidden"))
            dict->manager->setSelectedLangIds({1});
        dict->show(1);
        SentenceWidget *row = dict->rows<SentenceWidget>().at(1); // "a cat", no French text
        if (moment == QLatin1String("editing"))
            dict->enterEditing();
        if (moment == QLatin1String("selection"))
            dict->manager->setSelectedLangIds({2, 1});
        // The French field of this sentence is empty, yet it shows in view mode and in editing. It
        // hides after a selection change or when French is not selected.
        QCOMPARE(row->fieldOf(1)->isVisible(), englishShown);
        QCOMPARE(row->fieldOf(2)->isVisible(), frenchShown);
        // Language labels show only in editing.
        QCOMPARE(row->labelOf(2)->isVisible(), moment == QLatin1String("editing"));
    }

    void sentenceRowsAlternateAndSelect()
    {
        dict->show(1);
        QList<SentenceWidget *> rows = dict->rows<SentenceWidget>();
        // Sentence rows alternate backgrounds: the first uses SENTENCE_ALT_BKG and the second
        // SENTENCE_BKG.
        QCOMPARE(rows.at(0)->palette().color(QPalette::Base), dict->page->SENTENCE_ALT_BKG);
        QCOMPARE(rows.at(1)->palette().color(QPalette::Base), dict->page->SENTENCE_BKG);
        // A click near the row's corner selects it and switches it to the selected colours.
        QTest::mouseClick(rows.at(1), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(dict->page->selected_widget.data(), rows.at(1));
        QCOMPARE(rows.at(1)->palette().color(QPalette::Base), dict->page->SELECTED_BKG);
        QCOMPARE(rows.at(1)->editors.first()->palette().color(QPalette::Text), dict->page->SELECTED_TEXT_CLR);
        // The icon tooltip names a sentence, where the sense row's tooltip names a sense.
        QCOMPARE(rows.at(0)->icon_label->toolTip(), QStringLiteral("Click to select this sentence and show its video"));
    }

    void aNewSentenceIsRedFromTheStart()
    {
        dict->show(1);
        dict->enterEditing();
        // The add button opens the add flow, then the manager supplies the new video with an
        // English text.
        dict->page->onAddSentence(dict->rows<SentenceAddButton>().first());
        SentenceText english(nullptr);
        english.lang_id = 1;
        english.text = QStringLiteral("texts of the file");
        dict->manager->addNewSentence(QStringLiteral("/elsewhere/new.mp4"), Json(101), {english});
        // The new sentence becomes the third sentence row, with id "n".
        SentenceWidget *row = dict->rows<SentenceWidget>().at(2);
        QCOMPARE(row->sentence.id, Json("n"));
        QCOMPARE(row->fieldOf(1)->text(), QStringLiteral("texts of the file"));
        // Every field of a new sentence is marked amended from the start, including the empty
        // French one.
        QVERIFY(row->fieldOf(1)->property("amend").toBool());
        QVERIFY(row->fieldOf(2)->property("amend").toBool());
        QVERIFY(!row->property("isOdd").isValid());
        // Either colour is accepted, because the new row may already be the selected one.
        QCOMPARE(row->palette().color(QPalette::Base) == dict->page->SELECTED_BKG
                     || row->palette().color(QPalette::Base) == dict->page->SENTENCE_ALT_BKG,
                 true);
        // Adding a sentence makes the page dirty.
        QVERIFY(dict->page->dirty());
    }

    void aSentenceMarkedAndUnmarkedIsNormalAgain()
    {
        dict->show(1);
        dict->enterEditing();
        SentenceWidget *row = dict->rows<SentenceWidget>().first();
        QSignalSpy amended(row, &PageRow::amended);
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QVERIFY(row->delete_flag);
        QCOMPARE(row->remove_label->toolTip(), QStringLiteral("Click to keep sentence"));
        // A deleted sentence disables its fields and sets their "disabled" property. That property
        // goes back to false when the sentence is kept.
        QVERIFY(!row->editors.first()->isEnabled());
        QCOMPARE(row->editors.first()->property("disabled").toBool(), true);
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QVERIFY(row->editors.first()->isEnabled());
        QCOMPARE(row->editors.first()->property("disabled").toBool(), false);
        QCOMPARE(row->remove_label->toolTip(), QStringLiteral("Click to delete sentence"));
        // Each toggle emits amended once.
        QCOMPARE(amended.count(), 2);
    }

    void aReplacedSentenceVideoTakesItsTexts()
    {
        dict->show(1);
        dict->enterEditing();
        SentenceWidget *row = dict->rows<SentenceWidget>().first();
        // Selecting the first sentence makes it the row whose video the page amends.
        emit row->_selected();
        MediaObject replacement = row->video();
        replacement.setFilename(QStringLiteral("/elsewhere/other.mp4"));
        SentenceText french(nullptr);
        french.lang_id = 2;
        french.text = QStringLiteral("le chat assis");
        SentenceText unknown(nullptr);
        unknown.lang_id = 9;
        // Language 9 has no field in this row, so its text must be ignored.
        unknown.text = QStringLiteral("ignored");
        dict->page->onCurrentVideoAmended(replacement, 2, {french, unknown});
        // The French text from the replacement is written into the row and marks it amended.
        QCOMPARE(row->fieldOf(2)->text(), QStringLiteral("le chat assis"));
        QVERIFY(row->amend_flag);
        QCOMPARE(row->sentence.media_object.filename(), QStringLiteral("/elsewhere/other.mp4"));
        // The media object points to the new file, while the sentence path keeps its s_id201.mp4
        // ending.
        QVERIFY(row->sentence.path.endsWith(QLatin1String("s_id201.mp4")));
    }

    // ---- extra texts row

    void extraTextFieldsShowByTheMoment_data()
    {
        QTest::addColumn<qint64>("sign");
        QTest::addColumn<QString>("moment");
        QTest::addColumn<bool>("rowShown");
        QTest::addColumn<bool>("frenchShown");
        QTest::addColumn<bool>("removeShown");
        // Sign 1 has an extra text and sign 2 has none. Without text, the row is hidden in view
        // mode and shows in editing with no remove toggle.
        QTest::newRow("with text, view") << qint64(1) << "view" << true << true << false;
        QTest::newRow("with text, editing") << qint64(1) << "editing" << true << true << true;
        QTest::newRow("with text, shown languages changed") << qint64(1) << "selection" << true << false << false;
        QTest::newRow("without text, view") << qint64(2) << "view" << false << false << false;
        QTest::newRow("without text, editing") << qint64(2) << "editing" << true << true << false;
    }

    void extraTextFieldsShowByTheMoment()
    {
        QFETCH(qint64, sign);
        QFETCH(QString, moment);
        QFETCH(bool, rowShown);
        QFETCH(bool, frenchShown);
        QFETCH(bool, removeShown);
        dict->show(sign);
        if (moment == QLatin1String("editing"))
            dict->enterEditing();
        if (moment == QLatin1String("selection"))
            dict->manager->setSelectedLangIds({2, 1});
        ExtraTextWidget *row = dict->rows<ExtraTextWidget>().first();
        QCOMPARE(row->isVisible(), rowShown);
        QCOMPARE(row->fieldOf(2)->isVisible(), frenchShown);
        QCOMPARE(row->remove_label->isVisible(), removeShown);
        // Language labels show only in editing.
        QCOMPARE(row->labelOf(1)->isVisible(), moment == QLatin1String("editing"));
    }

    void typingInAnEmptyExtraRowOffersNoToggle()
    {
        dict->show(2);
        dict->enterEditing();
        ExtraTextWidget *row = dict->rows<ExtraTextWidget>().first();
        // Typing into an empty extra-text row marks it amended, but the remove toggle stays
        // hidden.
        retype(row->fieldOf(1), QStringLiteral("now some text"));
        QVERIFY(row->amend_flag);
        QVERIFY(!row->remove_label->isVisible());
    }

    void extraTextsMarkedDeleted()
    {
        dict->show(1);
        dict->enterEditing();
        ExtraTextWidget *row = dict->rows<ExtraTextWidget>().first();
        QSignalSpy amended(row, &PageRow::amended);
        // One click marks the extra text deleted, emits amended once and colours the toggle with
        // DELETE_CLR.
        QTest::mouseClick(row->remove_label, Qt::LeftButton);
        QVERIFY(row->delete_flag);
        QCOMPARE(amended.count(), 1);
        QCOMPARE(row->remove_label->toolTip(), QStringLiteral("Click to keep extra text"));
        QVERIFY(row->remove_label->styleSheet().contains(dict->page->DELETE_CLR.name()));
        // Every field of the deleted row is disabled.
        for (MyMultilineEdit *field : std::as_const(row->editors))
            QVERIFY(!field->isEnabled());
        // Deleting the whole sign hides the row's toggle.
        dict->page->onDeleteSign(true);
        QVERIFY(!row->remove_label->isVisible());
        // Keeping the sign brings the toggle back and also clears the row's own delete mark.
        dict->page->onDeleteSign(false);
        QVERIFY(row->remove_label->isVisible());
        QVERIFY(!row->delete_flag);
    }

    void aClickOnTheExtraRowKeepsTheSelection()
    {
        dict->show(1);
        QSignalSpy loads(dict->page, &InfoPage::loadMediaFile);
        // The currently selected row is recorded before the click.
        PageRow *before = dict->page->selected_widget;
        ExtraTextWidget *row = dict->rows<ExtraTextWidget>().first();
        // A click on the extra-text row must leave the selection unchanged and load no media file.
        QTest::mouseClick(row, Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(dict->page->selected_widget.data(), before);
        QCOMPARE(loads.count(), 0);
    }
};

TALVO_APP_TEST(SignPageRowsTest)
#include "tst_sign_page_rows.moc"
