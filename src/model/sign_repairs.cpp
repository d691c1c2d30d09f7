/*
 * Decides whether a loaded sign's file must be rewritten, and repairs the sign on the way. `check`
 * runs the cheap tests first, in a fixed order, and stops at the first hit: a pending sense-id
 * change on the project, null extra texts, then extra media order. It always drops extra media
 * whose files are gone and converts pictures, because both change the record. The costlier gloss
 * and dialect order test runs last. `repairVideoPath` works on the raw object before any record is
 * built. The project is shared state: its `sense_ids_changed` flag is consumed here, and converted
 * pictures are added to its `invalid_files` and media paths.
 */
#include "model/sign_repairs.h"

#include "model/media_names.h"
#include "model/picture_wrapper.h"
#include "model/project.h"

#include <QFileInfo>
#include <algorithm>
#include <limits>

namespace {

// True only when the key is present and null; a missing "text" does not count.
bool nullText(const Json &entry)
{
    return entry.is_object() && entry.contains("text") && entry["text"].is_null();
}

// Unlike `nullText`, a missing stored entry, a non-object or an absent key all count as null.
bool nullOrMissingText(const Json *stored)
{
    return !stored || !stored->is_object() || !stored->contains("text") || (*stored)["text"].is_null();
}

std::optional<qint64> integerId(const Json &id)
{
    return JsonStore::toInteger(id);
}

} // namespace

SignRepairs::SignRepairs(Project &project)
    : m_project(project)
{
}

bool SignRepairs::check(Sign &sign)
{
    bool queue = false;
    // The flag is cleared here, so only the first sign checked after a sense id changed is queued
    // for that reason.
    if (m_project.sense_ids_changed) {
        m_project.sense_ids_changed = false;
        queue = true;
    } else if (!sign.extra_texts.isEmpty() && hasNullExtraText(sign)) {
        queue = true;
    } else if (!sign.extra_media_files.isEmpty() && extraMediaOutOfOrder(sign)) {
        queue = true;
    }
    // Whether a cheap test already queued the sign, taken before the repairs change the record.
    const bool earlier = queue;
    if (dropMissingExtraMedia(sign))
        queue = true;
    const bool converted = convertPictures(sign);
    if (converted)
        queue = true;
    // The sort test is skipped once a cheap test or a conversion has queued the sign; a dropped
    // file alone does not skip it.
    if (!earlier && !converted && hasUnsortedSense(sign))
        queue = true;
    return queue;
}

bool SignRepairs::repairVideoPath(Json &sign)
{
    if (!sign.is_object())
        return false;
    // A string path, even an empty one, is left as it is.
    if (const auto path = sign.find("path"); path != sign.end() && path->is_string())
        return false;
    QString found;
    // A non-integer id leaves `found` empty, so the path becomes an empty text; either way the
    // path is then a string and a second call returns false.
    if (const std::optional<qint64> id = integerId(sign.value("id", Json())))
        found = m_project.mediaPaths().findPathById(m_project.project_dir() + QStringLiteral("/_signs/_id")
                                                    + QString::number(*id));
    // Only the found file's name is kept, under "/_signs/": a found file named X is stored as
    // "/_signs/X".
    sign["path"] = JsonStore::fromQString(found.isEmpty() ? QString()
                                                          : QStringLiteral("/_signs/") + QFileInfo(found).fileName());
    Project::sortSignJsn(sign);
    return true;
}

bool SignRepairs::hasNullExtraText(const Sign &sign)
{
    // Reads the stored object (`sign.jsn` must be non-null); a missing or non-array "extraTexts"
    // counts as fine.
    const auto found = sign.jsn->find("extraTexts");
    if (found == sign.jsn->end() || !found->is_array())
        return false;
    return std::any_of(found->begin(), found->end(), nullText);
}

bool SignRepairs::extraMediaOutOfOrder(const Sign &sign)
{
    // Key per file: 0 for a video and 1 for anything else, then its id (0 when not an integer).
    // For example, a picture with id 3 before a video with id 5 gives (1,3),(0,5), which is
    // unsorted. Equal keys count as sorted.
    QList<std::pair<int, qint64>> keys;
    for (const ExtraMediaFile &file : sign.extra_media_files)
        keys.append({MediaNames::isVideo(file.path) ? 0 : 1, integerId(file.id).value_or(0)});
    return !std::is_sorted(keys.begin(), keys.end());
}

bool SignRepairs::dropMissingExtraMedia(Sign &sign)
{
    const auto before = sign.extra_media_files.size();
    // Only the record loses the entry; the stored object is left untouched.
    sign.extra_media_files.removeIf([](const ExtraMediaFile &file) {
        return !QFileInfo(file.path).isFile();
    });
    return sign.extra_media_files.size() != before;
}

QList<int> SignRepairs::picturesToConvert(const Sign &sign)
{
    static const QStringList webFormats = {QStringLiteral(".gif"), QStringLiteral(".jpg"), QStringLiteral(".jpeg"),
                                           QStringLiteral(".png")};
    QList<int> found;
    for (int i = 0; i < sign.extra_media_files.size(); ++i) {
        const ExtraMediaFile &file = sign.extra_media_files.at(i);
        if (file.media_object.mediatype() == QLatin1String("ex_picture")
            && !webFormats.contains(MediaNames::lowerExtension(file.path)))
            found.append(i);
    }
    return found;
}

// Extra pictures a web browser cannot show become PNG files beside them; the
// record then names the PNG and the original is listed in `invalid_files`
// (the main window deletes it once the dictionary is open). A picture that
// could not be converted stays as it is.
bool SignRepairs::convertPictures(Sign &sign)
{
    bool converted = false;
    // The indexes stay valid because the loop never resizes the list.
    for (const int index : picturesToConvert(sign)) {
        ExtraMediaFile &file = sign.extra_media_files[index];
        const QString png = PictureWrapper::convertToPng(file.path);
        // An empty result means the conversion failed: the picture is neither renamed nor listed.
        if (png.isEmpty())
            continue;
        // The list is created on the first conversion.
        if (!m_project.invalid_files)
            m_project.invalid_files = QStringList();
        m_project.invalid_files->append(file.path);
        m_project.mediaPaths().noteMade(png);
        file.path = png;
        // Both names now point at the PNG.
        file.media_object.setFilename(png);
        file.media_object.setOrigFilename(png);
        converted = true;
    }
    return converted;
}

bool SignRepairs::hasUnsortedSense(const Sign &sign)
{
    // Senses are matched to stored senses by position.
    const Json *storedSenses = nullptr;
    if (const auto found = sign.jsn->find("senses"); found != sign.jsn->end() && found->is_array())
        storedSenses = &*found;
    for (int s = 0; s < sign.senses.size(); ++s) {
        const Sense &sense = sign.senses.at(s);
        const Json *storedGlosses = nullptr;
        // A sense with no stored counterpart leaves `storedGlosses` null, so its first gloss
        // counts as a missing text and queues the sign.
        if (storedSenses && s < int(storedSenses->size())) {
            const Json &stored = (*storedSenses)[s];
            if (stored.is_object() && stored.contains("glossTexts") && stored["glossTexts"].is_array())
                storedGlosses = &stored["glossTexts"];
        }
        // Starting at the minimum lets the first gloss pass; equal language ids in a row are
        // allowed.
        qint64 previous = std::numeric_limits<qint64>::min();
        for (int g = 0; g < sense.gloss_texts.size(); ++g) {
            const GlossText &gloss = sense.gloss_texts.at(g);
            const Json *stored = storedGlosses && g < int(storedGlosses->size()) ? &(*storedGlosses)[g] : nullptr;
            // For example, language ids 2 then 1 give 1 < 2, so the sign is queued.
            if (nullOrMissingText(stored) || gloss.lang_id < previous)
                return true;
            previous = gloss.lang_id;
        }
        // The sense's dialect list must be non-null.
        if (!std::is_sorted(sense.dialect_ids->begin(), sense.dialect_ids->end()))
            return true;
    }
    return false;
}
