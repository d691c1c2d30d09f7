#include "editors/description_view.h"

#include <QDesktopServices>
#include <QTextBrowser>
#include <QUrl>

namespace {

void openSafeLink(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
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
    // A blank line is a break of half a line's height: a paragraph of its
    // own (the line height of a break would apply to all its text's lines).
    html.replace(QStringLiteral("\n\n"), QStringLiteral("<p style=\"margin: 0; line-height: 50%;\">&nbsp;</p>"));
    html.remove(QLatin1Char('\n'));
    browser.setHtml(html);
    return true;
}

void openSafeLinks(QTextBrowser &browser)
{
    browser.setOpenLinks(false);
    QObject::connect(&browser, &QTextBrowser::anchorClicked, &browser, &openSafeLink);
}

} // namespace DescriptionView
