#include "model/project_loader.h"

#include "core/checked_files.h"
#include "core/checked_folder_reader.h"
#include "core/in_order_pipeline.h"
#include "core/release_versions.h"
#include "core/settings_store.h"
#include "model/embedded_sign_split.h"
#include "model/extra_folder_check.h"
#include "model/key_orders.h"
#include "model/media_names.h"
#include "model/project.h"
#include "model/project_services.h"
#include "model/sign_repairs.h"

#include <QGuiApplication>
#include <QPalette>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdio>
#include <map>

namespace {

// The progress of a load without a dictionary manager: nothing shown.
class SilentProgress : public LoadProgress
{
public:
    void setText(const QString &) override {}
    void addToMaximum(int) override {}
    void advance(int) override {}
    void keepAlive() override {}
    void finish() override {}
};

// Threads that read sign files while this one builds their records: more
// than a few would only wait for it, and each holds memory of its own.
// The readers run at most this many files ahead of the records: enough to
// keep them busy, few enough that their parsed files take little memory.
constexpr std::size_t kFilesReadAhead = 32;

// No sign file of the program comes near this size; a larger one is
// reported as unreadable, so that no planted or broken file stalls an open.
constexpr qint64 kMaxSignFileBytes = 8 * 1024 * 1024;

std::size_t readingThreads()
{
    constexpr int kMostReaders = 4;
    return std::size_t(std::clamp(QThread::idealThreadCount() - 1, 1, kMostReaders));
}

// Runs `work` on a worker thread while the progress display stays alive.
template <typename Work>
auto whileAlive(LoadProgress &progress, Work work)
{
    QThreadPool worker;
    auto result = QtConcurrent::run(&worker, std::move(work));
    while (!worker.waitForDone(LoadProgress::kUpdateMs))
        progress.keepAlive();
    return result.result();
}

const QString kMinTalvoVersion = QStringLiteral("0.9.4");
const QString kSanitizedNamesVersion = QStringLiteral("0.9.2");

// Old and current names of the media folders, in the order they are moved.
const QList<std::pair<QString, QString>> &mediaFolderPairs()
{
    static const QList<std::pair<QString, QString>> pairs = {
        {QStringLiteral("signs"), QStringLiteral("_signs")},
        {QStringLiteral("sentences"), QStringLiteral("_sentences")},
        {QStringLiteral("extra_videos"), QStringLiteral("_extra_videos")},
        {QStringLiteral("extra_pictures"), QStringLiteral("_extra_pictures")}};
    return pairs;
}

void replaceInPath(Json &object, const char *from, const char *to)
{
    if (!object.is_object() || !object.contains("path") || !object["path"].is_string())
        return;
    QString path = JsonStore::toQString(object["path"]);
    path.replace(QLatin1String(from), QLatin1String(to));
    object["path"] = JsonStore::fromQString(path);
}

void sanitizeStoredPath(Json &object)
{
    if (object.is_object() && object.contains("path") && object["path"].is_string())
        object["path"] = JsonStore::fromQString(MediaNames::sanitizePath(JsonStore::toQString(object["path"])));
}

} // namespace

ProjectLoader::ProjectLoader(Project &project)
    : m_project(project)
    , m_pm(project.services())
    , m_progress(m_pm ? m_pm->loadProgress(project.json_file) : std::make_unique<SilentProgress>())
{
}

void ProjectLoader::load()
{
    m_writable = m_pm ? m_pm->isWritableLocation(m_project.json_file) : false;
    std::optional<Json> data = getJsn();
    if (data && !hasPlainProjectId(*data))
        data.reset();
    const bool readable = data.has_value();
    if (data && m_writable && !updateJsn(*data))
        data.reset();
    if (readable && m_writable)
        invalidDirectoryCheck();
    m_project.sense_ids_changed = false;
    m_project.ignore_duplicate_sense_id_check = false;
    if (data) {
        m_project.jsn = std::move(*data);
        m_project.writePermission = m_writable && m_pm && m_pm->isReadWrite(m_project.json_file);
        readFields();
        readSigns();
        if (!m_writable)
            showReadOnlyWarning();
    }
    m_project.mediaPaths().setCaching(false);
    m_progress->finish();
}

std::optional<Json> ProjectLoader::getJsn() const
{
    std::optional<Json> data = JsonStore::readFileInside(m_project.project_dir(), m_project.json_file);
    if (data && !data->is_object())
        return std::nullopt;
    return data;
}

bool ProjectLoader::hasPlainProjectId(const Json &data) const
{
    // The id names the upload lock file: it must be a plain file name.
    const QString id = JsonStore::text(data, "projectId");
    if (id.isEmpty() || CheckedFiles::isPlainName(id))
        return true;
    if (m_pm) {
        m_pm->showWarning(tr("Cannot open dictionary"),
                                  QStringLiteral("<b>%1</b><br>%2").arg(tr("The dictionary's id cannot name a file:"),
                                                                        id.toHtmlEscaped()));
    }
    return false;
}

bool ProjectLoader::hasPlainId(const Json &sign)
{
    // Sign ids name sign files and their locks.
    const auto id = sign.find("id");
    if (id == sign.end() || id->is_null() || id->is_number())
        return true;
    return id->is_string() && CheckedFiles::isPlainName(JsonStore::toQString(*id));
}

bool ProjectLoader::updateJsn(Json &data)
{
    if (data.contains("dateTime")) {
        Json value = std::move(data["dateTime"]);
        data.erase("dateTime");
        data["timeStamp"] = std::move(value);
    }
    m_readTalvoVersion = JsonStore::text(data, "talvoVersion", QStringLiteral("0.0.0"));
    m_readMinTalvoVersion = JsonStore::text(data, "minTalvoVersion", QStringLiteral("0.0.0"));
    // The media folders first: an open that fails on them leaves the project
    // file and its embedded signs as they were, to be split when it succeeds.
    if (!moveOldMediaFolders()) {
        showCannotOpenErrorMsg();
        return false;
    }
    if (data.contains("signs") && data["signs"].is_array() && !data["signs"].empty())
        splitProjectSignData(data);
    data.erase("signs");

    const QString running = m_pm ? m_pm->runningTalvoVersion() : QString();
    if (!running.isEmpty() && ReleaseVersions::olderThan(m_readTalvoVersion, running)) {
        data["talvoVersion"] = JsonStore::fromQString(running);
        m_project.project_updates = true;
    }
    if (ReleaseVersions::olderThan(m_readMinTalvoVersion, kMinTalvoVersion)) {
        data["minTalvoVersion"] = JsonStore::fromQString(kMinTalvoVersion);
        m_project.project_updates = true;
    }
    if (ReleaseVersions::olderThan(m_readTalvoVersion, kSanitizedNamesVersion))
        sanitizeFilenames();
    if (JsonStore::text(data, "creationDateTime").isEmpty()) {
        data["creationDateTime"] = "unknown";
        m_project.project_updates = true;
    }
    // The raw data always holds the signs read, so only a file that also
    // carries `meaningCategories`, with every key in place, is left as it is.
    KeyOrder keys;
    for (auto it = data.begin(); it != data.end(); ++it)
        keys.push_back(it.key());
    keys.push_back("signs");
    if (keys != KeyOrders::project_attributes) {
        Project::sortProjectJsn(data);
        m_project.project_updates = true;
    }
    return true;
}

void ProjectLoader::splitProjectSignData(Json &data)
{
    m_progress->step();
    Json &signs = data["signs"];
    for (Json &sign : signs)
        updatePathsInSign(sign);
    // Only a writable location is upgraded, and only with a manager.
    EmbeddedSignSplit split(m_project.project_dir(), [pm = m_pm] { return pm->getNewSignId(); });
    signs = split.split(signs);
    // The project file as read, without the signs now in their files.
    if (signs.empty())
        data.erase("signs");
    m_project.writeProjectFile(data);
}

void ProjectLoader::updatePathsInSign(Json &sign)
{
    replaceInPath(sign, "/signs/", "/_signs/");
    JsonStore::forEachItem(sign, "senses", [](Json &sense) {
        JsonStore::forEachItem(sense, "sentences", [](Json &sentence) { replaceInPath(sentence, "/sentences/", "/_sentences/"); });
    });
    JsonStore::forEachItem(sign, "extraMediaFiles", [](Json &media) {
        if (media.is_object() && media.contains("path") && media["path"].is_string()
            && JsonStore::toQString(media["path"]).contains(QLatin1String("/extra_videos/")))
            replaceInPath(media, "/extra_videos/", "/_extra_videos/");
        else
            replaceInPath(media, "/extra_pictures/", "/_extra_pictures/");
    });
}

bool ProjectLoader::moveOldMediaFolders()
{
    const QDir dictionary(m_project.project_dir());
    for (const auto &[oldName, newName] : mediaFolderPairs())
        dictionary.mkpath(newName);
    bool ok = true;
    for (const auto &[oldName, newName] : mediaFolderPairs()) {
        const QString oldFolder = dictionary.filePath(oldName);
        if (!QFileInfo(oldFolder).isDir())
            continue;
        const QString newFolder = dictionary.filePath(newName);
        const QStringList files = QDir(oldFolder).entryList(QDir::Files | QDir::NoSymLinks, QDir::Name);
        for (const QString &file : files) {
            if (!CheckedFiles::rename(dictionary.path(), oldFolder + QLatin1Char('/') + file,
                                      newFolder + QLatin1Char('/') + file))
                ok = false;
        }
        // Whatever could not be moved, or was hidden, stays in the old folder.
        if (ok)
            dictionary.rmdir(oldName);
    }
    return ok;
}

void ProjectLoader::showCannotOpenErrorMsg()
{
    if (!m_pm)
        return;
    const QString text = QStringLiteral("<b>%1</b><br>%2<br>%3")
                             .arg(tr("This dictionary cannot be opened now."),
                                  tr("It may already be open with a version of Talvo older than 0.9.2."),
                                  tr("Please try again later."));
    m_pm->showWarning(tr("Cannot open dictionary"), text);
}

void ProjectLoader::sanitizeFilenames()
{
    m_progress->setText(tr("Updating sign files..."));
    for (const auto &pair : mediaFolderPairs()) {
        const QString folder = m_project.project_dir() + QLatin1Char('/') + pair.second;
        const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        m_progress->addToMaximum(int(files.size()));
        for (const QString &name : files) {
            m_progress->step();
            if (name.endsWith(QLatin1String(".lock")))
                continue;
            const QString path = folder + QLatin1Char('/') + name;
            if (!name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive)) {
                const QString clean = MediaNames::sanitizePath(path);
                if (clean != path && QFileInfo(clean).path() == folder && !QFileInfo::exists(clean))
                    CheckedFiles::rename(m_project.project_dir(), path, clean);
                continue;
            }
            std::optional<Json> sign = JsonStore::readFileInside(m_project.project_dir(), path);
            if (!sign || !sign->is_object())
                continue;
            sanitizeStoredPath(*sign);
            JsonStore::forEachItem(*sign, "senses", [](Json &sense) { JsonStore::forEachItem(sense, "sentences", sanitizeStoredPath); });
            JsonStore::forEachItem(*sign, "extraMediaFiles", sanitizeStoredPath);
            JsonStore::writeFileInside(m_project.project_dir(), path, *sign);
        }
    }
}

void ProjectLoader::readSigns()
{
    const QString folder = m_project.project_dir() + QLatin1String("/_signs");
    // A large folder takes a while to list.
    const bool write = m_writable;
    const QStringList files = whileAlive(*m_progress, [&folder, write] { return signFileNames(folder, write); });
    m_progress->addToMaximum(int(files.size()));
    if (!files.isEmpty())
        m_progress->setText(QStringLiteral("  ") + tr("Getting signs...") + QStringLiteral("  "));
    m_project.mediaPaths().setCaching(true);
    m_project.signs.reserve(files.size());
    SignsRead read(m_project, folder, files);
    // Each file is opened once, inside the sign folder held open, read and
    // parsed on a worker thread, which also builds its record apart. Here,
    // in listing order, as soon as its turn comes, runs whatever depends on
    // that order (copies, duplicate sense ids, repairs), and its object is
    // let go (the writer reads a sign's file again before writing it). So
    // the results are those of a load on one thread, and only a few parsed
    // files wait in memory.
    const CheckedFiles::FolderReader signFolder(m_project.project_dir(), folder);
    InOrderPipeline<SignFileRead> pipeline(
        std::size_t(files.size()),
        [&](std::size_t i) {
            SignFileRead file = readSignFile(signFolder, folder, files.at(qsizetype(i)));
            buildApart(file);
            return file;
        },
        readingThreads(), kFilesReadAhead);
    pipeline.run(
        [&](std::size_t i, SignFileRead &file) {
            takeSignFile(read, qsizetype(i), file);
            m_progress->step();
        },
        [this](std::size_t) { m_progress->keepAlive(); }, std::chrono::milliseconds(LoadProgress::kUpdateMs));
    reportSignsLeftAlone(read);
    std::stable_sort(m_project.signs.begin(), m_project.signs.end(), [](const SignPtr &a, const SignPtr &b) {
        return JsonStore::toInteger(a->id).value_or(0) < JsonStore::toInteger(b->id).value_or(0);
    });
}

ProjectLoader::SignsRead::SignsRead(Project &project, const QString &signFolder, const QStringList &files)
    : folder(signFolder)
    , names(files)
    , copies(project.project_dir(), signFolder, files)
    , repairs(project)
{
}

void ProjectLoader::takeSignFile(SignsRead &read, qsizetype index, SignFileRead &file)
{
    const QString &name = read.names.at(index);
    if (file.unreadable)
        read.unreadable.append(name);
    if (file.refused)
        read.refused.append(name);
    if (!file.object)
        return;
    // The object itself goes with `file`, on the thread that read it.
    const std::shared_ptr<Json> &object = file.object;
    if (read.copies.isCopy(index, JsonStore::toInteger(object->value("id", Json())))) {
        read.copyNames.append(name);
        return;
    }
    const bool leftover = isLeftover(*object);
    if (file.unsorted) {
        // Kept for the writer; rewritten in order by the manager, under the
        // sign's lock: another user may be saving the sign right now.
        m_project.sign_jsns.push_back(object);
        if (m_writable && !leftover)
            m_project.unsorted_sign_files.append(read.folder + QLatin1Char('/') + name);
    }
    if (m_writable && leftover) {
        noteLeftover(*object, name);
        return;
    }
    const bool pathRepaired = m_writable && read.repairs.repairVideoPath(*object);
    // Built apart again when the reader could not, or when media files were
    // made since it did.
    std::shared_ptr<Sign> sign = file.madeSeen == m_made ? std::move(file.sign) : nullptr;
    if (!sign)
        sign = Sign::buildApart(m_project, object);
    if (sign) {
        sign->settleSenseIds(m_project);
    } else {
        // A media file's name is shortened on disk as the sign is built.
        sign = std::make_shared<Sign>(m_project, object);
        ++m_made;
    }
    const qsizetype converted = m_project.invalid_files ? m_project.invalid_files->size() : 0;
    if (m_writable && (read.repairs.check(*sign) || pathRepaired))
        m_project.sign_updates.append(sign);
    if (m_project.invalid_files && m_project.invalid_files->size() != converted)
        ++m_made;
    sign->releaseObject();
    m_project.signs.append(std::move(sign));
}

void ProjectLoader::buildApart(SignFileRead &file) const
{
    if (!file.object || isLeftover(*file.object))
        return;
    if (const auto path = file.object->find("path"); path == file.object->end() || !path->is_string())
        return;
    file.madeSeen = m_made;
    file.sign = Sign::buildApart(m_project, file.object);
}

void ProjectLoader::reportSignsLeftAlone(const SignsRead &read)
{
    if (!read.unreadable.isEmpty())
        reportSignFilesLeftAlone(read.unreadable, tr("Unreadable sign files"),
                                 tr("These files in the _signs folder cannot be read:"),
                                 tr("Their signs are not shown. The files are left as they are."));
    if (!read.refused.isEmpty() && m_pm) {
        m_pm->showWarning(tr("Sign files not loaded"),
                                  QStringLiteral("<b>%1</b><br>%2").arg(tr("The id in these sign files cannot name a file:"),
                                                                        read.refused.join(QStringLiteral(", ")).toHtmlEscaped()));
    }
    if (!read.copyNames.isEmpty())
        reportSignFilesLeftAlone(read.copyNames, tr("Copies of sign files"),
                                 tr("These files in the _signs folder hold the id of another sign file:"),
                                 tr("They were not opened and are left as they are."));
}

ProjectLoader::SignFileRead ProjectLoader::readSignFile(const CheckedFiles::FolderReader &signFolder,
                                                       const QString &folder, const QString &name)
{
    SignFileRead result;
    const CheckedFiles::FolderReader::File file = signFolder.read(name, kMaxSignFileBytes);
    std::optional<Json> sign;
    if (file.content && !file.content->isEmpty())
        sign = JsonStore::parse(*file.content);
    if (!sign || !sign->is_object()) {
        // An empty file may be a new sign's stub being written just now; a
        // file that could not be opened (a link) counts by what it names.
        const qint64 size = file.size >= 0 ? file.size : QFileInfo(folder + QLatin1Char('/') + name).size();
        result.unreadable = size > 0;
        return result;
    }
    if (!hasPlainId(*sign)) {
        result.refused = true;
        return result;
    }
    if (!JsonStore::hasKeyOrder(*sign, KeyOrders::sign_attributes)) {
        // A file that only lacks some keys (as an old dictionary's signs)
        // is in order already: it is not written again.
        Json sorted = *sign;
        Project::sortSignJsn(sorted);
        result.unsorted = sorted != *sign;
        *sign = std::move(sorted);
    }
    result.object = std::make_shared<Json>(std::move(*sign));
    return result;
}

QStringList ProjectLoader::jsonFileNames(const QString &folder)
{
    // One entry at a time: a large folder costs no more than its names.
    QStringList files;
    QDirIterator entries(folder, QDir::Files);
    while (entries.hasNext()) {
        const QString name = entries.nextFileInfo().fileName();
        if (name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            files.append(name);
    }
    // By name ignoring case, as a sorted folder listing gives them; names
    // that differ only in case in their own order, so that every load reads
    // them alike.
    std::vector<std::pair<QString, QString>> keyed;
    keyed.reserve(std::size_t(files.size()));
    for (const QString &name : std::as_const(files))
        keyed.emplace_back(name.toLower(), name);
    std::sort(keyed.begin(), keyed.end());
    for (qsizetype i = 0; i < files.size(); ++i)
        files[i] = keyed[std::size_t(i)].second;
    return files;
}

QStringList ProjectLoader::signFileNames(const QString &folder, bool write)
{
    const QStringList files = jsonFileNames(folder);
    const QSet<QString> present(files.cbegin(), files.cend());
    QStringList names;
    for (const QString &name : std::as_const(files)) {
        const QString exact = name.left(name.size() - 5) + QLatin1String(".json");
        if (exact == name) {
            names.append(name);
        } else if (!present.contains(exact)) {
            const bool renamed = write
                && CheckedFiles::rename(QFileInfo(folder).path(), folder + QLatin1Char('/') + name,
                                        folder + QLatin1Char('/') + exact);
            names.append(renamed ? exact : name);
        }
    }
    return names;
}

void ProjectLoader::reportSignFilesLeftAlone(const QStringList &names, const QString &title, const QString &what,
                                             const QString &outcome)
{
    std::printf("Talvo: %s %s\n", qPrintable(what), qPrintable(names.join(QStringLiteral(", "))));
    if (!m_pm)
        return;
    QStringList escaped;
    for (const QString &name : names)
        escaped.append(name.toHtmlEscaped());
    m_pm->showWarning(title, QStringLiteral("<b>%1</b><br>%2<br>%3")
                                         .arg(what.toHtmlEscaped(), escaped.join(QStringLiteral("<br>")), outcome.toHtmlEscaped()));
}

void ProjectLoader::invalidDirectoryCheck()
{
    const QStringList moved = ExtraFolderCheck(m_project.project_dir()).run();
    if (!moved.isEmpty() && m_pm)
        m_pm->showMovedFolders(moved);
}

void ProjectLoader::showReadOnlyWarning()
{
    if (!m_pm)
        return;
    const QString text = QStringLiteral("<b>%1</b><br><br><span style='color:%2;'>%3</span><br><br>%4<br>%5<br><br>%6<br>")
                             .arg(tr("Talvo cannot get read-write permission for this dictionary:"),
                                  QGuiApplication::palette().color(QPalette::Highlight).name(),
                                  m_project.json_file.toHtmlEscaped(),
                                  tr("Talvo will open this dictionary as read-only."),
                                  tr("You will not be able to edit it."),
                                  tr("Maybe the file, folder or network share is read-only?"));
    m_pm->showWarning(QStringLiteral(" "), text);
}

void ProjectLoader::readFields()
{
    const Json &data = m_project.jsn;
    m_project.name = JsonStore::text(data, "projectName");
    m_project.sign_language = JsonStore::text(data, "signLanguage");
    m_project.id = JsonStore::text(data, "projectId");
    m_project.version_id = JsonStore::text(data, "versionId");
    m_project.last_save_datetime = JsonStore::text(data, "modifiedDateTime");
    m_project.project_creator = JsonStore::text(data, "projectCreator");
    m_project.description = JsonStore::text(data, "projectDescription");
    m_project.size = JsonStore::integer(data, "signCount", -1);
    m_project.talvo_version = JsonStore::text(data, "talvoVersion");
    if (const auto found = data.find("dialects"); found != data.end() && found->is_array()) {
        for (const Json &dialect : *found) {
            m_project.dialects.append(Dialect(dialect));
            m_project.selected_dialect_ids.append(m_project.dialects.last().id);
        }
    }
    if (const auto found = data.find("grammarCategories"); found != data.end() && found->is_array()) {
        for (const Json &category : *found)
            m_project.grammar_categories.append(GrammarCategory(category));
        std::stable_sort(m_project.grammar_categories.begin(), m_project.grammar_categories.end(),
                         [](const GrammarCategory &a, const GrammarCategory &b) { return a.name < b.name; });
    }
    readWrittenLanguages();
}

void ProjectLoader::readWrittenLanguages()
{
    const auto found = m_project.jsn.find("writtenLanguages");
    if (found == m_project.jsn.end() || !found->is_array())
        return;
    const auto settings = getSettings();
    for (Json &language : *found) {
        WrittenLanguage record(language);
        const QString key = QStringLiteral("ProjectSettings/") + m_project.json_file + QLatin1Char('/') + record.name
            + QStringLiteral("/order");
        bool ok = false;
        const qint64 userOrder = settings->value(key).toLongLong(&ok);
        if (ok && language.is_object()) {
            record.order = userOrder;
            language["order"] = userOrder;
        }
        m_project.writtenLanguages.append(record);
    }
    std::stable_sort(m_project.writtenLanguages.begin(), m_project.writtenLanguages.end(),
                     [](const WrittenLanguage &a, const WrittenLanguage &b) { return a.order < b.order; });
}

bool ProjectLoader::isLeftover(const Json &sign)
{
    if (!sign.is_object() || sign.size() != 2 || !sign.contains("id"))
        return false;
    const auto isNew = sign.find("new");
    return isNew != sign.end() && isNew->is_boolean() && isNew->get<bool>();
}

void ProjectLoader::noteLeftover(const Json &sign, const QString &fileName)
{
    const auto id = JsonStore::toInteger(sign.value("id", Json()));
    if (id && fileName == QString::number(*id) + QLatin1String(".json"))
        m_project.leftover_sign_files.append(m_project.project_dir() + QLatin1String("/_signs/") + fileName);
}
