// Cost of upgrading a dictionary of an older release: a store of 10,000
// signs written by release 0.4.0, with its media files (sign videos, example
// sentences, extra videos and pictures), brought to the last layout of the
// old store step by step, its media files renamed on disk
// (BM_UpgradeStore); and of opening such a store through the dictionary
// manager, upgraded, converted and taken over by the dictionary model
// (BM_OpenOldStore), next to its floor measured in the same run: opening
// the result once more. Counters (medians):
//   floor_ms   opening the converted dictionary again
//   ratio      the old store's whole open / floor_ms
#include "bench_dictionary.h"
#include "core/shipped_resources.h"
#include "legacy/csaw.h"
#include "legacy/old_dictionary_support.h"
#include "legacy/talvo_database_manager.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "old_store_builder.h"
#include "shell/dialog_answerer.h"

#include "core/settings_store.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QInputDialog>
#include <algorithm>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kSigns = 10000;

void touch(const QString &path)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("x");
}

QString name(const char *stem, int id, const char *extension = ".mp4")
{
    return QStringLiteral("%1%2%3").arg(QLatin1String(stem)).arg(id).arg(QLatin1String(extension));
}

// Every sign has a video, a sense with glosses in two languages and three
// component codes; every second sign an example sentence, every tenth an
// extra video and picture, every hundredth a placeholder sense and codes
// that the upgrade replaces.
void seedSign(OldStoreBuilder &b, const QString &dir, int id)
{
    b.row("citation", {"id", "path"}, {id, name("sign", id)});
    touch(dir + QStringLiteral("/citations/") + name("sign", id));
    b.row("glossID", {"id"}, {id}).row("gloss_citation", {"gloss_id", "citation_id"}, {id, id});
    b.row("glossText", {"gloss_id", "lang_id", "text"}, {id, 1, QStringLiteral("gloss %1").arg(id)})
        .row("glossText", {"gloss_id", "lang_id", "text"}, {id, 2, QStringLiteral("glose %1").arg(id)});
    if (id % 2)
        b.row("gloss_dialect", {"citation_id", "gloss_id", "dialect_id"}, {id, id, 1 + id % 3});
    if (id % 3 == 0)
        b.row("gloss_type", {"citation_id", "gloss_id", "type_id"}, {id, id, 1 + id % 2});
    for (int code : {0x100 + id % 0x100, 0x500 + (id % 150) * 8, 0x20 + id % 0x40})
        b.row("component_citation", {"component_id", "citation_id"}, {code, id});
    if (id % 2 == 0) {
        b.row("sentenceVideo", {"id", "path"}, {id, name("sentence", id)});
        touch(dir + QStringLiteral("/sentences/") + name("sentence", id));
        b.row("sentenceTextID", {"id"}, {id}).row("sentenceText", {"id", "lang_id", "text"}, {id, 1, "example"});
        b.row("sentence", {"id", "video_id", "text_id"}, {id, id, id})
            .row("sentence_citation", {"citation_id", "gloss_id", "sentence_id"}, {id, id, id});
    }
    if (id % 10 == 0) {
        b.row("exVideo", {"id", "path"}, {id, name("extra", id)})
            .row("exVideo_gloss", {"exVideo_id", "citation_id", "gloss_id"}, {id, id, id})
            .row("exPicture", {"id", "path"}, {id, name("picture", id, ".png")})
            .row("exPicture_gloss", {"exPicture_id", "citation_id", "gloss_id"}, {id, id, id});
        touch(dir + QStringLiteral("/explanatory_videos/") + name("extra", id));
        touch(dir + QStringLiteral("/explanatory_pictures/") + name("picture", id, ".png"));
    }
    if (id % 100 == 0) {
        const int placeholder = kSigns + id;
        b.row("glossID", {"id"}, {placeholder}).row("gloss_citation", {"gloss_id", "citation_id"}, {placeholder, id});
        b.row("glossText", {"gloss_id", "lang_id", "text"}, {placeholder, 1, "###"});
        b.row("component_citation", {"component_id", "citation_id"}, {0x504, id})
            .row("component_citation", {"component_id", "citation_id"}, {0x14d, id});
    }
}

// The generated dictionary, made once: the store and its media folders.
QString templateDictionary(const QString &root)
{
    const QString dir = root + QStringLiteral("/template");
    for (const char *folder : {"citations", "sentences", "explanatory_videos", "explanatory_pictures"})
        QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(folder));
    OldStoreBuilder b(dir + QStringLiteral("/bench.sqlite"), QStringLiteral("0.4.0"));
    b.row("writtenLanguage", {"id", "name", "focal"}, {1, "English", "true"})
        .row("writtenLanguage", {"id", "name", "focal"}, {2, "French", "false"});
    for (int dialect : {1, 2, 3})
        b.row("dialect", {"id", "name", "abbrv", "focal"},
              {dialect, QStringLiteral("D%1").arg(dialect), "d", dialect == 1});
    b.row("type", {"id", "name"}, {1, "Noun"}).row("type", {"id", "name"}, {2, "Verb"});
    for (int code = 0x20; code < 0x1000; ++code)
        b.row("component", {"id", "code"}, {code, QString::number(code, 16)});
    for (int id = 1; id <= kSigns; ++id)
        seedSign(b, dir, id);
    b.close();
    if (!b.ok())
        qFatal("cannot build the store: %s", qPrintable(b.error()));
    return dir;
}

void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(source, target);
    }
}

} // namespace

static void BM_UpgradeStore(benchmark::State &state)
{
    QTemporaryDir root;
    const QString source = templateDictionary(root.path());
    const QString codes = root.path() + QStringLiteral("/codes_convert.txt");
    QFile codesFile(codes);
    if (codesFile.open(QIODevice::WriteOnly))
        codesFile.write("# a few codes of the generated dictionary\n120,121,122\n530,000\n");
    codesFile.close();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString dir = root.path() + QStringLiteral("/run%1").arg(++run);
        copyTree(source, dir);
        state.ResumeTiming();
        TalvoDatabaseManager store;
        if (!store.openDb(dir + QStringLiteral("/bench.sqlite"), true))
            state.SkipWithError("the store does not open");
        store.setCodesConvert(codes);
        if (store.updateDB(Csaw::getPermission()) != UpgradeOutcome::Upgraded)
            state.SkipWithError("the upgrade did not end");
        store.close();
        state.PauseTiming();
        QDir(dir).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["signs"] = kSigns;
}
BENCHMARK(BM_UpgradeStore)->Iterations(3)->Unit(benchmark::kMillisecond);

static void BM_OpenOldStore(benchmark::State &state)
{
    QTemporaryDir root;
    const QString source = templateDictionary(root.path());
    ProjectManager &pm = *ManagerTestApp::instance()->pm;
    std::vector<double> opens;
    std::vector<double> floors;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString dir = root.path() + QStringLiteral("/run%1/bench").arg(++run);
        copyTree(source, dir);
        // The store grants read-write: its sign language is asked.
        DialogAnswerer::answerWith([](QDialog &dialog) {
            if (auto *question = qobject_cast<QInputDialog *>(&dialog)) {
                question->setTextValue(QStringLiteral("BSL"));
                question->accept();
            }
        });
        state.ResumeTiming();
        QElapsedTimer timer;
        timer.start();
        if (!pm.openProject(dir + QStringLiteral("/bench.sqlite")))
            state.SkipWithError("the old store did not open");
        opens.push_back(double(timer.nsecsElapsed()) / 1e6);
        state.PauseTiming();
        const QString converted = pm.current_project_filename().value_or(QString());
        pm.closeProject();
        timer.restart();
        if (!pm.openProject(converted))
            state.SkipWithError("the converted dictionary did not open again");
        floors.push_back(double(timer.nsecsElapsed()) / 1e6);
        pm.closeProject();
        // The runs' folders stay until the end: a file system without a
        // journal passes over the inodes of files deleted in the last
        // minute when it makes new ones, so deleting some 40,000 files here
        // would slow the next run's writes, which no user's open follows.
        state.ResumeTiming();
    }
    std::sort(opens.begin(), opens.end());
    std::sort(floors.begin(), floors.end());
    const double floor = floors.empty() ? 0 : floors[floors.size() / 2];
    state.counters["signs"] = kSigns;
    state.counters["floor_ms"] = floor;
    state.counters["ratio"] = floor > 0 ? opens[opens.size() / 2] / floor : 0;
}
BENCHMARK(BM_OpenOldStore)->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    BenchDictionary::useHome(home.path());
    ManagerTestApp app(argc, argv);
    app.pm->setOldDictionaries(
        std::make_shared<OldDictionarySupport>(app.shippedResources().path(QStringLiteral("codes_convert"))));
    DialogAnswerer::setUnattended(true);
    getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
