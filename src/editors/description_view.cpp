/*
 * Shows a description in a QTextBrowser as plain text or as HTML, and limits link clicks to
 * opening web and mail links in the system browser.
 */
#include "editors/description_view.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

namespace {

void openSafeLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    // The scheme is lower-cased first, so "HTTPS:" links open too; any other scheme is ignored and
    // the click does nothing.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto"))
        QDesktopServices::openUrl(url);
}

} // namespace

namespace DescriptionView {

bool render(const QString &text, QTextBrowser &browser)
{
    if (text.isEmpty() || !text.contains(QLatin1Char('<')) || !text.contains(QLatin1Char('>'))) {
        browser.setPlainText(text);
        return false;
    }
    QString html = text;
    // Double newlines are replaced first, then the remaining single ones are dropped: "a\n\nb\nc"
    // becomes "a<br …>bc".
    html.replace(QStringLiteral("\n\n"), QStringLiteral("<br style=\"line-height: 50%;\">"));
    html.remove(QLatin1Char('\n'));
    browser.setHtml(html);
    return true;
}

void openSafeLinks(QTextBrowser &browser)
{
    // With setOpenLinks(false) the browser does not follow anchors itself, so only the
    // anchorClicked handler decides what opens.
    browser.setOpenLinks(false);
    QObject::connect(&browser, &QTextBrowser::anchorClicked, &browser, &openSafeLink);
}

} // namespace DescriptionView
