// Cost of rebuilding the gloss list's rows (walk, filter, sort and show) for
// a dictionary of 50,000 glosses: as the user types in the search box, and
// for other reasons with a text filter in force and without.
#include "finder/finder_list.h"
#include "finder/finder_table_view.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "support/bench_dictionary.h"

#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <random>

namespace {

constexpr int kGlosses = 50000;

// Glosses as users write them: words of several scripts, some with a
// number first or last, some in parentheses, some of two pieces.
std::string glossText(std::mt19937 &random, int index)
{
    static const char *const syllables[] = {"ka", "ha", "lo", "mi", "nu", "pe", "ra", "si", "to", "ve", "ze", "an"};
    static const char *const others[] = {"χέρι", "σπίτι", "дом", "рука", "ملك", "книга", "ψωμί", "βιβλίο"};
    std::string word;
    if (index % 10 == 0) {
        word = others[random() % 8];
    } else {
        for (int i = 0, n = 2 + int(random() % 3); i < n; ++i)
            word += syllables[random() % 12];
    }
    switch (random() % 8) {
    case 0:
        return std::to_string(1 + random() % 20) + " " + word;
    case 1:
        return word + " " + std::to_string(1 + random() % 20);
    case 2:
        return "(" + word + ")";
    case 3:
        return word + "; " + syllables[random() % 12] + syllables[random() % 12];
    default:
        return word;
    }
}

std::unique_ptr<Project> dictionary(const QString &folder)
{
    auto project = std::make_unique<Project>(folder + QStringLiteral("/bench.json"));
    project->writtenLanguages = {WrittenLanguage(Json{{"langId", 1}, {"langName", "English"}, {"order", 1}}),
                                 WrittenLanguage(Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 2}})};
    project->dialects = {Dialect(Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}}),
                         Dialect(Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}}),
                         Dialect(Json{{"id", 3}, {"name", "Coast"}, {"abbr", "C"}, {"focal", false}})};
    project->selected_dialect_ids = {1, 2, 3};
    std::mt19937 random(20201204);
    project->signs.reserve(kGlosses);
    for (qint64 id = 1; id <= kGlosses; ++id) {
        const Json sense{{"id", id * 10},
                         {"dialectIds", Json::array({1 + int(random() % 3)})},
                         {"grammarCategoryId", nullptr},
                         {"glossTexts", Json::array({Json{{"langId", 1}, {"text", glossText(random, int(id))}},
                                                     Json{{"langId", 2}, {"text", "wort"}}})},
                         {"sentences", Json::array()}};
        auto object = std::make_shared<Json>(Json{{"id", id},
                                                  {"path", "/_signs/sign_id" + std::to_string(id) + ".mp4"},
                                                  {"componentCodes", Json::array({"1001", "14c"})},
                                                  {"senses", Json::array({sense})}});
        project->signs.append(std::make_shared<Sign>(*project, object));
    }
    return project;
}

struct Fixture
{
    QTemporaryDir root;
    ProjectManager pm;
    FinderList pane{pm};

    Fixture()
    {
        pm.setCurrentProject(dictionary(root.path()));
        pm.setSearchLangId(1);
        pane.resize(360, 800);
        pane.onProjectOpen(true);
    }
};

// Made in main, so that it ends before the application: a dictionary's
// records are freed on the application's thread pool, gone once main has
// returned.
Fixture *current = nullptr;

Fixture &fixture()
{
    return *current;
}

void rebuild(benchmark::State &state, const QString &filter)
{
    Fixture &f = fixture();
    f.pane.text_filter = filter;
    f.pane.setupList(); // the first rebuild computes the sort keys
    for (auto _ : state) {
        f.pane.setupList();
        benchmark::DoNotOptimize(f.pane.sign_texts.constData());
    }
    state.counters["rows"] = double(f.pane.sign_texts.size());
}

} // namespace

// What typing in the search box costs: the rebuild at the end of the
// delay, with a text filter that changes each time.
static void BM_TypedTextFilter(benchmark::State &state)
{
    Fixture &f = fixture();
    f.pane.text_filter.clear();
    f.pane.setupList();
    const QStringList typed{QStringLiteral("h"), QStringLiteral("ha"), QStringLiteral("hak")};
    int turn = 0;
    for (auto _ : state) {
        f.pane.text_filter = typed.at(turn++ % typed.size());
        f.pane.applyTextFilter();
        benchmark::DoNotOptimize(f.pane.sign_texts.constData());
    }
    state.counters["rows"] = double(f.pane.sign_texts.size());
}
BENCHMARK(BM_TypedTextFilter)->Unit(benchmark::kMillisecond);

// A rebuild for another reason (a save, a dialect filter) with a text
// filter in force: the whole dictionary is walked and sorted again.
static void BM_RebuildWithTextFilter(benchmark::State &state)
{
    rebuild(state, QStringLiteral("ha"));
}
BENCHMARK(BM_RebuildWithTextFilter)->Unit(benchmark::kMillisecond);

static void BM_RebuildWithNumericFilter(benchmark::State &state)
{
    rebuild(state, QStringLiteral("1"));
}
BENCHMARK(BM_RebuildWithNumericFilter)->Unit(benchmark::kMillisecond);

static void BM_RebuildUnfiltered(benchmark::State &state)
{
    rebuild(state, QString());
}
BENCHMARK(BM_RebuildUnfiltered)->Unit(benchmark::kMillisecond);

// The first rebuild after a dictionary opens computes every sort key.
static void BM_FirstRebuildWithTextFilter(benchmark::State &state)
{
    Fixture &f = fixture();
    f.pane.text_filter = QStringLiteral("ha");
    for (auto _ : state) {
        state.PauseTiming();
        f.pane.onProjectClosed();
        f.pane.onProjectOpen(true);
        state.ResumeTiming();
        f.pane.setupList();
    }
    state.counters["rows"] = double(f.pane.sign_texts.size());
}
BENCHMARK(BM_FirstRebuildWithTextFilter)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Fixture made;
    current = &made;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current = nullptr;
    return 0;
}
