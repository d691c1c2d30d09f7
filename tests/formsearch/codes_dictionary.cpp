/*
 * Builds the fixture dictionary for the form search tests: writeCodesDictionary writes a
 * three-dialect project and one sign file per FixtureSign into a DictionaryFolder. CodesDictionary
 * writes into a sandbox folder, opens it with the test application's shared manager and, on
 * destruction, closes it and clears the editing flag and current sign.
 */
#include "codes_dictionary.h"

#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "test_registry.h"

void writeCodesDictionary(const DictionaryFolder &folder, const QList<FixtureSign> &signs)
{
    Json project = DictionaryFolder::projectObject();
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}},
                                       Json{{"id", 3}, {"name", "West"}, {"abbr", "W"}, {"focal", false}}});
    folder.writeProject(project);
    for (const FixtureSign &fixture : signs) {
        // Each sign gets id plus 100 and the name signN. Its componentCodes and its first sense's
        // dialectIds are replaced by the fixture's lists.
        Json sign = DictionaryFolder::signObject(fixture.id, 100 + fixture.id, QStringLiteral("sign%1").arg(fixture.id));
        sign["componentCodes"] = Json::array();
        for (const QString &code : fixture.codes)
            sign["componentCodes"].push_back(code.toStdString());
        sign["senses"][0]["dialectIds"] = Json::array();
        for (qint64 dialect : fixture.dialects)
            sign["senses"][0]["dialectIds"].push_back(dialect);
        folder.writeSign(fixture.id, sign);
    }
}

CodesDictionary::CodesDictionary(const QStringList &codes)
    : CodesDictionary({FixtureSign{1, codes}})
{
}

CodesDictionary::CodesDictionary(std::initializer_list<FixtureSign> signs)
    : folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), QStringLiteral("codes"))
    , manager(ManagerTestApp::instance()->pm)
{
    writeCodesDictionary(folder, signs);
    manager->openProject(folder.projectFile());
}

CodesDictionary::~CodesDictionary()
{
    // The manager is shared by every test, so editing and the open sign are reset for the next
    // one.
    manager->closeProject(false);
    manager->editing = false;
    manager->sign.reset();
}

QStringList textsOf(const Json &codes)
{
    QStringList texts;
    for (const Json &code : codes)
        texts.append(JsonStore::toQString(code));
    return texts;
}
