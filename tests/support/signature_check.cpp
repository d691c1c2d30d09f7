/*
 * Checks a recorded request against AWS signature version 4 for S3. `fault` checks the
 * Authorization credential, the date, the session token, the body digest and the signed header
 * list in turn. It then builds the canonical request, the string to sign and the derived key
 * itself, and compares the signature. It returns a short reason for the first check that fails, or
 * an empty string when every check passes.
 */
#include "signature_check.h"

#include <QCryptographicHash>
#include <QMap>
#include <QMessageAuthenticationCode>
#include <QRegularExpression>
#include <algorithm>

namespace SignatureCheck {

namespace {

QByteArray hexSha256(const QByteArray &data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Sha256).toHex();
}

QByteArray hmacSha256(const QByteArray &key, const QByteArray &message)
{
    return QMessageAuthenticationCode::hash(message, key, QCryptographicHash::Sha256);
}

// Header values by lower-case name, each trimmed with inner runs of blanks
// made one, several values of one name joined by commas.
QMap<QByteArray, QByteArray> headerValues(const Request &request)
{
    QMap<QByteArray, QByteArray> values;
    for (const auto &[name, value] : request.headers) {
        const QByteArray key = name.toLower();
        const QByteArray simplified = value.simplified();
        // For example, "X-Meta: a " then "x-meta: b" give the key "x-meta" the value "a,b".
        values[key] = values.contains(key) ? values[key] + ',' + simplified : simplified;
    }
    return values;
}

QByteArray canonicalQuery(const QByteArray &query)
{
    QList<QPair<QByteArray, QByteArray>> pairs;
    for (const QByteArray &item : query.split('&')) {
        // Empty items, as from "&&" or a trailing "&", are skipped.
        if (item.isEmpty())
            continue;
        const qsizetype equals = item.indexOf('=');
        const QByteArray name = equals < 0 ? item : item.left(equals);
        // A name without '=' gets an empty value, so "acl" becomes "acl=".
        const QByteArray value = equals < 0 ? QByteArray() : item.mid(equals + 1);
        // Decoding then encoding evens out spellings: "%2f" and "%2F" both end as "%2F".
        pairs.append({uriEncode(QByteArray::fromPercentEncoding(name), false),
                      uriEncode(QByteArray::fromPercentEncoding(value), false)});
    }
    // Pairs are sorted by encoded name, then by value.
    std::sort(pairs.begin(), pairs.end());
    QByteArrayList parts;
    for (const auto &[name, value] : pairs)
        parts.append(name + '=' + value);
    return parts.join('&');
}

// The fields of an Authorization header: Credential, SignedHeaders, Signature.
QMap<QByteArray, QByteArray> authorizationFields(const QByteArray &authorization)
{
    QMap<QByteArray, QByteArray> fields;
    const QByteArray prefix("AWS4-HMAC-SHA256 ");
    // Any other scheme yields no fields, which `fault` reports as a missing credential.
    if (!authorization.startsWith(prefix))
        return fields;
    for (const QByteArray &part : authorization.mid(prefix.size()).split(',')) {
        const QByteArray field = part.trimmed();
        const qsizetype equals = field.indexOf('=');
        // Parts with nothing before '=' are dropped.
        if (equals > 0)
            fields.insert(field.left(equals), field.mid(equals + 1));
    }
    return fields;
}

} // namespace

QByteArray uriEncode(const QByteArray &bytes, bool keepSlash)
{
    QByteArray encoded;
    for (const char c : bytes) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-'
            || c == '_' || c == '.' || c == '~';
        if (unreserved || (keepSlash && c == '/'))
            encoded += c;
        else
            encoded += '%' + QByteArray::number(static_cast<unsigned char>(c), 16).rightJustified(2, '0').toUpper();
    }
    return encoded;
}

QString fault(const Request &request, const Secrets &secrets)
{
    const QMap<QByteArray, QByteArray> headers = headerValues(request);
    const QMap<QByteArray, QByteArray> fields = authorizationFields(headers.value("authorization"));
    const QByteArrayList credential = fields.value("Credential").split('/');
    // Five parts are expected: key id, day, region, service and the closing "aws4_request".
    if (credential.size() != 5)
        return QStringLiteral("no signature version 4 credential");
    if (credential[0] != secrets.accessKeyId.toUtf8())
        return QStringLiteral("unknown access key");
    if (credential[2] != secrets.region.toUtf8() || credential[3] != "s3" || credential[4] != "aws4_request")
        return QStringLiteral("wrong credential scope");
    const QByteArray amzDate = headers.value("x-amz-date");
    static const QRegularExpression dateForm(QStringLiteral("^\\d{8}T\\d{6}Z$"));
    // The date must be eight digits, 'T', six digits and 'Z', and its first eight characters must
    // equal the credential's day.
    if (!dateForm.match(QString::fromLatin1(amzDate)).hasMatch() || amzDate.left(8) != credential[1])
        return QStringLiteral("x-amz-date missing or not the credential's day");
    // An absent header reads as empty, which matches only an empty session token.
    if (headers.value("x-amz-security-token") != secrets.sessionToken.toUtf8())
        return QStringLiteral("missing or wrong session token");
    const QByteArray payloadHash = hexSha256(request.body);
    if (headers.value("x-amz-content-sha256") != payloadHash)
        return QStringLiteral("x-amz-content-sha256 is not the body's digest");

    const QByteArrayList signedNames = fields.value("SignedHeaders").split(';');
    QByteArrayList sorted = signedNames;
    std::sort(sorted.begin(), sorted.end());
    // The signed names must already be in sorted order and must include host.
    if (sorted != signedNames || !signedNames.contains("host"))
        return QStringLiteral("signed headers unsorted or without host");
    for (auto it = headers.cbegin(); it != headers.cend(); ++it) {
        // Every x-amz- header that was sent must be among the signed ones.
        if (it.key().startsWith("x-amz-") && !signedNames.contains(it.key()))
            return QStringLiteral("unsigned header %1").arg(QString::fromLatin1(it.key()));
    }
    QByteArray canonicalHeaders;
    for (const QByteArray &name : signedNames) {
        if (!headers.contains(name))
            return QStringLiteral("signed header %1 not sent").arg(QString::fromLatin1(name));
        // Lines follow the signed order, with values as `headerValues` normalised them.
        canonicalHeaders += name + ':' + headers.value(name) + '\n';
    }

    const qsizetype question = request.target.indexOf('?');
    const QByteArray path = question < 0 ? request.target : request.target.left(question);
    const QByteArray query = question < 0 ? QByteArray() : request.target.mid(question + 1);
    // The path is decoded then encoded with slashes kept; the query is split off at the first '?'.
    const QByteArray canonicalRequest = request.method + '\n' + uriEncode(QByteArray::fromPercentEncoding(path), true)
        + '\n' + canonicalQuery(query) + '\n' + canonicalHeaders + '\n' + fields.value("SignedHeaders") + '\n'
        + payloadHash;
    const QByteArray scope = credential[1] + '/' + credential[2] + "/s3/aws4_request";
    const QByteArray stringToSign =
        "AWS4-HMAC-SHA256\n" + amzDate + '\n' + scope + '\n' + hexSha256(canonicalRequest);
    QByteArray key = "AWS4" + secrets.secretAccessKey.toUtf8();
    // The key is chained through HMACs of the day, region, "s3" and "aws4_request", starting from
    // "AWS4" plus the secret.
    for (const QByteArray &step : {credential[1], credential[2], QByteArray("s3"), QByteArray("aws4_request")})
        key = hmacSha256(key, step);
    // `toHex` gives lower-case digits, so a signature sent in upper case does not match.
    if (hmacSha256(key, stringToSign).toHex() != fields.value("Signature"))
        return QStringLiteral("signature does not match");
    return QString();
}

} // namespace SignatureCheck
