// Cost of reading a dictionary of 10,000 signs into memory, next to the cost
// of only reading and parsing the same files.
#include "app/my_app.h"
#include "model/json_store.h"
#include "model/project.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

constexpr int kSigns = 10000;
constexpr int kSensesPerSign = 3;

void touch(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

Json textList(const std::string &text)
{
    return Json::array({Json{{"langId", 1}, {"text", text + " en"}}, Json{{"langId", 2}, {"text", text + " fr"}}});
}

// A dictionary of kSigns signs, each with three senses of two glosses and one
// sentence, every media file present (one byte).
QString makeDictionary(const QString &root)
{
    QDir dir(root);
    for (const char *folder : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
        dir.mkpath(QLatin1String(folder));
    Json project{{"projectName", "Bench"}, {"signLanguage", "BSL"}, {"projectId", "bench"}, {"timeStamp", "100"},
                 {"versionId", "1"}, {"creationDateTime", "2020-12-04T00:00:00+00:00"},
                 {"modifiedDateTime", "2020-12-04T00:01:40+00:00"}, {"talvoVersion", "0.9.6_260801"},
                 {"minTalvoVersion", "0.9.4"}, {"projectCreator", ""}, {"projectDescription", ""},
                 {"signCount", kSigns},
                 {"writtenLanguages", Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                   Json{{"langId", 2}, {"langName", "French"}, {"order", 2}}})},
                 {"dialects", Json::array({Json{{"id", 1}, {"name", "All"}, {"abbr", "A"}, {"focal", true}}})},
                 {"grammarCategories", Json::array()}};
    JsonStore::writeFile(dir.filePath(QStringLiteral("bench.json")), project);
    for (int i = 1; i <= kSigns; ++i) {
        const std::string gloss = "gloss" + std::to_string(i);
        const QString video = QStringLiteral("gloss%1_id%1.mp4").arg(i);
        touch(dir.filePath(QStringLiteral("_signs/") + video));
        Json senses = Json::array();
        for (int s = 0; s < kSensesPerSign; ++s) {
            const qint64 senseId = qint64(i) * 10 + s;
            const QString sentence = QStringLiteral("sentence_id%1.mp4").arg(senseId);
            touch(dir.filePath(QStringLiteral("_sentences/") + sentence));
            senses.push_back(Json{{"id", senseId}, {"dialectIds", Json::array({1})}, {"grammarCategoryId", nullptr},
                                  {"glossTexts", textList(gloss)},
                                  {"sentences", Json::array({Json{{"id", senseId},
                                                                  {"path", ("/_sentences/" + sentence).toStdString()},
                                                                  {"hash", "0123456789abcdef0123456789abcdef"},
                                                                  {"sentenceTexts", textList("a sentence")}}})}});
        }
        const Json sign{{"id", i},
                        {"modifiedDateTime", "2021-01-01T09:30:05.250000+00:00"},
                        {"path", ("/_signs/" + video).toStdString()},
                        {"hash", "0123456789abcdef0123456789abcdef"},
                        {"componentCodes", Json::array({"500", "1000", "10a"})},
                        {"senses", senses},
                        {"extraMediaFiles", Json::array()},
                        {"extraTexts", Json::array()}};
        JsonStore::writeFile(dir.filePath(QStringLiteral("_signs/%1.json").arg(i)), sign);
    }
    return dir.filePath(QStringLiteral("bench.json"));
}

const QString &dictionary()
{
    static QTemporaryDir root;
    static const QString file = makeDictionary(root.path() + QStringLiteral("/bench"));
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
    // The program's own application object, in a private home, off screen.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toLocal8Bit());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    MyApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    dictionary();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
