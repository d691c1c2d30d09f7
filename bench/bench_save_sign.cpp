// Time of one sign save, from the sign-data record to the sign file and the
// dictionary file's stamp, in a read-write dictionary of 10,000 signs: 1,000
// new signs are saved one after another, without media to import. The
// counter median_ms is the median time of one save.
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

constexpr int kSigns = 10000;
constexpr int kSaves = 1000;

// The dictionary, with one more video in it that every new sign uses.
QString makeDictionary(const QString &folder)
{
    const QString file = BenchDictionary::make(folder, {.signs = kSigns});
    QFile shared(folder + QStringLiteral("/_signs/shared_id0.mp4"));
    shared.open(QIODevice::WriteOnly);
    shared.write("x");
    return file;
}

// The record of a new sign whose video already lies in the dictionary.
SignData newSignRecord(ProjectManager &pm, int number)
{
    const QString video = pm.getCurrentProjectDir() + QStringLiteral("/_signs/shared_id0.mp4");
    Json record = Json::object();
    record["id"] = pm.getNewSignId();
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

} // namespace

static void BM_SaveSign(benchmark::State &state)
{
    QTemporaryDir root;
    ProjectManager &pm = *ManagerTestApp::instance()->pm;
    if (!pm.openProject(makeDictionary(root.path() + QStringLiteral("/bench")))) {
        state.SkipWithError("the dictionary did not open");
        return;
    }
    std::vector<double> milliseconds;
    milliseconds.reserve(kSaves);
    int number = 0;
    for (auto _ : state) {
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
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p90_ms"] = milliseconds[milliseconds.size() * 9 / 10];
    state.counters["signs"] = double(pm.currentProject()->signs.size());
    pm.closeProject(false);
}
BENCHMARK(BM_SaveSign)->Iterations(kSaves)->UseManualTime()->Unit(benchmark::kMillisecond);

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
