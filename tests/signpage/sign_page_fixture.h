/*
 * Builds a three-sign dictionary from small JSON helpers, writes it and its media files to disk,
 * opens it with the application's ProjectManager and puts an InfoPage in a fixed-size scroll area.
 * A test constructs Dictionary, calls show with a sign id, may call enterEditing, and then
 * inspects the page's layout through items, rows, senseRow and senseOrder. Every test uses the
 * same manager instance. The destructor therefore closes the project and resets the manager state
 * tests may have changed.
 */
#pragma once

// A small dictionary opened by the real dictionary manager in a temporary
// folder, and the sign page in a scroll area over it, for the sign page's
// tests.

#include "manager_test_app.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "signpage/dialect_widget.h"
#include "signpage/extra_text_widget.h"
#include "signpage/gram_cat_widget.h"
#include "signpage/info_page.h"
#include "signpage/my_multiline_edit.h"
#include "signpage/sense_widget.h"
#include "signpage/sentence_add_button.h"
#include "signpage/sentence_widget.h"
#include "test_registry.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace SignPageFixture {

// The shape shared by gloss, sentence and extra texts: a language id and its text.
inline Json text(qint64 langId, const char *value)
{
    return Json{{"langId", langId}, {"text", value}};
}

// The path follows from the id, e.g. 201 gives "/_sentences/s_id201.mp4", which matches a file
// Dictionary writes. Language 1 gets the English text and language 2 the French; an empty French
// text is still stored as an entry.
inline Json sentence(qint64 id, const char *english, const char *french = "")
{
    return Json{{"id", id},
                {"path", "/_sentences/s_id" + std::to_string(id) + ".mp4"},
                {"hash", "hash" + std::to_string(id)},
                {"sentenceTexts", Json::array({text(1, english), text(2, french)})}};
}

// category may be a null Json, as senses 102 and 104 use, for a sense with no grammar category.
inline Json sense(qint64 id, const Json &glosses, const Json &dialects, const Json &category,
                  const Json &sentences = Json::array())
{
    return Json{{"id", id}, {"dialectIds", dialects}, {"grammarCategoryId", category}, {"glossTexts", glosses},
                {"sentences", sentences}};
}

// The video path follows from the id, e.g. 2 gives "/_signs/sign_id2.mp4", matching a file written
// in the constructor; there are no extra media.
inline Json sign(qint64 id, const Json &senses, const Json &extraTexts = Json::array())
{
    return Json{{"id", id},
                {"modifiedDateTime", "2021-01-01T09:30:05+00:00"},
                {"path", "/_signs/sign_id" + std::to_string(id) + ".mp4"},
                {"hash", "signhash" + std::to_string(id)},
                {"componentCodes", Json::array({"1000"})},
                {"senses", senses},
                {"extraMediaFiles", Json::array()},
                {"extraTexts", extraTexts}};
}

// Two written languages (English, Français), four dialects (North focal,
// South, West and Wet sharing the abbreviation "W"), two categories; sign 1
// has three senses (the first with two sentences, the last with one) and an
// English extra text; sign 2 has one sense; sign 3 none.
inline Json projectJson()
{
    Json project = DictionaryFolder::projectObject();
    // Language 2 is appended to the languages projectObject already holds; the text helpers put
    // English under id 1.
    project["writtenLanguages"].push_back(Json{{"langId", 2}, {"langName", "Français"}, {"order", 2}});
    project["dialects"] = Json::array({Json{{"id", 1}, {"name", "North"}, {"abbr", "N"}, {"focal", true}},
                                       Json{{"id", 2}, {"name", "South"}, {"abbr", "S"}, {"focal", false}},
                                       Json{{"id", 3}, {"name", "West"}, {"abbr", "W"}, {"focal", false}},
                                       Json{{"id", 4}, {"name", "Wet"}, {"abbr", "W"}, {"focal", false}}});
    project["grammarCategories"] = Json::array({Json{{"id", 1}, {"name", "Verb"}}, Json{{"id", 2}, {"name", "noun"}}});
    return project;
}

inline Json signOne()
{
    // Sense 102 has no dialects, no category and no sentences; sense 103's texts contain angle
    // brackets, and it has dialects 1 and 2.
    return sign(1,
                Json::array({sense(101, Json::array({text(1, "cat;kitty;puss"), text(2, "chat")}), Json::array({2}), 2,
                                   Json::array({sentence(201, "the cat sits", "le chat"), sentence(202, "a cat")})),
                             sense(102, Json::array({text(1, "feline")}), Json::array(), nullptr),
                             sense(103, Json::array({text(1, "<b>x</b>"), text(2, "<unclear>")}), Json::array({1, 2}), 1,
                                   Json::array({sentence(203, "x sentence")}))}),
                Json::array({text(1, "about the sign")}));
}

class Dictionary
{
public:
    explicit Dictionary(const QString &name)
        : folder(TestRegistry::sandbox() + QStringLiteral("/dicts"), name)
    {
        folder.writeProject(projectJson());
        folder.writeSign(1, signOne());
        // Sign 2's only sense has dialect 3 and no category; sign 3 has a video but no senses.
        folder.writeSign(2, sign(2, Json::array({sense(104, Json::array({text(1, "dog"), text(2, "chien")}),
                                                       Json::array({3}), nullptr)})));
        folder.writeSign(3, sign(3, Json::array()));
        // Writes every media file the JSON names, so each referenced path exists on disk.
        for (const char *file : {"_signs/sign_id1.mp4", "_signs/sign_id2.mp4", "_signs/sign_id3.mp4",
                                 "_sentences/s_id201.mp4", "_sentences/s_id202.mp4", "_sentences/s_id203.mp4"})
            folder.writeFile(QString::fromLatin1(file));
        // Clears any stored choice, so every dictionary starts with the setting's default,
        // whatever an earlier test stored.
        getSettings()->remove(QStringLiteral("showFocalDialect"));
        manager = ManagerTestApp::instance()->pm;
        manager->openProject(folder.projectFile());
        // Both languages are selected, so texts in both show on the page.
        manager->setSelectedLangIds({1, 2});
        scroll = std::make_unique<QScrollArea>();
        // A resizable widget takes the area's width, and with the horizontal bar off and a fixed
        // size, the layout is the same on every run.
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->resize(640, 900);
        // setWidget makes the scroll area own the page, so resetting scroll deletes the page too.
        page = new InfoPage(*manager);
        scroll->setWidget(page);
        // Senses and sentences the manager adds reach the page through these connections.
        QObject::connect(manager, &ProjectManager::newSense, page, &InfoPage::onNewSense);
        QObject::connect(manager, &ProjectManager::newSentence, page, &InfoPage::onNewSentence);
    }

    ~Dictionary()
    {
        // The page is deleted first, so it is gone before the project closes under it.
        scroll.reset();
        manager->closeProject(false);
        // Resets the manager's editing state and current sign, so the next test starts without
        // them.
        manager->editing = false;
        manager->delete_flag = false;
        manager->sign.reset();
    }

    // Makes sign `id` current and shows it, as the main window does.
    void show(qint64 id)
    {
        // findSignById makes the sign current in the manager, and the page is then given that same
        // sign.
        manager->findSignById(id);
        page->onModelReset(manager->sign, true);
        scroll->show();
        // Lets the shown page lay itself out before tests read its widgets.
        QApplication::processEvents();
    }

    void enterEditing()
    {
        // The manager enters editing before the page does.
        manager->enterEditingMode();
        page->enterEditingMode();
        QApplication::processEvents();
    }

    // One entry per layout item; widget() is null for items that hold no widget, so the list may
    // contain nulls.
    QList<QWidget *> items() const
    {
        QList<QWidget *> widgets;
        for (int i = 0; i < page->pageLayout()->count(); ++i)
            widgets.append(page->pageLayout()->itemAt(i)->widget());
        return widgets;
    }

    template <typename Row>
    QList<Row *> rows() const
    {
        QList<Row *> found;
        for (QWidget *widget : items()) {
            // qobject_cast yields null for nulls and for other widget types, so only rows of the
            // requested type are kept.
            if (auto *row = qobject_cast<Row *>(widget))
                found.append(row);
        }
        return found;
    }

    SenseWidget *senseRow(qint64 id) const
    {
        for (SenseWidget *row : rows<SenseWidget>()) {
            // Compared as Json, because senseId is held as Json; the first matching row is
            // returned, or nullptr when none matches.
            if (row->senseId == Json(id))
                return row;
        }
        return nullptr;
    }

    // Ids in layout order, top to bottom, so a test can check how senses are ordered.
    QList<Json> senseOrder() const
    {
        QList<Json> ids;
        for (SenseWidget *row : rows<SenseWidget>())
            ids.append(row->senseId);
        return ids;
    }

    DictionaryFolder folder;
    ProjectManager *manager = nullptr; // the application's
    std::unique_ptr<QScrollArea> scroll;
    InfoPage *page = nullptr;
};

// Replaces a field's text as a user does: select all, type.
inline void retype(MyMultilineEdit *field, const QString &text)
{
    // Selecting everything first makes the insertion replace the field's text instead of adding to
    // it.
    field->selectAll();
    field->insertPlainText(text);
}

} // namespace SignPageFixture
