// What a user waits for when a dictionary opens: the dictionary manager's
// `openProject`, in a fresh process, on dictionaries shaped as users' are
// (three senses, two written languages, a sentence with its video per
// sense, an extra text, component codes; every sign and sentence video
// present, and once with the sentence videos missing). Beside it, in the
// same run and also in fresh processes, the floor: a plain one-thread read
// and parse of the same JSON files with nlohmann and none of this program's
// code. Each iteration runs the floor and the open in turn; the counters are
// medians:
//   floor_ms          read and parse only, one thread
//   open_ms           `openProject` to its answer (the benchmark's time)
//   ratio             open_ms / floor_ms
//   peak_kB_per_sign  peak memory of the open over the process before it,
//                     per sign
#include "bench_dictionary.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"

#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

const char *const kOpenOption = "--open";
const char *const kParseOption = "--parse";

// The dictionary of `signs` signs, with or without its sentence videos.
const QString &dictionary(int signs, bool sentenceFiles)
{
    static QTemporaryDir root;
    static QMap<std::pair<int, bool>, QString> files;
    const std::pair<int, bool> key(signs, sentenceFiles);
    if (!files.contains(key)) {
        const QString folder = root.path() + QStringLiteral("/open%1%2").arg(signs).arg(sentenceFiles ? "" : "-bare");
        files.insert(key, BenchDictionary::make(folder, {.signs = signs,
                                                         .sensesPerSign = 3,
                                                         .sentences = true,
                                                         .sentenceFiles = sentenceFiles,
                                                         .extraText = true}));
    }
    return files[key];
}

// A figure of this process's /proc status, in kB ("VmRSS", "VmHWM").
long statusKb(const char *key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ':';
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return -1;
}

// Starts the peak memory again from the current size.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return bool(clear.flush());
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// In a child: every JSON file of the dictionary folder read and parsed on
// this thread with nlohmann alone, kept until the end. Prints the time in ms.
int printFloor(const char *projectFile)
{
    namespace fs = std::filesystem;
    const auto start = std::chrono::steady_clock::now();
    const fs::path file(projectFile);
    std::vector<fs::path> paths{file};
    for (const fs::directory_entry &entry : fs::directory_iterator(file.parent_path() / "_signs")) {
        if (entry.path().extension() == ".json")
            paths.push_back(entry.path());
    }
    std::vector<nlohmann::json> parsed;
    parsed.reserve(paths.size());
    for (const fs::path &path : paths) {
        std::ifstream in(path, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        parsed.push_back(nlohmann::json::parse(text));
    }
    benchmark::DoNotOptimize(parsed.data());
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::printf("%f 0\n", took.count());
    return 0;
}

// In a child, under the manager as the program prepares it: the dictionary
// opened through `openProject`. Prints the time in ms and the peak memory
// over the process before the open, in kB.
int printOpen(int argc, char **argv)
{
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    ManagerTestApp app(argc, argv);
    if (!resetPeak())
        return 1;
    const long before = statusKb("VmRSS");
    QElapsedTimer timer;
    timer.start();
    const bool opened = app.pm->openProject(QString::fromLocal8Bit(argv[2])) != nullptr;
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    const long peak = statusKb("VmHWM") - before;
    app.pm->closeProject();
    if (!opened)
        return 1;
    std::printf("%f %ld\n", ms, peak);
    return 0;
}

// Runs this program with `option` on `file`; its two figures.
std::optional<std::pair<double, double>> child(const char *option, const QString &file)
{
    QProcess process;
    process.start(QCoreApplication::applicationFilePath(), {QLatin1String(option), file});
    if (!process.waitForFinished(10 * 60 * 1000) || process.exitCode() != 0)
        return std::nullopt;
    const QList<QByteArray> figures = process.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 2)
        return std::nullopt;
    return std::pair(figures.at(0).toDouble(), figures.at(1).toDouble());
}

} // namespace

static void BM_DictionaryOpen(benchmark::State &state)
{
    const int signs = int(state.range(0));
    const QString file = dictionary(signs, state.range(1) != 0);
    std::vector<double> floors, opens, peaks;
    for (auto _ : state) {
        const auto floor = child(kParseOption, file);
        const auto open = child(kOpenOption, file);
        if (!floor || !open) {
            state.SkipWithError("a child process failed");
            return;
        }
        floors.push_back(floor->first);
        opens.push_back(open->first);
        peaks.push_back(open->second);
        state.SetIterationTime(open->first / 1000);
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["open_ms"] = median(opens);
    state.counters["ratio"] = median(opens) / median(floors);
    state.counters["peak_kB_per_sign"] = median(peaks) / signs;
}
// Arguments: signs, sentence videos present.
BENCHMARK(BM_DictionaryOpen)
    ->ArgNames({"signs", "sentence_files"})
    ->Args({1000, 1})
    ->Args({10000, 1})
    ->Args({10000, 0})
    ->Args({50000, 1})
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], kParseOption) == 0)
        return printFloor(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], kOpenOption) == 0)
        return printOpen(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
