/*
 * Runs the update cycle against the product web site through the shared WebSiteClient.
 * checkForUpdates tests access, asks for the offered file names, compares the offered version with
 * the running one and fetches the release notes. update then calls downloadTo, signatureValid,
 * installerOf and startInstaller in that order, and every failing step goes through fail, which
 * records the reason and clears the success flag. The success and cancel flags are references to
 * the caller's bools, and cancelUpdate sets the cancel flag, which the chunk handler reads after
 * every chunk.
 */
#include "core/software_updater.h"

#include "core/app_constants.h"
#include "core/installer_signature.h"
#include "core/release_versions.h"
#include "core/safe_unzip.h"
#include "core/web_site_client.h"
#include "core/working_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTimer>

namespace {

const QString kDownloadPage = QStringLiteral("download_update_files.php");

QString platformId()
{
#if defined(Q_OS_WIN)
    return QStringLiteral("win32");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("darwin");
#else
    return QStringLiteral("linux");
#endif
}

// Backslashes count as separators too, so "dir\\setup.exe" gives "setup.exe". A name ending in a
// separator gives empty text.
QString baseName(const QString &fileName)
{
    QString name = fileName;
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return name.section(QLatin1Char('/'), -1);
}

} // namespace

SoftwareUpdater::SoftwareUpdater(WebSiteClient &client, bool &updateSuccess, bool &updateAbort, QObject *parent)
    : QObject(parent)
    , m_client(client)
    , m_success(updateSuccess)
    , m_abort(updateAbort)
{
}

// On macOS, a processor brand text starting with "Apple" answers arm64 whatever QSysInfo reports.
// A sysctl that fails, or does not finish within REQUEST_TIMEOUT seconds, falls through to
// QSysInfo.
QString SoftwareUpdater::getMachine()
{
#if defined(Q_OS_MACOS)
    QProcess sysctl;
    sysctl.start(QStringLiteral("sysctl"), {QStringLiteral("-n"), QStringLiteral("machdep.cpu.brand_string")});
    if (sysctl.waitForFinished(REQUEST_TIMEOUT * 1000)
        && QString::fromLocal8Bit(sysctl.readAllStandardOutput()).trimmed().startsWith(QLatin1String("Apple")))
        return QStringLiteral("arm64");
#endif
    return QSysInfo::currentCpuArchitecture();
}

std::optional<QString> SoftwareUpdater::offeredVersion(const QString &updateFileName)
{
    // For "setup-0.9.6-260801.exe" the stem is "setup-0.9.6-260801". The first six-digit run,
    // "260801", is the build, and the digit runs before it ("0", "9", "6") are joined into
    // "0.9.6", giving "0.9.6_260801". In a longer digit run, its first six digits become the
    // build.
    const QString stem = QFileInfo(baseName(updateFileName)).completeBaseName();
    static const QRegularExpression build(QStringLiteral("\\d{6}"));
    const QRegularExpressionMatch match = build.match(stem);
    if (!match.hasMatch())
        return std::nullopt;
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QStringList numbers;
    for (auto it = digits.globalMatch(stem.left(match.capturedStart())); it.hasNext();)
        numbers.append(it.next().captured());
    return numbers.join(QLatin1Char('.')) + QLatin1Char('_') + match.captured();
}

UpdateCheck SoftwareUpdater::checkForUpdates()
{
    const std::optional<WebReply> access = m_client.checkForAccess();
    // Without a positive access answer the site counts as unreachable.
    if (!access || !access->ok())
        return NoUpdate::Unreachable;
    const std::optional<WebReply> answer = m_client.get(
        QStringLiteral("update_talvo.php"),
        {{QStringLiteral("os"), platformId()},
         {QStringLiteral("os_long_name"), QSysInfo::prettyProductName()},
         {QStringLiteral("machine"), getMachine()},
         {QStringLiteral("version"), WebSiteClient::runningVersion()}});
    if (!answer)
        return NoUpdate::Unreachable;
    // An answer with an error status means no offer, not an unreachable site.
    if (!answer->ok())
        return NoUpdate::UpToDate;
    // The body is a comma-separated list. The first entry is the offered file and the last one
    // names the file whose notes are fetched, so fewer than two entries offer nothing.
    const QStringList names = QString::fromUtf8(answer->body).split(QLatin1Char(','));
    if (names.size() < 2)
        return NoUpdate::UpToDate;
    const std::optional<QString> offered = offeredVersion(names.constFirst());
    // A version that cannot be read counts as 0.0.0, so it offers nothing.
    if (!offered || !ReleaseVersions::olderThan(WebSiteClient::runningVersion(), *offered))
        return NoUpdate::UpToDate;
    const std::optional<WebReply> notes =
        m_client.get(kDownloadPage, {{QStringLiteral("f"), baseName(names.constLast().trimmed())}});
    if (!notes)
        return NoUpdate::Unreachable;
    if (!notes->ok())
        return NoUpdate::UpToDate;
    // The file name is kept untrimmed; update reduces it with baseName before use.
    return UpdateOffer{names.constFirst(), QString::fromUtf8(notes->body)};
}

void SoftwareUpdater::fail(const QString &why)
{
    // The text is stored before the flag is cleared, so it is already readable when the flag
    // changes.
    m_failure = why;
    onUpdateComplete(false);
}

bool SoftwareUpdater::downloadTo(const QString &fileName, const QString &target)
{
    QFile out(target);
    if (!out.open(QIODevice::WriteOnly)) {
        fail(tr("The update could not be saved in %1.").arg(QFileInfo(target).path()));
        return false;
    }
    const auto onChunk = [this](qint64 written, qint64 total) {
        // Progress is only sent when the size is known, and it is capped at 100 percent.
        if (total > 0)
            Q_EMIT update_progress(static_cast<int>(qMin<qint64>(written * 100 / total, 100)));
        return !m_abort; // a cancel stops the download at once
    };
    const std::optional<int> status = m_client.download(kDownloadPage, {{QStringLiteral("f"), fileName}}, out, onChunk);
    out.close();
    // A cancel returns without failure text; update then removes the updates folder.
    if (m_abort)
        return false;
    if (!status) {
        // Marking the run as aborted makes update delete the partly written file's folder, while
        // the failure text stays set.
        m_abort = true;
        fail(tr("The download of the update failed. Please check your internet connection and try again later."));
        return false;
    }
    // Any status other than 200 keeps the written file and reports a failure.
    if (*status != 200) {
        fail(tr("The update file could not be downloaded from the Talvo website."));
        return false;
    }
    return true;
}

// The signature is fetched as "<name>.sig" from the same download page. A missing answer, an error
// status or a mismatch all count as invalid and record the same failure.
bool SoftwareUpdater::signatureValid(const QString &fileName, const QString &download)
{
    const std::optional<WebReply> signature =
        m_client.get(kDownloadPage, {{QStringLiteral("f"), fileName + QStringLiteral(".sig")}});
    if (signature && signature->ok() && InstallerSignature::verifyFile(download, signature->body))
        return true;
    fail(tr("The downloaded update does not carry a valid Talvo signature, so it was not started. "
            "Please download the update from the Talvo website."));
    return false;
}

// A file that is not a zip is taken as the installer itself. For a zip, the first member must
// exist and pass isSafeMemberName. Windows extracts only that member, macOS extracts the whole
// archive, and elsewhere nothing is extracted, so update's isFile check decides whether the member
// is there.
std::optional<QString> SoftwareUpdater::installerOf(const QString &download)
{
    const QString folder = QFileInfo(download).path();
    if (!download.endsWith(QLatin1String(".zip"), Qt::CaseInsensitive))
        return download;
    const std::optional<QStringList> members = SafeUnzip::memberNames(download);
    if (!members || members->isEmpty() || !SafeUnzip::isSafeMemberName(members->constFirst()))
        return std::nullopt;
#if defined(Q_OS_WIN)
    if (!SafeUnzip::extract(download, folder, {members->constFirst()}))
        return std::nullopt;
#elif defined(Q_OS_MACOS)
    if (!SafeUnzip::extract(download, folder))
        return std::nullopt;
#endif
    return folder + QLatin1Char('/') + members->constFirst();
}

bool SoftwareUpdater::startInstaller(const QString &installer)
{
#if defined(Q_OS_WIN)
    return QProcess::startDetached(installer, {});
#elif defined(Q_OS_MACOS)
    return QProcess::startDetached(QStringLiteral("open"), {installer});
#else
    // On Linux the package is offered to ubuntu-software first, then to gnome-software if that one
    // cannot be started.
    const QStringList arguments{QStringLiteral("--local-filename=") + installer};
    return QProcess::startDetached(QStringLiteral("ubuntu-software"), arguments)
        || QProcess::startDetached(QStringLiteral("gnome-software"), arguments);
#endif
}

void SoftwareUpdater::update(const QString &fileName)
{
    const QString name = baseName(fileName);
    // Resetting both flags keeps a previous run's cancel or failure text from affecting this one.
    m_abort = false;
    m_failure.clear();
    const QString folder = WorkingFolders::updatesDir();
    QDir().mkpath(folder);
    const QString download = folder + QLatin1Char('/') + name;
    // Since baseName already removed the separators, only these names could point at the updates
    // folder itself or at its parent.
    if (name.isEmpty() || name == QLatin1String("..") || name == QLatin1String(".")) {
        fail(tr("The Talvo website offered an update file without a usable name."));
        return;
    }
    const bool downloaded = downloadTo(name, download);
    if (m_abort) {
        // The whole updates folder is removed, including any file left from earlier runs.
        QDir(folder).removeRecursively();
        return;
    }
    // A failed download has already recorded its failure, so this branch returns without a text of
    // its own.
    if (!downloaded || !signatureValid(name, download))
        return;
    const std::optional<QString> installer = installerOf(download);
    if (!installer || !QFileInfo(*installer).isFile()) {
        fail(tr("The downloaded update holds no installer."));
        return;
    }
    if (!startInstaller(*installer)) {
        fail(tr("The installer of the update could not be started."));
        return;
    }
    onUpdateComplete(true);
    // The quit is queued, so the caller's code after update still runs before the event loop ends.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
}

#include "moc_software_updater.cpp"
