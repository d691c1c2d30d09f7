// Bulk add sign videos: chosen videos become new signs of the open
// dictionary under the full project lock, with a dialect choice, questions
// about videos the dictionary already has, progress and Stop.
#include "window/main_window.h"

#include "exchange/dialog_type.h"
#include "exchange/talvo_file_dialog.h"
#include "finder/finder_list.h"
#include "manager/project_manager.h"
#include "model/list_records.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"
#include "shell/talvo_progress_dlg.h"
#include "signpage/existing_sign_video_dlg.h"
#include "signpage/video_widget_vlc.h"
#include "window/bulk_import_options_dlg.h"
#include "window/bulk_video_import.h"
#include "window/my_mac_toolbar.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QScopeGuard>
#include <memory>

// Takes the full project lock only when the window does not hold it already; a refused lock
// returns before the guard exists, so nothing is released then.
void MainWindow::bulkSignVideoImport()
{
    if (!projectOpen())
        return;
    if (!acquired_full_project_lock) {
        if (!pm.acquireFullProjectLock(this))
            return;
        acquired_full_project_lock = true;
    }
    // Also when the user cancels on the way; clears the window's lock flags.
    const auto release = qScopeGuard([this] { pm.releaseFullProjectLock(this); });
    pauseVideo();
    // The hashes are read from the current signs before any dialog opens, and the import gets them
    // as the videos the dictionary already has.
    const QSet<QString> knownHashes = signVideoHashes();
    const std::unique_ptr<TalvoFileDialog> chooser(
        getTalvoFileDialog(DialogType::BULK_VIDEO_IMPORT, QString(), QString()));
    // A chooser that could not be made counts the same as a cancelled one.
    if (!chooser || !runChooser(*chooser))
        return;
    QStringList files = chooser->selected_paths;
    // Chosen folders are dropped, so a choice of nothing but folders ends here without asking for
    // dialects.
    files.removeIf([](const QString &path) { return QFileInfo(path).isDir(); });
    if (files.isEmpty())
        return;
    // The file count is shown in the options dialog; no value means the user cancelled, and
    // nothing is imported.
    const std::optional<QList<qint64>> dialects = askBulkImportDialects(int(files.size()));
    if (!dialects)
        return;
    importSignVideos(files, *dialects, knownHashes);
}

QSet<QString> MainWindow::signVideoHashes() const
{
    QSet<QString> hashes;
    // Signs with an empty hash are skipped, and the set keeps each hash once however many signs
    // share it.
    for (const SignPtr &sign : pm.currentProject()->signs) {
        if (!sign->hash.isEmpty())
            hashes.insert(sign->hash);
    }
    return hashes;
}

std::optional<QList<qint64>> MainWindow::askBulkImportDialects(int fileCount)
{
    const std::optional<Dialect> focal = pm.currentProject()->getFocalDialect();
    // Without a focal dialect the default is an empty list.
    const QList<qint64> focalIds = focal ? QList<qint64>{focal->id} : QList<qint64>();
    // The button callback lets the options dialog open the dialect chooser, which also sets the
    // button's text.
    BulkImportOptionsDlg options(this, fileCount, focal ? focal->name : QString(), focalIds,
                                 [this](QPushButton &button) { return selectDialects(button); });
    ensureUsingActiveMonitor(&options);
    if (DialogAnswerer::run(options) != QDialog::Accepted)
        return std::nullopt;
    // Accepting with no dialect picked falls back to the focal dialect, and to no dialect at all
    // when there is none.
    return options.selected_dialect_ids.isEmpty() ? focalIds : options.selected_dialect_ids;
}

void MainWindow::importSignVideos(const QStringList &files, const QList<qint64> &dialectIds,
                                  const QSet<QString> &knownHashes)
{
    // The question is asked per duplicate file; a refused or closed question gives an empty
    // answer, an accepted one gives its skip and all choices.
    BulkVideoImport import(pm, dialectIds, knownHashes, [this](const QString &file) {
        ExistingSignVideoDlg question(this, file);
        ensureUsingActiveMonitor(&question);
        if (DialogAnswerer::run(question) != QDialog::Accepted)
            return std::optional<BulkVideoImport::DuplicateAnswer>();
        return std::optional(BulkVideoImport::DuplicateAnswer{question.skip, question.all});
    });
    import.setObjectName(QStringLiteral("bulk_video_import"));
    import.setParent(this);

    TalvoProgressDlg progress(this);
    progress.setObjectName(QStringLiteral("bulk_import_progress"));
    progress.setWindowTitle(tr("Saving signs"));
    progress.setCancelButtonText(tr("Stop saving signs"));
    progress.setWindowModality(Qt::WindowModal);
    // A minimum duration of zero shows the dialog at once instead of after a delay.
    progress.setMinimumDuration(0);
    progress.setAutoClose(true);
    // The maximum is the number of files chosen.
    progress.setRange(0, int(files.size()));
    // The label belongs to the progress dialog through its parent.
    auto *label = new QLabel(tr("Saving signs..."), &progress);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(QStringLiteral("font-weight: bold; color: palette(text);"));
    progress.setLabel(label);
    progress.show();
    // Lets the dialog paint before the import takes over the thread.
    QCoreApplication::processEvents();
    // The finder toolbars, the list and the player stay disabled for the whole import.
    setBulkImportEnabled(false);
    QApplication::restoreOverrideCursor();

    import.run(files, progress);
    // Forcing the maximum, also after Stop, is what auto close needs to close the dialog.
    progress.setValue(progress.maximum());
    // A forced reload happens even when the dictionary's timestamp has not changed, so the new
    // signs show; other_user false keeps it from telling about another user's edits.
    reloadProject(true, false);
    setBulkImportEnabled(true);
}

void MainWindow::setBulkImportEnabled(bool enabled)
{
    // The same four widgets are turned off before the import and back on after it.
    for (QWidget *widget : std::initializer_list<QWidget *>{finder_toolbar, componentInfoToolbar, finder_list, player})
        widget->setEnabled(enabled);
}
