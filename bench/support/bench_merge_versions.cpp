/*
 * Builds two dictionary versions for merge benchmarks. A is made by BenchDictionary and copied
 * whole into B with `cp -a`. Then every 20th sign of B is edited in a repeating three-step
 * rotation: its glosses changed, it and its video removed, or a new sign added with its own video.
 */
#include "bench_merge_versions.h"

#include "bench_dictionary.h"
#include "core/json_store.h"

#include <QDir>
#include <QFile>
#include <QProcess>

BenchMergeVersions::BenchMergeVersions()
{
    a = root.path() + QStringLiteral("/first/bench");
    b = root.path() + QStringLiteral("/second/bench");
    aFile = BenchDictionary::make(a, {.signs = kSigns});
    // The parent folder must exist so that `cp -a a b` can create b as the copy of a.
    QDir().mkpath(root.path() + QStringLiteral("/second"));
    QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), a, b});
    // `n` counts the touched signs: i=20 (n=0) is changed, i=40 (n=1) removed, i=60 (n=2) gets a
    // new sign, and i=80 (n=0) is changed again. That makes 500 signs in all.
    for (int i = 20, n = 0; i <= kSigns; i += 20, ++n) {
        const QString file = b + QStringLiteral("/_signs/%1.json").arg(i);
        if (n % 3 == 0) {
            Json sign = *JsonStore::readFile(file);
            sign["senses"][0]["glossTexts"] = BenchDictionary::texts("changed" + std::to_string(i));
            JsonStore::writeFile(file, sign);
        } else if (n % 3 == 1) {
            QFile::remove(file);
            QFile::remove(b + QStringLiteral("/_signs/gloss%1_id%1.mp4").arg(i));
        } else {
            // The new id lies past A's range: i=60 gives sign 10060 with sense 100600. The source
            // file 60.json is read and left in place, so B keeps sign 60 and also gains the new
            // one.
            const int id = kSigns + i;
            Json sign = *JsonStore::readFile(file);
            sign["id"] = id;
            sign["path"] = QStringLiteral("/_signs/new%1_id%1.mp4").arg(id).toStdString();
            sign["senses"][0]["id"] = qint64(id) * 10;
            sign["senses"][0]["glossTexts"] = BenchDictionary::texts("new" + std::to_string(id));
            JsonStore::writeFile(b + QStringLiteral("/_signs/%1.json").arg(id), sign);
            QFile video(b + QStringLiteral("/_signs/new%1_id%1.mp4").arg(id));
            video.open(QIODevice::WriteOnly);
            video.write("new video");
        }
    }
}
