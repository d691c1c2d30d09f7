/*
 * Drives the upgrade of one old dictionary store into a one-file JSON project. update opens the
 * store and checks the media folders, then runs the store's own upgrade and the folder tidying.
 * After that it builds and writes the project file and may rename the dictionary folder. Every
 * file change is recorded in the UpgradeUndo held in `changes`; update rolls it back itself when
 * no project file results, and otherwise leaves finish or undo to the caller. Warnings and
 * questions go to the optional host: without one, warnings are dropped and dialogs get no parent.
 */
#include "legacy/project_updater.h"

#include "core/app_constants.h"
#include "core/checked_files.h"
#include "core/settings_store.h"
#include "legacy/csaw.h"
#include "legacy/media_folder_tidying.h"
#include "legacy/one_file_project.h"
#include "legacy/sign_language_request_dialog.h"
#include "legacy/sign_model_updater.h"
#include "legacy/step_indexes.h"
#include "legacy/talvo_database_manager.h"
#include "legacy/upgrade_undo.h"
#include "manager/old_dictionaries.h"
#include "manager/slugify.h"
#include "shell/dialog_answerer.h"

#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

using namespace Legacy;

namespace {

// A bold heading followed by a paragraph, as HTML for the warnings.
QString bold(const QString &first, const QString &second)
{
    return QStringLiteral("<b>%1</b><p>%2</p>").arg(first, second);
}

// Fills the text's %1 with the name, escaped and in italics, so a name containing < or & shows as
// written.
QString named(const QString &text, const QString &name)
{
    return text.arg(QStringLiteral("<i>%1</i>").arg(name.toHtmlEscaped()));
}

} // namespace

ProjectUpdater::ProjectUpdater(const QString &codesConvert, OldDictionaryHost *host, QObject *parent)
    : QObject(parent)
    , sign_model(new SignModelUpdater(this))
    , codesConvert(codesConvert)
    , host(host)
{
}

ProjectUpdater::~ProjectUpdater() = default;

std::optional<QString> ProjectUpdater::update(const QString &sqlitePath)
{
    // Created first so that every later step, including the folder check, records its changes
    // here; the dictionary folder is the store's own folder.
    changes = std::make_unique<UpgradeUndo>(QFileInfo(sqlitePath).absolutePath());
    if (!openStore(sqlitePath)) {
        closeProject();
        showWarning(tr("Cannot update project"),
                    bold(tr("This old dictionary cannot be opened."),
                         named(tr("%1 is not a dictionary of an older release of Talvo, or its version cannot be read."),
                               QFileInfo(sqlitePath).fileName())));
        return std::nullopt;
    }
    if (const std::optional<QString> folder = MediaFolderTidying(*changes).refusedFolder()) {
        closeProject();
        showWarning(tr("Cannot update project"),
                    bold(tr("This old dictionary cannot be updated."),
                         named(tr("Its media folder %1 is a link, no folder, or cannot be read."), *folder)));
        return std::nullopt;
    }
    std::optional<QString> projectFile;
    // updateProject gives nothing on success. Any Failure skips the export and leaves projectFile
    // empty, so the changes are undone below.
    if (!updateProject()) {
        // Read-write permission decides whether a sign language is asked for, and it is the
        // permission the host records for the new file.
        const bool readWrite = authorizeUser();
        projectFile = exportProject2Json(sqlitePath, readWrite);
        if (projectFile && host)
            host->setWritePermission(*projectFile, readWrite);
    }
    // After a successful export this does nothing, since exportProject2Json has already closed the
    // store and cleared the file name.
    closeProject();
    delete dbm;
    dbm = nullptr;
    // Without a project file every recorded change is rolled back here; with one, finish or undo
    // is left to the caller.
    if (!projectFile)
        changes->undo();
    return projectFile;
}

void ProjectUpdater::finish()
{
    // Both this and undo do nothing before update has created `changes`.
    if (changes)
        changes->finish();
}

void ProjectUpdater::undo()
{
    if (changes)
        changes->undo();
}

bool ProjectUpdater::openStore(const QString &path)
{
    // Any earlier manager is dropped first. dbm stays non-null even when opening fails, which is
    // why update deletes it on every path.
    delete dbm;
    dbm = new TalvoDatabaseManager(this);
    dbm->setCodesConvert(codesConvert);
    current_project_filename = path;
    return dbm->openDb(path, true);
}

std::optional<ProjectUpdater::Failure> ProjectUpdater::updateProject()
{
    QWidget *parent = host ? host->dialogParent() : nullptr;
    // Cancelled and Refused stop here; any other outcome goes on to the folder steps.
    const UpgradeOutcome outcome = dbm->updateDB(Csaw::getPermission(), parent, changes.get());
    if (outcome == UpgradeOutcome::Cancelled) {
        warnCancelled();
        return Cancelled;
    }
    if (outcome == UpgradeOutcome::Refused) {
        // A nullopt means the version cannot be read, true means the store is too old, and false
        // leads to asking for a newer program.
        const std::optional<bool> tooOld = dbm->projectOlderThan(TalvoDatabaseManager::OLDEST_UPDATABLE);
        if (!tooOld) {
            showWarning(tr("Cannot update project"),
                        bold(tr("This old dictionary cannot be updated."), tr("Its version cannot be read.")));
            return UnreadableVersion;
        }
        if (*tooOld) {
            showWarning(tr("Cannot update project"),
                        bold(tr("Your project is too old to be opened in  Talvo, but we may still be able to help."),
                             tr("Please contact us at %1.").arg(QString::fromLatin1(SUPPORT_EMAIL))));
            return TooOld;
        }
        showWarning(tr("Update Talvo"),
                    QStringLiteral("<h3>%1<br></h3>")
                        .arg(tr("Please update to a new version of Talvo to open this project.")));
        return NeedsNewerProgram;
    }
    MediaFolderTidying folders(*changes);
    // Crash leftovers are put back before the folders are renamed, so the renames and the sweep
    // see the restored files.
    folders.repairAfterCrash();
    if (const std::optional<QString> folder = folders.renameOldFolders()) {
        showWarning(tr("Cannot update project"),
                    bold(tr("This old dictionary cannot be updated."),
                         named(tr("Its media folder %1 cannot be renamed or made."), *folder)));
        // A folder that cannot be renamed or made is reported as Cancelled, after its own warning.
        return Cancelled;
    }
    sweepUnusedMedia(folders);
    return std::nullopt;
}

void ProjectUpdater::sweepUnusedMedia(MediaFolderTidying &folders)
{
    // Each file is looked up by name: without an index on the media rows'
    // paths, every lookup would scan a whole table.
    const QSqlDatabase db = QSqlDatabase::database(dbm->connection_name(), false);
    const StepIndexes indexes(db, StepIndexes::Set::MediaPaths);
    // The store is asked about each file; only files it answers as unused are set aside.
    folders.sweep([this](const QString &path, const QString &folder) { return dbm->reads().orphanedFile(path, folder); });
}

void ProjectUpdater::closeProject()
{
    // Does nothing when no store is open or the store was already closed; otherwise the path is
    // saved as the last opened database first.
    if (current_project_filename.isEmpty())
        return;
    getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), current_project_filename);
    current_project_filename.clear();
    if (dbm) {
        dbm->compact();
        dbm->close();
    }
    QCoreApplication::processEvents();
}

void ProjectUpdater::showWarning(const QString &title, const QString &text)
{
    if (host)
        host->showWarning(title, text);
}

void ProjectUpdater::warnCancelled()
{
    showWarning(tr("Cannot update project"),
                bold(tr("The update of this old dictionary was cancelled."),
                     tr("The old dictionary is as it was before.")));
}

bool ProjectUpdater::authorizeUser() const
{
    // Without an open store, write access is not granted.
    return dbm && Csaw::canReadWrite(dbm->reads().getPassMessage());
}

QString ProjectUpdater::getProjectVersion() const
{
    return dbm ? dbm->getVersion() : QStringLiteral("0.0.0");
}

std::optional<QString> ProjectUpdater::getSignLanguage(const QString &name)
{
    // Asks again until the answer is non-blank or the dialog is rejected; a rejection gives
    // nothing, which exportProject2Json treats as cancelling.
    for (;;) {
        SignLanguageRequestDialog dialog(name, host ? host->dialogParent() : nullptr);
        if (DialogAnswerer::run(dialog) != QDialog::Accepted)
            return std::nullopt;
        const QString answer = dialog.textValue().trimmed();
        if (!answer.isEmpty())
            return answer;
    }
}

QString ProjectUpdater::folderName(const QString &baseFolder, const QString &id)
{
    QString candidate = id;
    // Counts up from 2 until no project file of that name exists in a folder of that name. With
    // base/foo/foo.json taken and base/foo-2/foo-2.json free, "foo" gives "foo-2". Only the file
    // is checked, so an existing folder without that file can still be chosen.
    for (int suffix = 2; QFileInfo::exists(baseFolder + QLatin1Char('/') + candidate + QLatin1Char('/') + candidate
                                            + QStringLiteral(".json"));
         ++suffix)
        candidate = id + QLatin1Char('-') + QString::number(suffix);
    return candidate;
}

bool ProjectUpdater::updateFilename(const QString &name, const QString &dictionaryName)
{
    const QString base = QFileInfo(changes->dictionaryFolder()).path();
    const QString target = base + QLatin1Char('/') + name;
    // Taken when the new name differs from the dictionary name only in letter case, for example
    // "Foo" becoming "foo".
    if (name == dictionaryName.toLower()) {
        // Through a free name first, so that a change of letter case alone
        // also happens on file systems that ignore case.
        QString temporary;
        // Tries target-1, target-2 and so on until a name neither exists nor is a link;
        // QFileInfo::exists is false for a dangling link, hence the separate link test.
        for (int suffix = 1; temporary.isEmpty() || QFileInfo::exists(temporary) || QFileInfo(temporary).isSymLink();
             ++suffix)
            temporary = target + QLatin1Char('-') + QString::number(suffix);
        // If the second rename fails, the folder is left under the temporary name.
        return changes->renameDictionaryFolder(temporary) && changes->renameDictionaryFolder(target);
    }
    return changes->renameDictionaryFolder(target);
}

// Written whole under a hidden name first, then renamed to `file`, which it
// never replaces: a crash on the way leaves no half-written project file.
bool ProjectUpdater::writeNewFile(const QString &folder, const QString &file, const QByteArray &bytes)
{
    // The random part keeps the hidden name clear of existing files: "x.json" is first written as
    // ".x.json.<uuid>.tmp".
    const QString temporary = folder + QStringLiteral("/.") + QFileInfo(file).fileName() + QLatin1Char('.')
                              + QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".tmp");
    if (!CheckedFiles::write(folder, temporary, bytes))
        return false;
    if (CheckedFiles::rename(folder, temporary, file))
        return true;
    // A failed rename leaves no temporary file behind.
    CheckedFiles::remove(folder, temporary);
    return false;
}

std::optional<QString> ProjectUpdater::exportProject2Json(const QString &sqlitePath, bool readWrite)
{
    const QFileInfo store(sqlitePath);
    // Without a host, or when it gives no name or id, the name is the store's file name without
    // its last suffix and the id is its slug.
    ProjectIdentity identity = host ? host->identity(sqlitePath) : ProjectIdentity();
    if (identity.name.isEmpty())
        identity.name = store.completeBaseName();
    if (identity.id.isEmpty())
        identity.id = talvoSlugify(identity.name);
    OneFileProject::Header header;
    header.talvoVersion = getProjectVersion();
    // Only read-write dictionaries are asked for a sign language; read-only ones keep it empty.
    if (readWrite) {
        const std::optional<QString> language = getSignLanguage(identity.name);
        if (!language) {
            warnCancelled();
            return std::nullopt;
        }
        header.signLanguage = *language;
    }
    const QString folder = changes->dictionaryFolder();
    // When name and id differ, a free folder name is derived from the id and also becomes the
    // project id; otherwise the file takes the store's base name. Name "My Dict" with id "my-dict"
    // gives "my-dict", or "my-dict-2" if that is taken.
    const bool rename = identity.name != identity.id;
    const QString name = rename ? folderName(QFileInfo(folder).path(), identity.id) : store.completeBaseName();
    header.projectName = identity.name;
    header.projectId = rename ? name : identity.id;
    header.projectDescription = OneFileProject::description(dbm->reads().getAuthorsMessage());
    // Built while the store is still open; the store is compacted and closed right after, before
    // the file is written.
    const Json record = OneFileProject(*this).build(header);
    closeProject();
    const QString written = folder + QLatin1Char('/') + name + QStringLiteral(".json");
    if (!writeNewFile(folder, written, JsonStore::serialise(record))) {
        showWarning(tr("Cannot update project"),
                    bold(tr("This old dictionary cannot be updated."),
                         named(tr("The project file %1 cannot be written."), written)));
        return std::nullopt;
    }
    // Recorded in the undo as a file this upgrade created.
    changes->madeFile(written);
    // The folder is renamed only when its current name differs from the chosen one.
    if (rename && QFileInfo(folder).fileName() != name && !updateFilename(name, identity.name)) {
        showWarning(tr("Cannot update project"),
                    bold(tr("This old dictionary cannot be updated."),
                         named(tr("Its folder cannot be renamed to %1."), name)));
        return std::nullopt;
    }
    // Read from `changes` again because the dictionary folder may have just been renamed.
    return changes->dictionaryFolder() + QLatin1Char('/') + name + QStringLiteral(".json");
}

namespace {

std::optional<qint64> wholeNumber(const QVariant &value)
{
    bool ok = false;
    const qint64 number = value.toLongLong(&ok);
    // Text counts only if toLongLong reads it as a whole number; other values count only if their
    // double equals that integer. So 2.0 gives 2, while 2.5 and "x" give nothing.
    if (!ok || (value.typeId() != QMetaType::QString && value.toDouble() != double(number)))
        return std::nullopt;
    return number;
}

} // namespace

QList<Language> ProjectUpdater::getLangs() const
{
    QList<Language> languages = dbm ? dbm->reads().langs() : QList<Language>();
    // When every order is a whole number, the languages sort ascending by it; the sort is stable,
    // so equal orders keep the store's order. An empty list is returned as it is.
    const bool wholeNumbers = std::all_of(languages.cbegin(), languages.cend(), [](const Language &language) {
        return wholeNumber(language.order).has_value();
    });
    if (wholeNumbers) {
        std::stable_sort(languages.begin(), languages.end(), [](const Language &a, const Language &b) {
            return *wholeNumber(a.order) < *wholeNumber(b.order);
        });
        return languages;
    }
    // Otherwise, when every order is text, they sort in descending text order; any other mix keeps
    // the store's order.
    const bool texts = std::all_of(languages.cbegin(), languages.cend(), [](const Language &language) {
        return language.order.typeId() == QMetaType::QString;
    });
    if (texts) {
        std::stable_sort(languages.begin(), languages.end(),
                         [](const Language &a, const Language &b) { return a.order.toString() > b.order.toString(); });
    }
    return languages;
}

QList<qint64> ProjectUpdater::getLangIds() const
{
    QList<qint64> ids;
    for (const Language &language : getLangs())
        ids.append(language.id);
    return ids;
}

// This and the readers below return empty results when no store is open.
QList<Dialect> ProjectUpdater::getAllDialects() const
{
    return dbm ? dbm->reads().allDialects() : QList<Dialect>();
}

QList<GramCat> ProjectUpdater::getAllGramCats() const
{
    return dbm ? dbm->reads().getAllGramCats() : QList<GramCat>();
}

QList<Gloss> ProjectUpdater::getGlossesForSign(qint64 signId) const
{
    return dbm ? dbm->reads().getGlosses(signId) : QList<Gloss>();
}

QList<Dialect> ProjectUpdater::getGlossDialects(qint64 signId, qint64 glossId) const
{
    return dbm ? dbm->reads().getGlossDialects(signId, glossId) : QList<Dialect>();
}

QList<MediaLink> ProjectUpdater::getExVideos(qint64 signId, std::optional<qint64> glossId) const
{
    return dbm ? dbm->reads().getExVideos(signId, glossId) : QList<MediaLink>();
}

QList<MediaLink> ProjectUpdater::getExPictures(qint64 signId, std::optional<qint64> glossId) const
{
    return dbm ? dbm->reads().getExPictures(signId, glossId) : QList<MediaLink>();
}

LanguageTexts ProjectUpdater::getExTexts(qint64 signId) const
{
    return dbm ? dbm->reads().getExTexts(signId) : LanguageTexts();
}

QStringList ProjectUpdater::getComponents(qint64 signId) const
{
    return dbm ? dbm->reads().getComponents(signId) : QStringList();
}

#include "moc_project_updater.cpp"
