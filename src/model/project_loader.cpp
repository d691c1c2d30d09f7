#include "model/project_loader.h"

#include "core/checked_files.h"
#include "core/release_versions.h"
#include "core/settings_store.h"
#include "model/extra_folder_check.h"
#include "model/key_orders.h"
#include "model/media_names.h"
#include "model/project.h"
#include "model/project_services.h"
#include "model/sign_repairs.h"

#include <QGuiApplication>
#include <QPalette>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cstdio>
#include <map>
#include <numeric>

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

QString tr(const char *text)
{
    return QCoreApplication::translate("ProjectLoader", text);
}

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
        if (!m_writable)
            addSignData(false);
        m_project.writePermission = m_writable && m_pm && m_pm->isReadWrite(m_project.json_file);
        if (!m_writable)
            showReadOnlyWarning();
        readFields();
        buildSigns();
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
    if (!moveOldMediaFolders()) {
        showCannotOpenErrorMsg();
        return false;
    }
    if (ReleaseVersions::olderThan(m_readTalvoVersion, kSanitizedNamesVersion))
        sanitizeFilenames();
    addSignData(true);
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
    const QString folder = m_project.project_dir() + QLatin1String("/signs");
    QDir().mkpath(folder);
    Json kept = Json::array();
    for (Json &sign : data["signs"]) {
        const auto id = JsonStore::toInteger(sign.is_object() ? sign.value("id", Json()) : Json());
        if (!id) {
            // Without an integer id there is no safe file name: it stays.
            kept.push_back(sign);
            continue;
        }
        updatePathsInSign(sign);
        // A sign whose file could not be written stays where it is.
        if (!JsonStore::writeFileInside(m_project.project_dir(),
                                        folder + QLatin1Char('/') + QString::number(*id) + QLatin1String(".json"), sign))
            kept.push_back(sign);
    }
    Json rewritten = data;
    if (kept.empty())
        rewritten.erase("signs");
    else
        rewritten["signs"] = kept;
    m_project.writeProjectFile(rewritten);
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

void ProjectLoader::addSignData(bool write)
{
    const QString folder = m_project.project_dir() + QLatin1String("/_signs");
    // A large folder takes a while to list.
    const QStringList files = whileAlive(*m_progress, [&folder, write] { return signFileNames(folder, write); });
    m_progress->addToMaximum(int(files.size()));
    if (!files.isEmpty())
        m_progress->setText(QStringLiteral("  ") + tr("Getting signs...") + QStringLiteral("  "));
    std::vector<SignFileRead> read = readSignFiles(folder, files);
    m_project.sign_jsns.clear();
    m_project.sign_jsns.reserve(files.size());
    m_signFileNames.clear();
    m_signFileNames.reserve(files.size());
    QStringList unreadable;
    QStringList refused;
    QSet<QString> unsorted;
    for (qsizetype i = 0; i < files.size(); ++i) {
        SignFileRead &sign = read[std::size_t(i)];
        const QString &name = files.at(i);
        if (sign.unreadable)
            unreadable.append(name);
        if (sign.refused)
            refused.append(name);
        if (!sign.object)
            continue;
        if (sign.unsorted)
            unsorted.insert(name);
        m_project.sign_jsns.push_back(std::move(sign.object));
        m_signFileNames.append(name);
    }
    read.clear();
    if (!unreadable.isEmpty())
        reportSignFilesLeftAlone(unreadable, tr("Unreadable sign files"),
                                 tr("These files in the _signs folder cannot be read:"),
                                 tr("Their signs are not shown. The files are left as they are."));
    if (!refused.isEmpty() && m_pm) {
        m_pm->showWarning(tr("Sign files not loaded"),
                                  QStringLiteral("<b>%1</b><br>%2").arg(tr("The id in these sign files cannot name a file:"),
                                                                        refused.join(QStringLiteral(", ")).toHtmlEscaped()));
    }
    dropIdCopies();
    m_unsortedFiles = unsorted;
    // Rewritten in order by the manager, under each sign's lock: another
    // user may be saving the sign right now.
    for (qsizetype i = 0; write && i < m_signFileNames.size(); ++i) {
        if (unsorted.contains(m_signFileNames.at(i)) && !isLeftover(*m_project.sign_jsns[std::size_t(i)]))
            m_project.unsorted_sign_files.append(folder + QLatin1Char('/') + m_signFileNames.at(i));
    }
}

ProjectLoader::SignFileRead ProjectLoader::readSignFile(const QString &dictionary, const QString &path)
{
    SignFileRead result;
    std::optional<Json> sign = JsonStore::readFileInside(dictionary, path);
    if (!sign || !sign->is_object()) {
        // An empty file may be a new sign's stub being written just now.
        result.unreadable = QFileInfo(path).size() > 0;
        return result;
    }
    if (!hasPlainId(*sign)) {
        result.refused = true;
        return result;
    }
    if (!JsonStore::hasKeyOrder(*sign, KeyOrders::sign_attributes)) {
        Project::sortSignJsn(*sign);
        result.unsorted = true;
    }
    result.object = std::make_shared<Json>(std::move(*sign));
    return result;
}

std::vector<ProjectLoader::SignFileRead> ProjectLoader::readSignFiles(const QString &folder, const QStringList &files)
{
    // Each file is read and parsed on its own: the files are shared out among
    // worker threads, and whatever depends on their order runs afterwards on
    // this thread, in listing order. The progress follows, and events are
    // processed, while the workers run.
    std::vector<SignFileRead> read(std::size_t(files.size()));
    std::vector<qsizetype> indexes(std::size_t(files.size()));
    std::iota(indexes.begin(), indexes.end(), qsizetype(0));
    const QString dictionary = m_project.project_dir();
    QThreadPool workers;
    QFuture<void> reading = QtConcurrent::map(&workers, indexes, [&](qsizetype i) {
        read[std::size_t(i)] = readSignFile(dictionary, folder + QLatin1Char('/') + files.at(i));
    });
    int shown = 0;
    while (!workers.waitForDone(LoadProgress::kUpdateMs)) {
        const int done = reading.progressValue();
        m_progress->advance(done - shown);
        shown = done;
    }
    reading.waitForFinished();
    m_progress->advance(int(files.size()) - shown);
    return read;
}

QStringList ProjectLoader::signFileNames(const QString &folder, bool write)
{
    QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    files.removeIf([](const QString &name) { return !name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive); });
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

void ProjectLoader::buildSigns()
{
    m_project.mediaPaths().setCaching(true);
    SignRepairs repairs(m_project);
    m_project.signs.reserve(qsizetype(m_project.sign_jsns.size()));
    // The objects read are let go once their records are built (the writer
    // reads a sign's file again before writing it); only those of files
    // re-ordered for a rewrite stay.
    std::vector<std::shared_ptr<Json>> kept;
    for (std::size_t i = 0; i < m_project.sign_jsns.size(); ++i) {
        std::shared_ptr<Json> object = std::move(m_project.sign_jsns[i]);
        const QString fileName = m_signFileNames.value(qsizetype(i));
        if (m_unsortedFiles.contains(fileName))
            kept.push_back(object);
        if (m_writable && isLeftover(*object)) {
            noteLeftover(*object, fileName);
            continue;
        }
        const bool pathRepaired = m_writable && repairs.repairVideoPath(*object);
        auto sign = std::make_shared<Sign>(m_project, std::move(object));
        if (m_writable && (repairs.check(*sign) || pathRepaired))
            m_project.sign_updates.append(sign);
        sign->releaseObject();
        m_project.signs.append(std::move(sign));
        m_progress->keepAlive();
    }
    m_project.sign_jsns = std::move(kept);
    std::stable_sort(m_project.signs.begin(), m_project.signs.end(), [](const SignPtr &a, const SignPtr &b) {
        return JsonStore::toInteger(a->id).value_or(0) < JsonStore::toInteger(b->id).value_or(0);
    });
}

void ProjectLoader::noteLeftover(const Json &sign, const QString &fileName)
{
    const auto id = JsonStore::toInteger(sign.value("id", Json()));
    if (id && fileName == QString::number(*id) + QLatin1String(".json"))
        m_project.leftover_sign_files.append(m_project.project_dir() + QLatin1String("/_signs/") + fileName);
}

void ProjectLoader::dropIdCopies()
{
    // Per id, the file read as the sign: the one named after the id, else
    // the first in listing order.
    const auto idAt = [this](qsizetype i) {
        return JsonStore::toInteger(m_project.sign_jsns[std::size_t(i)]->value("id", Json()));
    };
    std::map<qint64, qsizetype> chosen;
    for (qsizetype i = 0; i < m_signFileNames.size(); ++i) {
        const std::optional<qint64> id = idAt(i);
        if (!id)
            continue;
        const auto found = chosen.find(*id);
        if (found == chosen.end() || m_signFileNames.at(i) == QString::number(*id) + QLatin1String(".json"))
            chosen[*id] = i;
    }
    std::vector<std::shared_ptr<Json>> signs;
    QStringList names, copies;
    for (qsizetype i = 0; i < m_signFileNames.size(); ++i) {
        const std::optional<qint64> id = idAt(i);
        if (id && chosen.at(*id) != i) {
            copies.append(m_signFileNames.at(i));
            continue;
        }
        signs.push_back(m_project.sign_jsns[std::size_t(i)]);
        names.append(m_signFileNames.at(i));
    }
    m_project.sign_jsns = std::move(signs);
    m_signFileNames = names;
    if (!copies.isEmpty())
        reportSignFilesLeftAlone(copies, tr("Copies of sign files"),
                                 tr("These files in the _signs folder hold the id of another sign file:"),
                                 tr("They were not opened and are left as they are."));
}
