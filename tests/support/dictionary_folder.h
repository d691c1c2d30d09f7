#pragma once

#include "core/json_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QFloat16> // lets QCOMPARE's overloads look at JSON values
#include <QTest>

// A dictionary folder built by hand for a test: the project file, sign files
// and media files, written exactly as given.
class DictionaryFolder
{
public:
    // Makes (empty) the folder `name` under `parent`.
    DictionaryFolder(const QString &parent, const QString &name);

    QString dir() const { return m_dir; }
    QString projectFile() const;

    // A project object with the usual keys, in file order, and one written
    // language (id 1, "English").
    static Json projectObject(const QString &name = QStringLiteral("Demo"));
    // A sign object in the stored form with one sense holding one gloss.
    static Json signObject(qint64 id, qint64 senseId, const QString &gloss = QStringLiteral("cat"));

    void writeProject(const Json &project) const;
    void writeSign(qint64 id, const Json &sign, const QString &folder = QStringLiteral("_signs")) const;
    // Writes `bytes` to the file at `relative` (folders made as needed).
    void writeFile(const QString &relative, const QByteArray &bytes = QByteArrayLiteral("x")) const;
    QByteArray read(const QString &relative) const;
    Json readJson(const QString &relative) const;
    bool exists(const QString &relative) const;
    // Every file and folder below the dictionary folder, relative, sorted.
    QStringList tree() const;

private:
    QString m_dir;
};

// The keys of a JSON object, in order.
QStringList keysOf(const Json &object);

namespace QTest {
// Lets QCOMPARE compare JSON values and print them when they differ.
inline bool qCompare(const Json &actual, const Json &expected, const char *actualText, const char *expectedText,
                     const char *file, int line)
{
    return qCompare(QString::fromStdString(actual.dump()), QString::fromStdString(expected.dump()), actualText,
                    expectedText, file, line);
}
} // namespace QTest
