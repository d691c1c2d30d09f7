/*
 * Tests ComponentDropWidget, the list of a sign's component codes, together with its
 * ClearParametersButton, on a CodesDictionary fixture. The tests cover how loaded codes are shown
 * and stored, how additions, removals, duplicates and deprecated codes change the list and its
 * signals, which drops are taken, and how tool tips, icons and height follow pictures, settings
 * and rows. DialogAnswerer gives queued answers to message boxes and records their texts; cleanup
 * empties both after every test function.
 */
#include "codes_dictionary.h"
#include "core/settings_store.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_item_widget.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "picture_tree.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QIcon>
#include <QSignalSpy>
#include <QTest>

namespace {

// Codes in row order, read through ComponentItem::codeOf rather than the rows' text.
QStringList itemCodes(const QListWidget &list)
{
    QStringList codes;
    for (int row = 0; row < list.count(); ++row)
        codes.append(ComponentItem::codeOf(list.item(row)));
    return codes;
}

// The first row whose code matches; nullptr when none does.
QListWidgetItem *itemWith(const QListWidget &list, const QString &code)
{
    for (int row = 0; row < list.count(); ++row) {
        if (ComponentItem::codeOf(list.item(row)) == code)
            return list.item(row);
    }
    return nullptr;
}

// A sign list showing the fixture's sign 1, in editing mode when asked.
struct SignList
{
    ComponentDropWidget list;

    SignList(CodesDictionary &dictionary, bool editing)
        : list(*dictionary.manager)
    {
        // Sign 1 is found first so that manager->sign holds it when onModelReset loads the list;
        // editing mode is entered on the manager before the list.
        dictionary.manager->findSignById(1);
        list.onModelReset(dictionary.manager->sign);
        if (editing) {
            dictionary.manager->enterEditingMode();
            list.enterEditingMode();
        }
    }
};

} // namespace

// The sign's component list and its clear button.
class ComponentDropWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        // Leftover answers or asked texts would otherwise leak into the next test's counts.
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void loadedSignShowsItsCodesInDisplayOrder()
    {
        CodesDictionary dictionary({"32a", "14c", "500", "1001"});
        SignList sign(dictionary, false);
        // Rows are shown sorted (1001, 14c, 500, 32a) while code_list keeps the stored order with
        // location 500 put last.
        QCOMPARE(itemCodes(sign.list), (QStringList{"1001", "14c", "500", "32a"}));
        QCOMPARE(sign.list.code_list, (QStringList{"32a", "14c", "1001", "500"}));
        // Nothing added: the stored order, without locations.
        QCOMPARE(textsOf(sign.list.getSignData()["componentCodes"]), (QStringList{"32a", "14c", "1001"}));
        // With nothing changed, the sign data holds only componentCodes, and location 500 is
        // absent from it.
        QCOMPARE(keysOf(sign.list.getSignData()), QStringList{"componentCodes"});
        // A location gets a hint about clicking, a sign type code its description.
        QCOMPARE(itemWith(sign.list, "500")->toolTip(), QStringLiteral("Highlight location (yellow) by clicking"));
        QCOMPARE(itemWith(sign.list, "1001")->toolTip(), QStringLiteral("1-handed"));
    }

    void additionSortsTheWholeList()
    {
        CodesDictionary dictionary({"32a", "14c", "500", "1001"});
        SignList sign(dictionary, true);
        QSignalSpy changed(&sign.list, &ComponentDropWidget::list_changed);
        // Adding in editing mode emits list_changed once and re-sorts everything: 1021 lands
        // between 500 and 32a, and the stored codes come out sorted, no longer in the loaded
        // order.
        sign.list.onItemSelected(QStringLiteral("1021"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(itemCodes(sign.list), (QStringList{"1001", "14c", "500", "1021", "32a"}));
        QCOMPARE(textsOf(sign.list.getSignData()["componentCodes"]), (QStringList{"1001", "14c", "1021", "32a"}));
        QVERIFY(sign.list.dirty());
    }

    // dirty compares sorted code lists, so a change of order alone does not count.
    void dirtyComparesSortedCodes()
    {
        CodesDictionary dictionary({"32a", "14c", "1001"});
        SignList sign(dictionary, true);
        QVERIFY(!sign.list.dirty());
        // Removing and adding back a code leaves the codes reordered only.
        sign.list.removeComponentItem(itemWith(sign.list, "32a"));
        QVERIFY(sign.list.dirty());
        sign.list.addComponent(QStringLiteral("32a"));
        // addComponent appends 32a at the end, giving 1001, 14c, 32a; this differs from the stored
        // 32a, 14c, 1001 only in order, so dirty turns false again.
        QCOMPARE(sign.list.code_list, (QStringList{"1001", "14c", "32a"}));
        QVERIFY(!sign.list.dirty());
    }

    void duplicatesAreRefused_data()
    {
        // One row per kind of code; handshape tells whether the warning should carry the
        // two-handed hint.
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("handshape");
        QTest::newRow("handshape") << "14c" << true;
        QTest::newRow("sign type") << "1001" << false;
        QTest::newRow("location") << "500" << false;
    }

    void duplicatesAreRefused()
    {
        QFETCH(QString, code);
        QFETCH(bool, handshape);
        CodesDictionary dictionary({"14c", "1001", "500"});
        SignList sign(dictionary, true);
        QSignalSpy changed(&sign.list, &ComponentDropWidget::list_changed);
        QSignalSpy details(&sign.list, &ComponentDropWidget::show_change_location_details);
        // A single OK is queued; pendingAnswers of 0 afterwards shows that exactly one dialog took
        // it.
        DialogAnswerer::answer(QStringLiteral("OK"));
        sign.list.onItemSelected(code);
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
        const QString asked = DialogAnswerer::askedTexts().first();
        QVERIFY(asked.startsWith(QLatin1String("This parameter has already been added")));
        // The two-handed hint appears only for the handshape row.
        QCOMPARE(asked.contains(QLatin1String("Use a Sign type parameter to indicate a two handed sign.")), handshape);
        // A refused duplicate leaves the codes and rows as they were and emits neither signal.
        QCOMPARE(sign.list.code_list, (QStringList{"14c", "1001", "500"}));
        QCOMPARE(sign.list.count(), 3);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(details.count(), 0);
    }

    void deprecatedCodesAreAddedAfterANotice()
    {
        CodesDictionary dictionary({"14c"});
        SignList sign(dictionary, true);
        // The deprecated list is set straight on the widget.
        sign.list.deprecatedCodesAll = QStringList{"102a", "1032"};
        QSignalSpy changed(&sign.list, &ComponentDropWidget::list_changed);
        DialogAnswerer::answer(QStringLiteral("OK"));
        sign.list.onItemSelected(QStringLiteral("102a"));
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
        QVERIFY(DialogAnswerer::askedTexts().first().startsWith(
            QLatin1String("This parameter may be removed in a future release")));
        QVERIFY(DialogAnswerer::askedTexts().first().contains(
            QLatin1String("Please tell us if it is important to your project.")));
        // After the notice is answered the deprecated code is still added, after 14c.
        QCOMPARE(sign.list.code_list, (QStringList{"14c", "102a"}));
        QCOMPARE(changed.count(), 1);
        // A code that is not deprecated comes without notice.
        sign.list.onItemSelected(QStringLiteral("1030"));
        // The count is still one, so 1030 raised no dialog.
        QCOMPARE(DialogAnswerer::askedTexts().size(), 1);
    }

    void changeOfLocationCascade()
    {
        CodesDictionary dictionary({"14c", "1012", "1021", "1023", "1030"});
        SignList sign(dictionary, true);
        QSignalSpy details(&sign.list, &ComponentDropWidget::show_change_location_details);
        QSignalSpy changed(&sign.list, &ComponentDropWidget::list_changed);
        // Removing 1012 also takes 1021 and 1023 with it, leaving 14c and 1030.
        sign.list.removeComponentItem(itemWith(sign.list, "1012"));
        QCOMPARE(details.count(), 1);
        // The details signal carries false on removal.
        QCOMPARE(details.first().first().toBool(), false);
        QCOMPARE(sign.list.code_list, (QStringList{"14c", "1030"}));
        QCOMPARE(itemCodes(sign.list), (QStringList{"14c", "1030"}));
        // Once per change-of-location detail, then once for the change itself.
        QCOMPARE(changed.count(), 3);

        sign.list.onItemSelected(QStringLiteral("1012"));
        QCOMPARE(details.count(), 2);
        // Adding 1012 back emits it again, now with true.
        QCOMPARE(details.last().first().toBool(), true);
    }

    void searchListRemovesTheCascadeQuietly()
    {
        // A list made without a sign and only set editable still removes 1022 together with 1012,
        // but emits no details signal.
        CodesDictionary dictionary({"14c"});
        ComponentDropWidget search(*dictionary.manager);
        search.setEditable(true);
        search.onItemSelected(QStringLiteral("1022"));
        search.onItemSelected(QStringLiteral("1012"));
        QSignalSpy details(&search, &ComponentDropWidget::show_change_location_details);
        search.removeComponentItem(itemWith(search, "1012"));
        QCOMPARE(details.count(), 0);
        QVERIFY(search.code_list.isEmpty());
    }

    void additionsNeedAnEditableList()
    {
        CodesDictionary dictionary({"14c"});
        SignList sign(dictionary, false);
        QSignalSpy changed(&sign.list, &ComponentDropWidget::list_changed);
        // Without editing mode the selection is ignored and nothing is emitted.
        sign.list.onItemSelected(QStringLiteral("1001"));
        QCOMPARE(sign.list.code_list, QStringList{"14c"});
        QCOMPARE(changed.count(), 0);
    }

    void dropsAddTheSourcesCurrentCode()
    {
        CodesDictionary dictionary({"14c"});
        SignList sign(dictionary, true);
        ComponentItemList palette;
        new ComponentItem(QStringLiteral("1001"), QString(), &palette);
        auto *tile = new QListWidgetItem(&palette);
        // The second row holds its code only in a ComponentItemWidget.
        palette.setItemWidget(tile, new ComponentItemWidget(QStringLiteral("144"), QString()));

        palette.setCurrentItem(tile);
        // The palette is an accepted source, but its current tile row yields no code, so the drop
        // adds nothing.
        QVERIFY(sign.list.acceptsDropFrom(&palette));
        sign.list.dropFrom(&palette);
        QCOMPARE(sign.list.code_list, QStringList{"14c"});

        palette.setCurrentRow(0);
        sign.list.dropFrom(&palette);
        QCOMPARE(sign.list.code_list, (QStringList{"1001", "14c"}));

        // Its own items, and any drop outside editing, are refused.
        sign.list.setCurrentRow(0);
        // Items can't be dropped back onto their own list.
        QVERIFY(!sign.list.acceptsDropFrom(&sign.list));
        sign.list.dropFrom(&sign.list);
        QCOMPARE(sign.list.code_list, (QStringList{"1001", "14c"}));
        // Leaving editing mode refuses every source and turns acceptDrops off.
        sign.list.leaveEditingMode();
        QVERIFY(!sign.list.acceptsDropFrom(&palette));
        QVERIFY(!sign.list.acceptDrops());
    }

    void dropOnTheClearButtonRemovesTheItem()
    {
        CodesDictionary dictionary({"14c", "1001", "500"});
        SignList sign(dictionary, true);
        ClearParametersButton clear(&sign.list);
        ComponentDropWidget other(*dictionary.manager);
        QSignalSpy removed(&sign.list, &ComponentDropWidget::location_removed);
        // The button is tied to sign.list: another list and a null source are refused.
        QVERIFY(clear.acceptDrops());
        QVERIFY(!clear.acceptsDropFrom(&other));
        QVERIFY(!clear.acceptsDropFrom(nullptr));
        QVERIFY(clear.acceptsDropFrom(&sign.list));

        sign.list.setCurrentItem(itemWith(sign.list, "500"));
        // A drop from the other list is ignored even though sign.list has a current item.
        clear.dropFrom(&other);
        QCOMPARE(sign.list.code_list, (QStringList{"14c", "1001", "500"}));
        // A drop from its own list removes that list's current item, 500, and emits
        // location_removed with its code.
        clear.dropFrom(&sign.list);
        QCOMPARE(sign.list.code_list, (QStringList{"14c", "1001"}));
        QCOMPARE(removed.count(), 1);
        QCOMPARE(removed.first().first().toString(), QStringLiteral("500"));
    }

    void textThatIsNoCodeStaysPlain()
    {
        // A stored text that is no code is shown as plain text, gets no tool tip even with photo
        // help on, has no picture path, and is stored back unchanged.
        CodesDictionary dictionary(QStringList{"<img src='x'>", "14c"});
        SignList sign(dictionary, false);
        QListWidgetItem *odd = itemWith(sign.list, "<img src='x'>");
        QVERIFY(odd);
        QCOMPARE(odd->text(), QStringLiteral("<img src='x'>"));
        QCOMPARE(odd->toolTip(), QString());
        sign.list.resetHandshapeToolTips(true);
        QCOMPARE(odd->toolTip(), QString());
        QCOMPARE(static_cast<ComponentItem *>(odd)->component->pth, QString());
        // Kept as it was stored.
        QCOMPARE(textsOf(sign.list.getSignData()["componentCodes"]), (QStringList{"<img src='x'>", "14c"}));
    }

    void photoHelpAfterTheToggleOnly()
    {
        PictureTree tree;
        // Only 14c has a photo help picture.
        const QString folder = tree.addCode("handshape", "14c", "14c", {"{}00.png", "{}00_photo_help.jpg"});
        tree.addCode("signtype", "1000", "1001", {"{}00.png"});
        CodesDictionary dictionary({"14c", "1001", "500"});
        ComponentDropWidget list(*dictionary.manager);
        list.compDir = tree.dir();
        dictionary.manager->findSignById(1);
        list.onModelReset(dictionary.manager->sign);
        QCOMPARE(itemWith(list, "14c")->toolTip(), QStringLiteral("Five Fingers Spread"));
        // Turning photo help on wraps the handshape's description in an image tag pointing at its
        // photo help file; sign type and location tool tips stay as they were.
        list.resetHandshapeToolTips(true);
        QCOMPARE(itemWith(list, "14c")->toolTip(),
                 QStringLiteral("<img src='%1/14c00_photo_help.jpg'><br><descript>Five Fingers Spread</descript>")
                     .arg(folder));
        QCOMPARE(itemWith(list, "1001")->toolTip(), QStringLiteral("1-handed"));
        QCOMPARE(itemWith(list, "500")->toolTip(), QStringLiteral("Highlight location (yellow) by clicking"));
        // Turning it off gives back the plain description.
        list.resetHandshapeToolTips(false);
        QCOMPARE(itemWith(list, "14c")->toolTip(), QStringLiteral("Five Fingers Spread"));
    }

    void resetIconsFollowsThePictureKind()
    {
        PictureTree tree;
        // 14c has both a JPEG and a PNG; with the setting unset the JPEG is chosen.
        const QString folder = tree.addCode("handshape", "14c", "14c", {"{}00.png", "{}00.jpg"});
        CodesDictionary dictionary({"14c"});
        ComponentDropWidget list(*dictionary.manager);
        list.compDir = tree.dir();
        dictionary.manager->findSignById(1);
        list.onModelReset(dictionary.manager->sign);
        auto *item = static_cast<ComponentItem *>(list.item(0));
        QCOMPARE(item->iconPth(), folder + QStringLiteral("/14c00.jpg"));
        getSettings()->setValue(QStringLiteral("componentView/imageType"), QStringLiteral("signwriting"));
        // After the setting changes to signwriting, resetIcons switches to the PNG; the setting is
        // removed at the end so later tests see the default.
        list.resetIcons();
        QCOMPARE(item->icon().pixmap(12, 16).toImage(), QIcon(folder + "/14c00.png").pixmap(12, 16).toImage());
        getSettings()->remove(QStringLiteral("componentView/imageType"));
    }

    void heightFollowsTheRows()
    {
        // Seven codes in a list 200 pixels wide.
        CodesDictionary dictionary({"14c", "1001", "1012", "1021", "1030", "32a", "500"});
        ComponentDropWidget list(*dictionary.manager);
        list.resize(200, 70);
        dictionary.manager->findSignById(1);
        list.onModelReset(dictionary.manager->sign);
        const QSize cell = list.gridSize();
        QVERIFY(cell.width() > 0);
        const int columns = list.width() / cell.width();
        QVERIFY(columns > 0);
        // The formula below gives the rounded-up row count only when the columns don't divide 7;
        // for 3 columns it is 7 / 3 + 1 = 3 rows.
        QVERIFY(7 % columns != 0);
        QCOMPARE(list.height(), (7 / columns + 1) * cell.height());
    }
};

TALVO_APP_TEST(ComponentDropWidgetTest)
#include "tst_component_drop_widget.moc"
