// The testing tools behind the status bar's testing button: the testing
// switch, the transcode settings dock, snapshots, inventories, importing the
// signs of another dictionary, the error test, transcoding oversized videos
// again, and the comparison and reconciliation of two versions.
#include "window/main_window.h"

#include "core/checked_files.h"
#include "core/json_store.h"
#include "core/settings_store.h"
#include "core/talvo_clock.h"
#include "core/working_folders.h"
#include "exchange/dialog_type.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/video_retranscoder.h"
#include "shell/dialog_answerer.h"
#include "shell/talvo_progress_dlg.h"
#include "signpage/transcode_settings_widget.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QToolButton>
#include <stdexcept>

namespace {

// Sets the busy cursor while the object lives and restores it when the scope ends, early return or
// exception included. Copying is deleted so each set is matched by exactly one restore.
class OverrideCursor
{
public:
    OverrideCursor() { QApplication::setOverrideCursor(Qt::BusyCursor); }
    ~OverrideCursor() { QApplication::restoreOverrideCursor(); }
    OverrideCursor(const OverrideCursor &) = delete;
    OverrideCursor &operator=(const OverrideCursor &) = delete;
};

// The inventory's path of a file relative to the dictionary folder ("/"
// first): `desktop_path` when present, else `path`; nothing for a path that
// could lead out of the folder.
std::optional<QString> inventoryEntryPath(const Json &entry)
{
    // desktop_path is preferred whenever that key exists. "/videos/a.mp4" passes; "videos/a.mp4"
    // without the leading slash, and "/videos/../x" with a ".." segment, are both refused.
    const QString path = JsonStore::text(entry, entry.contains("desktop_path") ? "desktop_path" : "path");
    if (!path.startsWith(QLatin1Char('/')) || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return std::nullopt;
    return path;
}

// Copies the file at `relative` of the dictionary folder to the same place
// in `copyDir`; a failed copy is tried once more after making the folders
// on the way.
CheckedFiles::Result copyIntoSnapshot(const QString &dictionaryDir, const QString &copyDir, const QString &relative)
{
    // The relative path starts with "/", so plain joining gives "<dictionary>/videos/a.mp4". The
    // first copy can fail because the target's folders do not exist yet; mkpath makes them, and
    // the second attempt's result is returned as it is.
    const QString source = dictionaryDir + relative;
    const QString target = copyDir + relative;
    if (CheckedFiles::Result copied = CheckedFiles::copy(dictionaryDir, source, copyDir, target))
        return copied;
    QDir().mkpath(QFileInfo(target).path());
    return CheckedFiles::copy(dictionaryDir, source, copyDir, target);
}

} // namespace

QString MainWindow::snapshotsDir()
{
    return WorkingFolders::workingDir() + QStringLiteral("/snapshots");
}

// ---- the testing switch and the transcode settings dock --------------------------

void MainWindow::setUpTesting(bool on)
{
    // The button's visibility and the stored Testing value, "1" or "0", follow the switch;
    // createStatusbar reads the same value at start-up.
    testing_tools_btn->setVisible(on);
    auto settings = getSettings();
    settings->setValue(QStringLiteral("Testing"), on ? QStringLiteral("1") : QStringLiteral("0"));
    // Written before the tool reads its values through the testing switch.
    settings->sync();
    if (on)
        buildTranscodeSettingsDock();
    else
        dropTranscodeSettingsDock();
}

void MainWindow::buildTranscodeSettingsDock()
{
    if (!transcodeSettingsDlg) {
        transcodeSettingsDlg = new TranscodeSettingsWidget(this);
        transcodeSettingsDlg->hide();
        // The program's statistics signal; a program without it logs nothing.
        connect(QCoreApplication::instance(), SIGNAL(transcode_stats(QString, QString)), transcodeSettingsDlg,
                SLOT(showStats(QString, QString)));
    }
    // An existing dock is left as it is. A new one floats, may not dock in any area, can be
    // closed, has its events filtered by this window, and stays hidden until
    // showTranscodeSettings.
    if (transcode_settings_dock)
        return;
    transcode_settings_dock = new QDockWidget(transcodeSettingsDlg->windowTitle(), this);
    transcode_settings_dock->setObjectName(QStringLiteral("transcode_settings_dock"));
    transcode_settings_dock->installEventFilter(this);
    transcode_settings_dock->hide();
    transcode_settings_dock->setFeatures(QDockWidget::DockWidgetFloatable | QDockWidget::DockWidgetClosable);
    transcode_settings_dock->setAllowedAreas(Qt::NoDockWidgetArea);
    transcode_settings_dock->setFloating(true);
    transcode_settings_dock->setWidget(transcodeSettingsDlg);
    transcodeSettingsDlg->show();
}

// The tool itself is kept for the rest of the run: a later switch back on
// builds a new dock around it.
void MainWindow::dropTranscodeSettingsDock()
{
    if (!transcode_settings_dock)
        return;
    // The tool is taken back into the main window before the dock goes, because deleting a widget
    // deletes its children. The pointer is cleared at once, so a later buildTranscodeSettingsDock
    // makes a new dock even before the old one is deleted.
    transcode_settings_dock->close();
    if (transcodeSettingsDlg) {
        transcodeSettingsDlg->hide();
        transcodeSettingsDlg->setParent(this);
    }
    transcode_settings_dock->deleteLater();
    transcode_settings_dock = nullptr;
}

void MainWindow::showTranscodeSettings()
{
    // Does nothing while no dock exists. Opening a hidden dock restores its saved geometry and
    // records Visible as 1, which show_docks checks together with the Testing setting at the next
    // start.
    if (!transcode_settings_dock)
        return;
    if (!transcode_settings_dock->isVisible()) {
        auto settings = getSettings();
        transcode_settings_dock->restoreGeometry(
            settings->value(QStringLiteral("MainWindow/TranscodeSettingsDock/Geometry")).toByteArray());
        settings->setValue(QStringLiteral("MainWindow/TranscodeSettingsDock/Visible"), 1);
        settings->sync();
        ensureUsingActiveMonitor(transcode_settings_dock);
    }
    transcode_settings_dock->show();
    transcode_settings_dock->activateWindow();
    transcode_settings_dock->show();
}

// ---- snapshots, inventories, importing signs, the error test ----------------------

void MainWindow::takeSnapShot()
{
    // Copies each file listed in the manager's inventory into snapshots/<base>-<seconds>/<base>
    // under the working folder, the clock's microseconds being divided down to whole seconds. The
    // inventory file is read, then removed from the dictionary folder. A refused path or failed
    // copy stops the snapshot with a warning naming the path and reason; files already copied
    // stay.
    Project *project = pm.currentProject();
    if (!project)
        return;
    const QString dictionaryDir = QDir::cleanPath(pm.getCurrentProjectDir());
    const QString base = QFileInfo(project->filename()).completeBaseName();
    const qint64 seconds = TalvoClock::nowUsec() / 1000000;
    const QString copyDir = snapshotsDir() + QStringLiteral("/%1-%2/%1").arg(base).arg(seconds);
    const std::optional<QString> inventoryFile = pm.createInventory();
    if (!inventoryFile)
        return;
    const std::optional<Json> inventory = JsonStore::readFileInside(dictionaryDir, *inventoryFile);
    CheckedFiles::remove(dictionaryDir, *inventoryFile);
    QDir().mkpath(copyDir);
    OverrideCursor busy;
    const Json files = inventory ? inventory->value("files", Json::array()) : Json::array();
    for (const Json &entry : files) {
        const std::optional<QString> relative = inventoryEntryPath(entry);
        const CheckedFiles::Result copied = relative ? copyIntoSnapshot(dictionaryDir, copyDir, *relative)
                                                     : CheckedFiles::Result::refused(JsonStore::text(entry, "path"),
                                                                                     CheckedFiles::Refusal::Outside);
        if (copied)
            continue;
        QMessageBox box(QMessageBox::Warning, tr("Snapshot"),
                        tr("The snapshot stopped: %1 could not be copied.").arg(copied.path().toHtmlEscaped())
                            + QStringLiteral("<br>") + copied.reason().toHtmlEscaped(),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::RichText);
        DialogAnswerer::ask(box);
        return;
    }
    statusBar()->showMessage(tr("Snapshot saved in %1").arg(QDir::toNativeSeparators(copyDir)), 5000);
}

void MainWindow::createInventory()
{
    // Unlike a snapshot, the inventory file is kept and its path shown for five seconds; a failed
    // inventory shows nothing.
    if (const std::optional<QString> file = pm.createInventory())
        statusBar()->showMessage(tr("Inventory saved in %1").arg(QDir::toNativeSeparators(*file)), 5000);
}

void MainWindow::onImportSigns()
{
    // Needs an open project; a cancelled chooser or an empty choice ends here, and a dictionary
    // that fails the version check is not imported.
    if (!projectOpen())
        return;
    TalvoFileDialog chooser(pm, this);
    chooser.setupForKind(DialogType::OPEN_PROJECT);
    if (!runChooser(chooser) || !chooser.selected_path || chooser.selected_path->isEmpty())
        return;
    if (pm.minTalvoVersionCheck(*chooser.selected_path))
        pm.importSignsFromProject(*chooser.selected_path);
}

void MainWindow::errorTest()
{
    // Throws std::runtime_error with the text "Error test" out of this handler; nothing here
    // catches it.
    throw std::runtime_error("Error test");
}

// ---- transcoding oversized videos again --------------------------------------------

void MainWindow::transcodeAgain()
{
    // Needs an open project and the full project lock, and the flag records that this window holds
    // it. The cursor and progress dialog live in an inner scope, so both are gone before the lock
    // is released and the result box appears.
    if (!projectOpen() || !pm.acquireFullProjectLock(this))
        return;
    acquired_full_project_lock = true;
    VideoRetranscoder::Outcome outcome;
    {
        OverrideCursor busy;
        TalvoProgressDlg progress(this);
        progress.setObjectName(QStringLiteral("transcode_again_progress"));
        progress.setWindowTitle(tr("Transcode videos again"));
        progress.setCancelButtonText(tr("Cancel"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(0);
        const QString dictionaryDir = QDir::cleanPath(pm.getCurrentProjectDir());
        VideoRetranscoder retranscoder(dictionaryDir, pm.programImportContext());
        // The callback sizes the bar to total, moves it to done and shows the path relative to the
        // dictionary folder: with folder "/d/kids", "/d/kids/videos/a.mp4" shows "videos/a.mp4".
        // processEvents lets a Cancel click register, and returning false then stops the run,
        // reported as stopped.
        outcome = retranscoder.run([&](int done, int total, const QString &path) {
            progress.setMaximum(total);
            progress.setValue(done);
            progress.setLabelText(QDir::toNativeSeparators(path.mid(dictionaryDir.size() + 1)));
            QCoreApplication::processEvents();
            return !progress.wasCanceled();
        });
    }
    // The lock is released whether the run completed or was cancelled; failed videos follow the
    // summary as escaped native paths.
    releaseFullLock();
    QString text = outcome.stopped ? tr("Transcoding stopped.") : tr("Transcode complete!");
    if (!outcome.failed.isEmpty()) {
        QStringList names;
        for (const QString &path : outcome.failed)
            names << QDir::toNativeSeparators(path).toHtmlEscaped();
        text += QStringLiteral("<br><br>") + tr("These videos could not be transcoded again:") + QStringLiteral("<br>")
            + names.join(QStringLiteral("<br>"));
    }
    QMessageBox box(QMessageBox::Information, QStringLiteral(" "), text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

// ---- comparing and reconciling two versions -----------------------------------------

void MainWindow::releaseFullLock()
{
    pm.releaseFullProjectLock(this);
    acquired_full_project_lock = false;
}

void MainWindow::compareProjects()
{
    // Nothing happens when the entry is disabled, no project is open, or no comparison is
    // provided. The full lock is held across the comparison; a run that returns false releases it
    // at once.
    if (!compareDictionariesAction->isEnabled() || !projectOpen())
        return;
    if (!merge_dialogs.comparison) {
        notAvailableYet();
        return;
    }
    acquired_full_project_lock = pm.acquireFullProjectLock(this);
    if (!acquired_full_project_lock)
        return;
    QCoreApplication::processEvents();
    const std::unique_ptr<VersionComparison> comparison = merge_dialogs.comparison(*this);
    if (!comparison->run()) {
        releaseFullLock();
        return;
    }
    bool differ = false;
    {
        OverrideCursor busy;
        differ = comparison->compareProjects();
    }
    if (differ) {
        // The staged differences wait for their reconciliation, now or later;
        // a reconciliation that completes disables the entry again.
        reconcileMergeAction->setEnabled(true);
        // Yes passes to onReconcileMerge with the full lock still held and its flag set, so that
        // method does not take the lock again and this one does not release it.
        if (askReconcile(*comparison)) {
            onReconcileMerge();
            return;
        }
    }
    releaseFullLock();
    pm.stopInactivityTimer();
}

bool MainWindow::askReconcile(VersionComparison &comparison)
{
    QMessageBox box(QMessageBox::Information, tr("Reconcile Dictionary Differences?"),
                    QStringLiteral("<h3>B != A</h3>") + tr("There are differences.") + QStringLiteral("&nbsp;")
                        + tr("Reconcile now?"),
                    QMessageBox::NoButton, this);
    box.setTextFormat(Qt::RichText);
    QPushButton *yes = box.addButton(QMessageBox::Yes);
    yes->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    yes->setText(tr("Yes"));
    QPushButton *no = box.addButton(QMessageBox::No);
    no->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    no->setText(tr("No"));
    box.setDefaultButton(no);
    // The guard lets the comparison reject the box if it closes first, and keeps the callback from
    // touching a box already gone; the callback is cleared after the answer because the box lives
    // only in this call.
    QPointer<QMessageBox> guard(&box);
    comparison.whenClosed([guard] {
        if (guard)
            guard->reject();
    });
    // Only a click on Yes counts; any other way of closing the box returns false.
    const bool reconcile = DialogAnswerer::ask(box) == yes;
    comparison.whenClosed({});
    return reconcile;
}

void MainWindow::onReconcileMerge(bool ignore_removal_check)
{
    // Needs a reconciliation provider and an existing merge folder of the current project. A lock
    // already held is reused; otherwise the full lock is taken with true as the manager's second
    // argument.
    if (!merge_dialogs.reconciliation) {
        notAvailableYet();
        return;
    }
    const Project *project = pm.currentProject();
    const QString mergeDir = project ? project->merge_dir() : QString();
    if (mergeDir.isEmpty() || !QFileInfo(mergeDir).isDir())
        return;
    if (!acquired_full_project_lock && !acquired_project_lock) {
        acquired_full_project_lock = pm.acquireFullProjectLock(this, true);
        if (!acquired_full_project_lock)
            return;
    }
    const std::unique_ptr<MergeReconciliation> reconciliation =
        merge_dialogs.reconciliation(*this, ignore_removal_check);
    reconciliation->run();
    // A merge folder still present, or an abandoned reconciliation, ends here with no message and
    // the reconcile entry left enabled; only when the folder is gone is completion reported and
    // the entry disabled.
    if (QFileInfo::exists(mergeDir) || reconciliation->abandoned())
        return;
    QMessageBox box(QMessageBox::Information, tr("Merge Complete"),
                    QStringLiteral("<center><h3 style='color:palette(highlight);'>")
                        + tr("Merge and reconciliation completed.") + QStringLiteral("</h3></center>"),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
    reconcileMergeAction->setEnabled(false);
}
