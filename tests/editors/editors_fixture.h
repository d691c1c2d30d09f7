#pragma once

// A dictionary for the settings editors, opened with the real manager:
// dialects North (focal), South and East; categories Noun, Verb and Adj;
// languages English, Deutsch and Ελληνικά. North is used by one sign, South
// by three, East by none; Noun by two signs, Verb by one, Adj by none;
// English has glosses in three signs, Deutsch in one, Ελληνικά in none.

#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "manager_test_app.h"
#include "model/list_records.h"
#include "model/project.h"
#include "settings_dialog_fixture.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <memory>

namespace EditorsFixture {

inline ProjectManager &manager() { return *ManagerTestApp::instance()->pm; }

class Dictionary
{
public:
    explicit Dictionary(const QString &name = QStringLiteral("editors"))
        : folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), name)
    {
        getSettings()->remove(QStringLiteral("ProjectSettings"));
        getSettings()->remove(QStringLiteral("Keyboards"));
        getSettings()->remove(QStringLiteral("autoKeyboardSwitchState"));
        folder.writeProject(SettingsDialogFixture::projectWithLists(
            name, 3, {QStringLiteral("English"), QStringLiteral("Deutsch"), QStringLiteral("Ελληνικά")},
            {{QStringLiteral("North"), QStringLiteral("N")},
             {QStringLiteral("South"), QStringLiteral("S")},
             {QStringLiteral("East"), QStringLiteral("E")}},
            {QStringLiteral("Noun"), QStringLiteral("Verb"), QStringLiteral("Adj")}));
        addSign(1, {1, 2}, 1, {{1, "apple"}, {2, "Apfel"}});
        addSign(2, {2}, 1, {{1, "banana"}});
        addSign(3, {2}, 2, {{1, "cherry"}});
    }
    ~Dictionary()
    {
        if (manager().currentProject())
            manager().closeProject(false);
    }

    bool open() { return manager().openProject(folder.projectFile()); }
    Project &project() { return *manager().currentProject(); }

    DictionaryFolder folder;

private:
    void addSign(qint64 id, const QList<qint64> &dialects, qint64 category,
                 const QList<QPair<qint64, const char *>> &glosses)
    {
        Json sign = DictionaryFolder::signObject(id, id * 10);
        Json texts = Json::array();
        for (const auto &[language, text] : glosses)
            texts.push_back(Json{{"langId", language}, {"text", text}});
        Json dialectIds = Json::array();
        for (qint64 dialect : dialects)
            dialectIds.push_back(dialect);
        sign["senses"][0]["dialectIds"] = dialectIds;
        sign["senses"][0]["grammarCategoryId"] = category;
        sign["senses"][0]["glossTexts"] = texts;
        folder.writeSign(id, sign);
    }
};

// Answers the next question box with `button` and notes its texts.
inline void answer(const QString &button) { DialogAnswerer::answer(button); }

} // namespace EditorsFixture
