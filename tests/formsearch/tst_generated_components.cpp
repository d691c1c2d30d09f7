/*
 * Checks that the build produces a complete component picture tree beside the program, and that a
 * cmake install into a sandbox prefix copies a complete one beside the installed program.
 * describedCodes picks the codes that should have pictures, and faultsOf walks the category
 * folders and each code's folder, as resolved by Component, collecting every missing or unreadable
 * picture. The tests share the componentView/imageType setting, which cleanup removes after each
 * test slot so a photo or symbol choice never carries over.
 */
#include "core/settings_store.h"
#include "core/shipped_resources.h"
#include "finder/component_descriptions.h"
#include "finder/component_type.h"
#include "formsearch/component.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSet>
#include <QTest>

namespace {

// The category folders the tree must hold; buildTreeIsComplete also requires that there are no
// other folders at the top.
const QStringList kCategories{"signtype", "handshape", "facehead", "changenature",
                              "changelocation", "changemanner", "contact"};

// The codes that have a description and a category.
QStringList describedCodes()
{
    QStringList codes;
    for (const QString &code : ComponentDescriptions().symbol_dict().codes()) {
        // Codes of type "none_type" have no category and so no picture to check.
        if (ComponentType::byCode(code) != QLatin1String("none_type"))
            codes.append(code);
    }
    return codes;
}

// Checks that `tree` holds every folder and picture the palette needs;
// returns the faults found.
QStringList faultsOf(const QString &tree)
{
    QStringList faults;
    for (const QString &category : kCategories) {
        if (!QFileInfo(tree + QLatin1Char('/') + category).isDir())
            faults << QStringLiteral("no category folder %1").arg(category);
    }
    // For example, a handshape code whose group code is itself needs four files: its 00.png,
    // 00.jpg, 00_photo_help.jpg and 00_folder.png; a code of any other category needs only its
    // 00.png.
    for (const QString &code : describedCodes()) {
        const Component component(code, tree);
        QStringList needed{code + QStringLiteral("00.png")};
        if (component.type == QLatin1String("handshape")) {
            needed << code + QStringLiteral("00.jpg") << code + QStringLiteral("00_photo_help.jpg");
            if (ComponentType::handshapeGroupCode(code) == code)
                needed << code + QStringLiteral("00_folder.png");
        }
        for (const QString &name : needed) {
            const QString path = component.pth + QLatin1Char('/') + name;
            // An empty folder means Component found none for the code; QImage is null both for a
            // missing file and for one it cannot read.
            if (component.pth.isEmpty() || QImage(path).isNull())
                faults << QStringLiteral("no picture %1").arg(path);
        }
    }
    return faults;
}

} // namespace

// The component image tree drawn by the build, beside the program in the
// build tree and in an installed tree.
class GeneratedComponentsTest : public QObject
{
    Q_OBJECT

private:
    // The components folder sits next to the program that TALVO_PROGRAM names.
    QString buildTree() const { return QFileInfo(QStringLiteral(TALVO_PROGRAM)).absolutePath() + "/components"; }

private Q_SLOTS:
    void cleanup() { getSettings()->remove(QStringLiteral("componentView/imageType")); }

    void buildTreeIsComplete()
    {
        // The expected count is fixed, so adding or dropping a described code shows up here.
        QCOMPARE(describedCodes().size(), 298);
        ShippedResources resources;
        resources.search(QStringLiteral(TALVO_PROGRAM));
        QCOMPARE(resources.componentImagesDir(), buildTree());
        QCOMPARE(faultsOf(buildTree()), QStringList());
        // Together with faultsOf, this makes the top level hold exactly the category folders.
        QCOMPARE(QDir(buildTree()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), kCategories.size());
        QCOMPARE(QDir(buildTree() + "/handshape").entryList(QDir::Dirs | QDir::NoDotAndDotDot),
                 (QStringList{"100", "10e", "11e", "144", "14c", "186", "1a4", "1ba", "1cd", "1f5"}));
    }

    void picturesDifferFromCodeToCode()
    {
        // Codes of one category with different descriptions get different
        // pictures, of each kind.
        QSet<QByteArray> seen;
        const QStringList codes{"100", "10e", "11e", "144", "14c", "15a", "166", "186", "1cd", "1f5", "203",
                                "1000", "1001", "1003", "1010", "1012", "1021", "1023", "1028", "1029",
                                "1030", "1031", "2ff", "314", "335"};
        for (const QString &code : codes) {
            const Component component(code, buildTree());
            const QImage picture(component.pth + QLatin1Char('/') + code + QStringLiteral("00.png"));
            QVERIFY2(!picture.isNull(), qPrintable(code));
            // Compares the whole pixel buffer byte for byte, so two codes drawn alike are caught.
            const QByteArray pixels(reinterpret_cast<const char *>(picture.constBits()), picture.sizeInBytes());
            QVERIFY2(!seen.contains(pixels), qPrintable(code));
            seen.insert(pixels);
        }
    }

    void photoAndSymbolDiffer()
    {
        // getIconPth reads this setting at each call, so the same Component yields the photo path
        // and then, after the change below, the symbol path.
        getSettings()->setValue(QStringLiteral("componentView/imageType"), QStringLiteral("photo"));
        const Component hand(QStringLiteral("14c"), buildTree());
        const QString photo = hand.getIconPth();
        getSettings()->setValue(QStringLiteral("componentView/imageType"), QStringLiteral("signwriting"));
        const QString symbol = hand.getIconPth();
        QVERIFY(photo.endsWith(QLatin1String("14c00.jpg")));
        QVERIFY(symbol.endsWith(QLatin1String("14c00.png")));
        // Both are brought to one format so the comparison turns on the pixels, not on how jpg and
        // png decode.
        QVERIFY(QImage(photo).convertToFormat(QImage::Format_RGB32)
                != QImage(symbol).convertToFormat(QImage::Format_RGB32));
        // Motion has only symbols: the same picture either way.
        QVERIFY(Component(QStringLiteral("1021"), buildTree()).getIconPth().endsWith(QLatin1String("102100.png")));
    }

    void installedTreeIsComplete()
    {
        const QString prefix = TestRegistry::sandbox() + QStringLiteral("/prefix");
        QProcess install;
        // Installs the test build directory into the sandbox prefix; the wait below allows two
        // minutes.
        install.start(QStringLiteral(TALVO_CMAKE_COMMAND),
                      {QStringLiteral("--install"), QStringLiteral(TALVO_TEST_BINARY_DIR), QStringLiteral("--prefix"),
                       prefix});
        QVERIFY(install.waitForFinished(120000));
        // On failure, cmake's error output becomes the test message.
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());
        // The program is looked for under the whole prefix, since the install layout decides its
        // folder.
        QDirIterator found(prefix, {QStringLiteral("talvo")}, QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(found.hasNext());
        const QString program = found.next();
        ShippedResources resources;
        resources.search(program);
        const QString tree = QFileInfo(program).absolutePath() + QStringLiteral("/components");
        QCOMPARE(resources.componentImagesDir(), tree);
        // The installed tree must be a real folder, not a link back into the build tree.
        QVERIFY(!QFileInfo(tree).isSymLink());
        QCOMPARE(faultsOf(tree), QStringList());
    }
};

TALVO_APP_TEST(GeneratedComponentsTest)
#include "tst_generated_components.moc"
