#pragma once

// The folder tree the chooser tests list, and helpers that drive a chooser
// the way a user does.

#include "app/settings_store.h"
#include "dictionary_folder.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "zip_maker.h"

#include <QDir>
#include <QTableWidget>
#include <QTest>

namespace ChooserFixture {

inline QByteArray archiveProject(const char *name, const char *id, const char *modified = "2024-12-31T15:15:00.000000+00:00")
{
    return QByteArray::fromStdString(nlohmann::ordered_json{{"projectName", name},
                                                            {"projectId", id},
                                                            {"versionId", "3"},
                                                            {"signCount", 5},
                                                            {"modifiedDateTime", modified}}
                                         .dump(4));
}

// Under `root`: Lex/Lex.json (two signs), Old/Old.sqlite.enc, a loose
// "loose.sqlite.enc", "notes.sqlite", "stray.json", the archives Alpha.pelda
// (another dictionary) and lex-copy.pelda (of Lex), an "X.app" folder, two
// videos, a picture, a text file, the folders Docs and beta, a hidden folder.
inline void buildTree(const QString &root)
{
    QDir(root).removeRecursively();
    DictionaryFolder lex(root, QStringLiteral("Lex"));
    Json project = DictionaryFolder::projectObject(QStringLiteral("Lex"));
    project["projectId"] = "lex";
    project.erase("signCount");
    lex.writeFile(QStringLiteral("Lex.json"), JsonStore::serialise(project));
    lex.writeSign(11, DictionaryFolder::signObject(11, 21));
    lex.writeSign(12, DictionaryFolder::signObject(12, 22));
    lex.writeFile(QStringLiteral("_signs/11.mp4"));
    lex.writeFile(QStringLiteral("_signs/12.mp4"));
    TestFiles::write(root + QStringLiteral("/Old/Old.sqlite.enc"), "secured");
    TestFiles::write(root + QStringLiteral("/loose.sqlite.enc"), "secured");
    TestFiles::write(root + QStringLiteral("/notes.sqlite"), "store");
    TestFiles::write(root + QStringLiteral("/stray.json"), "{}");
    QVERIFY(makeZip(root + QStringLiteral("/Alpha.pelda"),
                    {{"Alpha/Alpha.json", archiveProject("Alpha Archive", "alpha")}}));
    QVERIFY(makeZip(root + QStringLiteral("/lex-copy.pelda"), {{"lex-copy/Lex.json", archiveProject("Lex", "lex")}}));
    QVERIFY(QDir().mkpath(root + QStringLiteral("/X.app/Contents")));
    TestFiles::write(root + QStringLiteral("/clip.mp4"), QByteArray(1536, 'v'));
    TestFiles::write(root + QStringLiteral("/take2.mov"), QByteArray(500, 'v'));
    TestFiles::write(root + QStringLiteral("/photo.png"), QByteArray(10, 'p'));
    TestFiles::write(root + QStringLiteral("/readme.txt"), "text");
    TestFiles::write(root + QStringLiteral("/Docs/a.txt"), "text");
    TestFiles::write(root + QStringLiteral("/beta/b.txt"), "text");
    TestFiles::write(root + QStringLiteral("/.hidden/h.txt"), "text");
}

// Settings that make every kind start in `root`.
inline void startEveryKindIn(const QString &root)
{
    const auto settings = getSettings();
    settings->setValue(QStringLiteral("projectDirectories"), QStringList{root});
    settings->setValue(QStringLiteral("ExportDirectories"), QStringList{root});
    settings->setValue(QStringLiteral("lastOpenedDatabase"), root + QStringLiteral("/Lex/Lex.json"));
    settings->setValue(QStringLiteral("lastImportExportDir"), root);
    settings->setValue(QStringLiteral("lastMediaDir"), root);
}

inline QTableWidget *table(const TalvoFileDialog &chooser)
{
    return chooser.findChild<QTableWidget *>(QStringLiteral("directoryTable"));
}

// The shown rows, top to bottom, as "title|name".
inline QStringList rows(const TalvoFileDialog &chooser)
{
    const QTableWidget *shown = table(chooser);
    QStringList texts;
    for (int row = 0; row < shown->rowCount(); ++row) {
        if (shown->isRowHidden(row))
            continue;
        const auto text = [&](int column) {
            const QTableWidgetItem *item = shown->item(row, column);
            return item ? item->text() : QString();
        };
        texts.append(text(PROJECT_NAME_COL) + QLatin1Char('|') + text(FILE_NAME_COL));
    }
    return texts;
}

// Clicks the row whose title or name cell reads `text`; false when none does.
inline bool clickRow(TalvoFileDialog &chooser, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTableWidget *shown = table(chooser);
    for (int row = 0; row < shown->rowCount(); ++row) {
        for (int column : {PROJECT_NAME_COL, FILE_NAME_COL}) {
            QTableWidgetItem *item = shown->item(row, column);
            if (!item || item->text() != text)
                continue;
            // Click a visible cell of the row (the list view hides the others).
            int visible = 0;
            while (visible < CHOOSER_COLUMNS - 1 && shown->isColumnHidden(visible))
                ++visible;
            shown->scrollToItem(item);
            const QRect cell = shown->visualRect(shown->model()->index(row, visible));
            QTest::mouseClick(shown->viewport(), Qt::LeftButton, modifiers, cell.center());
            return true;
        }
    }
    return false;
}

// A chooser of a kind, set up as the application's factory does.
inline TalvoFileDialog *make(ProjectManager &pm, DialogType type, const QString &title = QString(),
                             const QString &mediaDir = QString())
{
    auto *chooser = new TalvoFileDialog(pm);
    chooser->setupForKind(type, title, mediaDir);
    return chooser;
}

} // namespace ChooserFixture
