/*
 * Copies every sign of another dictionary into the open one. readSourceSigns gathers signs from
 * the source project file's embedded "signs" array and from its "_signs" folder, drops non-objects
 * and leftovers, and orders them by id. importSign gives each sign, sense, sentence and extra
 * media entry a fresh id from the manager. It copies the media they name into the matching folder
 * of this dictionary, with the new id in the file name, and writes the sign as "<id>.json".
 * importSignsFromProject sets the path fields these read, stops at the first sign that fails, and
 * reloads and stamps the dictionary when at least one sign went in.
 */
#include "manager/sign_importer.h"

#include "core/date_times.h"
#include "manager/dictionary_stamp.h"
#include "manager/project_manager.h"
#include "model/json_lists.h"
#include "model/media_names.h"
#include "model/media_path_finder.h"
#include "model/project.h"
#include "model/project_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>

namespace {

// Folder names under a dictionary folder; moveMedia also tries each without its leading "_".
const QString kSigns = QStringLiteral("_signs");
const QString kSentences = QStringLiteral("_sentences");
const QString kExtraVideos = QStringLiteral("_extra_videos");
const QString kExtraPictures = QStringLiteral("_extra_pictures");

} // namespace

SignImporter::SignImporter(ProjectManager &manager)
    : m_manager(manager)
{
}

void SignImporter::warn(const QString &text) const
{
    // Every warning goes out through the manager's show_warning signal under the same title.
    emit m_manager.show_warning(tr("Import signs"), text);
}

std::optional<QList<Json>> SignImporter::readSourceSigns() const
{
    // Null when the file cannot be read or holds no JSON object, which the caller reports as not
    // importable.
    const std::optional<Json> project = JsonStore::readFile(m_sourceFile);
    if (!project || !project->is_object())
        return std::nullopt;
    QList<Json> signs;
    // Older dictionaries hold every sign in the project file.
    if (const auto embedded = project->find("signs"); embedded != project->end() && embedded->is_array()) {
        for (const Json &sign : *embedded)
            signs.append(sign);
    }
    const QDir folder(m_sourceDir + QLatin1Char('/') + kSigns);
    QStringList names = folder.entryList(QDir::Files);
    for (const QString &name : std::as_const(names)) {
        // The ".json" check ignores case; other files of the folder are passed over.
        if (!name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            continue;
        // A planted link or FIFO in the other dictionary is not read.
        std::optional<Json> sign = JsonStore::readFileInside(m_sourceDir, folder.filePath(name));
        // An unreadable sign file is logged and skipped, and the import goes on with the rest.
        if (!sign)
            std::printf("Talvo: sign file not imported, not a JSON file: %s\n", qPrintable(folder.filePath(name)));
        else
            signs.append(std::move(*sign));
    }
    // Non-objects and records ProjectLoader counts as leftovers are not imported.
    signs.removeIf([](const Json &sign) { return !sign.is_object() || ProjectLoader::isLeftover(sign); });
    // A stable sort by numeric id, where a missing or non-integer id counts as 0, so equal ids
    // keep their listed order. New ids are later handed out in this order.
    std::stable_sort(signs.begin(), signs.end(), [](const Json &a, const Json &b) {
        return JsonStore::toInteger(a.value("id", Json())).value_or(0) < JsonStore::toInteger(b.value("id", Json())).value_or(0);
    });
    return signs;
}

bool SignImporter::importSignsFromProject(const QString &otherProjectFile)
{
    Project *target = m_manager.currentProject();
    // Refused without a current dictionary or with one opened read-only.
    if (!target || !target->writePermission) {
        warn(tr("Signs can only be imported into a dictionary open for editing."));
        return false;
    }
    // readSourceSigns, moveMedia and importSign read these three fields, so they must be set
    // first.
    m_sourceFile = QDir::fromNativeSeparators(otherProjectFile);
    m_sourceDir = QFileInfo(m_sourceFile).path();
    m_targetDir = target->project_dir();
    const std::optional<QList<Json>> signs = readSourceSigns();
    if (!signs) {
        warn(tr("This is not a dictionary that signs can be imported from:") + QStringLiteral("<br>")
             + m_sourceFile.toHtmlEscaped());
        return false;
    }
    // The sign and media folders are made before any copy or write, so none fails on a missing
    // folder.
    for (const QString &folder : {kSigns, kSentences, kExtraVideos, kExtraPictures})
        QDir().mkpath(m_targetDir + QLatin1Char('/') + folder);
    bool complete = true;
    qsizetype imported = 0;
    // Stops at the first sign that cannot be written; the signs written before it stay in the
    // dictionary.
    for (const Json &sign : *signs) {
        if (!importSign(sign)) {
            complete = false;
            break;
        }
        ++imported;
    }
    // Reloads only when something was written; the save time and stamp go on the project as it is
    // after the reload.
    if (imported > 0) {
        m_manager.reloadCurrentProject();
        if (Project *reloaded = m_manager.currentProject()) {
            reloaded->last_save_datetime = DateTimes::storedText(Moment::now());
            DictionaryStamp::stampDictionary(m_manager, *reloaded);
        }
    }
    if (!complete) {
        warn(tr("Not all signs could be imported from:") + QStringLiteral("<br>") + m_sourceFile.toHtmlEscaped());
    }
    return complete;
}

qint64 SignImporter::newSignId() const
{
    qint64 id = 0;
    // Draws ids from the manager until no "<id>.json" exists in this dictionary's sign folder, so
    // an imported sign never lands on an existing file; every draw uses up an id.
    do {
        id = m_manager.getNewSignId();
    } while (QFileInfo::exists(m_targetDir + QLatin1Char('/') + kSigns + QLatin1Char('/') + QString::number(id)
                               + QStringLiteral(".json")));
    return id;
}

void SignImporter::moveMedia(Json &entry, qint64 id, const QString &folder) const
{
    // The id is set even when the entry names no media file.
    entry["id"] = id;
    const QString stored = JsonStore::text(entry, "path");
    MediaPathFinder finder(m_sourceDir);
    QString source = finder.resolveStored(stored, folder);
    // When the stored path resolves to nothing, the entry keeps its stored path unchanged.
    if (source.isEmpty())
        return;
    // Older dictionaries name their media folders without "_".
    if (const QString older = finder.resolveStored(stored, folder.mid(1)); !QFileInfo(source).isFile() && QFileInfo(older).isFile())
        source = older;
    // The path is rewritten to the new name even when the source file is missing, so the entry
    // points where a copy would be.
    const QString name = MediaNames::joinFilenameId(QFileInfo(source).fileName(), id);
    entry["path"] = JsonStore::fromQString(QLatin1Char('/') + folder + QLatin1Char('/') + name);
    if (!QFileInfo(source).isFile())
        return;
    const QString copy = m_targetDir + QLatin1Char('/') + folder + QLatin1Char('/') + name;
    // Both ends are checked: a planted link in the other dictionary brings
    // nothing from outside it, one in this dictionary is not written through.
    if (const CheckedFiles::Result copied = CheckedFiles::copy(m_sourceDir, source, m_targetDir, copy); !copied)
        std::printf("Talvo: cannot copy %s to %s: %s\n", qPrintable(source), qPrintable(copy),
                    qPrintable(copied.reason()));
}

bool SignImporter::importSign(Json sign)
{
    // The sign id is checked against existing files, while sense, sentence and extra media ids
    // come straight from the manager.
    const qint64 id = newSignId();
    moveMedia(sign, id, kSigns);
    JsonLists::forEachObjectIn(sign, "senses", [this](Json &sense) {
        sense["id"] = m_manager.getNewSenseId();
        JsonLists::forEachObjectIn(sense, "sentences", [this](Json &sentence) {
            moveMedia(sentence, m_manager.getNewSentenceId(), kSentences);
        });
    });
    JsonLists::forEachObjectIn(sign, "extraMediaFiles", [this](Json &media) {
        // The extra media folder is chosen from the entry's stored path.
        moveMedia(media, m_manager.getNewExtraMediaId(), MediaNames::extraMediaFolder(JsonStore::text(media, "path")));
    });
    const QString file = m_targetDir + QLatin1Char('/') + kSigns + QLatin1Char('/') + QString::number(id) + QStringLiteral(".json");
    const CheckedFiles::Result written = JsonStore::writeFileInside(m_targetDir, file, sign);
    // Only a refusal is logged; any other failure just returns false, which ends the whole import.
    if (written.isRefused())
        std::printf("Talvo: sign file not written, %s: %s\n", qPrintable(file), qPrintable(written.reason()));
    return written.ok();
}
