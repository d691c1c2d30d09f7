// Cost of reading a dictionary of 10,000 signs into memory, next to the cost
// of only reading and parsing the same files.
#include "manager_test_app.h"
#include "bench_dictionary.h"
#include "core/json_store.h"
#include "model/project.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kSigns = 10000;

const QString &dictionary()
{
    static QTemporaryDir root;
    static const QString file =
        BenchDictionary::make(root.path() + QStringLiteral("/bench"), {.signs = kSigns, .sensesPerSign = 3, .sentences = true});
    return file;
}

long peakRssMb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

// Reading and parsing every file of the dictionary, no model.
static void BM_ReadAndParseOnly(benchmark::State &state)
{
    const QString file = dictionary();
    const QString signs = QFileInfo(file).path() + QStringLiteral("/_signs");
    for (auto _ : state) {
        std::vector<Json> parsed;
        parsed.push_back(*JsonStore::readFile(file));
        QStringList names = QDir(signs).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString &name : names) {
            if (name.endsWith(QLatin1String(".json")))
                parsed.push_back(*JsonStore::readFile(signs + QLatin1Char('/') + name));
        }
        benchmark::DoNotOptimize(parsed.data());
    }
    state.counters["peak_rss_MB"] = double(peakRssMb());
}
BENCHMARK(BM_ReadAndParseOnly)->Unit(benchmark::kMillisecond);

// Building the whole dictionary in memory.
static void BM_ProjectLoad(benchmark::State &state)
{
    const QString file = dictionary();
    for (auto _ : state) {
        Project project(file);
        if (project.signs.size() != kSigns)
            state.SkipWithError("not every sign was loaded");
        benchmark::DoNotOptimize(project.signs.data());
    }
    state.counters["peak_rss_MB"] = double(peakRssMb());
}
BENCHMARK(BM_ProjectLoad)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The dictionary manager as the program prepares it, in a private home, off screen.
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    ManagerTestApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    dictionary();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
