#pragma once

#include "exchange/web_service_client.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// The texts the upload dialog's response area shows for what the web
// dictionary service says. Everything that came from the service is
// HTML-escaped; only the program's own links are live. Texts are translated
// in the context "WebProjectUploadDlg".
namespace ServiceMessages {

// One text handed to the response area: the translated text of a known
// message code (in red), or any other text escaped.
QString messageHtml(const QString &codeOrText);

// The rich texts an error reply gives, in order (possibly none).
// `displayTime` turns an ISO 8601 time into the local display form.
QStringList errorHtml(const ServiceReply &reply, const std::function<QString(const QString &)> &displayTime);

// The time left until a lock lapses at `expiresAt` (ISO 8601 with zone):
// "2 hours, 30 minutes"; "expired" once it has lapsed; nothing when the
// time cannot be read.
std::optional<QString> timeTillExpires(const QString &expiresAt);

// `html` shown in red.
QString red(const QString &html);

// The product web site's contact page, as a live link.
QString contactLink();

} // namespace ServiceMessages
