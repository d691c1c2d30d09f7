/*
 * Carries edits of the dictionary's lists into every sign file on disk. Each public update builds
 * a change function from the edited rows. `rewrite` reads each JSON file of the _signs folder,
 * applies that function, and writes back only the files it reports as altered. Grammar categories
 * no longer kept are cleared, and deleted dialects are removed from senses, with the focal dialect
 * added to a sense that lost one and lacks it. Texts in deleted languages are dropped.
 */
#include "model/sign_file_list_edits.h"

#include "model/json_lists.h"
#include "model/list_edits.h"
#include "model/project.h"
#include "model/sign_file_writer.h"
#include "model/timed_write.h"

#include <QDir>
#include <cstdio>

namespace {

// What dropping texts did to one list.
struct Dropped
{
    bool texts = false;     // texts of a deleted language were dropped
    bool listAdded = false; // the list was missing
};

// Drops the texts of `deleted` languages from the list under `key`; a
// missing list is added empty.
Dropped dropTexts(Json &object, const char *key, const QList<qint64> &deleted)
{
    if (!object.contains(key)) {
        object[key] = Json::array();
        // A missing list counts as added but not as a dropped text; the caller uses this to tell a
        // Completed write from a Changed one.
        return {false, true};
    }
    Json &texts = object[key];
    // A value that is present but not a list is left alone and reports nothing.
    if (!texts.is_array())
        return {};
    const auto before = texts.size();
    Json kept = Json::array();
    for (Json &text : texts) {
        // A text without `langId` reads as -1, so it is kept unless -1 is among the deleted ids.
        if (!deleted.contains(JsonStore::integer(text, "langId", -1)))
            kept.push_back(std::move(text));
    }
    texts = std::move(kept);
    // Example: three texts, one of them in a deleted language, leave 2, and 2 != 3 reports texts
    // as dropped.
    return {texts.size() != before, false};
}

} // namespace

SignFileListEdits::SignFileListEdits(Project &project)
    : m_project(project)
{
}

void SignFileListEdits::rewrite(const std::function<Change(Json &sign)> &change)
{
    const QDir folder(m_project.project_dir() + QStringLiteral("/_signs"));
    const QStringList names = folder.entryList(QDir::Files, QDir::Unsorted);
    for (const QString &name : names) {
        // The suffix test ignores case, so "12.JSON" is rewritten too.
        if (!name.endsWith(QLatin1String(".json"), Qt::CaseInsensitive))
            continue;
        const QString path = folder.filePath(name);
        std::optional<Json> sign = JsonStore::readFileInside(m_project.project_dir(), path);
        // Files that cannot be read, or that are not JSON objects, are reported on standard output
        // and left untouched.
        if (!sign || !sign->is_object()) {
            std::printf("Talvo: sign file skipped, not a JSON file: %s\n", qPrintable(path));
            continue;
        }
        const Change done = change(*sign);
        if (done == Change::None)
            continue;
        // Only a Changed sign is stamped with the last save time; a Completed one, which only
        // gained a missing list, is written without a new `modifiedDateTime`.
        if (done == Change::Changed)
            (*sign)["modifiedDateTime"] = JsonStore::fromQString(m_project.last_save_datetime);
        // The sign is moved into the write, which TimedWrite runs with the sign-file time limit.
        // When it reports failure, the network-lost warning is shown and the loop goes on to the
        // next file.
        const bool written = TimedWrite::run(
            [dictionary = m_project.project_dir(), path, content = std::move(*sign)] {
                return JsonStore::writeFileInside(dictionary, path, content).ok();
            },
            TimedWrite::kSignFileMs);
        if (!written)
            SignFileWriter::warnNetworkLost(m_project);
    }
}

void SignFileListEdits::updateSignFileGramCats(const QVariantList &rows)
{
    const QList<qint64> kept = ListEditRows::keptIds(rows);
    rewrite([&kept](Json &sign) {
        bool changed = false;
        JsonLists::forEachObjectIn(sign, "senses", [&](Json &sense) {
            const auto category = sense.find("grammarCategoryId");
            // Senses with no category or a null one are left alone; a category id that is not
            // among the kept ids, or is not an integer, is set to null.
            if (category == sense.end() || category->is_null())
                return;
            const std::optional<qint64> id = JsonStore::toInteger(*category);
            if (id && kept.contains(*id))
                return;
            *category = nullptr;
            changed = true;
        });
        return changed ? Change::Changed : Change::None;
    });
}

void SignFileListEdits::updateSignFileDialects(const QVariantList &rows)
{
    const QList<qint64> deleted = ListEditRows::deletedIds(rows);
    const std::optional<qint64> focal = ListEditRows::focalId(rows);
    rewrite([&](Json &sign) {
        bool changed = false;
        JsonLists::forEachObjectIn(sign, "senses", [&](Json &sense) {
            const auto dialects = sense.find("dialectIds");
            if (dialects == sense.end() || !dialects->is_array())
                return;
            Json kept = Json::array();
            bool hasFocal = false;
            for (const Json &dialect : *dialects) {
                const std::optional<qint64> id = JsonStore::toInteger(dialect);
                // Only integer ids found in the deleted list are dropped; ids that are not
                // integers are kept.
                if (id && deleted.contains(*id))
                    continue;
                hasFocal = hasFocal || (id && focal && *id == *focal);
                kept.push_back(dialect);
            }
            // A sense that lost no dialect is not touched, even when it lacks the focal dialect.
            if (kept.size() == dialects->size())
                return;
            // Example: dialects [1, 2] with 2 deleted and focal 3 become [1, 3]; with focal 1 they
            // become [1].
            if (focal && !hasFocal)
                kept.push_back(*focal);
            *dialects = std::move(kept);
            changed = true;
        });
        return changed ? Change::Changed : Change::None;
    });
}

void SignFileListEdits::updateSignFileLangs(const QVariantList &rows)
{
    const QList<qint64> deleted = ListEditRows::deletedIds(rows);
    if (deleted.isEmpty())
        return; // a rename or a new language changes no sign file
    rewrite([&deleted](Json &sign) {
        Dropped all;
        auto note = [&all](Dropped dropped) {
            all.texts = all.texts || dropped.texts;
            all.listAdded = all.listAdded || dropped.listAdded;
        };
        note(dropTexts(sign, "extraTexts", deleted));
        JsonLists::forEachObjectIn(sign, "senses", [&](Json &sense) {
            note(dropTexts(sense, "glossTexts", deleted));
            JsonLists::forEachObjectIn(sense, "sentences", [&](Json &sentence) {
                note(dropTexts(sentence, "sentenceTexts", deleted));
            });
        });
        // Texts dropped anywhere make the sign Changed; lists that were only added make it
        // Completed.
        return all.texts ? Change::Changed : (all.listAdded ? Change::Completed : Change::None);
    });
}
