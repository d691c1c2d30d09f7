// Listing a folder of 500 dictionaries in the chooser: once with every
// dictionary read from its own files (an empty catalogue), once answered by
// the catalogue of known dictionaries, and the whole window's listing.
#include "app/my_app.h"
#include "bench_dictionary.h"
#include "exchange/chooser_listing.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kDictionaries = 500;

// Builds the 500 dictionaries once, on the first call; later calls return the same folder. For i =
// 7 the folder is Dictionary007, and its main file is renamed to Dictionary007.json.
const QString &location()
{
    static QTemporaryDir root;
    static const QString folder = [] {
        const QString made = root.path() + QStringLiteral("/location");
        for (int i = 0; i < kDictionaries; ++i) {
            // A dictionary folder holds a main file named after it.
            const QString folder = made + QStringLiteral("/Dictionary%1").arg(i, 3, 10, QLatin1Char('0'));
            const QString file = BenchDictionary::make(folder, {.signs = 4});
            QFile::rename(file, folder + QLatin1Char('/') + QFileInfo(folder).fileName() + QStringLiteral(".json"));
        }
        return made;
    }();
    return folder;
}

void checkRows(benchmark::State &state, qsizetype rows)
{
    // A listing that misses or repeats a dictionary marks the run as failed, so a fast but
    // incomplete listing is not reported as a result.
    if (rows != kDictionaries)
        state.SkipWithError("not every dictionary was listed");
}

} // namespace

static void BM_ListingReadFromFiles(benchmark::State &state)
{
    const ChooserKind open = ChooserKind::of(DialogType::OPEN_PROJECT);
    for (auto _ : state) {
        // A new manager is made each iteration, outside the timed part, so the catalogue is always
        // empty and every dictionary is read from its files.
        state.PauseTiming();
        ProjectManager pm; // an empty catalogue
        state.ResumeTiming();
        checkRows(state, ChooserListing(pm).list(location(), open).size());
    }
}
BENCHMARK(BM_ListingReadFromFiles)->Unit(benchmark::kMillisecond);

static void BM_ListingFromCatalogue(benchmark::State &state)
{
    ProjectManager pm;
    const ChooserKind open = ChooserKind::of(DialogType::OPEN_PROJECT);
    // Each dictionary file found in the location is recorded as known before timing starts, so the
    // timed listings can be answered from the catalogue.
    for (const QString &file : pm.getProjectList(location()))
        pm.setKnownProjectInfo(file);
    for (auto _ : state)
        checkRows(state, ChooserListing(pm).list(location(), open).size());
}
BENCHMARK(BM_ListingFromCatalogue)->Unit(benchmark::kMillisecond);

static void BM_WindowListingFromCatalogue(benchmark::State &state)
{
    ProjectManager &pm = *MyApp::instance()->pm;
    for (const QString &file : pm.getProjectList(location()))
        pm.setKnownProjectInfo(file);
    // The chooser is set up once; only the table's listing is timed. Its rows are not checked.
    TalvoFileDialog chooser(pm);
    chooser.setupForOpenProject();
    for (auto _ : state)
        chooser.setupProjectTable(location());
}
BENCHMARK(BM_WindowListingFromCatalogue)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    MyApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The dictionaries are built here, before any benchmark runs, so the first benchmark's time
    // does not include making them.
    location();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
