// A merge of two versions of a 10,000-sign dictionary, B differing from A in
// 5% of its signs (a third changed, a third removed, a third added with a
// video of their own), as the user waits for it: B copied for the
// comparison, compared and staged; both trees built; everything accepted;
// the merged dictionary written. Beside it the floor measured in the same
// run on the same folder: one plain copy of B's folder (`cp -a`).
// A second benchmark repaints the signs page of the reconciliation with
// every sign opened, beside a plain QTreeView over a QStandardItemModel of
// the same display texts, while the media folders are watched for any file
// opened (painting must never read a media file).
// Counters:
//   floor_ms     the copy of B's folder (repaint: the plain view's repaint)
//   ratio        the whole merge over its floor
//   stage_ms     the working copy of B, the comparison and the staging
//   trees_ms     both versions loaded, the information and sign trees built
//   complete_ms  accepting all and writing "<A folder>_merge_results"
//   repaint_ms   one full repaint of the signs page's visible rows
//   media_files_opened  files opened in the media folders meanwhile
#include "bench_dictionary.h"
#include "bench_merge_versions.h"
#include "manager_test_app.h"
#include "manager/project_manager.h"
#include "merge/folder_comparison.h"
#include "merge/merge_staging.h"
#include "merge/project_item_model.h"
#include "merge/project_tree_item_delegate.h"
#include "merge/project_tree_view.h"
#include "merge/reconcile_page_host.h"
#include "merge/reconciliation.h"
#include "merge/tree_copy.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QTreeView>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <sys/inotify.h>
#include <unistd.h>

namespace {

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

// B's working copy in `working`, compared with A and staged beside A.
bool stage(const BenchMergeVersions &f, const QString &working)
{
    QDir().mkpath(QFileInfo(working).absolutePath());
    const bool copied = TreeCopy::copy(f.b, working);
    const FolderComparison::Outcome outcome = FolderComparison::compare(working, QFileInfo(f.aFile).absolutePath());
    QString failed;
    return copied
        && MergeStaging::write(MergeStaging::stagingDir(f.aFile), working, working + QStringLiteral("/bench.json"),
                               outcome.changes, &failed);
}

BenchMergeVersions &versions()
{
    static BenchMergeVersions made;
    return made;
}

void BM_Merge(benchmark::State &state)
{
    BenchMergeVersions &f = versions();
    const QString staging = MergeStaging::stagingDir(f.aFile);
    const QString results = MergedDictionaryWriter::resultsDir(f.aFile);
    const QString working = f.root.path() + QStringLiteral("/working/bench");
    const QString floorCopy = f.root.path() + QStringLiteral("/floor");
    double floorMs = 0, stageMs = 0, treesMs = 0, completeMs = 0;
    for (auto _ : state) {
        for (const QString &folder : {staging, results, working, floorCopy})
            QDir(folder).removeRecursively();
        QElapsedTimer floorTimer;
        floorTimer.start();
        QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), f.b, floorCopy});
        floorMs = msSince(floorTimer);

        QElapsedTimer timer;
        timer.start();
        const bool staged = stage(f, working);
        stageMs = msSince(timer);

        timer.restart();
        Reconciliation reconciliation(f.aFile);
        reconciliation.setProjectItems();
        reconciliation.setSignItems(1);
        treesMs = msSince(timer);

        timer.restart();
        Reconciliation::acceptAll(*reconciliation.project_root_item);
        Reconciliation::acceptAll(*reconciliation.sign_root_item);
        const bool written = reconciliation.infoReconciliationComplete()
            && reconciliation.signReconciliationComplete() && reconciliation.saveMergeChanges(MergeWriteHost{});
        completeMs = msSince(timer);
        if (!staged || !written)
            state.SkipWithError("the merge did not complete");
        state.SetIterationTime((stageMs + treesMs + completeMs) / 1000);
    }
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = (stageMs + treesMs + completeMs) / floorMs;
    state.counters["stage_ms"] = stageMs;
    state.counters["trees_ms"] = treesMs;
    state.counters["complete_ms"] = completeMs;
}

// What the signs page asks of the dialog around it.
class BenchPageHost : public ReconcilePageHost
{
public:
    explicit BenchPageHost(const Json &projectData)
        : m_projectData(projectData)
    {
    }
    bool isInfoDataType(const QString &) const override { return false; }
    void retestPage(bool) override {}
    const Json &currentProjectData() const override { return m_projectData; }
    qint64 searchLangId() const override { return 1; }
    void repaintPage() override {}

private:
    const Json &m_projectData;
};

// Counts the files opened in some folders while it lives (inotify); the
// folders' own listings do not count.
class OpenedFiles
{
public:
    explicit OpenedFiles(const QStringList &folders)
        : m_fd(inotify_init1(IN_NONBLOCK))
    {
        for (const QString &folder : folders) {
            if (QFileInfo(folder).isDir())
                m_watched += inotify_add_watch(m_fd, QFile::encodeName(folder).constData(), IN_OPEN) >= 0;
        }
    }
    ~OpenedFiles() { close(m_fd); }
    bool watching() const { return m_fd >= 0 && m_watched > 0; }
    int count()
    {
        alignas(inotify_event) char buffer[1 << 16];
        ssize_t length;
        while ((length = read(m_fd, buffer, sizeof buffer)) > 0) {
            for (char *at = buffer; at < buffer + length;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                m_count += (event->mask & IN_ISDIR) ? 0 : 1; // a listing of the folder is no file read
                at += sizeof(inotify_event) + event->len;
            }
        }
        return m_count;
    }

private:
    int m_fd;
    int m_watched = 0;
    int m_count = 0;
};

// The display texts of `from`'s rows below `parent`, in rows of the same
// shape under `to`.
void copyTexts(const QAbstractItemModel &from, const QModelIndex &parent, QStandardItem *to)
{
    for (int row = 0; row < from.rowCount(parent); ++row) {
        QList<QStandardItem *> cells;
        for (int column = 0; column < from.columnCount(parent); ++column)
            cells << new QStandardItem(from.index(row, column, parent).data().toString());
        to->appendRow(cells);
        copyTexts(from, from.index(row, 0, parent), cells.front());
    }
}

// Lets the views lay themselves out.
void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 500)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

double repaintMs(QTreeView &view)
{
    QElapsedTimer timer;
    timer.start();
    view.viewport()->repaint();
    return msSince(timer);
}

void BM_SignsPageRepaint(benchmark::State &state)
{
    BenchMergeVersions &f = versions();
    const QString staging = MergeStaging::stagingDir(f.aFile);
    const QString working = f.root.path() + QStringLiteral("/working-repaint/bench");
    for (const QString &folder : {staging, MergedDictionaryWriter::resultsDir(f.aFile), working})
        QDir(folder).removeRecursively();
    if (!stage(f, working) || !ManagerTestApp::instance()->pm->openProject(f.aFile)) {
        state.SkipWithError("the merge could not be staged or A opened");
        return;
    }
    Reconciliation merge(f.aFile);
    merge.setProjectItems();
    merge.setSignItems(1);
    for (const auto &sign : merge.sign_root_item->_children)
        sign->expanded = true;
    BenchPageHost host(merge.project_data);
    ProjectTreeView view(host, *ManagerTestApp::instance()->pm, *merge.secondary, *merge.primary);
    auto *model = new ProjectItemModel(merge.sign_root_item.get(), &view);
    view.setModel(model);
    view.setItemDelegate(new ProjectTreeItemDelegate(&view));
    view.resize(1400, 900);
    view.show();
    settle();

    QStandardItemModel plain;
    copyTexts(*model, QModelIndex(), plain.invisibleRootItem());
    QTreeView floor;
    floor.setModel(&plain);
    floor.expandAll();
    floor.resize(1400, 900);
    floor.show();
    settle();

    QStringList mediaFolders;
    for (const QString &dictionary : {f.a, staging}) {
        for (const char *folder : {"/_signs", "/_sentences", "/_extra_videos", "/_extra_pictures"})
            mediaFolders << dictionary + QLatin1String(folder);
    }
    OpenedFiles opened(mediaFolders);
    double repaint = 0, floorRepaint = 0;
    for (auto _ : state) {
        repaint = repaintMs(view);
        floorRepaint = repaintMs(floor);
        state.SetIterationTime(repaint / 1000);
    }
    state.counters["floor_ms"] = floorRepaint;
    state.counters["repaint_ms"] = repaint;
    state.counters["ratio"] = repaint / floorRepaint;
    const int openedByRepaints = opened.count();
    // The watch itself is checked: one file opened here must count.
    QFile probe(f.a + QStringLiteral("/_signs/") + QDir(f.a + QStringLiteral("/_signs")).entryList(QDir::Files).value(0));
    if (!opened.watching() || !probe.open(QIODevice::ReadOnly) || opened.count() != openedByRepaints + 1)
        state.SkipWithError("the media folders could not be watched");
    state.counters["media_files_opened"] = openedByRepaints;
    ManagerTestApp::instance()->pm->closeProject(false);
    QDir(staging).removeRecursively();
}

} // namespace

BENCHMARK(BM_Merge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SignsPageRepaint)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char **argv)
{
    BenchDictionary::useHome(QDir::tempPath() + QStringLiteral("/talvo-bench-merge-home"));
    ManagerTestApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
