#pragma once

#include "dictionary_folder.h"
#include "exchange/upload_host.h"
#include "exchange/web_project_upload_dlg.h"
#include "fake_storage_server.h"
#include "fake_web_site.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <functional>
#include <memory>

class ProjectManager;

// What the upload dialog's tests share: a fake web dictionary service and
// storage server, a small dictionary open in the manager with an empty web
// inventory in the bucket, and the dialog run through its real exec() and
// buttons.
class UploadDialogFixture : public QObject
{
protected:
    std::unique_ptr<FakeStorageServer> server;
    std::unique_ptr<FakeWebSite> service;
    std::unique_ptr<DictionaryFolder> folder;
    std::unique_ptr<ManagerUploadHost> host;
    ProjectManager *pm = nullptr;
    const QString secret = QStringLiteral("s3cr3t-Pa55");

    QString base() const { return service->root() + QStringLiteral("/api/"); }
    QByteArray authReply(const QJsonArray &variants) const;
    static QJsonObject ready(const char *kind, const char *session);

    // The storage server, for the whole test class.
    bool startStorage();
    // Fresh settings and service, and a dictionary of its own for each test.
    bool openDictionary();
    void closeDictionary();

    // Runs the dialog: fills the fields, presses Upload, hands the dialog to
    // `after`, then presses `close` ("Done" or "Cancel"); the response area's
    // text then.
    QString run(const std::function<void(WebProjectUploadDlg &)> &after, const QString &close,
                const std::function<void(WebProjectUploadDlg &)> &before = {});

    // Whether a file of the test's folders, its settings among them, holds `text`.
    static bool filesHolding(const QByteArray &text);
};
