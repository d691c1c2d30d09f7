#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <atomic>

// The little of the product web site that error reports and feedback need:
// the reachability test and the form post, with the program's user agent.
namespace ReportSiteClient {

using FormFields = QList<QPair<QString, QString>>;

// Seconds to wait for a connection and for each read of the site.
inline constexpr int kRequestTimeoutSeconds = 7;

QString userAgent();
// The site's root (TALVO_WEBSITE) followed by `path`.
QUrl url(const QString &path);

// True when the site's test page answers with a status below 400. Waits on
// the calling thread, processing its events, at most the request time-out.
bool reachable();

// Posts `fields` form-encoded to `path`. Gives the reply's HTTP status, or
// 0 when no reply came (no connection, time-out, failed secure connection,
// or `cancel` became true meanwhile).
int postForm(const QString &path, const FormFields &fields, int timeoutSeconds,
             const std::atomic<bool> *cancel = nullptr);

} // namespace ReportSiteClient
