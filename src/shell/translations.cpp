/*
 * Builds the table of display languages from shipped and downloaded .qm files and the web site's
 * list, and installs the chosen one as the application's translator. Shipped files are read first
 * and downloaded ones second, so a newer download takes over a shipped entry with the same text;
 * web entries join afterwards when absent or newer. setupTranslators keeps one owned QTranslator
 * installed, fetching a site-only file through updateTranslationFile, which stores it in the
 * download folder and writes the local path back into the table.
 */
#include "shell/translations.h"

#include "core/file_times.h"
#include "core/web_site_client.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <filesystem>

namespace {

// Every translation names its language under this text.
const char *const kDisplayNameContext = "LanguageSettings";
// The literal context here must equal kDisplayNameContext, or translate() in displayText looks in
// another context than the one the text is extracted under.
const char *const kDisplayNameText = QT_TRANSLATE_NOOP("LanguageSettings", "language_display_name");

// Moves `from` over `to`, replacing it in one step.
bool replaceFile(const QString &from, const QString &to)
{
    std::error_code error;
    // The error_code overload reports failure through `error` instead of throwing, so a failed
    // move just gives false.
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    return !error;
}

} // namespace

Translations::Translations(WebSiteClient &client, const QString &shippedDir, const QString &downloadDir)
    : m_client(client)
    , m_shippedDir(shippedDir)
    , m_downloadDir(downloadDir)
{
}

Translations::~Translations()
{
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
}

QString Translations::displayText(const QTranslator &translator, const QString &fileName)
{
    // Example: "de.qm" with "language_display_name" translated as "Deutsch" gives "de  Deutsch";
    // with no translation, translate() gives an empty string and the text is just "de".
    const QString key = QFileInfo(fileName).completeBaseName().trimmed();
    const QString name = translator.translate(kDisplayNameContext, kDisplayNameText);
    return (name.isEmpty() ? key : key + QStringLiteral("  ") + name).trimmed();
}

bool Translations::isPlainQmName(const QString &name)
{
    // The first character may not be a dot, blank or hyphen, no slash or backslash can match, and
    // ".." is refused separately, so the name cannot point outside the download folder; "fr.qm"
    // passes, "../fr.qm" does not.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_ .-]*\\.qm$"));
    return plain.match(name).hasMatch() && !name.contains(QLatin1String(".."));
}

void Translations::addFolder(TranslationDict &dict, const QString &folder, bool downloaded)
{
    if (folder.isEmpty())
        return;
    QTranslator translator;
    const QFileInfoList files = QDir(folder).entryInfoList({QStringLiteral("*.qm")}, QDir::Files);
    for (const QFileInfo &file : files) {
        const QString path = QDir::fromNativeSeparators(file.absoluteFilePath());
        // Files that do not load as translations are skipped and never listed.
        if (!translator.load(path))
            continue;
        const QString text = displayText(translator, file.fileName());
        const qint64 stamp = FileTimes::roundedModificationTime(path);
        // Only in the downloaded pass: a download whose shipped entry is at least as new is
        // deleted from disk, not just left out; otherwise insert overwrites, so a newer download
        // replaces the shipped entry.
        if (downloaded && dict.contains(text) && dict.value(text).second >= stamp) {
            QFile::remove(path); // the shipped one is at least as new
            continue;
        }
        dict.insert(text, {path, stamp});
    }
}

TranslationDict Translations::getTranslationDict()
{
    TranslationDict dict = localTranslationDict();
    addWebEntries(dict, getWebTranslationNames());
    return dict;
}

TranslationDict Translations::localTranslationDict()
{
    TranslationDict dict;
    addFolder(dict, m_shippedDir, false);
    addFolder(dict, m_downloadDir, true);

    const QStringList texts = dict.keys();
    for (const QString &text : texts) {
        // Example: with entries "de" and "de  Deutsch", the second splits into two words, so the
        // bare "de" entry is dropped in favour of the named one; texts of one or three or more
        // words remove nothing.
        const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.size() == 2)
            dict.remove(words.constFirst());
    }
    return dict;
}

void Translations::addWebEntries(TranslationDict &dict, const TranslationDict &web)
{
    for (auto it = web.cbegin(); it != web.cend(); ++it) {
        // Strictly newer only: a web entry with the same stamp as a local file leaves the local
        // path, so no download is started for it.
        if (!dict.contains(it.key()) || it.value().second > dict.value(it.key()).second)
            dict.insert(it.key(), it.value());
    }
}

TranslationDict Translations::getWebTranslationNames()
{
    const std::optional<WebReply> reply = m_client.get(QStringLiteral("translations.php"));
    // No reply, a failed reply, or a body that is not a JSON object all give an empty table.
    return reply && reply->ok() ? webNamesOf(reply->body) : TranslationDict();
}

void Translations::requestWebTranslationNames(QObject *context, std::function<void(const TranslationDict &)> done)
{
    m_client.getLater(QStringLiteral("translations.php"), context, [done](const std::optional<WebReply> &reply) {
        // `done` is captured by value, so it stays valid until the reply arrives after this call
        // has returned.
        done(reply && reply->ok() ? webNamesOf(reply->body) : TranslationDict());
    });
}

TranslationDict Translations::webNamesOf(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject())
        return {};
    TranslationDict names;
    const QJsonObject entries = document.object();
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        // Each entry must be a pair [file, stamp] with a string file; other entries are skipped.
        // The stamp may be a number or a numeric string, and a non-numeric string gives 0.
        const QJsonArray pair = it.value().toArray();
        if (pair.size() != 2 || !pair[0].isString())
            continue;
        const QJsonValue stamp = pair[1];
        const qint64 seconds = stamp.isString() ? stamp.toString().toLongLong() : stamp.toVariant().toLongLong();
        // Keys are trimmed so they match local display texts, which displayText also trims.
        names.insert(it.key().trimmed(), {pair[0].toString(), seconds});
    }
    return names;
}

void Translations::setupTranslators(TranslationDict &dict, const QString &displayText)
{
    if (!dict.contains(displayText))
        return;
    // A copy, not a reference: `path` may be replaced below by the downloaded file's path.
    auto [path, stamp] = dict.value(displayText);
    // Skips only when both the text and the entry's path match the last install; a changed path,
    // such as a web entry replacing a local one, loads again.
    if (m_translator && displayText == m_installed && path == m_installedPath)
        return; // asked again by another language box: nothing to download or load
    // The old translator is taken out of the application before the assignment below frees it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::make_unique<QTranslator>();
    // A path that is not a local file is the site's path; the download gives back a local path, or
    // the same one when nothing was stored.
    if (!QFileInfo(path).isFile())
        path = updateTranslationFile(dict, displayText, path, stamp);
    // A failed load or a download that stored nothing installs an empty translator, so the
    // untranslated texts show, yet the language still counts as installed.
    if (!QFileInfo(path).isFile() || !m_translator->load(path))
        m_translator = std::make_unique<QTranslator>(); // the program's own texts
    QCoreApplication::installTranslator(m_translator.get());
    m_installed = displayText;
    // Read from the table after the download, which may have rewritten the entry with the local
    // target path.
    m_installedPath = dict.value(displayText).first;
}

QString Translations::updateTranslationFile(TranslationDict &dict, const QString &displayText, const QString &path,
                                            qint64 stamp)
{
    // Only the last segment of the site's path is kept, with backslashes taken as separators, so
    // the file lands directly in the download folder.
    const QString name = QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')).section(QLatin1Char('/'), -1);
    if (!isPlainQmName(name))
        return path;
    // Every failure from here on returns the unchanged path, which makes setupTranslators fall
    // back to the untranslated texts.
    const std::optional<WebReply> access = m_client.checkForAccess();
    if (!access || !access->ok())
        return path;
    const std::optional<WebReply> reply =
        m_client.get(QStringLiteral("download_translation.php"), {{QStringLiteral("f"), name}});
    if (!reply || !reply->ok())
        return path;

    // Only a file that loads as a translation replaces anything.
    QTranslator probe;
    // The body is checked in memory before anything is written, so a body that is not a
    // translation never reaches the disk.
    if (!probe.load(reinterpret_cast<const uchar *>(reply->body.constData()), static_cast<int>(reply->body.size())))
        return path;
    QDir().mkpath(m_downloadDir);
    // Written to a temporary file in the target's own folder and then renamed over the target, so
    // an existing translation is not left half written.
    QTemporaryFile temporary(m_downloadDir + QStringLiteral("/download-XXXXXX.part"));
    if (!temporary.open() || temporary.write(reply->body) != reply->body.size() || !temporary.flush())
        return path;
    FileTimes::setStamp(temporary, stamp);
    temporary.close();
    const QString target = m_downloadDir + QLatin1Char('/') + name;
    if (!replaceFile(temporary.fileName(), target))
        return path;
    // After the rename the temporary name no longer exists; turning off auto-remove keeps
    // QTemporaryFile from acting on it when it goes out of scope.
    temporary.setAutoRemove(false);
    // The table now points at the local file, which setupTranslators reads back into
    // m_installedPath.
    dict.insert(displayText, {target, stamp});
    return target;
}
