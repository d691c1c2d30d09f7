/*
 * Builds a small sign dictionary in the test sandbox through DictionaryFolder, opens it with the
 * shared application's ProjectManager and shows it in a FinderList held in an owned window.
 * addSign writes one sign file per call, and open writes the project file, opens it and sets the
 * list up the way the program does on opening. texts and rows then read the list's sign_texts in
 * display order. The destructor tears things down in reverse: first the window, which takes the
 * list with it, then the open project.
 */
#include "finder_fixture.h"

#include "manager_test_app.h"
#include "core/settings_store.h"
#include "model/project.h"
#include "model/project_queries.h"
#include "test_registry.h"

FinderFixture::FinderFixture()
    : pm(ManagerTestApp::instance()->pm)
    , window(std::make_unique<QWidget>())
    , m_folder(std::make_unique<DictionaryFolder>(TestRegistry::sandbox(), QStringLiteral("dicts/finder")))
{
    // Every test opens a dictionary of the same path: no language choice of
    // an earlier test carries over.
    getSettings()->remove(QStringLiteral("ProjectSettings"));
    window->resize(1200, 800);
    // The list is created with the window as its parent, so window.reset() in the destructor also
    // deletes it, and pane is never deleted on its own.
    pane = new FinderList(*pm, window.get());
}

FinderFixture::~FinderFixture()
{
    // The window and its list go first, while the project they show is still open.
    window.reset();
    pm->closeProject(false);
    pm->sign.reset();
}

void FinderFixture::addSign(qint64 id, const QString &englishGloss)
{
    // This builds one sense whose id is ten times the sign id, with dialect 1 and one English
    // gloss (language 1). For example, addSign(7, "tree") gives sense 70.
    addSign(id, {{id * 10, {1}, {{1, englishGloss}}}});
}

void FinderFixture::addSign(qint64 id, const QList<SenseSpec> &senses)
{
    Json senseObjects = Json::array();
    for (const SenseSpec &sense : senses) {
        Json glosses = Json::array();
        for (const auto &[language, text] : sense.glosses)
            glosses.push_back(Json{{"langId", language}, {"text", text.toStdString()}});
        Json dialects = Json::array();
        for (qint64 dialect : sense.dialects)
            dialects.push_back(dialect);
        senseObjects.push_back(Json{{"id", sense.id},
                                    {"dialectIds", dialects},
                                    {"grammarCategoryId", nullptr},
                                    {"glossTexts", glosses},
                                    {"sentences", Json::array()}});
    }
    // The sign starts from the folder's standard sign object, and only its senses are replaced.
    Json sign = DictionaryFolder::signObject(id, 0);
    sign["senses"] = senseObjects;
    m_folder->writeSign(id, sign);
}

bool FinderFixture::open(bool withDialects)
{
    Json project = DictionaryFolder::projectObject();
    project["writtenLanguages"] = Json::array({Json{{"langId", 1}, {"langName", "English"}, {"order", 1}},
                                               Json{{"langId", 2}, {"langName", "Deutsch"}, {"order", 2}},
                                               Json{{"langId", 3}, {"langName", "Ελληνικά"}, {"order", 3}}});
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}},
                                       Json{{"id", 3}, {"name", "Coast"}, {"abbr", "C"}, {"focal", false}}});
    // Without dialects the project still lists the three languages; only its dialect list is
    // empty.
    if (!withDialects)
        project["dialects"] = Json::array();
    m_folder->writeProject(project);
    // When opening fails, the list is not told about any project and stays as it was.
    if (!pm->openProject(m_folder->projectFile()))
        return false;
    pane->onProjectOpen(true);
    // The manager's and the list's dialect selections are both set to empty, so each test starts
    // from the same filter.
    pm->setSelectedDialectIds({});
    pane->filterByDialects({});
    return true;
}

QStringList FinderFixture::texts() const
{
    QStringList all;
    for (const GlossRow &row : pane->sign_texts)
        all.append(row.text);
    return all;
}

QStringList FinderFixture::rows() const
{
    QStringList all;
    for (const GlossRow &row : pane->sign_texts)
        all.append(QStringLiteral("%1/%2/%3:%4")
                       .arg(ProjectQueries::idText(row.sign_id), ProjectQueries::idText(row.sense_id))
                       .arg(row.sense_field)
                       .arg(row.text));
    return all;
}
