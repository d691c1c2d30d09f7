#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// The storage service's side of request signing (signature version 4,
// service "s3"), written from the signing rules: the fake storage server
// rebuilds the canonical request from what arrived on the wire and compares
// the signature it computes with the one sent.
namespace SignatureCheck {

struct Request
{
    QByteArray method;
    QByteArray target; // the request line's target as sent: encoded path and query
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
};

struct Secrets
{
    QString accessKeyId;
    QString secretAccessKey;
    QString sessionToken;
    QString region;
};

// Empty when `request` is signed with `secrets` (its token included and its
// body's digest declared), else why it is not.
QString fault(const Request &request, const Secrets &secrets);

// Percent-encodes every byte but the unreserved ones (and "/" when asked),
// in upper-case hex.
QByteArray uriEncode(const QByteArray &bytes, bool keepSlash);

} // namespace SignatureCheck
