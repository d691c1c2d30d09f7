// Cost of finding the signs that carry a set of component codes in a
// dictionary of 10,000 signs (the search by form), within a dialect filter.
#include "model/project.h"

#include <QCoreApplication>
#include <QTemporaryDir>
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

// A dictionary whose 10,000 signs are built in memory (no sign files).
Project &dictionary()
{
    static QTemporaryDir root;
    static Project project(root.path() + QStringLiteral("/bench.json"));
    if (!project.signs.isEmpty())
        return project;
    std::mt19937 random(20201204);
    project.signs.reserve(kSigns);
    for (qint64 id = 1; id <= kSigns; ++id) {
        auto object = std::make_shared<Json>(Json{{"id", id},
                                                  {"path", "/_signs/sign_id" + std::to_string(id) + ".mp4"},
                                                  {"componentCodes", codesOf(random)},
                                                  {"senses", sensesOf(random, id)}});
        project.signs.append(std::make_shared<Sign>(project, object));
    }
    return project;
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
}
BENCHMARK(BM_SignsByComponents)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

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
}
BENCHMARK(BM_SignsByComponentsOneDialect)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    dictionary();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
