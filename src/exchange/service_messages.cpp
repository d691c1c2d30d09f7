/*
 * Turns the web dictionary service's replies into the rich texts that the upload dialog shows.
 * Known message codes map to translated texts shown in red, and anything else from the service is
 * HTML-escaped. `errorHtml` chooses the texts by HTTP status and by whether the body is a JSON
 * object. `timeTillExpires` formats the time left before a lock lapses against the program's
 * clock.
 */
#include "exchange/service_messages.h"

#include "core/app_constants.h"
#include "core/date_times.h"
#include "core/talvo_clock.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>

namespace ServiceMessages {

namespace {

QString tr(const char *text)
{
    // All texts share the upload dialog's translation context.
    return QCoreApplication::translate("WebProjectUploadDlg", text);
}

QString codeText(const QString &code)
{
    if (code == QLatin1String("wrong_username_or_password"))
        return tr("You have entered a wrong username or password.");
    if (code == QLatin1String("not_authorized"))
        return tr("You are not authorized to update this dictionary.");
    if (code == QLatin1String("dictionary_not_found"))
        return tr("This dictionary cannot be found.") + QLatin1Char(' ')
            + tr("Please contact us if you want us to host your dictionary.");
    if (code == QLatin1String("something_went_wrong"))
        return tr("Something went wrong:");
    if (code == QLatin1String("update_in_progress"))
        return tr("Update still in progress.");
    if (code == QLatin1String("inventory_not_found"))
        return tr("Inventory not found.") + QStringLiteral("<br>") + tr("Please contact us through our website at:")
            + QLatin1Char(' ') + contactLink();
    if (code == QLatin1String("connection_error"))
        return tr("Connection error.");
    if (code == QLatin1String("request_timed_out"))
        return tr("Connection request timed out.");
    // An unknown code gives an empty string, which `messageHtml` treats as "not a code".
    return QString();
}

QString lockedBy(const QJsonObject &body, const std::function<QString(const QString &)> &displayTime)
{
    const QJsonObject session = body.value(QLatin1String("uploadSession")).toObject();
    // A missing holder is shown as "unknown"; both the holder and the start time are escaped
    // before going into the rich text.
    const QString holder = session.value(QLatin1String("username")).toString(QStringLiteral("unknown"));
    const QString start = session.value(QLatin1String("startTime")).toString();
    return red(tr("Dictionary was locked against updating by:") + QLatin1Char(' ') + holder.toHtmlEscaped()
               + QStringLiteral("<br>") + tr("On:") + QLatin1Char(' ') + displayTime(start).toHtmlEscaped());
}

} // namespace

QString contactLink()
{
    QString root = talvoWebsite();
    // This ensures exactly one "/" between the site root and the contact page, whether or not the
    // root already ends in one.
    if (!root.endsWith(QLatin1Char('/')))
        root += QLatin1Char('/');
    const QString address = root + QLatin1String(CONTACT_PAGE);
    // The escaped address serves both as the link target and as the shown text.
    return QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped());
}

QString messageHtml(const QString &codeOrText)
{
    const QString known = codeText(codeOrText);
    // Known codes are shown red and unescaped, because their translated texts may hold the
    // program's own markup, such as the contact link.
    return known.isEmpty() ? codeOrText.toHtmlEscaped() : red(known);
}

QStringList errorHtml(const ServiceReply &reply, const std::function<QString(const QString &)> &displayTime)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reply.body, &error);
    // A body that is valid JSON but not an object is handled as plain text.
    const bool json = error.error == QJsonParseError::NoError && document.isObject();
    const QJsonObject body = document.object();
    const QJsonValue message = body.value(QLatin1String("message"));
    const QString code = message.isString() ? message.toString() : QString();
    if (!json) {
        // A 404 without a JSON body gives no text at all; any other non-JSON reply shows the raw
        // body, escaped.
        if (reply.status == 404)
            return {};
        return {tr("Error: ") + QStringLiteral("<br><br>") + QString::fromUtf8(reply.body).toHtmlEscaped()};
    }
    switch (reply.status) {
    case 400:
        // For "something_went_wrong" the raw body follows the message as a second text, since that
        // message ends in a colon.
        if (code == QLatin1String("something_went_wrong"))
            return {messageHtml(code), QString::fromUtf8(reply.body).toHtmlEscaped()};
        return {messageHtml(code)};
    case 401:
        return {messageHtml(code)};
    case 403:
        if (code == QLatin1String("project_is_locked"))
            return {lockedBy(body, displayTime)};
        return {messageHtml(code)};
    case 404:
        // For 404, only an unknown dictionary is reported; other 404 replies give no text.
        return code == QLatin1String("dictionary_not_found") ? QStringList{messageHtml(code)} : QStringList{};
    default:
        // Without a "message" key, a generic "Error" is shown.
        return {message.isUndefined() ? tr("Error") : messageHtml(code)};
    }
}

std::optional<QString> timeTillExpires(const QString &expiresAt)
{
    const std::optional<Moment> expires = DateTimes::fromIsoFormat(expiresAt);
    if (!expires)
        return std::nullopt;
    // The difference is in whole seconds, using integer division of microseconds.
    const qint64 left = (expires->usecSinceEpoch - TalvoClock::nowUsec()) / 1000000;
    if (left <= 0)
        return tr("expired");
    // The remainder by 86400 keeps the hours and minutes within one day; for example, 9000 seconds
    // gives 2 hours and 30 minutes.
    const qint64 withinDay = left % 86400;
    return QStringLiteral("%1 %2, %3 %4")
        .arg(withinDay / 3600)
        .arg(tr("hours"))
        .arg((withinDay % 3600) / 60)
        .arg(tr("minutes"));
}

QString red(const QString &html)
{
    return QStringLiteral("<span style=\"color:red;\">%1</span>").arg(html);
}

} // namespace ServiceMessages
