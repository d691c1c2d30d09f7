/*
 * Builds a mixed tree of dictionaries, archives, stores, media and plain folders for the chooser
 * tests, and drives a TalvoFileDialog through its "directoryTable" the way a user would. buildTree
 * and startEveryKindIn prepare the disk and the stored start folders. make or shown then build a
 * chooser through ChooserFactory. rows and clickRow read and click rows by cell text.
 */
#include "chooser_fixture.h"
#include "exchange/chooser_factory.h"

#include "core/json_store.h"
#include "core/settings_store.h"
#include "dictionary_folder.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "zip_maker.h"

#include <QDir>
#include <QTableWidget>
#include <QTest>

namespace ChooserFixture {

// The ordered_json keeps the keys in the order given, indented by four. signCount 5 and versionId
// "3" are fixed, so only the name, id and date vary between archives.
QByteArray archiveProject(const char *name, const char *id, const char *modified)
{
    return QByteArray::fromStdString(nlohmann::ordered_json{{"projectName", name},
                                                            {"projectId", id},
                                                            {"versionId", "3"},
                                                            {"signCount", 5},
                                                            {"modifiedDateTime", modified}}
                                         .dump(4));
}

// Wipes root first so that every call starts from the same tree. Lex gets projectId "lex" and no
// signCount key although it has two sign files, and lex-copy.pelda holds another project with that
// same id "lex".
void buildTree(const QString &root)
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
    // The two videos have different byte sizes, 1536 and 500, so listings that show sizes can tell
    // them apart.
    TestFiles::write(root + QStringLiteral("/clip.mp4"), QByteArray(1536, 'v'));
    TestFiles::write(root + QStringLiteral("/take2.mov"), QByteArray(500, 'v'));
    TestFiles::write(root + QStringLiteral("/photo.png"), QByteArray(10, 'p'));
    TestFiles::write(root + QStringLiteral("/readme.txt"), "text");
    TestFiles::write(root + QStringLiteral("/Docs/a.txt"), "text");
    TestFiles::write(root + QStringLiteral("/beta/b.txt"), "text");
    TestFiles::write(root + QStringLiteral("/.hidden/h.txt"), "text");
}

// Points the project, export, import/export and media start folders at root, and makes
// Lex/Lex.json the last opened database.
void startEveryKindIn(const QString &root)
{
    const auto settings = getSettings();
    settings->setValue(QStringLiteral("projectDirectories"), QStringList{root});
    settings->setValue(QStringLiteral("ExportDirectories"), QStringList{root});
    settings->setValue(QStringLiteral("lastOpenedDatabase"), root + QStringLiteral("/Lex/Lex.json"));
    settings->setValue(QStringLiteral("lastImportExportDir"), root);
    settings->setValue(QStringLiteral("lastMediaDir"), root);
}

// Looks the table up by object name and returns null when the chooser has no such child.
QTableWidget *table(const TalvoFileDialog &chooser)
{
    return chooser.findChild<QTableWidget *>(QStringLiteral("directoryTable"));
}

// Hidden rows are skipped. A missing item reads as empty text, so a row without a title reads
// "|name".
QStringList rows(const TalvoFileDialog &chooser)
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

// Matches either cell exactly, and the first matching row from the top wins.
bool clickRow(TalvoFileDialog &chooser, const QString &text, Qt::KeyboardModifiers modifiers)
{
    QTableWidget *shown = table(chooser);
    for (int row = 0; row < shown->rowCount(); ++row) {
        for (int column : {PROJECT_NAME_COL, FILE_NAME_COL}) {
            QTableWidgetItem *item = shown->item(row, column);
            if (!item || item->text() != text)
                continue;
            // Click a visible cell of the row (the list view hides the others).
            int visible = 0;
            // Steps past hidden columns to the first shown one. The loop stops at CHOOSER_COLUMNS
            // - 1, so the index stays in range even if every column before it is hidden.
            while (visible < CHOOSER_COLUMNS - 1 && shown->isColumnHidden(visible))
                ++visible;
            // Scrolling first brings the row into the viewport, so the centre of the cell's visual
            // rect is a point that can actually be clicked.
            shown->scrollToItem(item);
            const QRect cell = shown->visualRect(shown->model()->index(row, visible));
            QTest::mouseClick(shown->viewport(), Qt::LeftButton, modifiers, cell.center());
            return true;
        }
    }
    return false;
}

// Returns a raw pointer that the caller must delete, unlike shown(), which wraps it.
TalvoFileDialog *make(ProjectManager &pm, DialogType type, const QString &title,
                             const QString &mediaDir)
{
    return ChooserFactory::build(pm, type, title, mediaDir);
}

// The unique_ptr deletes the chooser when the test ends. Showing it gives the table real geometry
// for clickRow.
std::unique_ptr<TalvoFileDialog> shown(ProjectManager &pm, DialogType type)
{
    std::unique_ptr<TalvoFileDialog> chooser(make(pm, type, QStringLiteral("Choose")));
    chooser->show();
    return chooser;
}

} // namespace ChooserFixture
