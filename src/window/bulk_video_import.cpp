/*
 * Handles the chosen files one at a time. skipDuplicate checks the hashes known at the start and
 * asks the duplicate question. addSign transcodes the video into `_signs` and writes its sign
 * file, and undo removes what is left when either step fails or is stopped. The duplicate answer
 * lives in two members across files, so an answer "for all" ends the questions. After the loop, if
 * any sign was added and a dictionary is still open, the project's save time is set and the
 * dictionary is stamped.
 */
#include "window/bulk_video_import.h"

#include "core/checked_files.h"
#include "core/date_times.h"
#include "manager/dictionary_stamp.h"
#include "manager/project_manager.h"
#include "model/media_names.h"
#include "model/project.h"
#include "model/sign_file_writer.h"
#include "model/video_wrapper.h"
#include "shell/talvo_progress_dlg.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// How often the wait for an import looks whether it has ended.
constexpr int kPollMs = 100;

} // namespace

BulkVideoImport::BulkVideoImport(ProjectManager &manager, const QList<qint64> &dialectIds,
                                 const QSet<QString> &knownHashes, DuplicateQuestion askAboutDuplicate)
    : m_manager(manager)
    , m_dialectIds(dialectIds)
    , m_knownHashes(knownHashes)
    , m_ask(std::move(askAboutDuplicate))
{
}

QString BulkVideoImport::glossOf(const QString &file)
{
    // For "clips/hello.avi", with splitExtension taking off ".avi", this gives "hello.mp4"
    // whatever the source's extension was.
    return MediaNames::splitExtension(QFileInfo(file).fileName()).stem + QStringLiteral(".mp4");
}

int BulkVideoImport::run(const QStringList &files, TalvoProgressDlg &progress)
{
    int added = 0;
    int count = 0;
    for (const QString &file : files) {
        // This is checked before each file. A Stop or a closed dictionary ends the loop, and the
        // signs already added stay.
        if (progress.wasCanceled() || !m_manager.currentProject())
            break;
        // Every file reached is counted, skipped and failed ones included. The numbers in the
        // progress and in videoImportStarted therefore follow the file's place in `files`: the
        // third file is 3 even when the second was skipped.
        ++count;
        const QString hash = m_manager.getHash(file);
        if (skipDuplicate(file, hash))
            continue;
        if (addSign(count, file, hash, progress)) {
            ++added;
            // The label and value move on only after a sign is added. A skipped or failed file
            // leaves the previous progress shown.
            showProgress(count, int(files.size()), glossOf(file), progress);
        }
    }
    if (added > 0 && m_manager.currentProject()) {
        Project &project = *m_manager.currentProject();
        project.last_save_datetime = DateTimes::storedText(Moment::now());
        DictionaryStamp::stampDictionary(m_manager, project);
    }
    return added;
}

bool BulkVideoImport::skipDuplicate(const QString &file, const QString &hash)
{
    // A file whose hash is empty, or not among the known hashes, is never treated as a duplicate.
    if (hash.isEmpty() || !m_knownHashes.contains(hash))
        return false;
    // Once an answer holds for all, nobody is asked again. A question closed without an answer
    // keeps the previous skip choice, which starts as false, so such a file is imported.
    if (!m_answerForAll) {
        if (const std::optional<DuplicateAnswer> answer = m_ask(file)) {
            m_skipDuplicates = answer->skip;
            m_answerForAll = answer->all;
        }
    }
    return m_skipDuplicates;
}

bool BulkVideoImport::addSign(int number, const QString &file, const QString &hash, TalvoProgressDlg &progress)
{
    const QString dictionary = m_manager.currentProject()->project_dir();
    const qint64 signId = m_manager.getNewId();
    // The program's import context is pointed at this dictionary, and paths that may need removing
    // go to the manager.
    MediaImportContext context = m_manager.programImportContext();
    context.projectDir = dictionary;
    context.addPossibleRemoval = [this](const QString &path) { m_manager.addPossibleRemoval(path); };
    const MediaObject media(file, QStringLiteral("sign"), QVariant(), std::nullopt, 0, QVariant(signId), hash);
    VideoWrapper import(media, dictionary + QStringLiteral("/_signs"), signId, nullptr, context);
    // This Stop check comes after the wrapper is made and before save2dir, so the method returns
    // without transcoding and without calling undo.
    if (progress.wasCanceled())
        return false;
    // Stop ends the transcode under way at once.
    connect(&progress, &QProgressDialog::canceled, &import, &MediaWrapper::abort);
    import.save2dir();
    // The sign's modified time is taken when the transcode starts, not when the wait ends.
    const QString modified = DateTimes::storedText(Moment::now());
    Q_EMIT videoImportStarted(number, file);
    import.waitForCompletion(kPollMs);
    // The dictionary may have been closed meanwhile (its folder went away).
    const bool added = import.success() && !progress.wasCanceled() && m_manager.currentProject()
        && writeSignFile(*m_manager.currentProject(), signId, import.new_file_path(), hash, modified, glossOf(file));
    // Every way of failing goes through undo: an import error, a Stop during the wait, a closed
    // dictionary, or a failed sign-file write.
    if (!added)
        undo(import, dictionary, signId);
    return added;
}

bool BulkVideoImport::writeSignFile(Project &project, qint64 signId, const QString &video, const QString &hash,
                                    const QString &modified, const QString &gloss)
{
    // One sense gets a fresh sense id, the import's dialects and no grammar category. It also gets
    // one gloss per written language, all with the same text, so two written languages give two
    // glossTexts entries.
    Json dialects = Json::array();
    for (qint64 dialect : std::as_const(m_dialectIds))
        dialects.push_back(dialect);
    Json glosses = Json::array();
    for (qint64 language : project.getWrittenLanguageIds())
        glosses.push_back(Json{{"langId", language}, {"text", JsonStore::fromQString(gloss)}});
    Json sense = Json::object();
    sense["id"] = m_manager.getNewSenseId();
    sense["dialectIds"] = std::move(dialects);
    sense["grammarCategoryId"] = nullptr;
    sense["glossTexts"] = std::move(glosses);
    sense["sentences"] = Json::array();
    Json sign = Json::object();
    sign["id"] = signId;
    sign["modifiedDateTime"] = JsonStore::fromQString(modified);
    // The path is relative to the dictionary: "/_signs/" plus the transcoded file's name.
    sign["path"] = JsonStore::fromQString(QStringLiteral("/_signs/") + QFileInfo(video).fileName());
    sign["hash"] = JsonStore::fromQString(hash);
    sign["componentCodes"] = Json::array();
    sign["senses"] = Json::array({std::move(sense)});
    sign["extraMediaFiles"] = Json::array();
    sign["extraTexts"] = Json::array();
    const auto record = std::make_shared<Sign>(project, std::make_shared<Json>(std::move(sign)));
    // The writer's result alone decides whether the sign counts as added.
    return SignFileWriter(project).write(record, Json());
}

void BulkVideoImport::undo(MediaWrapper &import, const QString &dictionary, qint64 signId)
{
    QStringList leftovers = import.writtenFiles();
    // A file that was there before the import gets its earlier content back.
    if (!import.oldCopy().isEmpty()) {
        import.putBackEarlierContent();
        leftovers.removeAll(import.target());
    } else if (!import.target().isEmpty()) {
        leftovers.append(import.target());
    }
    // The sign file "<dictionary>/_signs/<id>.json" (".../_signs/42.json" for sign 42) is listed
    // whether or not it was written. The existence check below skips it when absent.
    leftovers.append(dictionary + QStringLiteral("/_signs/") + QString::number(signId) + QStringLiteral(".json"));
    // A path listed twice is removed only once.
    leftovers.removeDuplicates();
    for (const QString &path : std::as_const(leftovers)) {
        if (QFileInfo::exists(path))
            CheckedFiles::remove(dictionary, path);
    }
}

void BulkVideoImport::showProgress(int count, int total, const QString &gloss, TalvoProgressDlg &progress) const
{
    // For file 3 of 10 with gloss "hello.mp4", the label reads "Saving signs...  (3/10)", then
    // "hello.mp4" on the next line.
    progress.setLabelText(QStringLiteral("%1  (%2/%3)\n%4\n")
                              .arg(tr("Saving signs..."), QString::number(count), QString::number(total), gloss));
    progress.setValue(count);
    progress.centreOnParent();
    // Handling events here lets the dialog repaint and its Stop reach the next wasCanceled check.
    QCoreApplication::processEvents();
}

#include "moc_bulk_video_import.cpp"
