/*
 * Creates, reads and searches files with Qt's file classes. write checks each step with QVERIFY,
 * so a failed step records a test failure and returns from write, not from the calling test.
 */
#include "test_files.h"

#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace TestFiles {

void write(const QString &path, const QByteArray &content, const std::optional<QDateTime> &modified)
{
    // Makes every missing parent folder first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QVERIFY(file.write(content) == content.size());
    // Flushes before setting the time, so the buffered content has reached the file when its
    // modification time is set.
    QVERIFY(file.flush());
    if (modified)
        QVERIFY(file.setFileTime(*modified, QFileDevice::FileModificationTime));
}

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList tree(const QString &dir)
{
    QStringList entries;
    QDirIterator it(dir, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        entries.append(QDir(dir).relativeFilePath(it.next()));
    entries.sort();
    return entries;
}

bool anyFileHolds(const QString &root, const QByteArray &text)
{
    QDirIterator files(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        // Files that cannot be opened are skipped; each file is read whole.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) {
            qWarning() << "found in" << file.fileName();
            return true;
        }
    }
    return false;
}

} // namespace TestFiles
