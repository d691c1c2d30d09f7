/*
 * Table-driven checks of ControlledFolderAccess::isProtected, which decides whether a path lies
 * inside any of the given protected folders. A further check shows that the feature reports itself
 * off on other platforms. The rows cover mixed separators, a trailing separator, a folder name
 * that is only a prefix, another drive, an empty folder list and a drive root.
 */
#include "shell/controlled_folder_access.h"
#include "test_registry.h"

#include <QTest>

class ControlledFolderAccessTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void isProtected_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<bool>("protectedPath");
        const QStringList documents{QStringLiteral("C:\\Users\\anna\\Documents")};
        QTest::newRow("inside") << QStringLiteral("C:/Users/anna/Documents/Talvo") << documents << true;
        QTest::newRow("the folder itself") << QStringLiteral("C:\\Users\\anna\\Documents\\") << documents << true;
        QTest::newRow("elsewhere on the drive") << QStringLiteral("C:/Users/anna/Talvo") << documents << false;
        // DocumentsOld begins with the same characters as Documents but is a different folder, so
        // a match has to end at a separator and not partway through a name.
        QTest::newRow("name prefix only") << QStringLiteral("C:/Users/anna/DocumentsOld/Talvo") << documents << false;
        QTest::newRow("other drive") << QStringLiteral("D:/Users/anna/Documents/Talvo") << documents << false;
        QTest::newRow("no folders") << QStringLiteral("C:/Users/anna/Documents/Talvo") << QStringList{} << false;
        QTest::newRow("drive root") << QStringLiteral("C:/Talvo") << QStringList{QStringLiteral("C:\\")} << true;
    }

    void isProtected()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, folders);
        QFETCH(bool, protectedPath);
        QCOMPARE(ControlledFolderAccess::isProtected(path, folders), protectedPath);
    }

    // On Windows this slot compiles empty and passes without checking anything; elsewhere each
    // query must come back as 0 or empty.
    void offOutsideWindows()
    {
#if !defined(Q_OS_WIN)
        QCOMPARE(ControlledFolderAccess::enabled(), 0);
        QVERIFY(ControlledFolderAccess::protectedFolders().isEmpty());
        QCOMPARE(ControlledFolderAccess::check(QStringLiteral("/home/anna/Talvo")), 0);
#endif
    }
};

TALVO_TEST(ControlledFolderAccessTest)
#include "tst_controlled_folder_access.moc"
