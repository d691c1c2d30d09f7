#pragma once

#include <QString>
#include <optional>

class WebSiteClient;

// The help pages: shipped in the docs folder beside the program and
// replaced by a newer copy from the product web site when there is one.
class HelpFiles
{
public:
    // `docsDir` is the shipped docs folder, `workingDir` the working folder
    // (downloads go to its "docs/help"), `tempDir` where the archive is kept.
    HelpFiles(WebSiteClient &client, const QString &docsDir, const QString &workingDir, const QString &tempDir);

    // The help index to use, refreshed from the web site when it has a newer
    // help (shows the busy cursor meanwhile).
    QString getHelpFile();

    // Opens the page `page` ("AboutTalvoT" by default) of the help's folder,
    // with an optional anchor, in the system web browser.
    void openPage(const QString &page = QString(), const QString &anchor = QString());
    // Opens the page `page` of the folder of the help index `index` as a
    // `file` URL (the desktop's URL handlers open it).
    static void openPageOf(const QString &index, const QString &page, const QString &anchor = QString());

    // A header date such as "Sun, 06 Nov 1994 08:49:37 GMT" in seconds since
    // the epoch; nothing when it cannot be read.
    static std::optional<qint64> parseHttpDate(const QByteArray &text);

private:
    QString chooseLocalIndex(qint64 &stamp) const;
    std::optional<QString> fetchNewer(qint64 stamp);

    WebSiteClient &m_client;
    QString m_docsDir;
    QString m_workingDir;
    QString m_tempDir;
};
