// "Compare two versions" in the window as the program installs it: the real
// comparison dialog, the other version chosen in its chooser, Compare
// clicked, "Reconcile now?" answered No. The differences wait staged beside
// the dictionary and the reconcile command is ready for them.
#include "app/my_app.h"
#include "app/version_comparison_dialog.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>

namespace {

class VersionComparisonTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void differencesWaitForTheirReconciliation()
    {
        const QString root = TestRegistry::sandbox();
        DictionaryFolder primary(root + QStringLiteral("/a"), QStringLiteral("Fruit"));
        DictionaryFolder secondary(root + QStringLiteral("/b"), QStringLiteral("Fruit"));
        for (DictionaryFolder *version : {&primary, &secondary})
            version->writeProject(DictionaryFolder::projectObject(QStringLiteral("Fruit")));
        primary.writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("apple")));
        secondary.writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("pear")));

        ProjectManager &pm = *MyApp::instance()->pm;
        MainWindow window(pm, MyApp::instance());
        window.merge_dialogs = mergeDialogFactories(pm);
        window.show();
        window.initialProjectSelection(primary.projectFile());
        QVERIFY(pm.currentProject());

        bool compareReady = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Answers are taken in turn: the chooser's first, then the question.
            DialogAnswerer::answerPath(secondary.projectFile());
            DialogAnswerer::answer(QStringLiteral("No"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("secondary_btn")), Qt::LeftButton);
            auto *compare = dialog.findChild<QPushButton *>(QStringLiteral("compare_btn"));
            compareReady = compare && compare->isEnabled();
            const QString shots = QStringLiteral(TALVO_TEST_BINARY_DIR) + QStringLiteral("/window-shots");
            QDir().mkpath(shots);
            dialog.grab().save(shots + QStringLiteral("/compare-two-versions.png"));
            if (compare)
                QTest::mouseClick(compare, Qt::LeftButton);
        });

        window.compareDictionariesAction->trigger();

        QVERIFY2(compareReady, "choosing the other version did not enable Compare");
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Reconcile now?")));
        const QString staging = primary.dir() + QStringLiteral("_merge");
        QVERIFY(QFileInfo(staging + QStringLiteral("/changes.json")).isFile());
        QVERIFY(window.reconcileMergeAction->isEnabled());
        QVERIFY(!window.acquired_full_project_lock);
        pm.closeProject(false);
        QDir(staging).removeRecursively();
    }
};

} // namespace

TALVO_XVFB_APP_TEST(VersionComparisonTest)
#include "tst_version_comparison.moc"
