// Writing and unpacking the Pelda archive of a 10,000-sign dictionary with
// media (every video 24 KB of incompressible bytes), next to the floors
// measured in the same run on the same folder: `zip -r -q` and `unzip -q`.
// Counters:
//   floor_ms   the zip or unzip run
//   ratio      the program's time over its floor
// The export here is the archive writing of the exporter (every file read
// under the checked-file rules, deflated, the archive read back and checked,
// renamed into place); the inventory before it is not in the figure.
#include "bench_dictionary.h"
#include "exchange/archive_unpacker.h"
#include "exchange/archive_writer.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Fixture
{
    QTemporaryDir root;
    QString folder;
    QStringList files; // relative to the folder
    QString zipArchive;

    Fixture()
    {
        folder = root.path() + QStringLiteral("/bench");
        BenchDictionary::make(folder, {.signs = 10000});
        QRandomGenerator random(7);
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.append(QDir(folder).relativeFilePath(path));
            if (path.endsWith(QLatin1String(".mp4"))) {
                QByteArray bytes(24 * 1024, Qt::Uninitialized);
                random.fillRange(reinterpret_cast<quint32 *>(bytes.data()), bytes.size() / 4);
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
            }
        }
        zipArchive = root.path() + QStringLiteral("/floor.zip");
    }
};

Fixture &fixture()
{
    static Fixture made;
    return made;
}

double runMs(const QString &program, const QStringList &arguments, const QString &in)
{
    QProcess process;
    process.setWorkingDirectory(in);
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    process.waitForFinished(-1);
    return timer.nsecsElapsed() / 1e6;
}

void BM_Export(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString archive = f.root.path() + QStringLiteral("/bench.pelda");
    double floorMs = 0;
    double ownMs = 0;
    for (auto _ : state) {
        QFile::remove(f.zipArchive);
        floorMs = runMs(QStringLiteral("zip"), {QStringLiteral("-r"), QStringLiteral("-q"), f.zipArchive, QStringLiteral("bench")},
                        f.root.path());
        QElapsedTimer timer;
        timer.start();
        ArchiveWriter writer(f.folder, archive);
        writer.open();
        for (const QString &file : std::as_const(f.files))
            writer.add(QStringLiteral("bench/") + file, f.folder + QLatin1Char('/') + file);
        if (!writer.finish() || !writer.commit(QFile::ReadOwner | QFile::WriteOwner))
            state.SkipWithError("the archive was not written");
        ownMs = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ownMs / 1000);
    }
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = ownMs / floorMs;
}

void BM_Import(benchmark::State &state)
{
    Fixture &f = fixture();
    const QString archive = f.root.path() + QStringLiteral("/bench.pelda");
    if (!QFile::exists(archive) || !QFile::exists(f.zipArchive)) {
        state.SkipWithError("run after the export");
        return;
    }
    double floorMs = 0;
    double ownMs = 0;
    for (auto _ : state) {
        const QString unzipped = f.root.path() + QStringLiteral("/unzipped");
        QDir(unzipped).removeRecursively();
        QDir().mkpath(unzipped);
        floorMs = runMs(QStringLiteral("unzip"), {QStringLiteral("-q"), f.zipArchive}, unzipped);
        const QString target = f.root.path() + QStringLiteral("/imported");
        QDir(target).removeRecursively();
        QElapsedTimer timer;
        timer.start();
        ArchiveUnpacker unpacker(archive, target, QStringLiteral("imported.json"));
        if (!unpacker.open() || unpacker.unpack([](int) { return true; }) != ArchiveUnpacker::Outcome::Done)
            state.SkipWithError("the archive was not unpacked");
        ownMs = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(ownMs / 1000);
    }
    state.counters["floor_ms"] = floorMs;
    state.counters["ratio"] = ownMs / floorMs;
}

} // namespace

BENCHMARK(BM_Export)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Import)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char **argv)
{
    BenchDictionary::useHome(QDir::tempPath() + QStringLiteral("/talvo-bench-archives-home"));
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
