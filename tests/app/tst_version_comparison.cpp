// "Compare two versions" and "Reconcile/merge versions" in the window as the
// program installs them: the real comparison dialog, the other version chosen
// in its chooser, Compare clicked, "Reconcile now?" answered No; the
// differences wait staged beside the dictionary and the reconcile command is
// ready for them. The reconciliation dialog then completes the merge by
// clicks, or abandons it only once the user says Yes.
#include "app/my_app.h"
#include "app/version_comparison_dialog.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"
#include "window/main_window.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

class VersionComparisonTest : public QObject
{
    Q_OBJECT

    QString root;
    std::unique_ptr<DictionaryFolder> primary;
    std::unique_ptr<DictionaryFolder> secondary;
    std::unique_ptr<MainWindow> window;

    QString staging() const { return primary->dir() + QStringLiteral("_merge"); }
    ProjectManager &pm() const { return *MyApp::instance()->pm; }

    // Compares the open dictionary with the other version through the
    // window's command, answering "Reconcile now?" No; true when Compare
    // could be clicked.
    bool stageDifferences()
    {
        bool compareReady = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            // Answers are taken in turn: the chooser's first, then the question.
            DialogAnswerer::answerPath(secondary->projectFile());
            DialogAnswerer::answer(QStringLiteral("No"));
            QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("secondary_btn")), Qt::LeftButton);
            auto *compare = dialog.findChild<QPushButton *>(QStringLiteral("compare_btn"));
            compareReady = compare && compare->isEnabled();
            saveShot(dialog, QStringLiteral("compare-two-versions.png"));
            if (compare)
                QTest::mouseClick(compare, Qt::LeftButton);
        });
        window->compareDictionariesAction->trigger();
        return compareReady;
    }

    static void saveShot(QWidget &widget, const QString &name)
    {
        const QString shots = QStringLiteral(TALVO_TEST_BINARY_DIR) + QStringLiteral("/window-shots");
        QDir().mkpath(shots);
        widget.grab().save(shots + QLatin1Char('/') + name);
    }

    static QPushButton *button(QDialog &dialog, const QString &name)
    {
        return dialog.findChild<QPushButton *>(name);
    }

private Q_SLOTS:
    void init()
    {
        DialogAnswerer::clearAsked();
        root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction());
        primary = std::make_unique<DictionaryFolder>(root + QStringLiteral("/a"), QStringLiteral("Fruit"));
        secondary = std::make_unique<DictionaryFolder>(root + QStringLiteral("/b"), QStringLiteral("Fruit"));
        for (DictionaryFolder *version : {primary.get(), secondary.get()})
            version->writeProject(DictionaryFolder::projectObject(QStringLiteral("Fruit")));
        primary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("apple")));
        secondary->writeSign(1, DictionaryFolder::signObject(1, 101, QStringLiteral("pear")));

        window = std::make_unique<MainWindow>(pm(), MyApp::instance());
        window->merge_dialogs = mergeDialogFactories(pm());
        window->show();
        window->initialProjectSelection(primary->projectFile());
        QVERIFY(pm().currentProject());
    }

    void cleanup()
    {
        pm().closeProject(false);
        window.reset();
    }

    void differencesWaitForTheirReconciliation()
    {
        QVERIFY2(stageDifferences(), "choosing the other version did not enable Compare");
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Reconcile now?")));
        QVERIFY(QFileInfo(staging() + QStringLiteral("/changes.json")).isFile());
        QVERIFY(window->reconcileMergeAction->isEnabled());
        QVERIFY(!window->acquired_full_project_lock);
    }

    // Every information row is equal, so Next is enabled at once; the signs
    // page is accepted whole and the merge completed.
    void reconciledByClicks()
    {
        QVERIFY(stageDifferences());
        bool nextReady = false;
        bool completeReady = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            saveShot(dialog, QStringLiteral("reconcile-information.png"));
            nextReady = button(dialog, QStringLiteral("next_btn"))->isEnabled();
            QTest::mouseClick(button(dialog, QStringLiteral("next_btn")), Qt::LeftButton);
            QTest::mouseClick(button(dialog, QStringLiteral("accept_all_btn")), Qt::LeftButton);
            completeReady = button(dialog, QStringLiteral("complete_merge_btn"))->isEnabled();
            saveShot(dialog, QStringLiteral("reconcile-signs.png"));
            DialogAnswerer::answer(QStringLiteral("OK")); // "Merge Complete", once the dialog has closed
            QTest::mouseClick(button(dialog, QStringLiteral("complete_merge_btn")), Qt::LeftButton);
        });
        window->reconcileMergeAction->trigger();

        QVERIFY(nextReady);
        QVERIFY(completeReady);
        QVERIFY(!QFileInfo::exists(staging()));
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Merge and reconciliation completed.")));
        const QByteArray merged = TestFiles::read(primary->dir() + QStringLiteral("_merge_results/_signs/1.json"));
        QVERIFY2(merged.contains("pear") && !merged.contains("apple"), merged.constData());
        QVERIFY(!window->acquired_full_project_lock);
        QWidget holder;
        QVERIFY(pm().acquireFullProjectLock(&holder));
        pm().releaseFullProjectLock(&holder);
    }

    // "Abandon merge" asks first: No keeps the dialog and the staging; Yes
    // removes the staging, and no completion is announced.
    void abandonAsksFirst()
    {
        QVERIFY(stageDifferences());
        bool stayedOpen = false;
        bool stagingKept = false;
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            DialogAnswerer::answer(QStringLiteral("No"));
            QTest::mouseClick(button(dialog, QStringLiteral("abandon_merge_btn")), Qt::LeftButton);
            stayedOpen = dialog.isVisible();
            stagingKept = QFileInfo(staging() + QStringLiteral("/changes.json")).isFile();
            DialogAnswerer::answer(QStringLiteral("Yes"));
            QTest::mouseClick(button(dialog, QStringLiteral("abandon_merge_btn")), Qt::LeftButton);
        });
        window->reconcileMergeAction->trigger();

        QVERIFY(stayedOpen);
        QVERIFY(stagingKept);
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Abandon this merge?")));
        QVERIFY(!QFileInfo::exists(staging()));
        QVERIFY(!QFileInfo::exists(primary->dir() + QStringLiteral("_merge_results")));
        QVERIFY(!DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("Merge and reconciliation completed.")));
        QWidget holder;
        QVERIFY(pm().acquireFullProjectLock(&holder));
        pm().releaseFullProjectLock(&holder);
    }
};

} // namespace

TALVO_XVFB_APP_TEST(VersionComparisonTest)
#include "tst_version_comparison.moc"
