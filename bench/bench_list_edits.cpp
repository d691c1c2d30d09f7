// Time of the written-language edits the window applies after the
// languages dialog's OK, on a read-write dictionary of 10,000 signs with two
// written languages, each sign holding texts in both:
//   delete  the amendLanguageList, saveProjectDateTime, updateSignFiles and
//           updateProjectFile of deleting the second language; its floor:
//           reading and atomically writing every sign file it changes (all
//           of them), measured on the same dictionary just before.
//   rename  the same calls for renaming it; its floor: one atomic write of
//           the project file.
// Counters (medians over the iterations, each on a fresh dictionary):
//   median_ms, floor_ms, ratio (median_ms / floor_ms); goals: delete under
//   1.5, rename under 10.
#include "bench_dictionary.h"
#include "core/atomic_file.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "model/project.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSigns = 10000;

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double msSince(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e6; }

// Reads every sign file and writes it back atomically.
double rewriteEverySignFileMs(const QString &folder)
{
    const QDir signs(folder + QStringLiteral("/_signs"));
    QElapsedTimer timer;
    timer.start();
    for (const QString &name : signs.entryList({QStringLiteral("*.json")}, QDir::Files)) {
        QFile file(signs.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray content = file.readAll();
        file.close();
        if (!AtomicFile::write(file.fileName(), content))
            return -1;
    }
    return msSince(timer);
}

double writeProjectFileMs(const QString &projectFile)
{
    QFile file(projectFile);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray content = file.readAll();
    QElapsedTimer timer;
    timer.start();
    return AtomicFile::write(projectFile + QStringLiteral(".floor"), content) ? msSince(timer) : -1;
}

QVariantList rows(const QString &secondName, bool deleteSecond)
{
    return {QVariant(QVariantList{qint64(1), QStringLiteral("English"), 1}),
            QVariant(QVariantList{deleteSecond ? qint64(-2) : qint64(2), secondName, 2})};
}

void runEdit(benchmark::State &state, bool deleteSecond)
{
    ProjectManager &pm = *ManagerTestApp::instance()->pm;
    std::vector<double> milliseconds, floors;
    for (auto _ : state) {
        QTemporaryDir root;
        const QString folder = root.path() + QStringLiteral("/bench");
        const QString projectFile = BenchDictionary::make(folder, {.signs = kSigns});
        if (!pm.openProject(projectFile)) {
            state.SkipWithError("the dictionary did not open");
            return;
        }
        const QString secondName = pm.currentProject()->writtenLanguages.at(1).name;
        floors.push_back(deleteSecond ? rewriteEverySignFileMs(folder) : writeProjectFileMs(projectFile));
        const QVariantList edit = rows(deleteSecond ? secondName : secondName + QStringLiteral(" 2"), deleteSecond);
        QElapsedTimer timer;
        timer.start();
        pm.amendLanguageList(edit);
        pm.saveProjectDateTime();
        pm.updateSignFiles({}, {}, edit);
        pm.updateProjectFile();
        const double elapsed = msSince(timer);
        state.SetIterationTime(elapsed / 1000);
        milliseconds.push_back(elapsed);
        pm.closeProject(false);
    }
    state.counters["median_ms"] = median(milliseconds);
    state.counters["floor_ms"] = median(floors);
    state.counters["ratio"] = median(milliseconds) / median(floors);
}

} // namespace

static void BM_DeleteWrittenLanguage(benchmark::State &state) { runEdit(state, true); }
static void BM_RenameWrittenLanguage(benchmark::State &state) { runEdit(state, false); }
BENCHMARK(BM_DeleteWrittenLanguage)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenameWrittenLanguage)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The dictionary manager as the program prepares it, in a private home, off screen.
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    ManagerTestApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
