/*
 * Checks the sign page as a whole. It covers the order of items in its layout, which row is
 * selected as the shown sign changes, the dirty state for each kind of edit, the exact Json from
 * getSignData, saving, leaving editing, and dialect, font and language settings. It also covers
 * deletion marks and the pixel colours of a deleted sense. kindOf and layoutKinds name each layout
 * item by widget type and id, chooseDialects queues an answer for the dialect chooser, and
 * replaceVideo gives the page a replaced video. Each test starts with no queued answers and a
 * fresh Dictionary whose manager must have a current project.
 */
#include "shell/dialog_answerer.h"
#include "finder/dialect_dlg.h"
#include "sign_page_fixture.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QSpacerItem>
#include <QTreeWidget>

using namespace SignPageFixture;

namespace {

// Widget types are tried first, then spacers. A 20-pixel spacer is "spacing 20", any other spacer
// is "stretch", and anything else is "?". Ids are written with Json dump, so sense 101 appears as
// "sense 101".
QString kindOf(QLayoutItem *item)
{
    QWidget *widget = item->widget();
    if (qobject_cast<SenseWidget *>(widget))
        return QStringLiteral("sense ") + QString::fromStdString(static_cast<SenseWidget *>(widget)->senseId.dump());
    if (qobject_cast<SentenceWidget *>(widget))
        return QStringLiteral("sentence ")
            + QString::fromStdString(static_cast<SentenceWidget *>(widget)->sentence.id.dump());
    if (qobject_cast<SentenceAddButton *>(widget))
        return QStringLiteral("button");
    if (qobject_cast<ExtraTextWidget *>(widget))
        return QStringLiteral("extra");
    if (auto *line = qobject_cast<QLabel *>(widget))
        return QStringLiteral("line ") + line->property("gloss_id").toString();
    if (QSpacerItem *spacer = item->spacerItem())
        return spacer->sizeHint().height() == 20 ? QStringLiteral("spacing 20") : QStringLiteral("stretch");
    return QStringLiteral("?");
}

// Walks every layout item, spacers included, so it also shows the spacing and the stretch at the
// end.
QStringList layoutKinds(const InfoPage *page)
{
    QStringList kinds;
    for (int i = 0; i < page->pageLayout()->count(); ++i)
        kinds.append(kindOf(page->pageLayout()->itemAt(i)));
    return kinds;
}

// Ticks and unticks the chooser's dialects by name and accepts it.
void chooseDialects(const QStringList &tick, const QStringList &untick)
{
    // The lists are captured by value because the callback runs later, when the chooser opens.
    DialogAnswerer::answerWith([tick, untick](QDialog &dialog) {
        auto &chooser = static_cast<DialectDlg &>(dialog);
        for (int i = 0; i < chooser.dialectList->topLevelItemCount(); ++i) {
            QTreeWidgetItem *item = chooser.dialectList->topLevelItem(i);
            auto *box = qobject_cast<QCheckBox *>(chooser.dialectList->itemWidget(item, 0));
            // Only the first word of column 2 is compared, so "(Focal)" does not stop a name from
            // matching.
            const QString name = item->text(2).section(QLatin1Char(' '), 0, 0); // without "(Focal)"
            if (tick.contains(name))
                box->setChecked(true);
            // Unticking comes after ticking, so a name in both lists ends unticked.
            if (untick.contains(name))
                box->setChecked(false);
        }
        chooser.accept();
    });
}

} // namespace

class InfoPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<Dictionary> dict;

    // The player's replacement of `shown` with another file, as the page
    // receives it.
    void replaceVideo(const MediaObject &shown)
    {
        // Copies the shown media object and changes only its file name, then hands it to the page
        // with the same other arguments each time.
        MediaObject replacement = shown;
        replacement.setFilename(QStringLiteral("/elsewhere/better.mp4"));
        dict->page->onCurrentVideoAmended(replacement, 2, {});
    }

private Q_SLOTS:
    void init()
    {
        DialogAnswerer::clearAnswers();
        dict = std::make_unique<Dictionary>(QString::fromLatin1(QTest::currentTestFunction()));
        // Every test needs a project; without one the fixture cannot build a page.
        QVERIFY(dict->manager->currentProject());
    }

    void cleanup() { dict.reset(); }

    void theItemsStandInTheirPlaces()
    {
        dict->show(1);
        // A hidden top line with an empty gloss_id comes first. Each sense then gives its row, its
        // sentences, its add button and a line named by its id. The page ends with 20 pixels of
        // spacing, the extra-texts row and a stretch.
        QCOMPARE(layoutKinds(dict->page),
                 QStringList({"line ", "sense 101", "sentence 201", "sentence 202", "button", "line 101", "sense 102",
                              "button", "line 102", "sense 103", "sentence 203", "button", "line 103", "spacing 20",
                              "extra", "stretch"}));
        const QList<QWidget *> items = dict->items();
        QVERIFY(items.at(0)->isHidden());
        QVERIFY(!items.at(5)->isHidden());
        // isOdd alternates within a sense: sentence 201 is even and 202 odd. It starts again for
        // sense 103, whose only sentence (item 10) is even.
        QCOMPARE(items.at(2)->property("isOdd").toBool(), false);
        QCOMPARE(items.at(3)->property("isOdd").toBool(), true);
        QCOMPARE(items.at(10)->property("isOdd").toBool(), false);
        for (auto *button : dict->rows<SentenceAddButton>())
            QVERIFY(button->isHidden());
        QStringList orders;
        for (SenseWidget *row : dict->rows<SenseWidget>())
            orders.append(row->sense_order_label->text());
        // Order labels are padded with a space on each side.
        QCOMPARE(orders, QStringList({" 1 ", " 2 ", " 3 "}));
        QCOMPARE(dict->page->pageLayout()->contentsMargins(), QMargins(2, 2, 20, 100));
        QCOMPARE(dict->page->current_sign_id, Json(1));
    }

    void aSignWithoutSensesShowsOnlyTheFrame()
    {
        dict->show(3);
        // Sign 3 has no senses, so only the frame is laid out and no row is selected. The
        // extra-texts row is hidden.
        QCOMPARE(layoutKinds(dict->page), QStringList({"line ", "spacing 20", "extra", "stretch"}));
        QVERIFY(!dict->page->selected_widget);
        QVERIFY(dict->rows<ExtraTextWidget>().first()->isHidden());
        const Json data = dict->page->getSignData();
        // keysOf keeps the order, so the sign record's keys must also come in this order.
        QCOMPARE(keysOf(data), QStringList({"id", "senses", "path", "media_object", "hash", "extraTexts"}));
        QVERIFY(JsonStore::text(data, "path").endsWith(QLatin1String("_signs/sign_id3.mp4")));
        QCOMPARE(data["hash"], Json("signhash3"));
    }

    void anEmptySignKeepsTheLastId()
    {
        dict->show(2);
        // A null sign empties the layout but keeps the last id. Sign data is then just that id and
        // an empty senses array.
        dict->page->onModelReset(nullptr, true);
        QCOMPARE(dict->page->pageLayout()->count(), 0);
        QCOMPARE(dict->page->current_sign_id, Json(2));
        QCOMPARE(dict->page->getSignData(), Json({{"id", 2}, {"senses", Json::array()}}));
    }

    void theSelectionFollowsTheSignShown_data()
    {
        // In sign 1's layout, position 3 is sentence 202 and position 6 is sense 102.
        QTest::addColumn<int>("select");          // layout position selected first
        QTest::addColumn<qint64>("next");         // the sign shown next
        QTest::addColumn<QString>("expected");    // the row selected then
        QTest::newRow("same sign keeps a sentence") << 3 << qint64(1) << "sentence 202";
        QTest::newRow("same sign keeps a sense") << 6 << qint64(1) << "sense 102";
        // Showing another sign selects its first sense, 104, whatever was selected before.
        QTest::newRow("other sign from a sense") << 6 << qint64(2) << "sense 104";
        QTest::newRow("other sign from a sentence") << 3 << qint64(2) << "sense 104";
    }

    void theSelectionFollowsTheSignShown()
    {
        QFETCH(int, select);
        QFETCH(qint64, next);
        QFETCH(QString, expected);
        dict->show(1);
        QCOMPARE(kindOf(dict->page->pageLayout()->itemAt(1)), QStringLiteral("sense 101"));
        // Right after show, the first sense (layout item 1) is the selection.
        QCOMPARE(dict->page->selected_widget.data(), dict->items().at(1));
        auto *row = qobject_cast<PageRow *>(dict->items().at(select));
        emit row->_selected();
        QVERIFY(row->property("selected").toBool());
        dict->show(next);
        QVERIFY(dict->page->selected_widget);
        // Finds the layout position of the selected widget and names it with kindOf.
        QCOMPARE(kindOf(dict->page->pageLayout()->itemAt(dict->page->pageLayout()->indexOf(dict->page->selected_widget))),
                 expected);
        QVERIFY(dict->page->selected_widget->property("selected").toBool());
    }

    void theSenseOfTheSignIsSelectedInViewMode()
    {
        dict->show(1);
        emit dict->senseRow(101)->_selected();
        // The manager's sign now names sense 103, so the reset selects 103 although 101 was the
        // last one selected.
        dict->manager->findSignById(1, 103, 0);
        dict->page->onModelReset(dict->manager->sign, true);
        QCOMPARE(dict->page->selected_widget.data(), dict->senseRow(103));
    }

    void aSelectionNamesItsVideoAndSense()
    {
        dict->show(1);
        QSignalSpy loads(dict->page, &InfoPage::loadMediaFile);
        QSignalSpy senses(dict->page, &InfoPage::sense_changed);
        auto *sentenceRow = dict->rows<SentenceWidget>().at(2);
        // The third sentence row is sentence 203, of sense 103. Selecting it loads its video under
        // "sent" and, since the sense differs from 101, emits sense_changed once.
        emit sentenceRow->_selected();
        QCOMPARE(loads.count(), 1);
        QCOMPARE(loads.first().at(1).toString(), QStringLiteral("sent"));
        QVERIFY(loads.first().at(0).value<MediaObject>().filename().endsWith(QLatin1String("s_id203.mp4")));
        QCOMPARE(senses.count(), 1);
        QCOMPARE(dict->manager->sign->current_sense_id, Json(103));
        QCOMPARE(dict->manager->sign->current_sense_field, 0);
        QCOMPARE(dict->manager->sign->selected_video->filename(), sentenceRow->sentence.media_object.filename());
        // Selecting sense 103 itself loads the sign video under "sign" but emits no sense change.
        emit dict->senseRow(103)->_selected();
        QCOMPARE(loads.count(), 2);
        QCOMPARE(loads.last().at(1).toString(), QStringLiteral("sign"));
        QCOMPARE(senses.count(), 1); // the sense did not change
    }

    void theExtraTextsRowIsNeverSelected()
    {
        dict->show(1);
        QSignalSpy loads(dict->page, &InfoPage::loadMediaFile);
        QPointer<PageRow> before = dict->page->selected_widget;
        // The extra-texts row's selection signal neither moves the selection nor loads a video.
        emit dict->rows<ExtraTextWidget>().first()->_selected();
        QCOMPARE(dict->page->selected_widget, before);
        QCOMPARE(loads.count(), 0);
    }

    void dirtyFollowsEveryKindOfChange_data()
    {
        // Each row names one kind of change; the test body maps the name to the action.
        QTest::addColumn<QString>("change");
        QTest::newRow("gloss") << "gloss";
        QTest::newRow("sense deleted") << "sense deleted";
        QTest::newRow("category") << "category";
        QTest::newRow("dialects") << "dialects";
        QTest::newRow("sentence text") << "sentence text";
        QTest::newRow("sentence deleted") << "sentence deleted";
        QTest::newRow("new sentence") << "new sentence";
        QTest::newRow("extra text") << "extra text";
        QTest::newRow("extra texts deleted") << "extra texts deleted";
        QTest::newRow("sense moved") << "sense moved";
        QTest::newRow("sign video replaced, sentence selected") << "sign video";
        QTest::newRow("sentence video replaced, sense selected") << "sentence video";
    }

    void dirtyFollowsEveryKindOfChange()
    {
        QFETCH(QString, change);
        dict->show(1);
        dict->enterEditing();
        // The page starts clean in editing. Each change must make it dirty, and leaving editing
        // must make it clean again.
        QVERIFY(!dict->page->dirty());
        SenseWidget *first = dict->senseRow(101);
        if (change == QLatin1String("gloss")) {
            retype(first->editors.at(1), QStringLiteral("chaton"));
        } else if (change == QLatin1String("sense deleted")) {
            first->onDelete(true);
        } else if (change == QLatin1String("category")) {
            first->gram_cat_widget->gram_cats_combo->setCurrentIndex(1);
        } else if (change == QLatin1String("dialects")) {
            chooseDialects({QStringLiteral("West")}, {});
            first->dialect_widget->edit();
        } else if (change == QLatin1String("sentence text")) {
            retype(dict->rows<SentenceWidget>().first()->editors.first(), QStringLiteral("sits"));
        } else if (change == QLatin1String("sentence deleted")) {
            dict->rows<SentenceWidget>().first()->onDelete(true);
        } else if (change == QLatin1String("new sentence")) {
            // onAddSentence records the chosen button's place; addNewSentence then adds the
            // sentence there for sense 101.
            dict->page->onAddSentence(dict->rows<SentenceAddButton>().first());
            dict->manager->addNewSentence(QStringLiteral("/elsewhere/new.mp4"), Json(101));
        } else if (change == QLatin1String("extra text")) {
            retype(dict->rows<ExtraTextWidget>().first()->editors.at(1), QStringLiteral("à propos"));
        } else if (change == QLatin1String("extra texts deleted")) {
            dict->rows<ExtraTextWidget>().first()->onDelete(true);
        } else if (change == QLatin1String("sign video")) {
            // The sign video is replaced while its sense is selected, and then a sentence is
            // selected. The page must stay dirty after the selection moves away from the replaced
            // video.
            emit first->_selected();
            replaceVideo(first->video());
            emit dict->rows<SentenceWidget>().first()->_selected();
        } else if (change == QLatin1String("sentence video")) {
            SentenceWidget *sentence = dict->rows<SentenceWidget>().first();
            emit sentence->_selected();
            replaceVideo(sentence->video());
            emit first->_selected();
        } else {
            // The remaining row, "sense moved", selects sense 101 and moves it down.
            emit first->_selected();
            dict->page->onMoveSenseDown();
        }
        QVERIFY(dict->page->dirty());
        dict->page->leaveEditingMode();
        QVERIFY(!dict->page->dirty());
    }

    void aNewSenseAloneIsNotAChange()
    {
        dict->show(2);
        dict->enterEditing();
        // A new sense alone leaves the page clean, becomes the selection and gets the red bold
        // order label of a sense out of its place.
        dict->manager->addNewSense();
        QCOMPARE(dict->rows<SenseWidget>().size(), 2);
        QVERIFY(!dict->page->dirty());
        QCOMPARE(dict->page->selected_widget.data(), dict->rows<SenseWidget>().last());
        QCOMPARE(dict->rows<SenseWidget>().last()->sense_order_label->styleSheet(),
                 QStringLiteral("color:red; font-weight:bold;"));
    }

    void dirtyIsFalseInViewModeWhateverTheRowsHold()
    {
        dict->show(1);
        // The flags are set directly, with no editing; out of editing, dirty ignores them.
        dict->senseRow(101)->amend_flag = true;
        dict->rows<ExtraTextWidget>().first()->delete_flag = true;
        QVERIFY(!dict->page->dirty());
    }

    void theSignDataOfAnEditIsExact()
    {
        dict->show(1);
        dict->enterEditing();
        SenseWidget *first = dict->senseRow(101);
        // The typed gloss keeps its leading space and markup exactly as typed.
        retype(first->editors.at(1), QStringLiteral(" chaton <i>"));
        // Index 0 is "noun", which is written as grammarCategoryId 2.
        dict->senseRow(103)->gram_cat_widget->gram_cats_combo->setCurrentIndex(0); // noun
        // Sense 102 had only North. Ticking West and unticking North gives dialectIds [3].
        chooseDialects({QStringLiteral("West")}, {QStringLiteral("North")});
        dict->senseRow(102)->dialect_widget->dialect_combo->showPopup();
        // The second sentence row is sentence 202, of sense 101; it stays in the data, marked with
        // "delete".
        dict->rows<SentenceWidget>().at(1)->onDelete(true);
        dict->rows<ExtraTextWidget>().first()->onDelete(true);
        dict->manager->addNewSense();
        SenseWidget *added = dict->rows<SenseWidget>().last();
        const Json newSenseId = added->senseId;
        QVERIFY(newSenseId.is_string());
        retype(added->editors.first(), QStringLiteral("new"));
        dict->page->onAddSentence(dict->rows<SentenceAddButton>().at(1));
        dict->manager->addNewSentence(QStringLiteral("/elsewhere/new.mp4"), Json(102));
        // The new sentence follows sense 101's two sentences, so it is sentence row 2; its id is a
        // string, as is the new sense's.
        const Json newSentenceId = dict->rows<SentenceWidget>().at(2)->sentence.id;
        QVERIFY(newSentenceId.is_string());
        emit first->_selected();
        // Moving 101 down gives 102, 101, 103 and then the new sense.
        dict->page->onMoveSenseDown();
        QCOMPARE(dict->senseOrder(), QList<Json>({102, 101, 103, newSenseId}));

        const Json data = dict->page->getSignData();
        const QString dir = dict->folder.dir();
        const Project *project = dict->manager->currentProject();
        const Json video = project->getSign(1)->media_object.toJson();
        // The stored sentences' own records give their paths and media.
        auto stored = [project](qint64 senseId, int index, bool deleted = false) {
            const Sentence record = project->getSentences(1, senseId).at(index);
            Json entry{{"id", record.id},
                       {"path", JsonStore::fromQString(record.path)},
                       {"media_object", record.media_object.toJson()},
                       {"hash", JsonStore::fromQString(record.hash)},
                       {"sentenceTexts", Json::array({text(1, record.sentence_texts.at(0).text.toUtf8().constData()),
                                                      text(2, record.sentence_texts.at(1).text.toUtf8().constData())})}};
            if (deleted)
                entry["delete"] = true;
            return entry;
        };
        QVERIFY(project->getSentences(1, 101).at(0).path.endsWith(QLatin1String("/_sentences/s_id201.mp4")));
        // After the move, sense 102's block comes first, so sentence row 0 is now the new
        // sentence.
        const Json newSentence = dict->rows<SentenceWidget>().at(0)->sentence.media_object.toJson();
        Json expected = Json::object();
        expected["id"] = 1;
        // Senses 102 and the new one carry no grammarCategoryId. The new sense gets the focal
        // dialect, id 1, and an empty second gloss.
        expected["senses"] = Json::array(
            {Json{{"id", 102},
                  {"dialectIds", Json::array({3})},
                  {"glossTexts", Json::array({text(1, "feline"), text(2, "")})},
                  {"sentences", Json::array({Json{{"id", newSentenceId},
                                                  {"path", "/elsewhere/new.mp4"},
                                                  {"media_object", newSentence},
                                                  {"hash", ""},
                                                  {"sentenceTexts", Json::array({text(1, ""), text(2, "")})}}})}},
             Json{{"id", 101},
                  {"grammarCategoryId", 2},
                  {"dialectIds", Json::array({2})},
                  {"glossTexts", Json::array({text(1, "cat;kitty;puss"), text(2, " chaton <i>")})},
                  {"sentences", Json::array({stored(101, 0), stored(101, 1, true)})}},
             Json{{"id", 103},
                  {"grammarCategoryId", 2},
                  {"dialectIds", Json::array({1, 2})},
                  {"glossTexts", Json::array({text(1, "<b>x</b>"), text(2, "<unclear>")})},
                  {"sentences", Json::array({stored(103, 0)})}},
             Json{{"id", newSenseId},
                  {"dialectIds", Json::array({1})},
                  {"glossTexts", Json::array({text(1, "new"), text(2, "")})},
                  {"sentences", Json::array()}}});
        expected["path"] = JsonStore::fromQString(dir + QStringLiteral("/_signs/sign_id1.mp4"));
        expected["media_object"] = video;
        expected["hash"] = "signhash1";
        expected["extraTexts"] = Json::array({text(1, "about the sign"), text(2, "")});
        // Deleted extra texts are still listed, and a separate flag marks their deletion.
        expected["delete_extraTexts"] = true;
        // Keys and then each sense are compared before the whole record, so a failure points at
        // the part that differs.
        QCOMPARE(keysOf(data), keysOf(expected));
        for (std::size_t i = 0; i < expected["senses"].size(); ++i)
            QCOMPARE(data["senses"][i], expected["senses"][i]);
        QCOMPARE(data, expected);
    }

    void aMovedNewSenseStillCarriesTheSignVideo()
    {
        dict->show(2);
        dict->enterEditing();
        dict->manager->addNewSense();
        // The new sense moves above 104 and becomes first, yet the sign's path and hash are still
        // those of sign 2.
        dict->page->onMoveSenseUp();
        QCOMPARE(dict->senseOrder(), QList<Json>({dict->rows<SenseWidget>().first()->senseId, 104}));
        QVERIFY(dict->rows<SenseWidget>().first()->isNew());
        const Json data = dict->page->getSignData();
        QVERIFY(JsonStore::text(data, "path").endsWith(QLatin1String("_signs/sign_id2.mp4")));
        QCOMPARE(data["hash"], Json("signhash2"));
    }

    // With or without sense rows (then nothing is selected), the replaced
    // sign video is the page's change and its sign data's video.
    void aReplacedVideoIsTheSignDataVideo_data()
    {
        QTest::addColumn<qint64>("sign");
        QTest::newRow("with a sense") << qint64(2);
        QTest::newRow("without senses") << qint64(3);
    }

    void aReplacedVideoIsTheSignDataVideo()
    {
        QFETCH(qint64, sign);
        dict->show(sign);
        dict->enterEditing();
        QVERIFY(!dict->page->dirty());
        QSignalSpy amended(dict->page, &InfoPage::amended);
        // Replacing the sign video, with or without senses, emits amended once and makes the page
        // dirty.
        replaceVideo(dict->manager->sign->media_object);
        QCOMPARE(amended.count(), 1);
        QVERIFY(dict->page->dirty());
        const Json data = dict->page->getSignData();
        QCOMPARE(data["path"], Json("/elsewhere/better.mp4"));
        // The sign data takes the new path, and its media object reports that it was replaced.
        QVERIFY(MediaObject::fromJson(data["media_object"]).isReplaced());
        // A second amended signal follows later, so QTRY waits for it.
        QTRY_COMPARE(amended.count(), 2);
        dict->page->leaveEditingMode();
        // Leaving editing restores the sign's own video path.
        QVERIFY(JsonStore::text(dict->page->getSignData(), "path")
                    .endsWith(QStringLiteral("sign_id%1.mp4").arg(sign)));
    }

    // Building rows processes events: a reset that arrives meanwhile is
    // carried out after the build, so the page never holds two signs.
    void aResetDuringARebuildFollowsIt()
    {
        dict->show(2);
        const QStringList signTwo = layoutKinds(dict->page);
        const SignPtr two = dict->manager->sign;
        dict->manager->findSignById(1);
        const SignPtr one = dict->manager->sign;
        // The queued reset to sign two runs while sign one is being built. It is carried out
        // afterwards, so the page ends up holding only sign two and its sense 104.
        QMetaObject::invokeMethod(
            dict->page, [this, two] { dict->page->onModelReset(two, true); }, Qt::QueuedConnection);
        dict->page->onModelReset(one, true);
        QCOMPARE(layoutKinds(dict->page), signTwo);
        QCOMPARE(dict->page->current_sign_id, Json(2));
        QCOMPARE(dict->page->selected_widget.data(), dict->senseRow(104));
        QCOMPARE(dict->page->getSignData()["senses"].size(), size_t(1));
    }

    void leavingWithoutSavingShowsTheSignAsBefore()
    {
        dict->show(1);
        const QStringList before = layoutKinds(dict->page);
        const Json dataBefore = dict->page->getSignData();
        dict->enterEditing();
        retype(dict->senseRow(101)->editors.first(), QStringLiteral("dog"));
        dict->manager->addNewSense();
        emit dict->senseRow(103)->_selected();
        dict->page->onMoveSenseUp();
        // The edits, the new sense, the move and the size change are all made before leaving; the
        // typed text is still there at this point.
        dict->page->onMWSizeChange(true);
        QCOMPARE(dict->senseRow(101)->editors.first()->text(), QStringLiteral("dog"));
        QSignalSpy keyboards(dict->page, &InfoPage::change_keyboard);
        dict->page->leaveEditingMode();
        // Leaving emits change_keyboard with an invalid QVariant. The layout, the sign data and
        // the gloss text then match what they were before editing.
        QTRY_VERIFY(keyboards.contains(QVariantList{QVariant()})); // the start-up keyboard again
        QCOMPARE(layoutKinds(dict->page), before);
        QCOMPARE(dict->page->getSignData(), dataBefore);
        QCOMPARE(dict->senseRow(101)->editors.first()->text(), QStringLiteral("cat;kitty;puss"));
    }

    void aSavedEditIsWrittenInTheNewOrder()
    {
        dict->show(1);
        // The save below runs on sign 1 while this lock is held.
        QVERIFY(dict->manager->acquireSignLocks({QStringLiteral("1")}));
        dict->enterEditing();
        retype(dict->senseRow(103)->editors.first(), QStringLiteral("<b>y</b> & \"z\""));
        emit dict->senseRow(103)->_selected();
        // Two moves up put sense 103 first.
        dict->page->onMoveSenseUp();
        dict->page->onMoveSenseUp();
        SignData record(dict->page->getSignData());
        // The two keys are added to the record before it is handed to saveSign.
        record.json()["componentCodes"] = Json::array({"1000"});
        record.json()["extraMediaFiles"] = Json::array();
        QSignalSpy finished(dict->manager, &ProjectManager::save_finished);
        dict->manager->saveSign(record);
        // save_finished has fired once by the time saveSign returns, with no failure text.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(dict->manager->saveFailure(), QString());
        const Json written = dict->folder.readJson(QStringLiteral("_signs/1.json"));
        QList<Json> order;
        for (const Json &sense : written["senses"])
            order.append(sense["id"]);
        QCOMPARE(order, QList<Json>({103, 101, 102}));
        // The saved gloss keeps markup, the ampersand and the quotes as typed, and the second
        // language's text is unchanged.
        QCOMPARE(written["senses"][0]["glossTexts"][0]["text"], Json("<b>y</b> & \"z\""));
        QCOMPARE(written["senses"][0]["glossTexts"][1]["text"], Json("<unclear>"));
    }

    void focalDialectTextsReachTheDialectFields_data()
    {
        // The setting may be a bool or text. Text counts as true only when it reads "true" in any
        // case, so "yes" counts as false.
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("shown");
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("TrUe") << QVariant(QStringLiteral("TrUe")) << true;
        QTest::newRow("false text") << QVariant(QStringLiteral("false")) << false;
        QTest::newRow("other text") << QVariant(QStringLiteral("yes")) << false;
    }

    void focalDialectTextsReachTheDialectFields()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, shown);
        dict->show(1);
        QSignalSpy spy(dict->page, &InfoPage::showFocalDialect);
        // The page turns the value into one bool showFocalDialect signal, and sense 103's label
        // gains "N" only when it is true.
        dict->page->onAmendProjectDialects(value);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), shown);
        QCOMPARE(dict->senseRow(103)->dialect_widget->labelText(), shown ? QStringLiteral("N, S") : QStringLiteral("S"));
    }

    void fontsAndLanguagesAreFollowedWithoutARebuild()
    {
        dict->show(1);
        SenseWidget *first = dict->senseRow(101);
        SentenceWidget *sentenceRow = dict->rows<SentenceWidget>().first();
        // A size of 15 for language 2 gives that sense field 16 points in bold, while the sentence
        // field gets 15 points, plain.
        dict->manager->setFontSizes({{QVariant(2), 15}});
        QCOMPARE(first->fieldOf(2)->font().pointSize(), 16);
        QVERIFY(first->fieldOf(2)->font().bold());
        QCOMPARE(sentenceRow->fieldOf(2)->font().pointSize(), 15);
        QVERIFY(!sentenceRow->fieldOf(2)->font().bold());
        dict->manager->setFontFamilies({{QVariant(1), QStringLiteral("Serif")}});
        QCOMPARE(first->fieldOf(1)->font().family(), QStringLiteral("Serif"));
        // Selecting only language 1 hides the language 2 field but keeps it.
        dict->manager->setSelectedLangIds({1});
        QVERIFY(first->fieldOf(2)->isHidden());
        // Reordering puts language 2 at the top-left of the editor grid. An order without it
        // removes its field, so fieldOf returns null.
        emit dict->manager->lang_order_change({2, 1});
        QCOMPARE(first->editorLayout()->itemAtPosition(0, 0)->widget(), first->fieldOf(2));
        emit dict->manager->lang_order_change({1});
        QVERIFY(!first->fieldOf(2));
        // The same row object remains, and its gloss data now lists only language 1.
        QCOMPARE(dict->senseRow(101), first); // no rebuild
        QCOMPARE(dict->page->getSignData()["senses"][0]["glossTexts"], Json::array({text(1, "cat;kitty;puss")}));
    }

    void theSignMarkedDeletedDisablesThePage()
    {
        dict->show(1);
        dict->enterEditing();
        QSignalSpy marks(dict->page, &InfoPage::deleteSign);
        // The manager and the page are both told of the sign's deletion. The page adds "delete"
        // right after "id" in the sign data and disables itself.
        dict->manager->onDeleteSign(true);
        dict->page->onDeleteSign(true);
        QCOMPARE(keysOf(dict->page->getSignData()).mid(0, 3), QStringList({"id", "delete", "senses"}));
        QVERIFY(!dict->page->isEnabled());
        // Every row is flagged deleted, and the sense rows' remove labels are hidden so that no
        // single sense can be restored.
        for (SenseWidget *row : dict->rows<SenseWidget>()) {
            QVERIFY(row->delete_flag);
            QVERIFY(row->remove_label->isHidden());
        }
        QVERIFY(dict->rows<SentenceWidget>().first()->delete_flag);
        QVERIFY(dict->rows<ExtraTextWidget>().first()->delete_flag);
        dict->manager->onDeleteSign(false);
        dict->page->onDeleteSign(false);
        QVERIFY(dict->page->isEnabled());
        QVERIFY(!dict->page->getSignData().contains("delete"));
        QVERIFY(!dict->senseRow(101)->delete_flag);
        // deleteSign is emitted once for marking and once for unmarking.
        QCOMPARE(marks.count(), 2);
    }

    void aSenseMarkedDeletedTakesItsSentencesAlong()
    {
        dict->show(1);
        dict->enterEditing();
        dict->page->onAddSentence(dict->rows<SentenceAddButton>().first());
        dict->manager->addNewSentence(QStringLiteral("/elsewhere/new.mp4"), Json(101));
        // Sense 101 now has three sentences: 201, 202 and the new one.
        QList<SentenceWidget *> sentences = dict->rows<SentenceWidget>().mid(0, 3);
        SenseWidget *first = dict->senseRow(101);
        // Deleting the sense marks its three sentences, hides their remove labels and hides the
        // sense's add button. A second click undoes all of this.
        QTest::mouseClick(first->remove_label, Qt::LeftButton);
        QVERIFY(first->delete_flag);
        for (SentenceWidget *row : sentences) {
            QVERIFY(row->delete_flag);
            QVERIFY(row->remove_label->isHidden());
        }
        QVERIFY(dict->rows<SentenceAddButton>().first()->isHidden());
        QTest::mouseClick(first->remove_label, Qt::LeftButton);
        for (SentenceWidget *row : sentences)
            QVERIFY(!row->delete_flag);
        QVERIFY(!dict->rows<SentenceAddButton>().first()->isHidden());
    }

    void theAddSentenceButtonNamesItsSense()
    {
        dict->show(1);
        dict->enterEditing();
        QSignalSpy asked(dict->page, &InfoPage::add_sentence);
        // The third add button belongs to sense 103. Clicking it asks for a sentence for "103" and
        // records the button's layout index in add_sentence_here.
        QTest::mouseClick(dict->rows<SentenceAddButton>().at(2), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().first().toString(), QStringLiteral("103"));
        QCOMPARE(dict->page->add_sentence_here, dict->page->pageLayout()->indexOf(dict->rows<SentenceAddButton>().at(2)));
    }

    void thePageIsLookedAt()
    {
        dict->show(1);
        const QImage view = dict->scroll->grab().toImage();
        dict->enterEditing();
        QTest::mouseClick(dict->senseRow(102)->remove_label, Qt::LeftButton);
        QApplication::processEvents();
        const QImage editing = dict->scroll->grab().toImage();
        // Screenshots are saved only when the environment variable names a directory.
        const QByteArray shots = qgetenv("TALVO_SCREENSHOT_DIR");
        if (!shots.isEmpty()) {
            view.save(QString::fromLocal8Bit(shots) + QStringLiteral("/sign_page_view.png"));
            editing.save(QString::fromLocal8Bit(shots) + QStringLiteral("/sign_page_editing.png"));
        }
        SenseWidget *deleted = dict->senseRow(102);
        // A point of the header between the dialect field and the delete toggle.
        const QPoint inside = deleted->mapTo(dict->scroll.get(), QPoint(deleted->width() * 2 / 3, 6));
        // There the deleted sense shows DELETE_CLR, while the kept one shows SENSE_BKG; in view
        // and editing the page looks different.
        QCOMPARE(editing.pixelColor(inside).rgb(), dict->page->DELETE_CLR.rgb());
        SenseWidget *kept = dict->senseRow(103);
        const QPoint keptInside = kept->mapTo(dict->scroll.get(), QPoint(kept->width() * 2 / 3, 6));
        QCOMPARE(editing.pixelColor(keptInside).rgb(), dict->page->SENSE_BKG.rgb());
        QVERIFY(view != editing);
    }
};

TALVO_APP_TEST(InfoPageTest)
#include "tst_sign_page.moc"
