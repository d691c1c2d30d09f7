#pragma once

#include <QString>
#include <QTemporaryDir>

// Two versions of a 10,000-sign dictionary in a temporary folder: A as
// BenchDictionary makes it, and B, a copy differing in every 20th sign
// (changed, removed or new with a video of its own, in turn).
struct BenchMergeVersions
{
    static constexpr int kSigns = 10000;

    BenchMergeVersions();

    QTemporaryDir root;
    QString a;
    QString b;
    QString aFile;
};
