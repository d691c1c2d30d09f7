// A merge of two versions of a 10,000-sign dictionary, B differing from A in
// 5% of its signs (a third changed, a third removed, a third added with a
// video of their own), as the user waits for it: B copied for the
// comparison, compared and staged; both trees built; everything accepted;
// the merged dictionary written. Beside it the floor measured in the same
// run on the same folder: one plain copy of B's folder (`cp -a`).
// Counters:
//   floor_ms     the copy of B's folder
//   ratio        the whole merge over its floor
//   stage_ms     the working copy of B, the comparison and the staging
//   trees_ms     both versions loaded, the information and sign trees built
//   complete_ms  accepting all and writing "<A folder>_merge_results"
#include "bench_dictionary.h"
#include "bench_merge_versions.h"
#include "merge/folder_comparison.h"
#include "merge/merge_staging.h"
#include "merge/reconciliation.h"
#include "merge/tree_copy.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

double msSince(const QElapsedTimer &timer)
{
    return timer.nsecsElapsed() / 1e6;
}

void BM_Merge(benchmark::State &state)
{
    static BenchMergeVersions f;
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
        QDir().mkpath(QFileInfo(working).absolutePath());
        const bool copied = TreeCopy::copy(f.b, working);
        const FolderComparison::Outcome outcome = FolderComparison::compare(working, QFileInfo(f.aFile).absolutePath());
        QString failed;
        const bool staged = copied
            && MergeStaging::write(staging, working, working + QStringLiteral("/bench.json"), outcome.changes, &failed);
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

} // namespace

BENCHMARK(BM_Merge)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    BenchDictionary::useHome(QDir::tempPath() + QStringLiteral("/talvo-bench-merge-home"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
