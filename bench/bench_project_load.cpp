// Cost of reading a dictionary into memory (1,000, 10,000 and 50,000 signs,
// three senses with an example sentence each), next to its floor measured in
// the same run: reading and parsing every JSON file of the folder on one
// thread, with no model. Each iteration runs the floor and the open side by
// side; the counters are medians:
//   floor_ms   read and parse only, one thread
//   open_ms    the whole open (the benchmark's time)
//   ratio      open_ms / floor_ms
//   close_ms   freeing the dictionary
//   peak_kB_per_sign  peak memory of an open in a fresh process, over the
//              process before the open, per sign
#include "manager_test_app.h"
#include "bench_dictionary.h"
#include "core/json_store.h"
#include "model/project.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>

namespace {

const char *const kPeakOption = "--peak-of";

const QString &dictionary(int signs)
{
    static QTemporaryDir root;
    static QMap<int, QString> files;
    if (!files.contains(signs)) {
        files.insert(signs, BenchDictionary::make(root.path() + QStringLiteral("/bench%1").arg(signs),
                                                  {.signs = signs, .sensesPerSign = 3, .sentences = true}));
    }
    return files[signs];
}

// A figure of this process's /proc status, in kB ("VmRSS", "VmHWM").
long statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key + ':'))
            return line.mid(key.size() + 1).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The floor: every JSON file of the dictionary read and parsed on this
// thread, in name order.
double readAndParseMs(const QString &file)
{
    QElapsedTimer timer;
    timer.start();
    const QString signs = QFileInfo(file).path() + QStringLiteral("/_signs");
    std::vector<Json> parsed;
    parsed.push_back(*JsonStore::readFile(file));
    const QStringList names = QDir(signs).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &name : names) {
        if (name.endsWith(QLatin1String(".json")))
            parsed.push_back(*JsonStore::readFile(signs + QLatin1Char('/') + name));
    }
    benchmark::DoNotOptimize(parsed.data());
    return double(timer.nsecsElapsed()) / 1e6;
}

// Peak memory of one open of `file` in a fresh process of this program, per
// sign, in kB.
double peakPerSignKb(const QString &file, int signs)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QLatin1String(kPeakOption), file});
    if (!child.waitForFinished(10 * 60 * 1000) || child.exitCode() != 0)
        return -1;
    return child.readAllStandardOutput().trimmed().toDouble() / signs;
}

// In the child: the peak memory of an open over the memory before it, in kB.
int printPeakOfOpen(const QString &file)
{
    // Writing 5 to clear_refs starts the peak again from the current size.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 1;
    clear.close();
    const long before = statusKb("VmRSS");
    {
        Project project(file);
        benchmark::DoNotOptimize(project.signs.data());
        std::printf("%ld\n", statusKb("VmHWM") - before);
    }
    return 0;
}

} // namespace

static void BM_ProjectOpen(benchmark::State &state)
{
    const int signs = int(state.range(0));
    const QString file = dictionary(signs);
    std::vector<double> floors, opens, closes;
    for (auto _ : state) {
        floors.push_back(readAndParseMs(file));
        QElapsedTimer timer;
        timer.start();
        auto project = std::make_unique<Project>(file);
        const double open = double(timer.nsecsElapsed()) / 1e6;
        if (project->signs.size() != signs)
            state.SkipWithError("not every sign was loaded");
        timer.start();
        project.reset();
        closes.push_back(double(timer.nsecsElapsed()) / 1e6);
        opens.push_back(open);
        state.SetIterationTime(open / 1000);
    }
    state.counters["floor_ms"] = median(floors);
    state.counters["open_ms"] = median(opens);
    state.counters["ratio"] = median(opens) / median(floors);
    state.counters["close_ms"] = median(closes);
    state.counters["peak_kB_per_sign"] = peakPerSignKb(file, signs);
    state.counters["threads"] = QThread::idealThreadCount();
}
BENCHMARK(BM_ProjectOpen)->Arg(1000)->Arg(10000)->Arg(50000)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    // The dictionary manager as the program prepares it, in a private home, off screen.
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    ManagerTestApp app(argc, argv);
    if (argc == 3 && std::strcmp(argv[1], kPeakOption) == 0)
        return printPeakOfOpen(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
