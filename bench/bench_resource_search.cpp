// Cost of finding the shipped resources beside the program at start-up.
#include "core/shipped_resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_ResourceSearch(benchmark::State &state)
{
    QTemporaryDir root;
    const QString program = root.path() + QStringLiteral("/talvo");
    QFile(program).open(QIODevice::WriteOnly);
    // Each name the Linux platform lists gets a folder beside the empty program file, so every
    // search runs where all of them exist.
    for (const QString &name : ShippedResources::namesFor(ShippedResources::Platform::Linux))
        QDir(root.path()).mkpath(name);
    // One object serves every iteration, so later searches repeat on an already searched instance.
    ShippedResources resources;
    for (auto _ : state) {
        resources.search(program, ShippedResources::Platform::Linux);
        // DoNotOptimize keeps the ffmpeg lookup's result from being optimized away.
        benchmark::DoNotOptimize(resources.ffmpeg(ShippedResources::Platform::Linux));
    }
}
BENCHMARK(BM_ResourceSearch);

BENCHMARK_MAIN();
