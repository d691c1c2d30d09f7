/*
 * Runs one export from the chooser to a finished archive. exportProject repeats runOnce for as
 * long as the user must choose again. runOnce asks for the path, checks any archive already there,
 * builds a fresh inventory under a progress dialog and hands a Job to write. write turns the
 * inventory into member paths, finds each member's file and streams them into an ArchiveWriter. It
 * commits only when the whole archive is written and the dictionary's stamp has not moved since
 * before the inventory. Every ending reaches the user through tell, which first hides the run's
 * progress dialog held in progress_dlg.
 */
#include "exchange/exporter.h"

#include "core/json_store.h"
#include "exchange/archive_writer.h"
#include "exchange/chooser_factory.h"
#include "exchange/export_project_dlg.h"
#include "manager/dictionary_files.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>

namespace {

// Yes and No with their icons, No the default; true for Yes.
bool askYesNo(const QString &title, const QString &text, const QString &informative)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::NoButton, ManagerHost::installedMainWindow());
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(informative);
    QPushButton *yes = box.addButton(Exporter::tr("Yes"), QMessageBox::YesRole);
    yes->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *no = box.addButton(Exporter::tr("No"), QMessageBox::NoRole);
    no->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    // No is the default button, so pressing Enter answers No.
    box.setDefaultButton(no);
    // Only the Yes button gives true; any other answer DialogAnswerer reports counts as No.
    return DialogAnswerer::ask(box) == yes;
}

// The new archive's mode: read bits as the replaced archive had them (the
// owner's alone for a new one, everyone's for a view-only one); the owner's
// write bit for an editable one.
QFile::Permissions archiveMode(const QString &archive, bool readWrite)
{
    constexpr QFile::Permissions everyoneReads =
        QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // Example: a view-only archive readable by all, replaced by an editable one, keeps its group
    // and other read bits and gains the owner's write bits. A new editable archive gets only the
    // owner's read and write bits.
    QFile::Permissions mode = QFileInfo::exists(archive) ? QFile::permissions(archive) & everyoneReads
                              : readWrite                ? QFile::Permissions(QFileDevice::ReadOwner | QFileDevice::ReadUser)
                                                         : everyoneReads;
    // Owner read is added even when the replaced archive had lost it, so the owner can always read
    // the new archive.
    mode |= QFileDevice::ReadOwner | QFileDevice::ReadUser;
    if (readWrite)
        mode |= QFileDevice::WriteOwner | QFileDevice::WriteUser;
    return mode;
}

} // namespace

Exporter::Exporter(ProjectManager *manager)
    : QObject(manager)
    , pm(*manager)
{
}

QString Exporter::archivePath(const QString &chosen)
{
    // Examples: "Birds" becomes "Birds.pelda", "Birds.PELDA" stays as it is, and "Birds.zip"
    // becomes "Birds.zip.pelda".
    return chosen.endsWith(QLatin1String(".pelda"), Qt::CaseInsensitive) ? chosen : chosen + QStringLiteral(".pelda");
}

void Exporter::exportProject()
{
    if (!pm.currentProject()) {
        pm.showWarning(tr("No open dictionary"), tr("First, open the dictionary you want to export"));
        return;
    }
    // runOnce returns Again after a refusal that sends the user back to the chooser: an empty
    // name, a different dictionary, or a declined replacement. Each pass builds a fresh chooser.
    while (runOnce() == Run::Again) {
    }
    // Clears the export record that write makes before opening the archive, whichever way the runs
    // ended.
    pm.removeExportInfo();
}

Exporter::Run Exporter::runOnce()
{
    const Project &project = *pm.currentProject();
    const QString folder = QFileInfo(project.filename()).absolutePath();
    const std::unique_ptr<TalvoFileDialog> chooser = ChooserFactory::make(pm, DialogType::EXPORT_PROJECT);
    auto *dialog = qobject_cast<ExportProjectDlg *>(chooser.get());
    // When the factory's chooser is not an ExportProjectDlg, no name is suggested and the archive
    // is editable. Example: the project file /data/Birds/birds.json suggests "Birds.pelda".
    if (dialog)
        dialog->setSuggestedFilename(QFileInfo(folder).fileName() + QStringLiteral(".pelda"));
    QCoreApplication::processEvents();
    if (DialogAnswerer::run(*chooser) != QDialog::Accepted || !chooser->selected_path)
        return Run::Done;
    // cleanPath folds "a/./b//c" to "a/b/c"; an empty selection stays empty and is caught below.
    const QString chosen = QDir::cleanPath(*chooser->selected_path);
    const bool readWrite = dialog ? dialog->read_write_flag : true;
    pm.updateExportDirectories(QFileInfo(chosen).path());
    if (chosen.isEmpty()) {
        QMessageBox box(QMessageBox::Warning, QStringLiteral(" "),
                        QStringLiteral("<strong>%1</strong>").arg(tr("No filename")), QMessageBox::Ok, ManagerHost::installedMainWindow());
        DialogAnswerer::ask(box);
        return Run::Again;
    }
    const QString archive = archivePath(chosen);
    bool existingReadWrite = true;
    // exists() is false for a dangling link, so isSymLink still routes it through the checks,
    // where its empty id is refused.
    if ((QFileInfo::exists(archive) || QFileInfo(archive).isSymLink())
        && !acceptsExisting(archive, readWrite, existingReadWrite))
        return Run::Again;

    QProgressDialog progress(ManagerHost::installedMainWindow());
    progress.setWindowTitle(tr("Export dictionary"));
    const QString head = QStringLiteral("<p><b>%1</b><br>%2</p>")
                             .arg(project.name.toHtmlEscaped(), QFileInfo(project.filename()).fileName().toHtmlEscaped());
    const QString step = QStringLiteral("<p style='color:palette(highlight); text-align:left;'>%1</p>");
    progress.setLabelText(head + step.arg(tr("Preparing file inventory...")));
    auto *cancel = new QPushButton(QIcon(QStringLiteral(":/close.png")), tr("Cancel"), &progress);
    cancel->setObjectName(QStringLiteral("exportCancelButton"));
    progress.setCancelButton(cancel);
    progress.setMinimum(0);
    progress.setMinimumDuration(0);
    // With auto reset and close off, the dialog does not vanish when the value reaches the
    // maximum; it stays until tell hides it.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    // tell hides the dialog through progress_dlg; the scope guard clears the pointer on every
    // return, since the dialog lives only in this call.
    progress_dlg = &progress;
    const auto forget = qScopeGuard([this] { progress_dlg = nullptr; });

    // Stamped before the inventory is built, so a save made during the inventory or the writing
    // shows up as a moved stamp in write.
    const Stamp before = stamp();
    const std::optional<QString> inventory = pm.createInventory(nullptr, &progress);
    // A cancelled progress dialog ends the run even when the inventory was produced.
    if (!inventory || progress.wasCanceled()) {
        tellCancelled();
        return Run::Done;
    }
    progress.setLabelText(head + step.arg(tr("Exporting dictionary...")));
    write({archive, *inventory, readWrite, existingReadWrite, before}, progress);
    return Run::Done;
}

// Another session's save moves the project file's date-time, or leaves it
// pending while that session cannot take the project lock.
Exporter::Stamp Exporter::stamp() const
{
    return {pm.getProjectNameIdVersionSizeDatetime(*pm.current_project_filename(), true).modified,
            pm.projectChanged()};
}

void Exporter::tellCancelled()
{
    tell(tr("Export cancelled"), QStringLiteral("<center><p style='color:red'>%1</p></center>").arg(tr("Export cancelled")),
         false);
}

bool Exporter::acceptsExisting(const QString &path, bool readWrite, bool &existingReadWrite)
{
    // Filled in first, whatever the outcome of the checks below.
    existingReadWrite = pm.isReadWrite(path);
    // A link is never read, so its id stays empty. An empty id is refused as a different
    // dictionary, as is any id unlike the open dictionary's.
    const QString existingId = QFileInfo(path).isSymLink() ? QString() : pm.getProjectNameIdVersionSizeDatetime(path).id;
    const ProjectIdentity open = pm.getProjectNameIdVersionSizeDatetime(*pm.current_project_filename());
    if (existingId.isEmpty() || existingId != open.id) {
        const QString existingName = pm.getProjectNameIdVersionSizeDatetime(path).name;
        QMessageBox box(QMessageBox::Warning, QStringLiteral(" "),
                        QStringLiteral("<center><h3 style=\"color: Red;\">%1</h3><p>%2 --> %3</p></center>")
                            .arg(tr("Cannot overwrite different dictionary"), open.name.toHtmlEscaped(),
                                 existingName.toHtmlEscaped()),
                        QMessageBox::Ok, ManagerHost::installedMainWindow());
        box.setTextFormat(Qt::RichText);
        DialogAnswerer::ask(box);
        return false;
    }
    // The permission question comes first; declining it skips the replace question.
    return replaceDiffPerm(readWrite, existingReadWrite) && replacePelda(path);
}

bool Exporter::replacePelda(const QString &path)
{
    return askYesNo(QStringLiteral("%1 - %2").arg(tr("Export Dictionary"), tr("Replace existing file")),
                    QStringLiteral("<strong>%1</strong>").arg(path.toHtmlEscaped()),
                    QStringLiteral("%1<br>%2").arg(tr("This file already exists."), tr("Do you want to replace it?")));
}

bool Exporter::replaceDiffPerm(bool newReadWrite, bool existingReadWrite)
{
    if (newReadWrite == existingReadWrite)
        return true;
    const QString text =
        newReadWrite ? tr("You are replacing a dictionary that cannot be edited<br> with a dictionary that can be edited.")
                     : tr("You are replacing a dictionary that can be edited<br> with a dictionary that cannot be edited.");
    return askYesNo(QStringLiteral("%1 - %2").arg(tr("Export Dictionary"), tr("Different permissions")), text,
                    tr("Is this what you want to do?"));
}

std::optional<QStringList> Exporter::members(const QString &inventory, const QString &folder) const
{
    // A missing, unreadable or non-object inventory gives none, which write reports as a failure.
    const std::optional<Json> content = JsonStore::readFile(inventory);
    if (!content || !content->is_object())
        return std::nullopt;
    QStringList list;
    for (const Json &entry : content->value("files", Json::array())) {
        const QString desktop = JsonStore::text(entry, "desktop_path");
        // desktop_path wins over path; empty names are skipped, and a repeated name keeps its
        // first place.
        const QString member = desktop.isEmpty() ? JsonStore::text(entry, "path") : desktop;
        if (!member.isEmpty() && !list.contains(member))
            list.append(member);
    }
    // The inventory lists itself with a leading '/', the form sourceOf joins directly to the
    // folder. Example: folder /d/Birds and inventory /d/Birds/inv.json give "/inv.json".
    const QString own = QLatin1Char('/') + QDir(folder).relativeFilePath(inventory);
    if (!list.contains(own))
        list.append(own);
    return list;
}

std::optional<QString> Exporter::sourceOf(const QString &folder, const QString &member) const
{
    const QString file = DictionaryFiles::lowerExt(folder + member);
    const QFileInfo info(file);
    if (info.exists() || info.isSymLink())
        return file;
    // Example: when a_id42.mp4 is missing, "*_id42.*" lists files of its folder by name, such as
    // b_id42.webm, and the first is taken. The dot after the digits keeps files with "_id420."
    // out.
    static const QRegularExpression idPattern(QStringLiteral("_id(\\d+)\\."));
    const QRegularExpressionMatch match = idPattern.match(info.fileName());
    // With no _id number, or no file of that number, the member has no source and write leaves it
    // out.
    if (!match.hasMatch())
        return std::nullopt;
    const QStringList found = QDir(info.path()).entryList(
        {QStringLiteral("*_id") + match.captured(1) + QStringLiteral(".*")}, QDir::Files | QDir::System, QDir::Name);
    if (found.isEmpty())
        return std::nullopt;
    return info.path() + QLatin1Char('/') + found.first();
}

bool Exporter::write(const Job &job, QProgressDialog &progress)
{
    const Project &project = *pm.currentProject();
    const QString folder = QFileInfo(project.filename()).absolutePath();
    const std::optional<QStringList> list = members(job.inventory, folder);
    if (!list) {
        tellFailed();
        return false;
    }
    // Each member adds one step on top of the range the dialog already has, so the bar keeps
    // moving after the inventory stage.
    progress.setMaximum(progress.maximum() + int(list->size()));
    // The top folder is the archive's name without its extension.
    const QString name = QFileInfo(job.archive).fileName();
    // Example: "Birds.pelda" gives "Birds", and "my.birds.pelda" gives "my.birds".
    const QString top = name.left(name.lastIndexOf(QLatin1Char('.')));
    ArchiveWriter writer(folder, job.archive);
    // The temporary file is recorded before opening, so the record exists for the whole write.
    pm.recordExportInfo(*pm.current_project_filename(), writer.temporaryPath(), job.existingReadWrite);
    // An archive that cannot be opened is reported as cancelled, not as failed.
    if (!writer.open()) {
        tellCancelled();
        return false;
    }
    bool cancelled = false;
    for (const QString &member : *list) {
        progress.setValue(progress.value() + 1);
        const std::optional<QString> source = sourceOf(folder, member);
        // Entries go under the top folder by their path relative to the dictionary folder:
        // /d/Birds/signs/a.mp4 becomes Birds/signs/a.mp4.
        if (source && writer.add(top + QLatin1Char('/') + QDir(folder).relativeFilePath(*source), *source)
                          == ArchiveWriter::Added::Failed) {
            cancelled = true;
            break;
        }
        // Processing events lets a click on Cancel reach the dialog. The flag is read afresh after
        // each member, so a cancel seen after the last member still counts.
        QCoreApplication::processEvents();
        cancelled = progress.wasCanceled();
    }
    if (cancelled) {
        writer.discard();
        tellCancelled();
        return false;
    }
    const bool whole = writer.finish();
    const Stamp after = stamp();
    // The stamp is compared only for a whole archive. A moved modification time, or changes
    // pending now that were not pending at the start, mean another session saved during the
    // export, so the archive is dropped.
    if (whole && (after.modified != job.before.modified || (after.changed && !job.before.changed))) {
        writer.discard();
        tell(tr("Export dictionary"),
             QStringLiteral("<center><p style='color:red'>%1</p><p>%2</p></center>")
                 .arg(tr("Another user saved this dictionary while it was being exported."),
                      tr("Export it again to include their changes.")),
             true);
        return false;
    }
    // A partial archive and a failed commit are both discarded and reported as failures.
    if (!whole || !writer.commit(archiveMode(job.archive, job.readWrite))) {
        writer.discard();
        tellFailed();
        return false;
    }
    pm.removeExportInfo();
    progress.setValue(progress.maximum());
    const QString &archive = job.archive;
    pm.setKnownProjectInfo(archive);
    // The known details are read afresh from the project file, so the archive is listed with the
    // name, version, sign count and time current at the end of the export.
    const ProjectIdentity fresh = pm.getProjectNameIdVersionSizeDatetime(project.filename(), true);
    pm.updateKnownProjectInfoName(archive, fresh.name);
    pm.updateKnownProjectInfoPermission(archive, job.readWrite);
    pm.updateKnownProjectInfoVersion(archive, fresh.version);
    pm.updateKnownProjectInfoSize(archive, fresh.signCount);
    pm.updateKnownProjectInfoDatetime(archive, fresh.modified);
    tell(tr("Dictionary exported"),
         QStringLiteral("<center><p style='color:palette(highlight)'>%1</p></center>").arg(tr("Export successful")), false);
    return true;
}

void Exporter::tellFailed()
{
    tell(tr("Export failed"), QStringLiteral("<center><p style='color:red'>%1</p></center>").arg(tr("Export failed")),
         true);
}

void Exporter::tell(const QString &title, const QString &text, bool warning)
{
    // The progress dialog is hidden first so the message does not appear beside a finished bar;
    // runOnce's scope still owns it.
    if (progress_dlg)
        progress_dlg->hide();
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok,
                    ManagerHost::installedMainWindow());
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

#include "moc_exporter.cpp"
