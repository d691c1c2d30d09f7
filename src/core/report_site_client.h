#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <atomic>

// What error reports and feedback need of the product web site besides the
// common client (WebSiteClient): a form post that can run on a thread of
// its own and be cancelled from another.
namespace ReportSiteClient {

using FormFields = QList<QPair<QString, QString>>;

// True when the site's test page answers with a status below 400.
bool reachable();

// Posts `fields` form-encoded to `path` below the site's root, with the
// program's user agent. Gives the reply's HTTP status, or 0 when no reply
// came (no connection, time-out, failed or not secure connection, or
// `cancel` became true meanwhile).
int postForm(const QString &path, const FormFields &fields, int timeoutSeconds,
             const std::atomic<bool> *cancel = nullptr);

} // namespace ReportSiteClient
