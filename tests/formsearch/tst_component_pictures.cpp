/*
 * Tests how Component, ComponentItem, ComponentItemWidget, ComponentTree and ComponentItemList
 * find a code's folder in a PictureTree and choose its pictures. The choice depends on the
 * componentView/imageType setting, which each case sets through setImageType and cleanup removes
 * again. The tests also cover codes that have no folder, location codes, photo help files and tool
 * tips, tile pictures on folder widgets, icons that change only after a reset, and selection by
 * code in a palette.
 */
#include "core/settings_store.h"
#include "formsearch/component.h"
#include "formsearch/component_item.h"
#include "formsearch/component_item_list.h"
#include "formsearch/component_item_widget.h"
#include "formsearch/component_tree.h"
#include "picture_tree.h"
#include "test_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QTest>

namespace {

QImage iconImage(const QIcon &icon)
{
    // Icons are compared as 24 by 24 images, not by file name.
    return icon.pixmap(QSize(24, 24)).toImage();
}

void setImageType(const QString &type)
{
    // An empty type removes the key, so the unset default is tested.
    if (type.isEmpty())
        getSettings()->remove(QStringLiteral("componentView/imageType"));
    else
        getSettings()->setValue(QStringLiteral("componentView/imageType"), type);
}

} // namespace

// How a code finds its folder and pictures in the component image tree.
class ComponentPicturesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { setImageType(QString()); }

    void candidateOrder_data()
    {
        QTest::addColumn<QString>("imageType");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("chosen");
        // Each row with two or three files fixes which of them wins under that type. For example,
        // under drawing 00.png beats 00.jpg while 10.jpg beats 10.png; under photo 10_draw.png
        // beats 10.png.
        const QStringList all{"{}00.jpg", "{}10.jpg", "{}00.png", "{}10.png", "{}00_draw.png", "{}10_draw.png"};
        QTest::newRow("photo, all") << "photo" << all << "14c00.jpg";
        QTest::newRow("photo, second photo") << "photo" << QStringList{"{}10.jpg", "{}00.png"} << "14c10.jpg";
        QTest::newRow("photo, only the symbol") << "photo" << QStringList{"{}00.png"} << "14c00.png";
        QTest::newRow("photo, second symbol after drawings")
            << "photo" << QStringList{"{}10.png", "{}10_draw.png"} << "14c10_draw.png";
        QTest::newRow("photo, only the second symbol") << "photo" << QStringList{"{}10.png"} << "14c10.png";
        QTest::newRow("not set is photo") << "" << QStringList{"{}00.png", "{}00.jpg"} << "14c00.jpg";
        QTest::newRow("drawing, all") << "drawing" << all << "14c00_draw.png";
        QTest::newRow("drawing, symbol before photo") << "drawing" << QStringList{"{}00.jpg", "{}00.png"}
                                                      << "14c00.png";
        QTest::newRow("drawing, photo before second symbol")
            << "drawing" << QStringList{"{}10.jpg", "{}10.png"} << "14c10.jpg";
        QTest::newRow("signwriting, all") << "signwriting" << all << "14c00.png";
        QTest::newRow("signwriting, second symbol") << "signwriting" << QStringList{"{}10.png", "{}00.jpg"}
                                                    << "14c10.png";
        QTest::newRow("signwriting, photo before drawing")
            << "signwriting" << QStringList{"{}00_draw.png", "{}10.jpg"} << "14c10.jpg";
        QTest::newRow("signwriting, only a drawing") << "signwriting" << QStringList{"{}10_draw.png"}
                                                     << "14c10_draw.png";
        // An unknown type chooses nothing even when every file is present.
        QTest::newRow("unknown kind") << "sketch" << all << "";
        // A photo help file alone is never taken as the icon.
        QTest::newRow("no picture") << "photo" << QStringList{"{}00_photo_help.jpg"} << "";
    }

    void candidateOrder()
    {
        QFETCH(QString, imageType);
        QFETCH(QStringList, present);
        QFETCH(QString, chosen);
        PictureTree tree;
        const QString folder = tree.addCode("handshape", "14c", "14c", present);
        setImageType(imageType);
        const Component component(QStringLiteral("14c"), tree.dir());
        QCOMPARE(component.pth, folder);
        // The chosen file is relative to the code's folder; an empty path when nothing fits.
        QCOMPARE(component.getIconPth(), chosen.isEmpty() ? QString() : folder + QLatin1Char('/') + chosen);
        ComponentItem item(QStringLiteral("14c"), tree.dir());
        QCOMPARE(item.iconPth(), component.getIconPth());
        // A code without picture shows the question mark and its code.
        QCOMPARE(item.text(), chosen.isEmpty() ? QStringLiteral("14c") : QString());
        // Only then is the question mark icon expected.
        if (chosen.isEmpty())
            QCOMPARE(iconImage(item.icon()), iconImage(QIcon(QStringLiteral(":/question.png"))));
    }

    void groupFolderFoundByValue_data()
    {
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("group");
        // Group folders are matched by numeric value to the largest group not above the code: 145
        // goes under 144 because 14c is larger.
        const QStringList three{"11e", "144", "14c"};
        QTest::newRow("inside a group") << three << "145" << "144";
        QTest::newRow("the group's own code") << three << "14c" << "14c";
        QTest::newRow("last group") << three << "185" << "14c";
        // A code below every group is placed under a 100 folder that does not exist in the tree.
        QTest::newRow("below every group") << three << "105" << "100";
        QTest::newRow("by value, not by text") << QStringList{"1f5", "20"} << "1fa" << "1f5";
        // Folders that aren't codes are ignored when choosing.
        QTest::newRow("strays are skipped") << QStringList{".DS_Store", "notes", "144"} << "145" << "144";
    }

    void groupFolderFoundByValue()
    {
        QFETCH(QStringList, groups);
        QFETCH(QString, code);
        QFETCH(QString, group);
        PictureTree tree;
        for (const QString &folder : groups)
            QDir().mkpath(tree.dir() + QStringLiteral("/handshape/") + folder);
        const Component component(code, tree.dir());
        QCOMPARE(component.pth, tree.dir() + QStringLiteral("/handshape/") + group + QLatin1Char('/') + code);
    }

    void foldersAreListedByValue()
    {
        PictureTree tree;
        // 1a, 20 and 100 read as hexadecimal are 26, 32 and 256, the expected order; as text 100
        // would come first. 12345, 0x10 and the non-code names are left out.
        for (const QString &folder : QStringList{"100", "1a", ".DS_Store", "20", "Notes", "12345", "0x10"})
            QDir().mkpath(tree.dir() + QStringLiteral("/signtype/") + folder);
        QCOMPARE(ComponentTree::codeFolders(tree.dir() + QStringLiteral("/signtype")),
                 (QStringList{"1a", "20", "100"}));
        // A missing category folder gives an empty list.
        QVERIFY(ComponentTree::codeFolders(tree.dir() + QStringLiteral("/missing")).isEmpty());
    }

    void codesWithoutFolder_data()
    {
        QTest::addColumn<QString>("treeName");
        QTest::addColumn<QString>("code");
        // Each row leaves the code without a folder: no tree, a category that isn't present,
        // traversal, upper case or markup.
        QTest::newRow("no tree") << "" << "14c";
        QTest::newRow("no category folder") << "components" << "1001";
        QTest::newRow("code without category") << "components" << "214";
        QTest::newRow("not a code") << "components" << "../../14c";
        QTest::newRow("upper case") << "components" << "14C";
        QTest::newRow("markup") << "components" << "<b>14c</b>";
    }

    void codesWithoutFolder()
    {
        QFETCH(QString, treeName);
        QFETCH(QString, code);
        PictureTree tree;
        tree.addCode("handshape", "14c", "14c", {"{}00.png"});
        const QString dir = treeName.isEmpty() ? QString() : tree.dir();
        const Component component(code, dir);
        // Without a folder there is no path, icon file or photo help, and the item shows its code
        // as text, the question mark icon and no tool tip.
        QVERIFY(component.pth.isEmpty());
        QVERIFY(component.getIconPth().isEmpty());
        QVERIFY(component.photo_help_pths().isEmpty());
        ComponentItem item(code, dir);
        QCOMPARE(item.text(), code);
        QCOMPARE(iconImage(item.icon()), iconImage(QIcon(QStringLiteral(":/question.png"))));
        QCOMPARE(item.toolTip(), QString());
    }

    void locationsShowTheBody()
    {
        PictureTree tree;
        // Even a folder planted for a location code is not used.
        tree.addCode("location", "500", "5f8", {"{}00.png", "{}00.jpg"});
        for (const QString &type : QStringList{"photo", "signwriting", "sketch"}) {
            setImageType(type);
            ComponentItem item(QStringLiteral("5f8"), tree.dir());
            QVERIFY(item.iconPth().isEmpty());
            QCOMPARE(item.text(), QString());
            QCOMPARE(iconImage(item.icon()), iconImage(QIcon(QStringLiteral(":/body24.png"))));
            QVERIFY(iconImage(item.icon()) != iconImage(QIcon(QStringLiteral(":/question.png"))));
        }
    }

    void photoHelpWhenPresent()
    {
        PictureTree tree;
        // 14d shares the group but has no photo help file, so its list is empty.
        const QString with = tree.addCode("handshape", "14c", "14c", {"{}00.png", "{}00_photo_help.jpg"});
        tree.addCode("handshape", "14c", "14d", {"{}00.png"});
        QCOMPARE(Component(QStringLiteral("14c"), tree.dir()).photo_help_pths(),
                 QStringList{with + QStringLiteral("/14c00_photo_help.jpg")});
        QVERIFY(Component(QStringLiteral("14d"), tree.dir()).photo_help_pths().isEmpty());
        ComponentItem item(QStringLiteral("14c"), tree.dir());
        QCOMPARE(item.photoHelpPths, QStringList{with + QStringLiteral("/14c00_photo_help.jpg")});
    }

    void toolTipsCarryPhotoHelpOnlyWhenAsked()
    {
        const QStringList photo{"/tree/a&b/14c00_photo_help.jpg"};
        // Photo help is used only when asked for and when a path exists; the path is HTML-escaped
        // (& becomes &amp;) and the description is wrapped in descript tags.
        QCOMPARE(ComponentItem::toolTipText("Flat", photo, false), QStringLiteral("Flat"));
        QCOMPARE(ComponentItem::toolTipText("Flat", {}, true), QStringLiteral("Flat"));
        QCOMPARE(ComponentItem::toolTipText("Flat", photo, true),
                 QStringLiteral("<img src='/tree/a&amp;b/14c00_photo_help.jpg'><br><descript>Flat</descript>"));
    }

    void tilePictures_data()
    {
        QTest::addColumn<QString>("imageType");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("tile");
        // A tile uses the _folder picture for photos, the _draw_folder picture for drawings, and
        // the plain symbol under signwriting.
        QTest::newRow("photo") << "photo" << QStringList{"{}00.jpg", "{}00.png", "{}00_folder.png"}
                               << "14c00_folder.png";
        QTest::newRow("signwriting shows the symbol")
            << "signwriting" << QStringList{"{}00.jpg", "{}00.png", "{}00_folder.png"} << "14c00.png";
        QTest::newRow("drawing") << "drawing" << QStringList{"{}00_draw.png", "{}00_draw_folder.png"}
                                 << "14c00_draw_folder.png";
        QTest::newRow("no picture") << "photo" << QStringList{} << "";
    }

    void tilePictures()
    {
        QFETCH(QString, imageType);
        QFETCH(QStringList, present);
        QFETCH(QString, tile);
        PictureTree tree;
        const QString folder = tree.addCode("handshape", "14c", "14c", present);
        setImageType(imageType);
        ComponentItemWidget widget(QStringLiteral("14c"), tree.dir());
        QCOMPARE(widget.iconPth(), tile.isEmpty() ? QString() : folder + QLatin1Char('/') + tile);
        QCOMPARE(widget.imageLabel->pixmap().isNull(), tile.isEmpty());
        if (!tile.isEmpty())
            QCOMPARE(widget.imageLabel->pixmap().toImage(), QImage(folder + QLatin1Char('/') + tile));
        // The folder background is always styled in, whether a picture was found or not.
        QVERIFY(widget.imageLabel->styleSheet().contains(QLatin1String(":/folder.png")));
        QCOMPARE(widget.countLabel->height(), 16);
        widget.setCountText(QStringLiteral("0 [5]"));
        QCOMPARE(widget.countLabel->text(), QStringLiteral("0 [5]"));
        // std::nullopt clears the count text.
        widget.setCountText(std::nullopt);
        QCOMPARE(widget.countLabel->text(), QString());
    }

    void resetIconFollowsTheSetting()
    {
        PictureTree tree;
        const QString folder = tree.addCode("handshape", "14c", "14c", {"{}00.jpg", "{}00.png", "{}00_folder.png"});
        ComponentItem item(QStringLiteral("14c"), tree.dir());
        ComponentItemWidget widget(QStringLiteral("14c"), tree.dir());
        const QImage photo = iconImage(item.icon());
        setImageType(QStringLiteral("signwriting"));
        // The icon is fixed when the item is built; a changed setting shows only after resetIcon.
        QCOMPARE(iconImage(item.icon()), photo); // unchanged until reset
        item.resetIcon();
        widget.resetIcon();
        QCOMPARE(iconImage(item.icon()), iconImage(QIcon(folder + QStringLiteral("/14c00.png"))));
        QVERIFY(iconImage(item.icon()) != photo);
        QCOMPARE(widget.imageLabel->pixmap().toImage(), QImage(folder + QStringLiteral("/14c00.png")));
    }

    void selectByCodeTakesTheUpperItem()
    {
        ComponentItemList list;
        new ComponentItem(QStringLiteral("1001"), QString(), &list);
        auto *tile = new QListWidgetItem(&list);
        list.setItemWidget(tile, new ComponentItemWidget(QStringLiteral("14c"), QString()));
        new ComponentItem(QStringLiteral("14c"), QString(), &list);
        new ComponentItem(QStringLiteral("14c"), QString(), &list);
        // Rows are 1001, the tile, then two 14c items: the tile has no code, so the first 14c item
        // at row 2 is taken.
        QVERIFY(list.selectByCode(QStringLiteral("14c")));
        QCOMPARE(list.currentRow(), 2);
        // A failed selection returns false and keeps the current row.
        QVERIFY(!list.selectByCode(QStringLiteral("100")));
        QCOMPARE(list.currentRow(), 2);
        QCOMPARE(ComponentItem::codeOf(tile), QString());
        // Palette settings: 46 by 65 icons, top-to-bottom flow, dragging on and drops off.
        QCOMPARE(list.iconSize(), QSize(46, 65));
        QCOMPARE(list.flow(), QListView::TopToBottom);
        QVERIFY(list.dragEnabled());
        QVERIFY(!list.acceptDrops());
    }
};

TALVO_APP_TEST(ComponentPicturesTest)
#include "tst_component_pictures.moc"
