#pragma once

#include <QString>

class QTextBrowser;
class QUrl;

// A dictionary description as the editors show it: typed text that holds
// both a "<" and a ">" is rendered as HTML (a blank line becomes a
// half-height break), anything else as plain text. Links open in the
// system browser only for http, https and mailto.
namespace DescriptionView {

// Shows `text` in `browser`; true when it was rendered as HTML.
bool render(const QString &text, QTextBrowser &browser);
// Makes `browser` open only safe links, in the system browser.
void openSafeLinks(QTextBrowser &browser);

} // namespace DescriptionView
