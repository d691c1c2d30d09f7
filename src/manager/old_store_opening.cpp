/*
 * Opens an old dictionary store by upgrading and converting it under its upgrade lock, deciphering
 * a secured store first. open checks the suffix, takes the lock, unsecures the store if needed,
 * and makes or restores the backup copy. convertAndOpen then runs the conversion through the
 * support object and opens the result through the caller's opener. securedFile is set by open and
 * read by convertAndOpen: it decides whether the plain store is removed on failure, and whether
 * the secured file is removed on success.
 */
#include "manager/old_store_opening.h"

#include "core/checked_files.h"
#include "manager/dictionary_files.h"
#include "manager/old_dictionaries.h"
#include "manager/upgrade_lock.h"

#include <QFileInfo>

namespace {

// Suffix of the backup copy kept beside the store: dict.sqlite gets dict.sqlite-backup.
const QLatin1String kBackup("-backup");

QString named(const QString &text, const QString &name)
{
    // The name is escaped before it is set in italics, so markup characters in a file name show as
    // text in the rich-text warning.
    return text.arg(QStringLiteral("<i>%1</i>").arg(name.toHtmlEscaped()));
}

} // namespace

OldStoreOpening::OldStoreOpening(OldDictionaries &support, OldDictionaryHost &host)
    : support(support)
    , host(host)
{
}

void OldStoreOpening::warn(const QString &first, const QString &second)
{
    host.showWarning(tr("Cannot open dictionary"), QStringLiteral("<b>%1</b><p>%2</p>").arg(first, second));
}

Project *OldStoreOpening::open(const QString &path, const OpenProjectFile &openProjectFile)
{
    const bool secured = path.endsWith(QLatin1String(".sqlite.enc"), Qt::CaseInsensitive);
    // chopped(4) drops ".enc": x.sqlite.enc gives x.sqlite. The result must still end in
    // ".sqlite", case ignored, or nothing is opened.
    const QString store = secured ? path.chopped(4) : path;
    if (!store.endsWith(QLatin1String(".sqlite"), Qt::CaseInsensitive))
        return nullptr;
    UpgradeLock lock(store);
    if (!lock.acquire()) {
        warn(tr("This old dictionary is being updated by another user:"),
             lock.holder().value_or(tr("unknown")).toHtmlEscaped() + QStringLiteral("<br>")
                 + tr("Please try again later."));
        return nullptr;
    }
    // Recorded before unsecuring, because convertAndOpen uses it to tell whether the plain store
    // beside the secured file was made here.
    securedFile = secured ? path : QString();
    if (secured && unsecure(path).isEmpty())
        return nullptr;
    const QString folder = QFileInfo(store).path();
    const QString backup = store + kBackup;
    // A backup that CheckedFiles::check accepts and that exists is copied back over the store
    // first. Otherwise the store is copied to a new backup. Either copy failing stops the opening.
    const bool restored = CheckedFiles::check(folder, backup) && QFileInfo::exists(backup)
                              ? bool(CheckedFiles::copy(folder, backup, folder, store))
                              : bool(CheckedFiles::copy(folder, store, folder, backup));
    if (!restored) {
        warn(tr("This old dictionary cannot be updated."), named(tr("No backup copy of %1 can be made."), store));
        if (secured)
            CheckedFiles::remove(folder, store);
        return nullptr;
    }
    return convertAndOpen(store, lock, openProjectFile);
}

QString OldStoreOpening::unsecure(const QString &securedPath)
{
    const QString plain = securedPath.chopped(4);
    // exists reports false for a dangling symlink, hence the separate isSymLink test. Anything
    // already in that place stops the unsecuring instead of being overwritten.
    if (QFileInfo::exists(plain) || QFileInfo(plain).isSymLink()) {
        warn(tr("This secured dictionary cannot be opened."),
             named(tr("A file named %1 is in its place already."), QFileInfo(plain).fileName()));
        return QString();
    }
    const std::optional<QString> store = support.unsecureStore(securedPath);
    if (!store) {
        warn(tr("This secured dictionary cannot be opened."),
             tr("It cannot be read by this version of Talvo: it was secured by another program."));
        return QString();
    }
    return *store;
}

Project *OldStoreOpening::convertAndOpen(const QString &store, UpgradeLock &lock,
                                         const OpenProjectFile &openProjectFile)
{
    const QString backup = store + kBackup;
    const std::unique_ptr<OldDictionaryConversion> conversion = support.convert(store, host);
    const std::optional<QString> projectFile = conversion->projectFile();
    Project *opened = projectFile ? openProjectFile(*projectFile) : nullptr;
    // A conversion without a project file has already put back its moves and told the user. Only a
    // result that will not open needs undo and a warning here.
    if (projectFile && !opened) {
        conversion->undo();
        warn(tr("The updated dictionary cannot be opened."), tr("The old dictionary is as it was before."));
    }
    if (!opened) {
        // The conversion put the folder back: the store lies where it was.
        const QString folder = QFileInfo(store).path();
        // The store is restored from the backup, and then the backup is removed.
        CheckedFiles::copy(folder, backup, folder, store);
        CheckedFiles::remove(folder, backup);
        if (!securedFile.isEmpty())
            CheckedFiles::remove(folder, store);
        return nullptr;
    }
    conversion->finish();
    const QString folder = QFileInfo(*projectFile).path();
    // The lock, the backup and the secured file are all looked for, by file name, in the project
    // file's folder.
    lock.moveTo(folder);
    CheckedFiles::remove(folder, folder + QLatin1Char('/') + QFileInfo(backup).fileName());
    if (!securedFile.isEmpty())
        CheckedFiles::remove(folder, folder + QLatin1Char('/') + QFileInfo(securedFile).fileName());
    return opened;
}
