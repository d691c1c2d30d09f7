/*
 * Generates a benchmark dictionary on disk. make creates the four media folders and writes the
 * project file from projectObject. Then, for each sign, it writes a one-byte video and a JSON file
 * under _signs, with senses built in place and, if asked, sentences from sentencesOf, which also
 * creates each sentence's video. texts gives the two-language text pairs used by glosses,
 * sentences and extra texts. useHome only changes the environment, so it must run before the
 * program object it is meant for is created.
 */
#include "bench_dictionary.h"

#include <QDir>
#include <QFile>

namespace BenchDictionary {

namespace {

// Creates or truncates `path` and writes the single byte "x"; QFile closes the file when it goes
// out of scope.
void touch(const QString &path)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write("x");
}

// Fixed metadata: langId 1 and 2 are the same ids texts() uses, and dialect id 1 is the one every
// sense lists in dialectIds.
Json projectObject(int signs)
{
    return Json{{"projectName", "Bench"}, {"signLanguage", "BSL"}, {"projectId", "bench"}, {"timeStamp", "100"},
                {"versionId", "1"}, {"creationDateTime", "2020-12-04T00:00:00+00:00"},
                {"modifiedDateTime", "2020-12-04T00:01:40+00:00"}, {"talvoVersion", "0.9.6_260801"},
                {"minTalvoVersion", "0.9.4"}, {"projectCreator", ""}, {"projectDescription", ""},
                {"signCount", signs},
                {"writtenLanguages", Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                                  Json{{"langId", 2}, {"langName", "French"}, {"order", 2}}})},
                {"dialects", Json::array({Json{{"id", 1}, {"name", "All"}, {"abbr", "A"}, {"focal", true}}})},
                {"grammarCategories", Json::array()}};
}

// The sentence's id and file name come from the sense id: sense 31 gets sentence_id31.mp4. With
// `withFile` false the JSON still names that file, but nothing is written to disk.
Json sentencesOf(const QDir &dir, qint64 senseId, bool withFile)
{
    const QString sentence = QStringLiteral("sentence_id%1.mp4").arg(senseId);
    if (withFile)
        touch(dir.filePath(QStringLiteral("_sentences/") + sentence));
    return Json::array({Json{{"id", senseId},
                             {"path", ("/_sentences/" + sentence).toStdString()},
                             {"hash", "0123456789abcdef0123456789abcdef"},
                             {"sentenceTexts", texts("a sentence")}}});
}

} // namespace

// The text in langId 1 ends in " en" and in langId 2 ends in " fr": texts("gloss5") gives "gloss5
// en" and "gloss5 fr".
Json texts(const std::string &text)
{
    return Json::array({Json{{"langId", 1}, {"text", text + " en"}}, Json{{"langId", 2}, {"text", text + " fr"}}});
}

QString make(const QString &folder, const Shape &shape)
{
    QDir dir(folder);
    // mkpath also creates `folder` itself and any missing parents, so the dictionary folder need
    // not exist beforehand.
    for (const char *media : {"_signs", "_sentences", "_extra_videos", "_extra_pictures"})
        dir.mkpath(QLatin1String(media));
    JsonStore::writeFile(dir.filePath(QStringLiteral("bench.json")), projectObject(shape.signs));
    for (int i = 1; i <= shape.signs; ++i) {
        const std::string gloss = "gloss" + std::to_string(i);
        // Both %1 take `i`, so sign 7 gets gloss7_id7.mp4. Other benchmarks rebuild names from
        // this same pattern.
        const QString video = QStringLiteral("gloss%1_id%1.mp4").arg(i);
        touch(dir.filePath(QStringLiteral("_signs/") + video));
        Json senses = Json::array();
        for (int s = 0; s < shape.sensesPerSign; ++s) {
            // Sense ids are the sign id times ten plus the sense index: sign 7 gets 70, 71 and so
            // on. They stay unique only while sensesPerSign is at most 10.
            const qint64 senseId = qint64(i) * 10 + s;
            senses.push_back(Json{{"id", senseId}, {"dialectIds", Json::array({1})}, {"grammarCategoryId", nullptr},
                                  {"glossTexts", texts(gloss)},
                                  {"sentences", shape.sentences ? sentencesOf(dir, senseId, shape.sentenceFiles) : Json::array()}});
        }
        // Every sign carries the same modification time and the same placeholder hash, whatever
        // its video holds.
        const Json sign{{"id", i},
                        {"modifiedDateTime", "2021-01-01T09:30:05.250000+00:00"},
                        {"path", ("/_signs/" + video).toStdString()},
                        {"hash", "0123456789abcdef0123456789abcdef"},
                        {"componentCodes", Json::array({"500", "1000", "10a"})},
                        {"senses", senses},
                        {"extraMediaFiles", Json::array()},
                        {"extraTexts", shape.extraText ? texts("a note") : Json::array()}};
        // Each sign's JSON is named by its id, e.g. _signs/7.json.
        JsonStore::writeFile(dir.filePath(QStringLiteral("_signs/%1.json").arg(i)), sign);
    }
    return dir.filePath(QStringLiteral("bench.json"));
}

void useHome(const QString &home)
{
    // HOME and the settings folder both point into `home`, so the program reads and writes no
    // settings outside it.
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home + QStringLiteral("/config")).toLocal8Bit());
    // An offscreen platform is forced only when none was set; a QT_QPA_PLATFORM already in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

} // namespace BenchDictionary
