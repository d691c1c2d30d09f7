/*
 * Drives the writing of the merged dictionary and the dialogs around it. updatePrimaryDictionary
 * first checks that an information tree exists, then asks before replacing an earlier results
 * folder. write then builds "<results>.partial" through MergeResultsFiles, and putInPlace swaps it
 * in by removing the old folder and renaming. A failure at any step removes the partial folder. A
 * non-empty failed path leads to a warning, while an empty one means a message was already shown.
 * completeMerge removes the staging folder only after all of this succeeds.
 */
#include "merge/merged_dictionary_writer.h"

#include "merge/merge_staging.h"
#include "shell/busy_cursor.h"
#include "shell/dialog_answerer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

namespace {

// The title and text of the failure the merge's own users have always seen.
const QString kFailedTitle = QStringLiteral("Merge Failed!");
const QString kNoDictionary = QStringLiteral("No dictionary file created.");

// A link at the path counts as present even when dangling, so it too triggers the replace question
// and is removed before the rename.
bool existsAt(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

} // namespace

MergedDictionaryWriter::MergedDictionaryWriter(const MergeSources &sources, MergeWriteHost host)
    : m_sources(sources)
    , m_host(std::move(host))
    , m_signData(MergeMediaSources(QFileInfo(sources.primaryProjectFile).absolutePath(), sources.stagingDir))
{
}

QString MergedDictionaryWriter::resultsDir(const QString &primaryProjectFile)
{
    return QFileInfo(primaryProjectFile).absolutePath() + QStringLiteral("_merge_results");
}

Json MergedDictionaryWriter::getSignData(const MergeNode &signRow, const QString &mergeTime) const
{
    return m_signData.getSignData(signRow, mergeTime);
}

bool MergedDictionaryWriter::updatePrimaryDictionary(const MergeDecisions &decisions)
{
    if (!decisions.projectRoot) {
        tell(QMessageBox::Information, kFailedTitle, kNoDictionary);
        return false;
    }
    const QString results = resultsDir(m_sources.primaryProjectFile);
    // A declined replace returns quietly. An in-use folder also returns without a message here,
    // because inUseElsewhere has already shown one.
    if (existsAt(results) && !mayReplace(results))
        return false;
    QString failed;
    if (write(decisions, results, &failed))
        return true;
    // An empty failed path means the user was told already, by inUseElsewhere during putInPlace.
    if (!failed.isEmpty())
        tell(QMessageBox::Warning, kFailedTitle,
             tr("The merged dictionary could not be written (%1). Nothing of it was kept; the merge can be "
                "completed again.")
                 .arg(QDir::toNativeSeparators(failed)));
    return false;
}

bool MergedDictionaryWriter::completeMerge(const MergeDecisions &decisions)
{
    if (!updatePrimaryDictionary(decisions))
        return false;
    // The return value is ignored: the merge counts as completed once the results exist.
    MergeStaging::removeBeside(m_sources.stagingDir);
    return true;
}

// Writes the results under a temporary name, then puts them in place of an
// earlier results folder. An empty `failed` tells that the user has been
// told already.
bool MergedDictionaryWriter::write(const MergeDecisions &decisions, const QString &results, QString *failed)
{
    const QString partial = results + QStringLiteral(".partial");
    // putInPlace runs only once the partial folder is whole. Either failure leaves no partial
    // folder behind.
    const bool written = writePartial(decisions, partial, failed) && putInPlace(partial, results, failed);
    if (!written)
        MergeStaging::removeBeside(partial);
    return written;
}

bool MergedDictionaryWriter::writePartial(const MergeDecisions &decisions, const QString &partial, QString *failed)
{
    BusyCursor busy(Qt::BusyCursor);
    // A ".partial" folder left over from an interrupted attempt is cleared first.
    if (!MergeStaging::removeBeside(partial)) {
        *failed = partial;
        return false;
    }
    // The write time is taken once here and passed down.
    return MergeResultsFiles(m_sources, partial).write(decisions, Moment::now(), failed);
}

bool MergedDictionaryWriter::putInPlace(const QString &partial, const QString &results, QString *failed)
{
    if (existsAt(results)) {
        // The check is repeated after the write, because another session may have opened the
        // folder in the meantime.
        if (inUseElsewhere(results))
            return false;
        // The old folder is removed first because QDir::rename does not replace an existing
        // target.
        if (!MergeStaging::removeBeside(results)) {
            *failed = results;
            return false;
        }
    }
    if (!QDir().rename(partial, results)) {
        *failed = results;
        return false;
    }
    return true;
}

bool MergedDictionaryWriter::inUseElsewhere(const QString &results)
{
    // Without a host callback, no other users are assumed.
    const QStringList users = m_host.otherProjectUsers ? m_host.otherProjectUsers(results) : QStringList();
    if (users.isEmpty())
        return false;
    tell(QMessageBox::Warning, tr("Merged Dictionary in Use"),
         tr("The merged dictionary of an earlier merge is open in another session (%1):\n%2\n\nClose it there, "
            "then complete the merge again.")
             .arg(users.join(QStringLiteral(", ")), QDir::toNativeSeparators(results)));
    return true;
}

bool MergedDictionaryWriter::mayReplace(const QString &results)
{
    if (inUseElsewhere(results))
        return false;
    QMessageBox box(QMessageBox::Question, tr("Replace Merged Dictionary?"),
                    tr("A merged dictionary of an earlier merge exists:\n%1\n\nReplace it with this merge?")
                        .arg(QDir::toNativeSeparators(results)),
                    QMessageBox::NoButton, m_host.parent);
    // Plain text makes a path with markup-like characters show exactly as written.
    box.setTextFormat(Qt::PlainText);
    QPushButton *yes = box.addButton(tr("Yes"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(tr("No"), QMessageBox::NoRole);
    // No is both the default and the escape button, so Enter or Esc keeps the earlier results.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    // Only a click on Yes replaces. Closing the box any other way counts as No.
    return DialogAnswerer::ask(box) == yes;
}

void MergedDictionaryWriter::tell(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, m_host.parent);
    box.setTextFormat(Qt::PlainText);
    DialogAnswerer::ask(box);
}
