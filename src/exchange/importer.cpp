/*
 * Runs a whole dictionary import. An archive is chosen and checked, a dialog asks for the
 * destination, and the archive is unpacked into a work folder beside that destination. Only a
 * fully unpacked work folder is moved into place: renamed straight onto a new name, or swapped
 * with a dictionary it replaces, which is set aside until the swap succeeds. The result is then
 * opened. The project manager records the archive and work folder for as long as the unpack lasts,
 * and every way out of importProject clears that record and restores the override cursor.
 */
#include "exchange/importer.h"

#include "core/checked_files.h"
#include "exchange/archive_unpacker.h"
#include "exchange/chooser_factory.h"
#include "exchange/import_destination.h"
#include "exchange/import_project_dlg.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/manager_host.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <cstdio>
#include <fcntl.h>
#include <quazip/quazip.h>
#include <stdio.h>

namespace {

// The modes of the files directly in a folder, to put back.
using Modes = QList<QPair<QString, QFile::Permissions>>;

// Only regular files directly in the folder are changed, hidden and system ones included; files in
// subfolders and symbolic links are skipped. Owner write permission is added to each file, and its
// old mode is kept in the returned list so that putModesBack can restore it if the replace is
// undone.
Modes makeFilesWritable(const QString &folder)
{
    Modes modes;
    for (const QFileInfo &file : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.isSymLink())
            continue;
        modes.append({file.absoluteFilePath(), file.permissions()});
        QFile::setPermissions(file.absoluteFilePath(), file.permissions() | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    }
    return modes;
}

// Restores the modes in list order; the result of each setPermissions call is ignored.
void putModesBack(const Modes &modes)
{
    for (const auto &[path, mode] : modes)
        QFile::setPermissions(path, mode);
}

// Renames a folder without ever replacing what is at `to`.
bool renameNoReplace(const QString &from, const QString &to)
{
    // Paths are converted with the local file-name encoding, and relative paths resolve against
    // the current directory (AT_FDCWD). The call fails when anything exists at `to`.
    return ::renameat2(AT_FDCWD, QFile::encodeName(from).constData(), AT_FDCWD, QFile::encodeName(to).constData(),
                       RENAME_NOREPLACE)
           == 0;
}

// Puts the work folder in the destination's place: a new name, or an empty
// folder there (which a folder rename replaces, as it replaces nothing else).
bool renameIntoPlace(const QString &work, const QString &folder)
{
    // If the destination holds a folder that is not empty, the rename fails, so an import that
    // does not replace never overwrites a dictionary.
    return std::rename(QFile::encodeName(work).constData(), QFile::encodeName(folder).constData()) == 0;
}

void removeWorkFolder(const QString &work)
{
    // Passes the work folder's parent together with the folder itself.
    CheckedFiles::removeFolder(QFileInfo(work).absolutePath(), work);
}

} // namespace

// The manager becomes the QObject parent, so it owns and deletes the importer; `pm` refers to that
// same manager for the importer's whole life.
Importer::Importer(ProjectManager *manager)
    : QObject(manager)
    , pm(*manager)
{
}

// Each loop pass handles one archive. An empty path opens the chooser, and a given path that is
// not valid shows a message and ends the import. When the destination dialog is left with Back,
// the archive is cleared and the next pass reopens the chooser. For example, called with a valid
// path and then Back, the user gets the chooser next.
void Importer::importProject(const QString &archivePath)
{
    QString archive = archivePath;
    for (;;) {
        if (archive.isEmpty()) {
            const std::optional<QString> chosen = getFilename();
            if (!chosen)
                break;
            archive = *chosen;
        } else if (!isValidArchive(archive)) {
            showInvalid(archive);
            break;
        }
        pm.setKnownProjectInfo(archive);
        bool back = false;
        const std::optional<Destination> destination = askDestination(archive, back);
        if (destination) {
            doImport(*destination);
            break;
        }
        if (!back)
            break;
        archive.clear();
    }
    // Runs on every exit from the loop, including cancel and Back, so no import record outlives
    // the call.
    pm.removeImportInfo();
    QGuiApplication::restoreOverrideCursor();
}

// Builds a new chooser each round. A rejected dialog, or one with no path or an empty path, gives
// nullopt. An invalid pick shows the message and opens the chooser again.
std::optional<QString> Importer::getFilename()
{
    for (;;) {
        const std::unique_ptr<TalvoFileDialog> chooser = ChooserFactory::make(pm, DialogType::IMPORT_PROJECT);
        QCoreApplication::processEvents();
        if (DialogAnswerer::run(*chooser) != QDialog::Accepted || !chooser->selected_path
            || chooser->selected_path->isEmpty())
            return std::nullopt;
        if (isValidArchive(*chooser->selected_path))
            return chooser->selected_path;
        showInvalid(*chooser->selected_path);
    }
}

// Backslashes are turned into slashes first, and the scan stops at the first main member found. A
// main member must sit below a top folder: "d/d.json" has its slash at index 1 and qualifies,
// while "/d.json" (index 0) and "d.json" (index -1) do not. An archive that cannot be opened gives
// false.
bool Importer::isValidArchive(const QString &path)
{
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip))
        return false;
    bool main = false;
    for (bool more = zip.goToFirstFile(); more && !main; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName().replace(QLatin1Char('\\'), QLatin1Char('/'));
        main = name.indexOf(QLatin1Char('/')) > 0 && ArchiveUnpacker::isSafeMemberName(name)
               && (name.endsWith(QLatin1String(".sqlite")) || name.endsWith(QLatin1String(".json"))
                   || name.endsWith(QLatin1String(".enc")));
    }
    // The id that the manager reads from the archive must also be usable as a plain file name.
    return main && CheckedFiles::isPlainName(pm.getProjectNameIdVersionSizeDatetime(path, true).id);
}

// `back` is copied from the dialog even when it was rejected, so importProject can tell Back apart
// from Cancel.
std::optional<Importer::Destination> Importer::askDestination(const QString &archive, bool &back)
{
    ImportProjectDlg dialog(pm, archive, ManagerHost::installedMainWindow());
    const bool accepted = DialogAnswerer::run(dialog) == QDialog::Accepted;
    QCoreApplication::processEvents();
    back = dialog.back;
    if (!accepted)
        return std::nullopt;
    Destination destination{archive, dialog.location, dialog.folderName(), dialog.replace()};
    // The folder may have changed since the dialog looked.
    if (!ImportDestination::allowsImport(dialog.destinationKind(), destination.replace)) {
        showCannotOverwriteMessage(ImportDestination::folder(destination.location, destination.name));
        return std::nullopt;
    }
    if (destination.replace) {
        const QString existing = ImportDestination::projectFile(destination.location, destination.name);
        // Only a replace whose read-write states differ needs a question. Answering No returns
        // nullopt with `back` false, which ends the import.
        if (!replaceDiffPerm(pm.isReadWrite(archive), pm.isReadWrite(existing)))
            return std::nullopt;
    }
    return destination;
}

// A replace is refused before any unpacking while other sessions have the folder open. The import
// record is made before the work folder is created. On failure the partial work folder and the
// record are both removed, and "Import failed" follows any message unpack showed itself.
void Importer::doImport(const Destination &destination)
{
    const QString folder = ImportDestination::folder(destination.location, destination.name);
    if (destination.replace && !pm.getOtherProjectUsers(folder).isEmpty()) {
        showCannotOverwriteMessage(folder);
        return;
    }
    const QString work = folder + ImportDestination::IMPORT_SUFFIX;
    pm.recordImportInfo(destination.archive, work);
    if (!unpack(destination, work)) {
        removeWorkFolder(work);
        pm.removeImportInfo();
        tell(tr("Import failed"),
             QStringLiteral("<center><p style='color:palette(highlight)'>%1</p></center>").arg(tr("Import failed")));
        return;
    }
    // A failed placement leaves the work folder behind, so it is removed here. A successful one
    // has renamed the work folder away.
    const bool placed = putInPlace(destination, work);
    if (!placed)
        removeWorkFolder(work);
    pm.removeImportInfo();
    if (placed)
        open(destination);
}

// Unpacks straight into `folder`, with no work folder and no replace. For "/tmp/cmp/abc" the
// location is "/tmp/cmp", the name is "abc", and the result is "/tmp/cmp/abc/abc.json". Nullopt is
// returned when the unpack fails or that file is not there.
std::optional<QString> Importer::unpackOnly(const QString &archive, const QString &folder)
{
    const QFileInfo target(folder);
    const Destination destination{archive, target.absolutePath(), target.fileName(), false};
    if (!unpack(destination, folder)) {
        removeWorkFolder(folder);
        return std::nullopt;
    }
    const QString projectFile = folder + QLatin1Char('/') + destination.name + QStringLiteral(".json");
    if (!QFileInfo(projectFile).isFile())
        return std::nullopt;
    return projectFile;
}

bool Importer::unpack(const Destination &destination, const QString &work)
{
    ArchiveUnpacker unpacker(destination.archive, work, destination.name + QStringLiteral(".json"));
    if (!unpacker.open()) {
        showInvalid(destination.archive);
        return false;
    }
    // Progress runs from 0 to the member count. Auto close and auto reset are off, so setting the
    // maximum at the end leaves the dialog full instead of resetting it.
    QProgressDialog progress(ManagerHost::installedMainWindow(), Qt::WindowTitleHint);
    progress.setObjectName(QStringLiteral("importProgress"));
    progress.setWindowTitle(QStringLiteral("Import Dictionary"));
    progress.setCancelButton(new QPushButton(QIcon(QStringLiteral(":/close.png")), QStringLiteral("Cancel"), &progress));
    progress.setMinimum(0);
    progress.setMaximum(unpacker.memberCount());
    progress.setMinimumDuration(0);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setLabelText(QStringLiteral("<b>%1</b><br><p style='color:palette(highlight); text-align:left;'>%2</p>")
                              .arg(destination.archive.toHtmlEscaped(), tr("Importing dictionary...")));
    // An error the program reports meanwhile cancels the import.
    if (QCoreApplication::instance()->metaObject()->indexOfSignal("error_signal()") >= 0)
        connect(QCoreApplication::instance(), SIGNAL(error_signal()), &progress, SLOT(cancel()));
    // Called after each member. processEvents keeps the dialog painting and lets a Cancel click
    // land. The bar moves only every tenth member: with 25 members it shows 10 and 20, then 25 on
    // Done. Returning false stops the unpack.
    const ArchiveUnpacker::Outcome outcome = unpacker.unpack([&progress](int done) {
        QCoreApplication::processEvents();
        if (done % 10 == 0)
            progress.setValue(done);
        return !progress.wasCanceled();
    });
    switch (outcome) {
    case ArchiveUnpacker::Outcome::Done:
        progress.setValue(progress.maximum());
        return true;
    case ArchiveUnpacker::Outcome::Cancelled:
        progress.setValue(progress.maximum());
        tell(tr("Import cancelled"),
             QStringLiteral("<center><p style='color:red'>%1</p></center>").arg(tr("Import cancelled")));
        return false;
    case ArchiveUnpacker::Outcome::NoSpace:
        tell(tr("Import Dictionary"),
             QStringLiteral("<p>%1</p>").arg(tr("There is not enough free space for this archive's files.")), true);
        return false;
    case ArchiveUnpacker::Outcome::FolderTaken:
        showCannotOverwriteMessage(work);
        return false;
    case ArchiveUnpacker::Outcome::Unreadable:
    case ArchiveUnpacker::Outcome::Damaged:
        tell(tr("Import Dictionary"),
             QStringLiteral("<p>%1</p>").arg(tr("The archive is damaged: a file in it cannot be unpacked whole.")),
             true);
        return false;
    }
    // Reached only for an outcome value the switch does not list.
    return false;
}

// Without replace, a failed rename (a non-empty folder is already there) is reported, and the
// caller removes the work folder. With replace, other users are checked again, and the current
// project is closed before the swap because it may be the one being replaced.
bool Importer::putInPlace(const Destination &destination, const QString &work)
{
    const QString folder = ImportDestination::folder(destination.location, destination.name);
    if (!destination.replace) {
        if (renameIntoPlace(work, folder))
            return true;
        showCannotOverwriteMessage(folder);
        return false;
    }
    // Other sessions may have opened it while the archive was unpacked.
    if (!pm.getOtherProjectUsers(folder).isEmpty()) {
        showCannotOverwriteMessage(folder);
        return false;
    }
    pm.closeProject();
    return replaceFolder(folder, work);
}

// The swap keeps a dictionary at `folder` whenever it fails. The old folder is first moved to its
// displaced name, which must not exist yet. If the work folder then cannot take its place, the old
// folder is renamed back and its file modes are restored. Only after both renames succeed is the
// displaced copy deleted.
bool Importer::replaceFolder(const QString &folder, const QString &work)
{
    const QString displaced = folder + ImportDestination::ORIG_SUFFIX;
    const Modes modes = makeFilesWritable(folder);
    if (!renameNoReplace(folder, displaced)) {
        putModesBack(modes);
        showCannotOverwriteMessage(folder);
        return false;
    }
    if (!renameNoReplace(work, folder)) {
        renameNoReplace(displaced, folder);
        putModesBack(modes);
        showCannotOverwriteMessage(folder);
        return false;
    }
    CheckedFiles::removeFolder(QFileInfo(displaced).absolutePath(), displaced);
    return true;
}

// If no project file exists, the first "*.sqlite" or "*.sqlite.enc" file in name order is opened
// instead. With "a.sqlite" and "b.sqlite.enc", "a.sqlite" is used. A new-style project file takes
// its read-write state from the archive, both on disk and in the manager's known-project info.
void Importer::open(const Destination &destination)
{
    const QString folder = ImportDestination::folder(destination.location, destination.name);
    QString projectFile = ImportDestination::projectFile(destination.location, destination.name);
    bool oldStore = false;
    if (!QFileInfo(projectFile).isFile()) {
        // An older release's archive holds its database in place of the project file.
        const QStringList stores = QDir(folder).entryList({QStringLiteral("*.sqlite"), QStringLiteral("*.sqlite.enc")},
                                                          QDir::Files, QDir::Name);
        oldStore = !stores.isEmpty();
        if (oldStore)
            projectFile = folder + QLatin1Char('/') + stores.first();
    }
    // An old store keeps its mode: its upgrade writes it, and its conversion
    // gives the new project file the store's read-write state.
    if (!oldStore) {
        const bool readWrite = pm.isReadWrite(destination.archive);
        pm.setWritePermission(projectFile, readWrite);
        pm.updateKnownProjectInfoPermission(projectFile, readWrite);
    }
    pm.closeProject();
    // Opening counts as failed if a project is still current after closeProject or if openProject
    // refuses the file.
    if (pm.currentProject() || !pm.openProject(projectFile)) {
        tell(tr("Import Dictionary"),
             QStringLiteral("<p>%1</p>").arg(tr("The dictionary was imported but cannot be opened.")), true);
        return;
    }
    // The signal is invoked by name, and only when the main window declares it, because its class
    // is not visible here.
    if (QWidget *window = ManagerHost::installedMainWindow(); window && window->metaObject()->indexOfSignal("project_open(bool)") >= 0)
        QMetaObject::invokeMethod(window, "project_open", Qt::DirectConnection, Q_ARG(bool, true));
    tell(tr("Import complete"),
         QStringLiteral("<center><p style='color:palette(highlight)'>%1</p></center>").arg(tr("Import complete")));
}

// The message names the direction of the change. No is the default button, and true comes back
// only when the box was answered with the Yes button.
bool Importer::replaceDiffPerm(bool archiveReadWrite, bool existingReadWrite)
{
    if (archiveReadWrite == existingReadWrite)
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("%1 - %2").arg(tr("Import Dictionary"), tr("Different permissions")),
                    QStringLiteral("<p style='color:palette(highlight)'>%1</p>")
                        .arg(archiveReadWrite
                                 ? tr("You are replacing a dictionary that cannot be edited<br> with a dictionary that can be edited.")
                                 : tr("You are replacing a dictionary that can be edited<br> with a dictionary that cannot be edited.")),
                    QMessageBox::NoButton, ManagerHost::installedMainWindow());
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(tr("Is this what you want to do?"));
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    yes->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    no->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.setDefaultButton(no);
    return DialogAnswerer::ask(box) == yes;
}

// The path is HTML-escaped because the box shows rich text.
void Importer::showInvalid(const QString &path)
{
    QMessageBox box(QMessageBox::Warning, tr("Invalid archive"),
                    QStringLiteral("<STRONG>%1</STRONG> - %2").arg(path.toHtmlEscaped(), tr("Not a Talvo archive")),
                    QMessageBox::Ok, ManagerHost::installedMainWindow());
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

// Other sessions holding the folder are listed, each name HTML-escaped. With none, the refusal is
// put down to media files that other programs may hold open.
void Importer::showCannotOverwriteMessage(const QString &folder)
{
    const QStringList users = pm.getOtherProjectUsers(folder);
    QString detail;
    if (users.isEmpty()) {
        detail = tr("Media files from this dictionary may be open by other programs.");
    } else {
        detail = tr("This dictionary is open by other users:") + QStringLiteral("<ol>");
        for (const QString &user : users)
            detail += QStringLiteral("<li>%1</li>").arg(user.toHtmlEscaped());
        detail += QStringLiteral("</ol>");
    }
    pm.showWarning(QStringLiteral(" "),
                   QStringLiteral("<b>%1</b><br><br>%2").arg(tr("Cannot overwrite dictionary"), detail));
}

// Rich text, with an Information icon unless `warning` is set.
void Importer::tell(const QString &title, const QString &text, bool warning)
{
    QMessageBox box(warning ? QMessageBox::Warning : QMessageBox::Information, title, text, QMessageBox::Ok,
                    ManagerHost::installedMainWindow());
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

#include "moc_importer.cpp"
