/*
 * Drives the chooser (TalvoFileDialog) in each DialogType over one folder tree and checks the rows
 * it lists, what a click puts into selected_path and the path field, the Ok button's text and
 * enabled state, and what accepting leaves for the caller. initTestCase pins the time zone and
 * locale once. init rebuilds the tree, calls startEveryKindIn on it (listing checks that each kind
 * then starts in m_root), stamps the Version setting and makes a fresh ProjectManager, which shown
 * passes to ChooserFixture. cleanup closes any opened project before dropping the manager, so the
 * next test starts with nothing open.
 */
#include "chooser_fixture.h"
#include "core/settings_store.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "test_registry.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <ctime>
#include <memory>

using namespace ChooserFixture;

// What each kind of the chooser lists in one folder, what a click chooses,
// what Ok says and what the caller gets.
class ChooserKindsTest : public QObject
{
    Q_OBJECT

private:
    // The tree below the sandbox that init rebuilds before each test, since some tests remove
    // files from it.
    QString m_root;
    std::unique_ptr<ProjectManager> pm;

    // The caller owns the returned chooser.
    std::unique_ptr<TalvoFileDialog> shown(DialogType type) { return ChooserFixture::shown(*pm, type); }

    static QLineEdit *pathField(const TalvoFileDialog &chooser)
    {
        // Found by object name; the tests use the pointer without a null check, so a renamed
        // widget crashes them rather than failing a comparison.
        return chooser.findChild<QLineEdit *>(QStringLiteral("dict_line_edit"));
    }

    static QPushButton *ok(const TalvoFileDialog &chooser)
    {
        return chooser.findChild<QPushButton *>(QStringLiteral("ok_btn"));
    }

    // Joins the root and a relative path: at("Lex/Lex.json") gives m_root + "/Lex/Lex.json".
    QString at(const char *relative) const { return m_root + QLatin1Char('/') + QLatin1String(relative); }

    void openLex()
    {
        // Export kinds list only archives of the open dictionary, so the tests that need them open
        // Lex first.
        QVERIFY(pm->openProject(at("Lex/Lex.json")));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // TZ is set and tzset called so the C library's time functions use UTC in this process;
        // with the fixed locale, formatted times and texts do not depend on the machine running
        // the tests.
        qputenv("TZ", "UTC");
        tzset();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_root = TestRegistry::sandbox() + QStringLiteral("/tree");
    }

    void init()
    {
        buildTree(m_root);
        startEveryKindIn(m_root);
        // An opened dictionary is stamped with the running version.
        getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
        pm = std::make_unique<ProjectManager>();
    }

    void cleanup()
    {
        // pm can be null if init stopped before creating it.
        if (pm)
            pm->closeProject(false);
        pm.reset();
    }

    // Each expected row is a string from ChooserFixture::rows; openDictionary opens Lex first,
    // which is what turns the export listing from "beta|", "Docs|" into one that also lists
    // "Lex|lex-copy.pelda". The location row lists Docs before beta, unlike the other kinds.
    void listing_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("openDictionary");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("open: dictionaries above folders, no files")
            << int(DialogType::OPEN_PROJECT) << false
            << QStringList{"Lex|Lex.json", "Old|Old.sqlite.enc", "beta|", "Docs|"};
        QTest::newRow("delete: loose store and project files too")
            << int(DialogType::DELETE_PROJECTS) << false
            << QStringList{"Lex|Lex.json", "Old|Old.sqlite.enc", "beta|", "Docs|", "|notes.sqlite", "|stray.json"};
        QTest::newRow("import: archives and plain folders")
            << int(DialogType::IMPORT_PROJECT) << false
            << QStringList{"Alpha Archive|Alpha.pelda", "Lex|lex-copy.pelda", "beta|", "Docs|"};
        QTest::newRow("export with nothing open: no archives")
            << int(DialogType::EXPORT_PROJECT) << false << QStringList{"beta|", "Docs|"};
        QTest::newRow("export: archives of the open dictionary only")
            << int(DialogType::EXPORT_PROJECT) << true << QStringList{"Lex|lex-copy.pelda", "beta|", "Docs|"};
        QTest::newRow("videos: every folder above the videos")
            << int(DialogType::VIDEO_FILE) << false
            << QStringList{"|beta", "|Docs", "|Lex", "|Old", "|clip.mp4", "|take2.mov"};
        QTest::newRow("bulk: as videos") << int(DialogType::BULK_VIDEO_IMPORT) << false
                                         << QStringList{"|beta", "|Docs", "|Lex", "|Old", "|clip.mp4", "|take2.mov"};
        QTest::newRow("pictures") << int(DialogType::PICTURE_FILE) << false
                                  << QStringList{"|beta", "|Docs", "|Lex", "|Old", "|photo.png"};
        QTest::newRow("media: videos and pictures")
            << int(DialogType::MEDIA_FILE) << false
            << QStringList{"|beta", "|Docs", "|Lex", "|Old", "|clip.mp4", "|photo.png", "|take2.mov"};
        QTest::newRow("location: folders that are no dictionaries, in the folder's order")
            << int(DialogType::PROJECT_LOCATION) << false << QStringList{"|Docs", "|beta"};
    }

    void listing()
    {
        QFETCH(int, type);
        QFETCH(bool, openDictionary);
        QFETCH(QStringList, rows);
        if (openDictionary)
            openLex();
        const auto chooser = shown(DialogType(type));
        // startEveryKindIn in init makes every kind begin in m_root.
        QCOMPARE(chooser->current_dir, m_root);
        QCOMPARE(ChooserFixture::rows(*chooser), rows);
    }

    // click is the label of the row clicked, chosen the path below m_root it must select, field
    // the path field's text, okText the button label, and accepted whether pressing Ok closes the
    // chooser; clicking the folder Docs in OPEN_PROJECT shows "Open Folder" and lists Docs
    // instead.
    void choice_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("click");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("okText");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("open a dictionary") << int(DialogType::OPEN_PROJECT) << "Lex" << "Lex/Lex.json" << "Lex.json"
                                           << "Select" << true;
        QTest::newRow("open an old secured dictionary")
            << int(DialogType::OPEN_PROJECT) << "Old" << "Old/Old.sqlite.enc" << "Old.sqlite.enc" << "Select" << true;
        QTest::newRow("open: a folder is opened, not chosen")
            << int(DialogType::OPEN_PROJECT) << "Docs" << "Docs" << "" << "Open Folder" << false;
        QTest::newRow("import an archive") << int(DialogType::IMPORT_PROJECT) << "Alpha Archive" << "Alpha.pelda"
                                           << "Alpha.pelda" << "Import" << true;
        QTest::newRow("a video") << int(DialogType::VIDEO_FILE) << "clip.mp4" << "clip.mp4" << "clip.mp4" << "Select"
                                 << true;
        QTest::newRow("a picture") << int(DialogType::PICTURE_FILE) << "photo.png" << "photo.png" << "photo.png"
                                   << "Select" << true;
        QTest::newRow("media: a dictionary folder is a plain folder")
            << int(DialogType::MEDIA_FILE) << "Lex" << "Lex" << "" << "Open Folder" << false;
        QTest::newRow("location: a folder row") << int(DialogType::PROJECT_LOCATION) << "Docs" << "Docs"
                                                << "Docs" << "Select folder" << true;
        QTest::newRow("delete one dictionary") << int(DialogType::DELETE_PROJECTS) << "Lex" << "Lex/Lex.json"
                                               << "Lex.json" << "Delete" << true;
    }

    void choice()
    {
        QFETCH(int, type);
        QFETCH(QString, click);
        QFETCH(QString, chosen);
        QFETCH(QString, field);
        QFETCH(QString, okText);
        QFETCH(bool, accepted);
        const auto chooser = shown(DialogType(type));
        // Before any click Ok is disabled in every kind but PROJECT_LOCATION, where the listed
        // folder itself can be chosen.
        QVERIFY(!ok(*chooser)->isEnabled() || type == int(DialogType::PROJECT_LOCATION));
        QVERIFY(clickRow(*chooser, click));
        const QString expected = m_root + QLatin1Char('/') + chosen;
        // value_or turns an empty selection into an empty string, so a missing choice fails the
        // comparison instead of throwing.
        QCOMPARE(chooser->selected_path.value_or(QString()), expected);
        QVERIFY(ok(*chooser)->isEnabled());
        QCOMPARE(ok(*chooser)->text(), okText);
        if (type == int(DialogType::PROJECT_LOCATION))
            QCOMPARE(pathField(*chooser)->text(), expected); // the full path once chosen
        else
            QCOMPARE(pathField(*chooser)->text(), field);
        QTest::mouseClick(ok(*chooser), Qt::LeftButton);
        // An accepted chooser hides itself; one that opens a folder stays shown.
        QCOMPARE(chooser->isVisible(), !accepted);
        if (accepted) {
            QCOMPARE(chooser->result(), int(QDialog::Accepted));
            QCOMPARE(chooser->selected_path.value_or(QString()), expected);
        } else {
            // The folder is listed instead, and joins the history.
            QCOMPARE(chooser->current_dir, expected);
            QCOMPARE(chooser->history().directory_history().last(), expected);
        }
    }

    void locationChoosesTheListedFolderWithoutARow()
    {
        const auto chooser = shown(DialogType::PROJECT_LOCATION);
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Select folder"));
        QVERIFY(ok(*chooser)->isEnabled());
        QCOMPARE(pathField(*chooser)->text(), m_root);
        QTest::mouseClick(ok(*chooser), Qt::LeftButton);
        QCOMPARE(chooser->result(), int(QDialog::Accepted));
        QCOMPARE(chooser->selected_path.value_or(QString()), m_root);
    }

    void locationRefusesDictionaryFolders_data()
    {
        // typed is a path below m_root entered in the combo box; listed says whether the chooser
        // moves there and enables Ok.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("listed");
        QTest::newRow("a dictionary folder") << "Lex" << false;
        QTest::newRow("a folder inside a dictionary folder") << "Lex/_signs" << false;
        QTest::newRow("a plain folder") << "Docs" << true;
        QTest::newRow("not a folder") << "missing" << false;
    }

    void locationRefusesDictionaryFolders()
    {
        QFETCH(QString, typed);
        QFETCH(bool, listed);
        const auto chooser = shown(DialogType::PROJECT_LOCATION);
        auto *combo = chooser->findChild<QComboBox *>(QStringLiteral("directoryCombo"));
        combo->setEditText(m_root + QLatin1Char('/') + typed);
        QTest::keyClick(combo, Qt::Key_Return);
        // A refused path leaves the chooser in m_root with Ok disabled, and the label stays
        // "Select folder" in every case.
        QCOMPARE(ok(*chooser)->isEnabled(), listed);
        QCOMPARE(chooser->current_dir, listed ? m_root + QLatin1Char('/') + typed : m_root);
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Select folder"));
    }

    void deleteSelectsSeveralDictionariesUntilAFolderJoins()
    {
        const auto chooser = shown(DialogType::DELETE_PROJECTS);
        // The second click has no modifier, yet both dictionaries stay chosen.
        QVERIFY(clickRow(*chooser, QStringLiteral("Lex")));
        QVERIFY(clickRow(*chooser, QStringLiteral("Old")));
        // Several chosen dictionaries are shown as their file names joined by ", ", while
        // selected_path keeps the first one clicked.
        QCOMPARE(pathField(*chooser)->text(), QStringLiteral("Lex.json, Old.sqlite.enc"));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("Lex/Lex.json"));
        const QList<QPair<QString, QString>> both{{"Lex", at("Lex/Lex.json")}, {"Old", at("Old/Old.sqlite.enc")}};
        QCOMPARE(chooser->projects(), both);
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Delete"));
        // The red table style marks that dictionaries are about to be deleted.
        QVERIFY(table(*chooser)->styleSheet().contains(QLatin1String("red")));

        // Clicking a folder drops the other rows, goes back to single selection and removes the
        // red style; Ok then opens beta instead of accepting.
        QVERIFY(clickRow(*chooser, QStringLiteral("beta")));
        QCOMPARE(table(*chooser)->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!table(*chooser)->styleSheet().contains(QLatin1String("red")));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("beta"));
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Open Folder"));
        QTest::mouseClick(ok(*chooser), Qt::LeftButton);
        QVERIFY(chooser->isVisible());
        QCOMPARE(chooser->current_dir, at("beta"));
    }

    void deleteNeverChoosesLooseFiles()
    {
        const auto chooser = shown(DialogType::DELETE_PROJECTS);
        // A loose file is listed in this kind but can never be chosen.
        QVERIFY(clickRow(*chooser, QStringLiteral("stray.json")));
        QVERIFY(!chooser->selected_path);
        QVERIFY(!ok(*chooser)->isEnabled());
        QCOMPARE(chooser->projects(), (QList<QPair<QString, QString>>{}));
    }

    void bulkChoosesSeveralVideos()
    {
        const auto chooser = shown(DialogType::BULK_VIDEO_IMPORT);
        // The bulk kind runs as the VIDEO_FILE kind with its own title.
        QCOMPARE(chooser->dialog_type, DialogType::VIDEO_FILE);
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Choose video files for signs"));
        QVERIFY(clickRow(*chooser, QStringLiteral("clip.mp4")));
        QVERIFY(clickRow(*chooser, QStringLiteral("take2.mov"), Qt::ControlModifier));
        QCOMPARE(pathField(*chooser)->text(), QStringLiteral("clip.mp4, take2.mov"));
        QTest::mouseClick(ok(*chooser), Qt::LeftButton);
        QCOMPARE(chooser->result(), int(QDialog::Accepted));
        QStringList paths = chooser->selected_paths;
        // selected_paths is sorted first, so the order in which the chooser returns them is not
        // part of the check.
        paths.sort();
        QCOMPARE(paths, (QStringList{at("clip.mp4"), at("take2.mov")}));
    }

    void bulkWithAFolderKeepsTheFolderAlone()
    {
        const auto chooser = shown(DialogType::BULK_VIDEO_IMPORT);
        QVERIFY(clickRow(*chooser, QStringLiteral("clip.mp4")));
        QVERIFY(clickRow(*chooser, QStringLiteral("Docs"), Qt::ControlModifier));
        // Ctrl-clicking a folder leaves the folder as the only selected row.
        QCOMPARE(table(*chooser)->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(chooser->selected_path.value_or(QString()), at("Docs"));
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Open Folder"));
    }

    void exportTypedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("accepted");
        // typed is entered into the empty field; whileTyping is what pelda_name and the selected
        // file name read just after typing, accepted what is left once Ok is pressed, so
        // "notes.PELDA" keeps its capitals on accept.
        QTest::newRow("no extension") << "notes" << "notes.pelda" << "notes.pelda";
        QTest::newRow("extension in capitals") << "notes.PELDA" << "notes.pelda" << "notes.PELDA";
    }

    void exportTypedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, accepted);
        openLex();
        const auto chooser = shown(DialogType::EXPORT_PROJECT);
        QLineEdit *field = pathField(*chooser);
        QVERIFY(!field->isReadOnly());
        QTest::keyClicks(field, typed);
        QCOMPARE(chooser->selected_path.value_or(QString()), m_root + QLatin1Char('/') + whileTyping);
        QCOMPARE(chooser->pelda_name, whileTyping);
        QVERIFY(ok(*chooser)->isEnabled());
        QCOMPARE(ok(*chooser)->text(), QStringLiteral("Export"));
        QTest::mouseClick(ok(*chooser), Qt::LeftButton);
        QCOMPARE(chooser->result(), int(QDialog::Accepted));
        QCOMPARE(chooser->selected_path.value_or(QString()), m_root + QLatin1Char('/') + accepted);
        // Accepting an export stores the listed folder as the last import and export folder.
        QCOMPARE(getSettings()->value(QStringLiteral("lastImportExportDir")).toString(), m_root);
    }

    void exportEmptyNameDisablesOk()
    {
        openLex();
        const auto chooser = shown(DialogType::EXPORT_PROJECT);
        QLineEdit *field = pathField(*chooser);
        QTest::keyClicks(field, QStringLiteral("ab"));
        QVERIFY(ok(*chooser)->isEnabled());
        // Clearing the whole name disables Ok again.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QVERIFY(!ok(*chooser)->isEnabled());
    }

    void exportSuggestedNameOfAnExistingArchiveIsSelected()
    {
        openLex();
        const auto chooser = shown(DialogType::EXPORT_PROJECT);
        // The suggestion is set by hand and the folder listed again, so the row of the existing
        // archive lex-copy.pelda becomes current and the info label offers to replace it.
        chooser->suggested_pelda_name = QStringLiteral("lex-copy.pelda");
        chooser->pelda_name = chooser->suggested_pelda_name;
        chooser->setupProjectTable(m_root);
        QCOMPARE(pathField(*chooser)->text(), QStringLiteral("lex-copy.pelda"));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("lex-copy.pelda"));
        const QTableWidgetItem *current = table(*chooser)->currentItem();
        QVERIFY(current);
        QCOMPARE(table(*chooser)->item(current->row(), FILE_NAME_COL)->text(), QStringLiteral("lex-copy.pelda"));
        auto *info = chooser->findChild<QLabel *>(QStringLiteral("file_info_lbl"));
        QVERIFY(info->text().contains(QLatin1String("Replace existing file (.pelda):")));
        QVERIFY(info->isVisible());

        // Another folder: a typed name gives way to the suggestion.
        QTest::keyClicks(pathField(*chooser), QStringLiteral("-x"));
        // The typed text is appended to the name, and since it no longer ends in .pelda the
        // extension is added once more.
        QCOMPARE(chooser->pelda_name, QStringLiteral("lex-copy.pelda-x.pelda"));
        // Docs holds no such archive, so listing it puts the suggestion back in the field and
        // selects Docs/lex-copy.pelda.
        chooser->setupProjectTable(at("Docs"));
        QCOMPARE(pathField(*chooser)->text(), QStringLiteral("lex-copy.pelda"));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("Docs/lex-copy.pelda"));
    }

    // Listing again keeps a typed name when the folder holds an archive of
    // the open dictionary so named.
    void exportTypedNameOfAnArchiveStaysOnListing()
    {
        openLex();
        const auto chooser = shown(DialogType::EXPORT_PROJECT);
        chooser->suggested_pelda_name = QStringLiteral("Lex.pelda");
        chooser->pelda_name = chooser->suggested_pelda_name;
        chooser->setupProjectTable(m_root);
        QLineEdit *field = pathField(*chooser);
        QCOMPARE(field->text(), QStringLiteral("Lex.pelda"));
        // Selecting all first makes the typed text replace the suggestion, which the chooser
        // completes to lex-copy.pelda.
        field->selectAll();
        QTest::keyClicks(field, QStringLiteral("lex-copy"));
        // Listing m_root again keeps the typed name rather than going back to Lex.pelda, and
        // selects the row of that archive.
        chooser->setupProjectTable(m_root);
        QCOMPARE(field->text(), QStringLiteral("lex-copy.pelda"));
        QCOMPARE(chooser->pelda_name, QStringLiteral("lex-copy.pelda"));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("lex-copy.pelda"));
        const QTableWidgetItem *current = table(*chooser)->currentItem();
        QVERIFY(current);
        QCOMPARE(table(*chooser)->item(current->row(), FILE_NAME_COL)->text(), QStringLiteral("lex-copy.pelda"));
    }

    // A row whose main file went after the listing is not chosen.
    void vanishedDictionaryGivesPathError()
    {
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        // The spy is set before the file is removed, so the row is still listed but its path is
        // gone when clicked.
        QSignalSpy warnings(pm.get(), &ProjectManager::show_warning);
        QVERIFY(QFile::remove(at("Lex/Lex.json")));
        QVERIFY(clickRow(*chooser, QStringLiteral("Lex")));
        QCOMPARE(warnings.size(), 1);
        QCOMPARE(warnings.first().at(0).toString(), QStringLiteral("Path Error"));
        QCOMPARE(warnings.first().at(1).toString(),
                 QStringLiteral("<b>Path cannot be found.</b><br>%1").arg(at("Lex/Lex.json")));
        QVERIFY(!chooser->selected_path);
        QVERIFY(!ok(*chooser)->isEnabled());
        // Calling accept directly with nothing chosen does not close the chooser.
        chooser->accept();
        QVERIFY(chooser->isVisible());
    }

    void vanishedFileGivesPathErrorWithEscapedName()
    {
        // A name with characters that are special in the rich-text warning, which contains <b>
        // tags.
        const QString odd = at("a<b>&.mp4");
        TestFiles::write(odd, "v");
        const auto chooser = shown(DialogType::VIDEO_FILE);
        QSignalSpy warnings(pm.get(), &ProjectManager::show_warning);
        QVERIFY(QFile::remove(odd));
        QVERIFY(clickRow(*chooser, QStringLiteral("a<b>&.mp4")));
        QCOMPARE(warnings.size(), 1);
        // The name in the message is escaped: < > & become &lt; &gt; &amp;.
        QVERIFY(warnings.first().at(1).toString().endsWith(QLatin1String("/a&lt;b&gt;&amp;.mp4")));
        QVERIFY(!ok(*chooser)->isEnabled());
    }

    void answeredInAdvance()
    {
        std::unique_ptr<TalvoFileDialog> chooser(make(*pm, DialogType::OPEN_PROJECT));
        // The answer is given before run, and run reports Accepted with that path as
        // selected_path.
        DialogAnswerer::answerPath(at("Lex/Lex.json"));
        QCOMPARE(DialogAnswerer::run(*chooser), int(QDialog::Accepted));
        QCOMPARE(chooser->selected_path.value_or(QString()), at("Lex/Lex.json"));

        std::unique_ptr<TalvoFileDialog> deleting(make(*pm, DialogType::DELETE_PROJECTS));
        // Two paths answer a delete chooser, and projects() returns both as name and path pairs.
        DialogAnswerer::answerPaths({at("Lex/Lex.json"), at("Old/Old.sqlite.enc")});
        QCOMPARE(DialogAnswerer::run(*deleting), int(QDialog::Accepted));
        const QList<QPair<QString, QString>> both{{"Lex", at("Lex/Lex.json")}, {"Old", at("Old/Old.sqlite.enc")}};
        QCOMPARE(deleting->projects(), both);

        // The first chooser is run again with an empty path, which makes it report Rejected.
        DialogAnswerer::answerPath(QString());
        QCOMPARE(DialogAnswerer::run(*chooser), int(QDialog::Rejected));
    }
};

TALVO_TEST(ChooserKindsTest)
#include "tst_chooser_kinds.moc"
