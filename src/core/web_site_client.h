#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QIODevice;
class QNetworkReply;

// Query keys and values of a request, in the order they are sent.
using WebQuery = QList<QPair<QString, QString>>;

// What the product web site answered: its status, headers and body, and the
// address the request finally led to (after redirects).
struct WebReply
{
    int status = 0;
    QByteArray body;
    QUrl url;
    QList<QPair<QByteArray, QByteArray>> headers;

    bool ok() const { return status > 0 && status < 400; }
    QByteArray header(const QByteArray &name) const;
};

// The program's client of the product web site. Every query is a GET below
// the web site's root with the program's user agent; each waits at most
// REQUEST_TIMEOUT seconds for the connection and for every read. Queries run
// on the interface thread and process events while they wait. Only secure
// addresses are used, plain http only to 127.0.0.1 (the test servers).
class WebSiteClient
{
public:
    static QString getUserAgent();
    static QString getTalvoWebsiteURL();
    // The running version and build as the site knows them ("0.9.6_260801").
    static QString runningVersion();
    // The full address of a page below the root, for links and the browser.
    static QString pageAddress(const QString &page);

    // The address of `path` below the root with the query in its order.
    static QUrl urlFor(const QString &path, const WebQuery &query = {});

    // A GET of `path`; nothing when the query failed (no network, time-out,
    // refused, an address that is not secure). Any status is a reply.
    std::optional<WebReply> get(const QString &path, const WebQuery &query = {});

    // The same GET without waiting: `done` gets the outcome later on the
    // interface thread, unless `context` is gone by then.
    using ReplyHandler = std::function<void(const std::optional<WebReply> &)>;
    void getLater(const QString &path, QObject *context, ReplyHandler done);

    // The reachability test: a GET of the root and `page`. Prints "No
    // connection" when nothing answered.
    std::optional<WebReply> checkForAccess(const QString &page = QStringLiteral("test.html"));

    // Called after every written chunk of a download with the bytes written
    // so far and the announced size (-1 when unknown); answers false to stop.
    using ChunkHandler = std::function<bool(qint64 written, qint64 total)>;

    // Streams the body of a GET into `out` in chunks of at most `chunkSize`
    // bytes, processing events after each. Gives the status, or nothing when
    // the query failed or was stopped by the handler.
    std::optional<int> download(const QString &path, const WebQuery &query, QIODevice &out, const ChunkHandler &onChunk,
                                qint64 chunkSize = 256);

    static bool isAllowed(const QUrl &url);

private:
    QNetworkReply *start(const QUrl &url);
    static WebReply replyOf(QNetworkReply &reply);
    // The outcome of a finished request, its body included.
    static std::optional<WebReply> outcomeOf(QNetworkReply &reply);
    static bool failed(const QNetworkReply &reply);

    QNetworkAccessManager manager;
};
