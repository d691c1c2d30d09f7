#include "model/video_retranscoder.h"

#include "core/checked_files.h"
#include "model/media_object.h"
#include "model/video_wrapper.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

// Walks a dictionary folder for ".mp4" files, probes each through VideoWrapper, and transcodes
// again those higher than the "max_height" setting. run drives the loop, asks keepGoing before and
// after each video, and sorts the results into replaced and failed. retranscode has transcodeAgain
// make temporary files, then moves a good output over the original with CheckedFiles::moveIn; it
// removes the source copy in every case and the output when it is not moved in.
VideoRetranscoder::VideoRetranscoder(const QString &dictionaryDir, const MediaImportContext &context)
    : dictionaryDir(QDir::cleanPath(dictionaryDir)), context(context)
{
}

QStringList VideoRetranscoder::videos() const
{
    QStringList found;
    // Without FollowSymlinks linked folders are not entered; NoSymLinks
    // leaves linked files out.
    QDirIterator walk(dictionaryDir, {QStringLiteral("*.mp4")}, QDir::Files | QDir::NoSymLinks,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        found << QDir::fromNativeSeparators(walk.next());
    return found;
}

VideoRetranscoder::Outcome VideoRetranscoder::run(const KeepGoing &keepGoing)
{
    Outcome outcome;
    const QStringList files = videos();
    const int maxHeight = context.transcodeSettings({QStringLiteral("max_height")}).toInt();
    for (int done = 0; done < files.size(); ++done) {
        const QString &video = files.at(done);
        // `done` is captured by reference, so every call reports the current index; the same
        // lambda is handed to retranscode, so polling during a transcode reports the same count
        // and path. An empty keepGoing never stops the work.
        const auto goOn = [&] { return !keepGoing || keepGoing(done, int(files.size()), video); };
        if (!goOn()) {
            outcome.stopped = true;
            return outcome;
        }
        // Videos skipped here or below are counted neither as replaced nor as failed.
        if (!CheckedFiles::check(dictionaryDir, video) || QFileInfo(video).size() == 0)
            continue;
        // A probe that finds no height gives 0 and so never counts as oversized.
        if (VideoWrapper(MediaObject(video), QString(), std::nullopt, nullptr, context).fheight() <= maxHeight)
            continue;
        if (retranscode(video, goOn))
            outcome.replaced << video;
        else
            outcome.failed << video;
        if (!goOn()) {
            outcome.stopped = true;
            return outcome;
        }
    }
    // A last report with `done` equal to `total` and an empty path; its answer is not used.
    if (keepGoing)
        keepGoing(int(files.size()), int(files.size()), QString());
    return outcome;
}

bool VideoRetranscoder::retranscode(const QString &video, const std::function<bool()> &keepGoing)
{
    VideoWrapper wrapper(MediaObject(video), QString(), std::nullopt, nullptr, context);
    const auto [copy, output] = wrapper.transcodeAgain(keepGoing);
    QFile::remove(copy);
    if (output.isEmpty())
        return false;
    if (CheckedFiles::moveIn(output, dictionaryDir, video))
        return true;
    QFile::remove(output);
    return false;
}
