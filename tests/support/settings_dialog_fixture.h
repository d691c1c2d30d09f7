#pragma once

// What the tests of the dictionary settings dialogs share, whether they run
// a dialog alone (tests/editors) or through the main window's commands
// (tests/window): dictionaries with lists, the dialogs' buttons as a user
// sees them, typing into a field, another user's change on disk and the
// lock files left behind.

#include "dictionary_folder.h"

#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTest>
#include <functional>

namespace SettingsDialogFixture {

// A dialect as written: name and abbreviation.
using DialectEntry = QPair<QString, QString>;

// The project object named `name` holding `signCount` signs and these lists,
// each numbered from 1 in the order given: written languages (in that
// order), dialects (the first one focal) and grammar categories. An empty
// list leaves the project object's own.
inline Json projectWithLists(const QString &name, qint64 signCount, const QStringList &languages,
                             const QList<DialectEntry> &dialects, const QStringList &categories)
{
    Json project = DictionaryFolder::projectObject(name);
    project["signCount"] = signCount;
    if (!languages.isEmpty()) {
        Json rows = Json::array();
        for (qsizetype i = 0; i < languages.size(); ++i)
            rows.push_back(Json{{"langId", i + 1}, {"langName", languages[i].toStdString()}, {"order", i + 1}});
        project["writtenLanguages"] = rows;
    }
    if (!dialects.isEmpty()) {
        Json rows = Json::array();
        for (qsizetype i = 0; i < dialects.size(); ++i)
            rows.push_back(Json{{"id", i + 1},
                                {"name", dialects[i].first.toStdString()},
                                {"abbr", dialects[i].second.toStdString()},
                                {"focal", i == 0}});
        project["dialects"] = rows;
    }
    if (!categories.isEmpty()) {
        Json rows = Json::array();
        for (qsizetype i = 0; i < categories.size(); ++i)
            rows.push_back(Json{{"id", i + 1}, {"name", categories[i].toStdString()}});
        project["grammarCategories"] = rows;
    }
    return project;
}

// The push button of `dialog` a user sees with the text `text`; null when
// none is shown.
inline QPushButton *shownButton(QDialog &dialog, const QString &text)
{
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->text() == text && candidate->isVisibleTo(&dialog))
            return candidate;
    }
    return nullptr;
}

// The texts of every push button `dialog` shows, sorted.
inline QStringList shownButtonTexts(QDialog &dialog)
{
    QStringList texts;
    for (QPushButton *candidate : dialog.findChildren<QPushButton *>()) {
        if (candidate->isVisibleTo(&dialog) && !candidate->text().isEmpty())
            texts << candidate->text();
    }
    texts.sort();
    return texts;
}

// Replaces the text of `line` as a user does: selects it, deletes it and
// types `text` key by key (any script).
inline void retype(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// Another user's change of the project file: `change` on its content and a
// newer time stamp.
inline void changeOnDisk(const DictionaryFolder &folder, const std::function<void(Json &)> &change)
{
    Json project = *JsonStore::readFile(folder.projectFile());
    change(project);
    project["timeStamp"] = "99999999";
    folder.writeProject(project);
}

// Whether the dictionary's project lock or full project lock file is there.
inline bool holdsProjectLock(const DictionaryFolder &folder) { return folder.exists(QStringLiteral("project.lock")); }
inline bool holdsFullProjectLock(const DictionaryFolder &folder)
{
    return folder.exists(QStringLiteral("full_project.lock"));
}

} // namespace SettingsDialogFixture
