/*
 * Finds the help index to open and refreshes it from the web site when the site's copy is newer.
 * The shipped index and a previously downloaded one are compared by their rounded modification
 * times, and the newer one wins. The site's Last-Modified or Date header is then compared with
 * that time, and a strictly newer site gets its archive downloaded and unpacked into the working
 * docs folder. The unpacked index is stamped with the site's time, so the next run compares
 * against it. Help pages are opened as local file URLs in the index's folder.
 */
#include "shell/help_files.h"

#include "core/atomic_file.h"
#include "core/file_times.h"
#include "core/safe_unzip.h"
#include "core/web_site_client.h"
#include "shell/busy_cursor.h"

#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QLocale>
#include <QUrl>

namespace {

const QString kIndex = QStringLiteral("help/en/index.html");

// Restores the cursor when the help search ends, whichever way.
} // namespace

HelpFiles::HelpFiles(WebSiteClient &client, const QString &docsDir, const QString &workingDir, const QString &tempDir)
    : m_client(client)
    , m_docsDir(docsDir)
    , m_workingDir(workingDir)
    , m_tempDir(tempDir)
{
}

std::optional<qint64> HelpFiles::parseHttpDate(const QByteArray &text)
{
    // The zone is always GMT in HTTP dates.
    const QString trimmed = QString::fromLatin1(text).trimmed();
    // Only the first five space-separated fields are parsed, in the C locale so that English day
    // and month names read whatever the user's locale; "Sun, 06 Nov 1994 08:49:37 GMT" becomes
    // 784111777.
    QDateTime when = QLocale::c().toDateTime(trimmed.section(QLatin1Char(' '), 0, 4),
                                             QStringLiteral("ddd, dd MMM yyyy HH:mm:ss"));
    if (!when.isValid() || !trimmed.endsWith(QLatin1String("GMT")))
        return std::nullopt;
    when.setTimeSpec(Qt::UTC);
    return when.toSecsSinceEpoch();
}

QString HelpFiles::chooseLocalIndex(qint64 &stamp) const
{
    QString chosen = m_docsDir + QLatin1Char('/') + kIndex;
    // When the shipped index is missing the stamp is 1, so a downloaded copy or a site date later
    // than that wins.
    stamp = QFileInfo::exists(chosen) ? FileTimes::roundedModificationTime(chosen) : 1;
    const QString downloaded = m_workingDir + QStringLiteral("/docs/") + kIndex;
    if (QFileInfo::exists(downloaded)) {
        const qint64 downloadedStamp = FileTimes::roundedModificationTime(downloaded);
        // A downloaded copy is used only when it is strictly newer; otherwise the whole downloaded
        // help folder is deleted.
        if (downloadedStamp > stamp) {
            chosen = downloaded;
            stamp = downloadedStamp;
        } else {
            QDir(m_workingDir + QStringLiteral("/docs/help/")).removeRecursively();
        }
    }
    // canonicalFilePath is empty for a file that does not exist, so the path as built is returned
    // then.
    const QString canonical = QFileInfo(chosen).canonicalFilePath();
    return canonical.isEmpty() ? chosen : canonical;
}

std::optional<QString> HelpFiles::fetchNewer(qint64 stamp)
{
    // Every early nullopt in this method means the caller keeps the local index.
    const std::optional<WebReply> page = m_client.checkForAccess(QStringLiteral("help"));
    if (!page || !page->ok())
        return std::nullopt;
    QByteArray date = page->header("Last-Modified");
    if (date.isEmpty())
        date = page->header("Date");
    const std::optional<qint64> siteStamp = parseHttpDate(date);
    // A site date that cannot be read, or that is not strictly later than the local stamp,
    // downloads nothing.
    if (!siteStamp || *siteStamp <= stamp)
        return std::nullopt;

    const QString helpDir = m_workingDir + QStringLiteral("/docs/help");
    QDir().mkpath(helpDir + QStringLiteral("/en"));
    // The archive is named after the parent folder of the page's final URL path: "/docs/v2/help"
    // gives "v2", so "help/v2.zip" is fetched.
    const QString folder = QFileInfo(page->url.path()).dir().dirName();
    const std::optional<WebReply> archive = m_client.checkForAccess(QStringLiteral("help/%1.zip").arg(folder));
    if (!archive || !archive->ok())
        return std::nullopt;
    const QString zipPath = m_tempDir + QStringLiteral("/help.zip");
    if (!AtomicFile::write(zipPath, archive->body))
        return std::nullopt;
    if (!SafeUnzip::extract(zipPath, helpDir))
        return std::nullopt;
    const QString index = m_workingDir + QStringLiteral("/docs/") + kIndex;
    if (!QFileInfo(index).isFile())
        return std::nullopt;
    QFile indexFile(index);
    // Stamping the index with the site's time makes later comparisons use the site's date; if the
    // file cannot be opened, the index is still returned unstamped.
    if (indexFile.open(QIODevice::ReadWrite))
        FileTimes::setStamp(indexFile, *siteStamp);
    return index;
}

QString HelpFiles::getHelpFile()
{
    BusyCursor busy;
    qint64 stamp = 1;
    const QString chosen = chooseLocalIndex(stamp);
    return fetchNewer(stamp).value_or(chosen);
}

void HelpFiles::openPage(const QString &page, const QString &anchor)
{
    openPageOf(getHelpFile(), page, anchor);
}

void HelpFiles::openPageOf(const QString &index, const QString &page, const QString &anchor)
{
    const QString folder = QFileInfo(index).path();
    // The page is a name without its extension; ".html" is appended here.
    QUrl url = QUrl::fromLocalFile(folder + QLatin1Char('/') + (page.isEmpty() ? QStringLiteral("AboutTalvoT") : page)
                                   + QStringLiteral(".html"));
    if (!anchor.isEmpty())
        url.setFragment(anchor);
    QDesktopServices::openUrl(url);
}
