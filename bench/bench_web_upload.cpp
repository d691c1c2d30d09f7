// Uploading a 10,000-sign dictionary into a storage bucket (the tests' fake
// storage server on this machine, every signature checked), then again
// after the videos of 10 signs changed. The counters give the requests each
// upload made: the second should put only those 10 files and the two
// control files.
#include "app/my_app.h"
#include "bench_dictionary.h"
#include "exchange/upload_host.h"
#include "exchange/upload_session_store.h"
#include "exchange/uploaded_files.h"
#include "exchange/web_uploader.h"
#include "fake_storage_server.h"
#include "manager/project_manager.h"

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

// Size of the generated dictionary, one one-byte video and one JSON file per sign.
constexpr int kSigns = 10000;
// Number of sign videos overwritten before the second upload.
constexpr int kChanged = 10;

// Shared across both benchmarks through bench(): one dictionary and one fake bucket live for the
// whole process. The second benchmark therefore uploads against what the first left in the bucket.
struct UploadBench
{
    QTemporaryDir root;
    // Members are built in declaration order, so `root` exists before make() writes into its path.
    QString projectFile = BenchDictionary::make(root.path() + QStringLiteral("/bench"), {.signs = kSigns});
    FakeStorageServer storage{QStringLiteral("bench-bucket")};
    const QString base = QStringLiteral("https://service.example/");

    UploadBench()
    {
        FakeStorageServer::serveAsStorage(storage.root());
        // Seeds an inventory with an empty file list under bench/public/, the same prefix the
        // variant in upload() targets.
        storage.store(QStringLiteral("bench/public/bench.inventory"), R"({"files": []})");
    }

    UploadGrant grant() const
    {
        // The credentials come from the fake server itself, so its signature checks can accept the
        // requests.
        return {{storage.accessKeyId, storage.secretAccessKey, storage.sessionToken, storage.region},
                storage.bucket, QStringLiteral("u-1"), QStringLiteral("bench@example.org"), QString()};
    }

    // One upload as the dialog runs it; whether it finished.
    bool upload(ProjectManager &pm)
    {
        ManagerUploadHost host(pm);
        UploadedFiles uploaded(host.projectDir(), host.projectId());
        uploaded.read();
        const UploadSessionStore sessions(host.projectId(), base, QStringLiteral("bench"));
        bool abort = false;
        WebUploader::Services services;
        // Each reauthentication hands back a fresh grant from the same fake credentials.
        services.reauthenticate = [this] { return std::optional<UploadGrant>(grant()); };
        services.unlock = [] {};
        // Answering true lets the upload go on when the web copy is newer than the local one.
        services.overwriteNewerWebCopy = [] { return true; };
        WebUploader uploader(host, sessions, uploaded, abort, services);
        // The session count is read from the store for the "public" variant.
        UploadVariant variant{QStringLiteral("public"), QStringLiteral("s-1"), QStringLiteral("bench/public/"),
                              QString(), sessions.sessionCount(QStringLiteral("public")), false};
        const bool finished = uploader.upload(variant, grant()) == WebUploader::Outcome::Finished;
        // Working files are removed after every run, whether or not it finished.
        uploader.removeWorkingFiles();
        return finished;
    }

    void count(benchmark::State &state, int puts, int heads, int gets)
    {
        // Baselines are subtracted, so each benchmark reports only its own requests. The
        // refused-signature check, in contrast, counts over the whole process.
        state.counters["puts"] = storage.requests("PUT") - puts;
        state.counters["heads"] = storage.requests("HEAD") - heads;
        state.counters["gets"] = storage.requests("GET") - gets;
        if (storage.refusedSignatures() != 0)
            state.SkipWithError("a request was refused for its signature");
    }
};

// Built on first call; main calls it before the benchmarks run, so building the 10,000-sign
// dictionary is never timed.
UploadBench &bench()
{
    static UploadBench made;
    return made;
}

} // namespace

// Times the uploads of `state` and counts the requests they sent.
static void timeUploads(benchmark::State &state, ProjectManager &pm)
{
    const int puts = bench().storage.requests("PUT");
    const int heads = bench().storage.requests("HEAD");
    const int gets = bench().storage.requests("GET");
    for (auto _ : state) {
        if (!bench().upload(pm))
            state.SkipWithError("the upload did not finish");
    }
    bench().count(state, puts, heads, gets);
}

static void BM_FirstUpload(benchmark::State &state)
{
    ProjectManager &pm = *MyApp::instance()->pm;
    // The project stays open afterwards; BM_UploadAfterTenSignsChanged relies on that, as it never
    // opens it and closes it at the end.
    if (!pm.openProject(bench().projectFile)) {
        state.SkipWithError("the dictionary did not open");
        return;
    }
    timeUploads(state, pm);
}
BENCHMARK(BM_FirstUpload)->Unit(benchmark::kSecond)->Iterations(1);

static void BM_UploadAfterTenSignsChanged(benchmark::State &state)
{
    ProjectManager &pm = *MyApp::instance()->pm;
    const QString signs = bench().root.path() + QStringLiteral("/bench/_signs/");
    for (int i = 1; i <= kChanged; ++i) {
        // i*97 picks signs 97, 194, … 970, all within the generated range and named as
        // BenchDictionary names them.
        QFile video(signs + QStringLiteral("gloss%1_id%1.mp4").arg(i * 97));
        // New content changes each video's size and bytes, so only these 10 should count as
        // changed.
        if (!video.open(QIODevice::WriteOnly) || video.write("re-recorded") < 0)
            state.SkipWithError("a video could not be changed");
    }
    timeUploads(state, pm);
    pm.closeProject(false);
}
BENCHMARK(BM_UploadAfterTenSignsChanged)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char **argv)
{
    QTemporaryDir home;
    // The private home is set before MyApp exists, so the app reads its settings from there;
    // `home` outlives `app`.
    BenchDictionary::useHome(home.path());
    MyApp app(argc, argv);
    benchmark::Initialize(&argc, argv);
    bench();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
