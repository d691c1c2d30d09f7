// Cost of finding the signs that carry a set of component codes in a
// dictionary of 10,000 signs (the search by form), within a dialect filter.
// Its floor, measured in the same run: one plain pass over every sign's
// codes held as integers in one array (counter floor_us, and ratio). The
// first search after the list of signs changed, which builds the index
// again, is shown beside (first_search_us).
#include "model/project.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kSigns = 10000;

QString hex(int value)
{
    return QString::number(value, 16);
}

// Codes of a sign: a sign type, one or two handshapes, one to three
// locations and two or three movement and contact codes, as a sign file
// holds them.
Json codesOf(std::mt19937 &random)
{
    auto pick = [&random](int first, int count) { return first + int(random() % unsigned(count)); };
    Json codes = Json::array();
    codes.push_back(hex(pick(0x1000, 6)).toStdString());
    for (int i = 0, n = pick(1, 2); i < n; ++i)
        codes.push_back(hex(pick(0x100, 0x105)).toStdString());
    for (int i = 0, n = pick(1, 3); i < n; ++i)
        codes.push_back(hex(pick(0x500, 200) * 8 % 0xb00 + 0x500).toStdString());
    for (int i = 0, n = pick(2, 2); i < n; ++i)
        codes.push_back(hex(pick(0x20, 0x60)).toStdString());
    return codes;
}

Json sensesOf(std::mt19937 &random, qint64 signId)
{
    Json senses = Json::array();
    for (int s = 0, n = 1 + int(random() % 3); s < n; ++s) {
        senses.push_back(Json{{"id", signId * 10 + s},
                              {"dialectIds", Json::array({1 + int(random() % 3)})},
                              {"grammarCategoryId", nullptr},
                              {"glossTexts", Json::array({Json{{"langId", 1}, {"text", "gloss"}}})},
                              {"sentences", Json::array()}});
    }
    return senses;
}

// The dictionary searched, built in memory by `main` (no sign files).
Project *searched = nullptr;

Project &dictionary()
{
    return *searched;
}

void fillDictionary(Project &project)
{
    std::mt19937 random(20201204);
    project.signs.reserve(kSigns);
    for (qint64 id = 1; id <= kSigns; ++id) {
        auto object = std::make_shared<Json>(Json{{"id", id},
                                                  {"path", "/_signs/sign_id" + std::to_string(id) + ".mp4"},
                                                  {"componentCodes", codesOf(random)},
                                                  {"senses", sensesOf(random, id)}});
        project.signs.append(std::make_shared<Sign>(project, object));
    }
}

// Search codes taken from a sign in the middle of the dictionary: its sign
// type, first handshape and first location (as many as the argument says).
QStringList searchCodes(int count)
{
    const QStringList &codes = dictionary().signs.at(kSigns / 2)->component_codes;
    QStringList search{codes.at(0), codes.at(1)};
    for (const QString &code : codes) {
        if (code.toInt(nullptr, 16) >= 0x500 && code.toInt(nullptr, 16) < 0x1000) {
            search.append(code);
            break;
        }
    }
    return search.mid(0, count);
}

// The floor: every sign's codes as integers, one array, one pass that keeps
// the signs carrying every search code. Microseconds, the median of 101.
double plainScanMicroseconds(const QStringList &search)
{
    std::vector<int> codes, ends;
    for (const SignPtr &sign : dictionary().signs) {
        for (const QString &code : sign->component_codes)
            codes.push_back(code.toInt(nullptr, 16));
        ends.push_back(int(codes.size()));
    }
    std::vector<int> wanted;
    for (const QString &code : search)
        wanted.push_back(code.toInt(nullptr, 16));
    std::vector<double> times;
    for (int run = 0; run < 101; ++run) {
        QElapsedTimer timer;
        timer.start();
        std::vector<int> found;
        int begin = 0;
        for (int sign = 0; sign < int(ends.size()); ++sign) {
            const auto first = codes.begin() + begin, last = codes.begin() + ends[std::size_t(sign)];
            if (std::all_of(wanted.begin(), wanted.end(), [&](int code) { return std::find(first, last, code) != last; }))
                found.push_back(sign);
            begin = ends[std::size_t(sign)];
        }
        benchmark::DoNotOptimize(found.data());
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The median time of `runs` searches, in microseconds. With `fresh`, the
// index is let go before each, as after a change of the list of signs (a
// save, a load): the search builds it again.
double searchMicroseconds(const QStringList &codes, const QList<qint64> &dialects, int runs = 101, bool fresh = false)
{
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        if (fresh)
            dictionary().componentIndex().forget();
        QElapsedTimer timer;
        timer.start();
        const QList<SignPtr> signs = dictionary().getSignsByComponent(codes, dialects);
        benchmark::DoNotOptimize(signs.data());
        times.push_back(double(timer.nsecsElapsed()) / 1e3);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// The time of the first search after the list of signs changed: the median
// of 11.
double firstSearchMicroseconds(const QStringList &codes, const QList<qint64> &dialects)
{
    return searchMicroseconds(codes, dialects, 11, true);
}

void countFloor(benchmark::State &state, const QStringList &codes, const QList<qint64> &dialects)
{
    const double floor = plainScanMicroseconds(codes);
    state.counters["floor_us"] = floor;
    state.counters["ratio"] = searchMicroseconds(codes, dialects) / floor;
}

} // namespace

static void BM_SignsByComponents(benchmark::State &state)
{
    Project &project = dictionary();
    const QStringList codes = searchCodes(int(state.range(0)));
    const QList<qint64> allDialects{1, 2, 3};
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<SignPtr> signs = project.getSignsByComponent(codes, allDialects);
        found = signs.size();
        benchmark::DoNotOptimize(signs.data());
    }
    state.counters["signs_found"] = double(found);
    countFloor(state, codes, allDialects);
}
BENCHMARK(BM_SignsByComponents)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);

static void BM_SignsByComponentsOneDialect(benchmark::State &state)
{
    Project &project = dictionary();
    const QStringList codes = searchCodes(1);
    qsizetype found = 0;
    for (auto _ : state) {
        const QList<SignPtr> signs = project.getSignsByComponent(codes, {2});
        found = signs.size();
        benchmark::DoNotOptimize(signs.data());
    }
    state.counters["signs_found"] = double(found);
    state.counters["first_search_us"] = firstSearchMicroseconds(codes, {2});
    countFloor(state, codes, {2});
}
BENCHMARK(BM_SignsByComponentsOneDialect)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The dictionary ends before the application: its records are freed on
    // the application's thread pool, which is gone once main has returned.
    QTemporaryDir root;
    Project project(root.path() + QStringLiteral("/bench.json"));
    fillDictionary(project);
    searched = &project;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    searched = nullptr;
    return 0;
}
