// Time of one sign save, from the sign-data record to the sign file and the
// dictionary file's stamp, in read-write dictionaries of 1,000 and 50,000
// signs: 500 new signs are saved one after another, without media to import.
// Its floor, measured beside every save: one atomic write of a 2 KB file
// with its flush in the same folder. Counters (medians):
//   median_ms  one save;   floor_ms  one atomic 2 KB write;
//   ratio      median_ms / floor_ms
#include "core/atomic_file.h"
#include "manager_test_app.h"
#include "bench_dictionary.h"
#include "core/json_store.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "model/sign_data.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSaves = 500;

// The dictionary, with one more video in it that every new sign uses.
QString makeDictionary(const QString &folder, int signs)
{
    const QString file = BenchDictionary::make(folder, {.signs = signs});
    QFile shared(folder + QStringLiteral("/_signs/shared_id0.mp4"));
    shared.open(QIODevice::WriteOnly);
    shared.write("x");
    return file;
}

// The record of a new sign whose video already lies in the dictionary; an
// empty record when its stub file could not be made.
SignData newSignRecord(ProjectManager &pm, int number)
{
    const QString video = pm.getCurrentProjectDir() + QStringLiteral("/_signs/shared_id0.mp4");
    // As a new sign of the editor: its lock taken and its stub file made.
    const qint64 id = pm.getNewSignId();
    if (!pm.makeNewSignFile(id))
        return SignData(Json());
    Json record = Json::object();
    record["id"] = id;
    record["senses"] = Json::array({Json{{"id", pm.getTempId().toStdString()},
                                         {"dialectIds", Json::array({1})},
                                         {"glossTexts", BenchDictionary::texts("new" + std::to_string(number))},
                                         {"sentences", Json::array()}}});
    record["path"] = video.toStdString();
    record["media_object"] = Json::array({video.toStdString(), "sign", nullptr, nullptr, 0, 0,
                                          "0123456789abcdef0123456789abcdef", video.toStdString()});
    record["hash"] = "0123456789abcdef0123456789abcdef";
    record["extraTexts"] = Json::array();
    record["componentCodes"] = Json::array({"500", "10b"});
    record["extraMediaFiles"] = Json::array();
    return SignData(std::move(record));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The floor: one atomic write of 2 KB with its flush, in the signs' folder.
double atomicWriteMs(const QString &folder)
{
    static const QByteArray content(2048, 'x');
    QElapsedTimer timer;
    timer.start();
    if (!AtomicFile::write(folder + QStringLiteral("/floor.bin"), content))
        return -1;
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

static void BM_SaveSign(benchmark::State &state)
{
    QTemporaryDir root;
    ProjectManager &pm = *ManagerTestApp::instance()->pm;
    const QString folder = root.path() + QStringLiteral("/bench");
    if (!pm.openProject(makeDictionary(folder, int(state.range(0))))) {
        state.SkipWithError("the dictionary did not open");
        return;
    }
    std::vector<double> milliseconds, floors;
    milliseconds.reserve(kSaves);
    floors.reserve(kSaves);
    int number = 0;
    for (auto _ : state) {
        floors.push_back(atomicWriteMs(folder + QStringLiteral("/_signs")));
        SignData record = newSignRecord(pm, ++number);
        QElapsedTimer timer;
        timer.start();
        pm.saveSign(record);
        const double elapsed = double(timer.nsecsElapsed()) / 1e6;
        state.SetIterationTime(elapsed / 1000);
        milliseconds.push_back(elapsed);
        if (!pm.saveFailure().isEmpty())
            state.SkipWithError(qPrintable(pm.saveFailure()));
    }
    QFile::remove(folder + QStringLiteral("/_signs/floor.bin"));
    state.counters["median_ms"] = median(milliseconds);
    state.counters["floor_ms"] = median(floors);
    state.counters["ratio"] = median(milliseconds) / median(floors);
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["signs"] = double(pm.currentProject()->signs.size());
    pm.closeProject(false);
}
BENCHMARK(BM_SaveSign)->Arg(1000)->Arg(50000)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMillisecond);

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
