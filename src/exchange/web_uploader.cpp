/*
 * Uploads an open dictionary's new and changed files into a storage bucket, then the inventory and
 * change-list control files. upload checks the variant and grant and gets a client from
 * accelerated_transfer. It reads the web inventory, has the host write the desktop inventory and a
 * comparison file, and asks before overwriting a newer web copy. putFiles skips files remembered
 * with an unchanged hash, puts the rest through putFile, then hands over to putControlFiles. Every
 * working file is recorded for removeWorkingFiles; a failure saves the remembered-file list and
 * keeps the session, while a finished upload clears both.
 */
#include "exchange/web_uploader.h"

#include "core/checked_files.h"
#include "core/date_times.h"
#include "core/talvo_clock.h"
#include "exchange/service_messages.h"
#include "exchange/upload_host.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPalette>
#include <QThread>

namespace {

// The "WebProjectUploadDlg" context makes these strings share the dialog's translations.
QString tr(const char *text)
{
    return QCoreApplication::translate("WebProjectUploadDlg", text);
}

QString highlight(const QString &html)
{
    // The palette is read on each call, so the colour follows the current application palette.
    const QString colour = QGuiApplication::palette().color(QPalette::Highlight).name();
    return QStringLiteral("<span style=\"color:%1;\">%2</span>").arg(colour, html);
}

QString kindText(const QString &kind)
{
    // Anything other than exactly "private", empty included, is shown as public.
    return kind == QLatin1String("private") ? tr("private") : tr("public");
}

// Every put uses this one content type, for data files and control files alike.
const QByteArray kContentType = QByteArrayLiteral("text/plain;charset=utf-8");

QString failedText(int status)
{
    // For example, status 403 gives the red text "Upload failed: 403".
    return ServiceMessages::red(tr("Upload failed:") + QLatin1Char(' ') + QString::number(status));
}

// The modification time of one side of the comparison, as an instant.
std::optional<Moment> modifiedTime(const Json &changes, const char *side)
{
    // Without the side's own key, the shared "projectModifiedDateTime" is used; text readStored
    // cannot parse gives nothing, which newerWebCopy treats as an unknown time.
    const QString text = JsonStore::text(changes, side, JsonStore::text(changes, "projectModifiedDateTime"));
    return DateTimes::readStored(text);
}

} // namespace

// m_paths is built from the project file's bare name and the project id, so the host must already
// know both at construction.
WebUploader::WebUploader(UploadHost &host, UploadSessionStore sessions, UploadedFiles &uploaded, const bool &abort,
                         Services services, QObject *parent)
    : QObject(parent), m_host(host), m_sessions(std::move(sessions)), m_uploaded(uploaded), m_abort(abort),
      m_services(std::move(services)),
      m_paths(QFileInfo(host.projectFile()).fileName(), host.projectId())
{
}

WebUploader::~WebUploader() = default;

std::unique_ptr<S3Client> WebUploader::accelerated_transfer(const StorageCredentials &credentials,
                                                            const QString &bucket)
{
    // A bucket or region that is not a plain name gives null, which upload reports as a failure.
    if (!S3Client::isPlainBucket(bucket) || !S3Client::isPlainRegion(credentials.region))
        return nullptr;
    // The accelerated client is built first because it is the one asked for the bucket's
    // acceleration setting. Any answer other than "Enabled", including a failed query, falls back
    // to a new plain client.
    auto client = std::make_unique<S3Client>(credentials, bucket, true);
    if (S3Client::accelerationStatus(client->getAccelerateConfiguration()) == QLatin1String("Enabled"))
        return client;
    return std::make_unique<S3Client>(credentials, bucket, false);
}

WebUploader::Outcome WebUploader::upload(UploadVariant &variant, const UploadGrant &grant)
{
    // Reset for each run; only connectionFailure clears it.
    m_internetAccess = true;
    // Passing 0 records the session only while the stored count is still 0. A count of 0 marks a
    // fresh session, so the remembered-file list is dropped. A higher count means an earlier
    // upload of this session got partway, and its list is kept so those files are skipped.
    setUploadSessionIdAndCount(variant, 0);
    if (variant.upload_count == 0)
        m_uploaded.forget();
    const QString id = m_host.projectId();
    say(tr("Ready to upload:") + QStringLiteral(" %1 [%2]").arg(id.toHtmlEscaped(), kindText(variant.kind)));
    // An empty session id fails with no message beyond the ready line.
    if (variant.session_id.isEmpty())
        return Outcome::Failed;
    // The last upload is shown only when both its time and its user are known.
    if (!variant.uploadtime.isEmpty() && !grant.lastUploadUsername.isEmpty()) {
        say(QStringLiteral("<br>") + tr("Last uploaded:") + QLatin1Char(' ') + variant.uploadtime.toHtmlEscaped());
        say(tr("Last uploaded by:") + QLatin1Char(' ') + grant.lastUploadUsername.toHtmlEscaped() + QStringLiteral("<br>"));
    }
    if (variant.s3_folder.isEmpty()) {
        say(tr("No s3 folder found.") + QStringLiteral("<br>"));
        return Outcome::Failed;
    }
    if (grant.bucket.isEmpty()) {
        say(tr("No bucket found.") + QStringLiteral("<br>"));
        return Outcome::Failed;
    }
    // The client is replaced on every run; putRenewing and readWebInventory may replace it again.
    m_client = accelerated_transfer(grant.credentials, grant.bucket);
    if (!m_client) {
        say(ServiceMessages::red(tr("The storage bucket or region named by the service is not a plain name.")));
        return Outcome::Failed;
    }
    // This copy is named "<id>-web.inventory" so it is kept apart from "<id>.inventory", which
    // putControlFiles sends.
    const QString webInventory = m_host.projectDir() + QLatin1Char('/') + id + QStringLiteral("-web.inventory");
    if (!readWebInventory(variant, grant, webInventory))
        return Outcome::Failed;
    say(tr("Reading desktop inventory..."));
    const std::optional<QString> inventory = m_host.createInventory();
    // The desktop inventory is recorded before the abort check, so removeWorkingFiles deletes it
    // even when the run stops here.
    if (inventory)
        m_workingFiles.append(*inventory);
    say(tr("Comparing inventories..."));
    // Abort is checked once the inventory step is over, before the comparison is started.
    if (!inventory || m_abort)
        return Outcome::Failed;
    const std::optional<QString> changeFile = m_host.createInventoryChangeFile(webInventory, *inventory);
    if (!changeFile)
        return Outcome::Failed;
    m_workingFiles.append(*changeFile);
    const std::optional<Json> changes = JsonStore::readFileInside(m_host.projectDir(), *changeFile);
    // A change file that cannot be read, or is not a JSON object, fails without a message.
    if (!changes || !changes->is_object())
        return Outcome::Failed;
    if (newerWebCopy(*changes) && !m_services.overwriteNewerWebCopy()) {
        // Declining releases the service lock; the session record and the remembered list stay as
        // they were.
        m_services.unlock();
        return Outcome::Declined;
    }
    return putFiles(variant, *changes, grant);
}

bool WebUploader::readWebInventory(const UploadVariant &variant, const UploadGrant &grant, const QString &path)
{
    say(tr("Reading web inventory..."));
    // The object key is the variant's folder text followed directly by "<id>.inventory".
    const QString object = variant.s3_folder + m_host.projectId() + QStringLiteral(".inventory");
    StorageResult got = m_client->getObject(object);
    // On a refusal, acceleration is queried again. Only when it is not enabled does the client
    // switch to the plain endpoint, and the read is retried once; otherwise the refusal stands.
    if (got.kind == StorageResult::Kind::ServiceError) {
        const bool enabled =
            S3Client::accelerationStatus(m_client->getAccelerateConfiguration()) == QLatin1String("Enabled");
        if (!enabled) {
            m_client = std::make_unique<S3Client>(grant.credentials, grant.bucket, false);
            got = m_client->getObject(object);
        }
    }
    // A connection failure is reported before any other error, and it also saves the remembered
    // list.
    if (got.connectionFailed()) {
        connectionFailure(got);
        return false;
    }
    if (!got.ok()) {
        say(ServiceMessages::red(got.errorText.toHtmlEscaped() + QStringLiteral("<br>") + QString::number(got.status)));
        return false;
    }
    std::optional<Json> inventory = JsonStore::parse(got.body);
    if (!inventory) {
        say(ServiceMessages::red(tr("The web inventory cannot be read.")));
        return false;
    }
    // Web paths are turned into desktop form before writing, so the host compares like with like.
    m_paths.webJsonToDesktop(*inventory, true);
    // The path is recorded before the write, so a partly written file is still removed later.
    m_workingFiles.append(path);
    return JsonStore::writeFileInside(m_host.projectDir(), path, *inventory).ok();
}

bool WebUploader::newerWebCopy(const Json &changes) const
{
    const std::optional<Moment> web = modifiedTime(changes, "oldProjectModifiedDateTime");
    const std::optional<Moment> desktop = modifiedTime(changes, "newProjectModifiedDateTime");
    // True only when the web time is known and the desktop time is unknown or strictly later. For
    // example, web 2000 against desktop 1000 microseconds gives true; equal times give false.
    return web && (!desktop || web->usecSinceEpoch > desktop->usecSinceEpoch);
}

WebUploader::Outcome WebUploader::putFiles(UploadVariant &variant, const Json &changes, const UploadGrant &grant)
{
    Json toPut = Json::array();
    // Changed files come first, then new files. A list that is missing or is not an array adds
    // nothing.
    for (const char *list : {"changedFiles", "newFiles"}) {
        if (changes.contains(list) && changes[list].is_array())
            toPut.insert(toPut.end(), changes[list].begin(), changes[list].end());
    }
    // Deletions count only as a non-empty array. They still force the control files to be sent
    // when there is nothing to put.
    const bool deleted = changes.contains("deletedFiles") && changes["deletedFiles"].is_array()
        && !changes["deletedFiles"].empty();
    // The two extra steps are the inventory and change-list control files.
    Q_EMIT progressMaximum(int(toPut.size()) + 2);

    Json remaining = Json::array();
    m_signTotal = 0;
    // Every sign file to put counts toward m_signTotal. Sign files already remembered count toward
    // m_signCounter now, since putFile will not see them.
    for (const Json &entry : toPut) {
        const QString path = JsonStore::text(entry, "path");
        if (UploadPaths::isSignFile(path))
            ++m_signTotal;
        const QString full = m_host.projectDir() + path;
        // A file is skipped only when it is remembered with the same hash it has now; an edited
        // file is put again.
        if (!m_uploaded.isRemembered(full, m_host.freshHash(full)))
            remaining.push_back(entry);
        else if (UploadPaths::isSignFile(path))
            ++m_signCounter;
    }
    // For example, with 10 files of which 4 are remembered, the maximum is 12 and the bar starts
    // at 4.
    Q_EMIT progressed(int(toPut.size() - remaining.size()));
    Q_EMIT signCountChanged(m_signCounter, m_signTotal);

    bool allPut = true;
    // Abort is checked before each file. Offline stops at once, while a plain failure moves on to
    // the remaining files and only marks the run incomplete.
    for (const Json &entry : remaining) {
        if (m_abort)
            return Outcome::Failed;
        const Put put = putFile(variant, entry);
        if (put == Put::Offline)
            return Outcome::Failed;
        allPut = allPut && put == Put::Done;
        Q_EMIT progressed(0);
    }
    if (m_abort)
        return Outcome::Failed;
    if (!allPut) {
        // Saving keeps the files that did go up, so a later run skips them.
        m_uploaded.save();
        return Outcome::Failed;
    }
    // With nothing put and nothing deleted, the run ends without control files, releases the lock
    // and forgets the list.
    if (!deleted && remaining.empty()) {
        say(tr("Nothing to upload."));
        m_services.unlock();
        Q_EMIT progressed(0);
        m_uploaded.forget();
        return Outcome::Finished;
    }
    return putControlFiles(variant, changes, grant);
}

QByteArray WebUploader::bodyOf(const QString &fullPath) const
{
    const std::optional<QByteArray> bytes = CheckedFiles::read(m_host.projectDir(), fullPath);
    // A file that cannot be read gives an empty body. Files not ending in ".json" (any case) are
    // sent as read.
    if (!bytes || !fullPath.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
        return bytes.value_or(QByteArray());
    std::optional<Json> json = JsonStore::parse(*bytes);
    // JSON that does not parse is sent unchanged.
    if (!json)
        return *bytes;
    // Paths inside the JSON are turned into web form before it is reserialised.
    m_paths.desktopJsonToWeb(*json, false);
    return JsonStore::serialise(*json);
}

WebUploader::Put WebUploader::putFile(UploadVariant &variant, const Json &entry)
{
    // Counted up front and taken back only when putRenewing fails. After a Done put, the count
    // becomes the session's recorded count.
    ++m_uploads;
    const QString path = JsonStore::text(entry, "path");
    const QString object = variant.s3_folder + m_paths.objectName(path);
    const QString full = m_host.projectDir() + path;
    const QString md5 = m_host.freshHash(full);
    // The hash is stored with the object, so a later run's headObject can tell whether the server
    // copy matches.
    const QHash<QString, QString> metadata{{QStringLiteral("md5"), md5}};
    const bool signFile = UploadPaths::isSignFile(path);

    // A head request tells whether the object is already in the bucket; any answer that is not ok,
    // short of a connection failure, is treated as absent.
    const StorageResult head = m_client->headObject(object);
    if (head.connectionFailed()) {
        connectionFailure(head);
        return Put::Offline;
    }
    Put put = Put::Done;
    if (!head.ok()) {
        const QString base = QFileInfo(full).fileName();
        QString headline;
        // A headline is shown only for a sign file or the project file; other files get just their
        // indented name.
        if (signFile)
            headline = tr("Uploading sign") + QStringLiteral(" - \"%1\"")
                           .arg(m_host.signDisplayText(QFileInfo(full).completeBaseName()).toHtmlEscaped());
        else if (m_paths.isProjectFile(path))
            headline = tr("Uploading project file") + QStringLiteral(" - \"%1\"").arg(m_host.projectId().toHtmlEscaped());
        say((headline.isEmpty() ? QString() : highlight(headline) + QStringLiteral("<br>"))
            + QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;") + base.toHtmlEscaped());
        // A missing object goes through putRenewing, which can renew lapsed credentials.
        put = putRenewing(object, bodyOf(full), metadata);
        if (put == Put::Failed)
            --m_uploads;
    } else {
        say(tr("File already on server:") + QLatin1Char(' ') + full.toHtmlEscaped() + QLatin1Char('.'));
        // When the stored hash matches the fresh one, nothing is sent and the file counts as Done.
        // A mismatch is put once with the current client and no renewal.
        if (head.metadata.value(QStringLiteral("md5")) != md5) {
            say(tr("Differences found, uploading again..."));
            const StorageResult again = m_client->putObject(object, bodyOf(full), kContentType, metadata);
            if (again.connectionFailed()) {
                connectionFailure(again);
                return Put::Offline;
            }
            if (!again.ok()) {
                say(failedText(again.status));
                put = Put::Failed;
            }
        }
    }
    if (put == Put::Done) {
        // Only a Done file is remembered. The session count rises to m_uploads, so an interrupted
        // run resumes with this file skipped.
        m_uploaded.rememberFile(full, md5);
        setUploadSessionIdAndCount(variant, m_uploads);
    }
    // A sign file advances the counter whether it was put or failed; only Offline leaves it
    // untouched.
    if (put != Put::Offline && signFile) {
        ++m_signCounter;
        Q_EMIT signCountChanged(m_signCounter, m_signTotal);
    }
    return put;
}

WebUploader::Put WebUploader::putRenewing(const QString &object, const QByteArray &body,
                                          const QHash<QString, QString> &metadata)
{
    StorageResult put = m_client->putObject(object, body, kContentType, metadata);
    // Only a service refusal triggers renewal; a connection failure or another error goes straight
    // to the checks below.
    if (put.kind == StorageResult::Kind::ServiceError) {
        // Refused: the credentials may have lapsed; renew them once.
        std::optional<UploadGrant> renewed = m_services.reauthenticate();
        // The old client is dropped before renewing, so a failed renewal leaves none.
        m_client.reset();
        if (renewed && !renewed->bucket.isEmpty())
            m_client = accelerated_transfer(renewed->credentials, renewed->bucket);
        if (!m_client) {
            // When no client could be made, the loop waits about five seconds in 500 ms steps.
            // Events are processed between steps so the interface stays live, then the first put's
            // status is reported.
            for (int pause = 0; pause < 10; ++pause) {
                QThread::msleep(500);
                QCoreApplication::processEvents();
            }
            say(failedText(put.status));
            return Put::Failed;
        }
        // The put is retried exactly once with the renewed client.
        put = m_client->putObject(object, body, kContentType, metadata);
    }
    if (put.connectionFailed()) {
        connectionFailure(put);
        return Put::Offline;
    }
    if (!put.ok()) {
        say(failedText(put.status));
        return Put::Failed;
    }
    return Put::Done;
}

WebUploader::Outcome WebUploader::putControlFiles(UploadVariant &variant, const Json &changes,
                                                  const UploadGrant &grant)
{
    const QString id = m_host.projectId();
    Json control = Json::object();
    // The control record names the project, the user, the upload time and the interface language,
    // and carries the three file lists.
    control["projectId"] = JsonStore::fromQString(id);
    control["userId"] = JsonStore::fromQString(grant.userId);
    control["uploadTime"] = JsonStore::fromQString(DateTimes::storedText(Moment::now()));
    control["UILang"] = JsonStore::fromQString(m_host.uiLang());
    for (const char *list : {"newFiles", "changedFiles", "deletedFiles"})
        control[list] = changes.contains(list) ? changes[list] : Json::array();
    const QString projectPath = QLatin1Char('/') + QFileInfo(m_host.projectFile()).fileName();
    // In changedFiles, the first entry naming the desktop project file is renamed to the web
    // project file name.
    for (Json &entry : control["changedFiles"]) {
        if (JsonStore::text(entry, "path") == projectPath) {
            entry["path"] = JsonStore::fromQString(QLatin1Char('/') + m_paths.webProjectFileName());
            break;
        }
    }
    m_paths.desktopJsonToWeb(control, false);
    // An empty path here means the change list could not be written, and the second put is then
    // counted as failed.
    const QString changesFile = writeWorkingFile(id + QStringLiteral(".changes"), control);
    // This is the dictionary's own inventory file in the project folder, not the "-web" copy.
    const QString inventory = m_host.projectDir() + QLatin1Char('/') + id + QStringLiteral(".inventory");

    // The inventory goes first. If it finds no connection, the change list is not sent.
    const Put first = putControlFile(inventory, variant.s3_folder, true);
    if (first == Put::Offline)
        return Outcome::Failed;
    const Put second = changesFile.isEmpty() ? Put::Failed : putControlFile(changesFile, variant.s3_folder, false);
    // Either control file failing keeps the session and saves the remembered list for a later run.
    if (first != Put::Done || second != Put::Done) {
        m_uploaded.save();
        return Outcome::Failed;
    }
    say(QStringLiteral("<br>")
        + highlight(tr("All files have now been uploaded.") + QStringLiteral("<br>")
                    + tr("When your website is ready to view, you will get an email at:") + QLatin1Char(' ')
                    + grant.userEmail.toHtmlEscaped()));
    // A completed upload clears this kind's session id and forgets the list, so the next run
    // starts afresh.
    m_sessions.clearSessionId(variant.kind);
    m_uploaded.forget();
    return Outcome::Finished;
}

WebUploader::Put WebUploader::putControlFile(const QString &path, const QString &folder, bool inventory)
{
    // A missing file is still put, with an empty body.
    QByteArray body = CheckedFiles::read(m_host.projectDir(), path).value_or(QByteArray());
    if (inventory) {
        // An inventory that parses has its paths turned into web form with the true flag; one that
        // does not parse is sent as read.
        if (std::optional<Json> json = JsonStore::parse(body)) {
            m_paths.desktopJsonToWeb(*json, true);
            body = JsonStore::serialise(*json);
        }
    }
    say(tr("Uploading control file:") + QLatin1Char(' ') + path.toHtmlEscaped());
    // The key is the folder text followed by the bare file name. No hash metadata is attached to
    // control files.
    const Put put = putRenewing(folder + QFileInfo(path).fileName(), body, {});
    // The bar advances once per control file, whether the put succeeded or not.
    Q_EMIT progressed(0);
    return put;
}

QString WebUploader::writeWorkingFile(const QString &name, const Json &json)
{
    const QString path = m_host.projectDir() + QLatin1Char('/') + name;
    // The path is recorded even when the write fails, so any partial file is still removed.
    m_workingFiles.append(path);
    return JsonStore::writeFileInside(m_host.projectDir(), path, json).ok() ? path : QString();
}

void WebUploader::removeWorkingFiles()
{
    // Each recorded path is removed inside the project folder, duplicates once per entry, and the
    // list is then emptied.
    for (const QString &path : std::as_const(m_workingFiles))
        CheckedFiles::remove(m_host.projectDir(), path);
    m_workingFiles.clear();
}

void WebUploader::setUploadSessionIdAndCount(UploadVariant &variant, int count)
{
    // A locked variant never records anything, and the count only rises. For example, with
    // upload_count 3, a count of 2 is ignored and a count of 5 is stored as 5.
    if (variant.locked || count < variant.upload_count)
        return;
    m_sessions.setSession(variant.kind, variant.session_id, count);
    variant.upload_count = count;
}

void WebUploader::connectionFailure(const StorageResult &result)
{
    // Clears the flag that internetAccess reports. The bar is moved, the error text is shown, and
    // the remembered list is saved so finished files survive.
    m_internetAccess = false;
    Q_EMIT progressed(1);
    say(QStringLiteral("<br>") + ServiceMessages::red(tr("No Internet connection.")) + QStringLiteral("<br><br>")
        + result.errorText.toHtmlEscaped());
    m_uploaded.save();
}

#include "moc_web_uploader.cpp"
