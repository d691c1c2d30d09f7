#pragma once

#include "core/json_store.h"
#include "exchange/s3_client.h"
#include "exchange/upload_paths.h"
#include "exchange/upload_session_store.h"
#include "exchange/uploaded_files.h"

#include <QObject>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

class UploadHost;

// The variant of the web dictionary chosen for an upload, as far as the
// upload needs it.
struct UploadVariant
{
    QString kind;       // "public" or "private"
    QString session_id; // the upload session opened for this user
    QString s3_folder;  // the variant's key prefix in the bucket
    QString uploadtime; // the last upload's time, in display form, or empty
    int upload_count = 0;
    bool locked = false;
};

// What the upload takes of an authentication reply.
struct UploadGrant
{
    StorageCredentials credentials;
    QString bucket;
    QString userId;
    QString userEmail;
    QString lastUploadUsername;
};

// The upload of the open dictionary's new and changed files into the storage
// bucket, then of the two control files from which the web dictionary service
// updates the web dictionary (the inventory and the change list). It keeps
// what an interrupted upload needs to resume: the list of files already put
// and the upload-session record with its count. Messages go out as rich text
// through `response_msg`; everything runs on the interface thread and events
// are processed after every file, so the owner's cancel (`abort`) acts.
class WebUploader : public QObject
{
    Q_OBJECT

public:
    enum class Outcome {
        Finished, // everything put, or nothing to put
        Failed,   // stopped early or a file failed: list and session kept
        Declined, // the user kept the newer web copy
    };

    struct Services
    {
        // New credentials for the session; nothing when the renewal failed.
        std::function<std::optional<UploadGrant>()> reauthenticate;
        // Releases the session's lock at the service.
        std::function<void()> unlock;
        // Whether to overwrite a web copy newer than the dictionary.
        std::function<bool()> overwriteNewerWebCopy;
    };

    WebUploader(UploadHost &host, UploadSessionStore sessions, UploadedFiles &uploaded, const bool &abort,
                Services services, QObject *parent = nullptr);
    ~WebUploader() override;

    // Uploads `variant` with the storage grant of the authentication.
    Outcome upload(UploadVariant &variant, const UploadGrant &grant);
    // Deletes the working files the upload wrote in the dictionary folder
    // (inventories, comparison, change list).
    void removeWorkingFiles();
    bool internetAccess() const { return m_internetAccess; }
    // The sign files handled so far.
    int signCounter() const { return m_signCounter; }

    // A client for the bucket: through the transfer-acceleration endpoint
    // when the bucket has it enabled, else the plain one. Nothing when the
    // bucket or region is not a plain name.
    static std::unique_ptr<S3Client> accelerated_transfer(const StorageCredentials &credentials,
                                                          const QString &bucket);

Q_SIGNALS:
    void response_msg(const QString &html);
    // The progress bar: its maximum, and a value for `updateProgress` (0: the
    // next step).
    void progressMaximum(int maximum);
    void progressed(int value);
    void signCountChanged(int counter, int total);

private:
    enum class Put { Done, Failed, Offline };

    bool readWebInventory(const UploadVariant &variant, const UploadGrant &grant, const QString &webInventory);
    Outcome putFiles(UploadVariant &variant, const Json &changes, const UploadGrant &grant);
    Put putFile(UploadVariant &variant, const Json &entry);
    // Puts an object that is not in the bucket; a refusal renews the
    // credentials once and tries again.
    Put putRenewing(const QString &object, const QByteArray &body, const QHash<QString, QString> &metadata);
    Outcome putControlFiles(UploadVariant &variant, const Json &changes, const UploadGrant &grant);
    Put putControlFile(const QString &path, const QString &folder, bool inventory);
    QByteArray bodyOf(const QString &fullPath) const;
    void setUploadSessionIdAndCount(UploadVariant &variant, int count);
    void connectionFailure(const StorageResult &result);
    bool newerWebCopy(const Json &changes) const;
    QString writeWorkingFile(const QString &name, const Json &json);
    void say(const QString &html) { Q_EMIT response_msg(html); }

    UploadHost &m_host;
    UploadSessionStore m_sessions;
    UploadedFiles &m_uploaded;
    const bool &m_abort;
    Services m_services;
    UploadPaths m_paths;
    std::unique_ptr<S3Client> m_client;
    QStringList m_workingFiles;
    bool m_internetAccess = true;
    int m_uploads = 0;
    int m_signCounter = 0;
    int m_signTotal = 0;
};
