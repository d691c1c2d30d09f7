// The reconciliation dialog over the merge of two edited versions staged by
// a dictionary driver: reconciled by clicks it writes what the driver's
// reconciliation writes; closed and opened again it shows every decision,
// edited text and hidden sign as they were.
#include "edited_versions.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "merge/merge_node.h"
#include "merge/project_item_model.h"
#include "merge/project_tree_view.h"
#include "merge/reconcile_changes_dialog.h"
#include "merge/reconciliation.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace {

// Every file below `dir`, by its path relative to it.
QStringList filesBelow(const QString &dir)
{
    // QDir::Hidden makes files whose names start with a dot count too. Sorting makes the list
    // independent of the iterator's order, so two folders compare by their file names alone.
    QStringList files;
    QDirIterator it(dir, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(dir).relativeFilePath(it.next());
    files.sort();
    return files;
}

// A file's content with the merge's times left out of JSON files.
QByteArray withoutMergeTimes(const QString &file)
{
    const QByteArray bytes = TestFiles::read(file);
    if (!file.endsWith(QLatin1String(".json")))
        return bytes;
    // A JSON file that does not parse is compared as raw bytes.
    std::optional<Json> json = JsonStore::parse(bytes);
    if (!json)
        return bytes;
    // Only top-level keys are dropped; a time nested deeper would still be compared.
    for (const char *key : {"modifiedDateTime", "timeStamp", "mergeTime"})
        json->erase(key);
    // Both sides pass through the same dump(2), so the writers' spacing and layout do not matter,
    // only the parsed content.
    return QByteArray::fromStdString(json->dump(2));
}

// A tree as text: every row's type, state, edited text, opening and hidden
// rows, depth first.
QString treeText(const MergeNode &node, int depth = 0)
{
    // One line per row, indented two spaces per level, so a sign's child starts with two spaces.
    // Only the number of hidden children is written, not their contents.
    QString text = QString(depth * 2, QLatin1Char(' '))
        + QStringLiteral("%1 state=%2 edited=%3 expanded=%4 hidden=%5\n")
              .arg(node.data_type)
              .arg(node.merge_state)
              .arg(node.edited_data)
              .arg(node.expanded)
              .arg(node._hidden_children.size());
    for (const auto &child : node._children)
        text += treeText(*child, depth + 1);
    return text;
}

// Searches depth first, the node itself before its children, and only the shown _children, never
// the hidden ones. It returns null when no row has the type.
MergeNode *firstOfType(MergeNode &node, const QString &type)
{
    if (node.data_type == type)
        return &node;
    for (const auto &child : node._children) {
        if (MergeNode *found = firstOfType(*child, type))
            return found;
    }
    return nullptr;
}

// Null when the dialog has no push button of that object name.
QPushButton *button(QDialog &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromLatin1(name));
}

} // namespace

class ReconcileChangesDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<EditedVersions> versions;
    // The full lock is taken and released in this widget's name. The dialog is built with the same
    // widget, so it can release it.
    QWidget lockHolder;

    ProjectManager &pm() const { return *ManagerTestApp::instance()->pm; }

    // Stages B beside A with a driver that then leaves, and opens A here
    // with the full lock the window takes for the reconciliation.
    bool openStagedMerge()
    {
        // Without a staged merge nothing is opened.
        if (!versions->stagedMerge())
            return false;
        // Both must succeed: the project is opened first, then locked fully in lockHolder's name.
        return pm().openProject(versions->aFile()) && pm().acquireFullProjectLock(&lockHolder, true);
    }

    // Leaves the information page: Accept all when it has rows left to
    // decide, then Next.
    static void toSignsPage(QDialog &dialog)
    {
        if (!button(dialog, "next_btn")->isEnabled())
            QTest::mouseClick(button(dialog, "accept_all_btn"), Qt::LeftButton);
        QTest::mouseClick(button(dialog, "next_btn"), Qt::LeftButton);
    }

private Q_SLOTS:
    void init()
    {
        // askedTexts() then holds only the questions asked during this slot.
        DialogAnswerer::clearAsked();
        // Each slot works in its own folder named after the slot, so the files of one test never
        // meet another's.
        const QString root = TestRegistry::sandbox() + QLatin1Char('/') + QString::fromLatin1(QTest::currentTestFunction());
        versions = std::make_unique<EditedVersions>(root);
        QVERIFY2(versions->make(), qPrintable(versions->failure));
    }

    void cleanup()
    {
        // Runs after every slot, failed ones too, so the next slot starts with no project open.
        pm().closeProject(false);
    }

    void clicksWriteWhatTheDriverWrites()
    {
        // The driver's reconciliation, accepting everything, writes the results first. They are
        // then moved aside, so the dialog writes a fresh results folder at the same path to
        // compare against.
        QVERIFY(versions->mergeAcceptingAll());
        const QString byDriver = versions->results() + QStringLiteral("_by_driver");
        QVERIFY(QDir().rename(versions->results(), byDriver));

        QVERIFY(openStagedMerge());
        ReconcileChangesDialog dialog(pm(), &lockHolder);
        QVERIFY(dialog.isValid());
        bool completeReady = false;
        DialogAnswerer::answerWith([&](QDialog &shown) {
            toSignsPage(shown);
            QTest::mouseClick(button(shown, "accept_all_btn"), Qt::LeftButton);
            // Complete merge must already be enabled once every sign is accepted, before it is
            // pressed.
            completeReady = button(shown, "complete_merge_btn")->isEnabled();
            QTest::mouseClick(button(shown, "complete_merge_btn"), Qt::LeftButton);
        });
        DialogAnswerer::run(dialog);

        QVERIFY(completeReady);
        QVERIFY(!dialog.abandoned);
        // A completed merge removes its staging folder.
        QVERIFY(!QFileInfo::exists(versions->staging()));
        const QStringList files = filesBelow(versions->results());
        QVERIFY(files.contains(QStringLiteral("_signs/%1.json").arg(versions->newSign)));
        QVERIFY(versions->resultSign(1).dump().find("tomcat") != std::string::npos);
        // Same file names first, then each file's content with the merge times taken out, since
        // the two merges ran at different moments.
        QCOMPARE(files, filesBelow(byDriver));
        for (const QString &file : files)
            QCOMPARE(withoutMergeTimes(versions->results() + QLatin1Char('/') + file),
                     withoutMergeTimes(byDriver + QLatin1Char('/') + file));
        QVERIFY(pm().acquireFullProjectLock(&lockHolder)); // the dialog released it
        pm().releaseFullProjectLock(&lockHolder);
    }

    // The inactivity time-out leaves the reconciliation as "Close and finish
    // later" does: progress saved, lock released.
    void timeOutSavesAndCloses()
    {
        QVERIFY(openStagedMerge());
        ReconcileChangesDialog dialog(pm(), &lockHolder);
        bool closed = false;
        DialogAnswerer::answerWith([&](QDialog &shown) {
            toSignsPage(shown);
            // Called directly, as the inactivity time-out would call it; the dialog must already
            // be hidden when the call returns.
            dialog.leaveEdit(false);
            closed = !shown.isVisible();
        });
        DialogAnswerer::run(dialog);
        QVERIFY(closed);
        // Progress is saved: both item trees are still in the staging folder.
        QVERIFY(QFileInfo::exists(versions->staging() + QStringLiteral("/project_items")));
        QVERIFY(QFileInfo::exists(versions->staging() + QStringLiteral("/sign_items")));
        QVERIFY(pm().acquireFullProjectLock(&lockHolder, true));
        pm().releaseFullProjectLock(&lockHolder);
    }

    // A completion the writer refuses (an earlier merged dictionary is open
    // in another session) is told; the dialog and the staging stay.
    void failedCompletionKeepsEverything()
    {
        QVERIFY(versions->mergeAcceptingAll());
        // A second driver keeps the earlier merged results open, so the dialog's writer finds them
        // in use.
        DriverProcess cy(versions->root + QStringLiteral("/cy"));
        QVERIFY(cy.start());
        const QString opened = cy.send(QStringLiteral("open ") + versions->results() + QStringLiteral("/demo_merge_results.json"));
        // The driver's reply starts with "ok " on success; otherwise the whole reply is printed.
        QVERIFY2(opened.startsWith(QLatin1String("ok ")), qPrintable(opened));

        QVERIFY(openStagedMerge());
        ReconcileChangesDialog dialog(pm(), &lockHolder);
        bool stayedOpen = false;
        DialogAnswerer::answerWith([&](QDialog &shown) {
            toSignsPage(shown);
            QTest::mouseClick(button(shown, "accept_all_btn"), Qt::LeftButton);
            // Queued before the press, since the message appears during the click and would
            // otherwise wait for an answer.
            DialogAnswerer::answer(QStringLiteral("OK")); // the writer's "in use" message
            QTest::mouseClick(button(shown, "complete_merge_btn"), Qt::LeftButton);
            stayedOpen = shown.isVisible();
            // Rejecting ends run(); the checks after it then find the staging still in place.
            shown.reject();
        });
        DialogAnswerer::run(dialog);
        QVERIFY(stayedOpen);
        QVERIFY(DialogAnswerer::askedTexts().join(QLatin1Char('\n')).contains(QStringLiteral("open in another session")));
        // changes.json and sign_items stay, so the reconciliation can be taken up again.
        QVERIFY(QFileInfo(versions->staging() + QStringLiteral("/changes.json")).isFile());
        QVERIFY(QFileInfo::exists(versions->staging() + QStringLiteral("/sign_items")));
    }

    void reopenedAsItWasLeft()
    {
        QVERIFY(openStagedMerge());
        QString information;
        QString signs;
        {
            // This dialog lives only in the enclosing block, so the second one below is built from
            // what was saved, not from these trees.
            ReconcileChangesDialog dialog(pm(), &lockHolder);
            DialogAnswerer::answerWith([&](QDialog &shown) {
                toSignsPage(shown);
                auto *view = shown.findChild<ProjectTreeView *>(QStringLiteral("tree_view"));
                MergeNode &root = *dialog.reconciliation().sign_root_item;
                // One sign decided, one gloss edited in its cell.
                view->decide(*root.child(0));
                MergeNode *gloss = firstOfType(root, QStringLiteral("glossTexts"));
                QVERIFY(gloss);
                // parent()->parent() is the row two levels above the gloss. Marking it open and
                // then expanding all rows puts the gloss on screen, so its primary cell can hold
                // an editor.
                gloss->parent()->parent()->expanded = true;
                view->expandAll();
                const QModelIndex glossIndex = view->treeModel()->indexOf(gloss);
                // editItem is expected to put a QPlainTextEdit into the primary cell, which the
                // cast below checks.
                view->editItem(glossIndex.siblingAtColumn(PRIMARY_COL));
                auto *editor = qobject_cast<QPlainTextEdit *>(view->indexWidget(glossIndex.siblingAtColumn(PRIMARY_COL)));
                QVERIFY(editor);
                editor->setPlainText(QStringLiteral("kitty"));
                // Save and close is pressed with the editor still open; the text typed into it is
                // expected in the saved tree.
                QTest::mouseClick(button(shown, "save_and_close_btn"), Qt::LeftButton);
            });
            DialogAnswerer::run(dialog);
            // Both trees are read as text before the dialog is destroyed, so the reopened dialog
            // can be compared line by line.
            information = treeText(*dialog.reconciliation().project_root_item);
            signs = treeText(*dialog.reconciliation().sign_root_item);
        }
        QVERIFY2(signs.contains(QStringLiteral("edited=kitty")), qPrintable(signs));
        QVERIFY(QFileInfo::exists(versions->staging() + QStringLiteral("/sign_items")));

        // The first dialog released the lock on closing, so the lock is taken again for the
        // second.
        QVERIFY(pm().acquireFullProjectLock(&lockHolder, true));
        ReconcileChangesDialog again(pm(), &lockHolder);
        // The information tree is restored when the dialog is built, before it is shown.
        QCOMPARE(treeText(*again.reconciliation().project_root_item), information);
        DialogAnswerer::answerWith([&](QDialog &shown) {
            QTest::mouseClick(button(shown, "next_btn"), Qt::LeftButton);
            shown.reject();
        });
        DialogAnswerer::run(again);
        // Decisions, edited texts, open rows and hidden-row counts of the sign tree all match what
        // was left.
        QCOMPARE(treeText(*again.reconciliation().sign_root_item), signs);
        // Neither closing asked anything containing this text; askedTexts() covers the whole slot
        // because init() cleared it.
        QCOMPARE(DialogAnswerer::askedTexts().filter(QStringLiteral("Saved merge progress")), QStringList());
    }
};

TALVO_APP_TEST(ReconcileChangesDialogTest)
#include "tst_reconcile_changes_dialog.moc"
