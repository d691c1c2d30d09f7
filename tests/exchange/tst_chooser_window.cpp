/*
 * Checks the dictionary and file chooser window of each DialogType: size and date texts, column
 * sorting, back/forward/up history, list and detail views, headings, saved geometry and sidebar
 * width, the places list, the startup choice, and archives that are damaged or whose entries climb
 * out of their folder. Before each test the settings are cleared, a sandbox tree is rebuilt and a
 * new ProjectManager is made. Choosers are opened through the fixture against that manager and
 * closed when their owner leaves scope. The whole case runs in UTC with US English, so every
 * expected date and size text is fixed.
 */
#include "chooser_fixture.h"
#include "core/json_store.h"
#include "core/settings_store.h"
#include "core/working_folders.h"
#include "dictionary_folder.h"
#include "exchange/chooser_history.h"
#include "exchange/chooser_texts.h"
#include "exchange/talvo_table_widget_item.h"
#include "manager/known_projects.h"
#include "manager/project_manager.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QSplitterHandle>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <ctime>
#include <memory>

using namespace ChooserFixture;

// The chooser's window: history, views, places, texts, sorts, settings.
class ChooserWindowTest : public QObject
{
    Q_OBJECT

private:
    // Root of the sandbox tree, which is rebuilt before every test; all paths in the tests are
    // built from it with at().
    QString m_root;
    // Made fresh in init after the settings and the tree are reset, and dropped in cleanup; each
    // chooser is given a reference to it.
    std::unique_ptr<ProjectManager> pm;

    // Opens a chooser of the given kind through the fixture; the returned owner deletes the window
    // when it leaves scope, which the settings tests rely on to close it.
    std::unique_ptr<TalvoFileDialog> shown(DialogType type) { return ChooserFixture::shown(*pm, type); }

    template<typename T>
    static T *part(const TalvoFileDialog &chooser, const char *name)
    {
        // Looks a widget up by object name and type; Qt's findChild gives null when no child of
        // that type carries the name.
        return chooser.findChild<T *>(QLatin1String(name));
    }

    // Joins a path under the tree root with a forward slash, e.g. at("Docs") gives m_root +
    // "/Docs".
    QString at(const QString &relative) const { return m_root + QLatin1Char('/') + relative; }

    // A folder of dictionaries with the given titles, sign counts and times.
    void dictionaries(const QString &folder, const QList<std::tuple<QString, int, QString>> &made)
    {
        // Emptying the folder first means the listing holds only the dictionaries passed in, never
        // rows left from the built tree.
        QDir(folder).removeRecursively();
        // Each tuple gives one dictionary whose project file overrides signCount and
        // modifiedDateTime; the chooser fills the Signs and date columns from these two fields.
        for (const auto &[title, count, modified] : made) {
            DictionaryFolder dictionary(folder, title);
            Json project = DictionaryFolder::projectObject(title);
            project["signCount"] = count;
            project["modifiedDateTime"] = modified.toStdString();
            dictionary.writeFile(title + QStringLiteral(".json"), JsonStore::serialise(project));
        }
    }

    // How many pixels of `image` have the colour `rgb`, fully opaque.
    static int pixelsOf(const QImage &image, QRgb rgb)
    {
        // The whole QRgb is compared, alpha included, so a pixel of the same colour that is partly
        // transparent is not counted.
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == rgb ? 1 : 0;
        }
        return count;
    }

    static QStringList column(const TalvoFileDialog &chooser, int column)
    {
        // Cells are read top to bottom in the table's current order, so after sortByColumn the
        // list shows the sorted order.
        QStringList texts;
        const QTableWidget *shownTable = table(chooser);
        for (int row = 0; row < shownTable->rowCount(); ++row) {
            const QTableWidgetItem *item = shownTable->item(row, column);
            // A row with no item keeps its place as an empty string; texts are trimmed because the
            // chooser pads cells with trailing blanks, as in "2  ".
            texts.append(item ? item->text().trimmed() : QString());
        }
        return texts;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Setting TZ alone is not enough: tzset makes the C library read it again, so local time
        // is UTC and "09:05+02:00" shows as 07:05 AM.
        qputenv("TZ", "UTC");
        tzset();
        // The default locale fixes the MM/dd/yyyy order and the AM/PM clock that the expected
        // texts use.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_root = TestRegistry::sandbox() + QStringLiteral("/tree");
    }

    void init()
    {
        // Settings are cleared first so view modes, geometry and places saved by an earlier test
        // cannot leak in; the manager is made only after settings and tree are reset.
        getSettings()->clear();
        buildTree(m_root);
        startEveryKindIn(m_root);
        pm = std::make_unique<ProjectManager>();
    }

    // Every chooser in a test is a local that is gone by now, so none still refers to the manager
    // when it is destroyed.
    void cleanup() { pm.reset(); }

    // ---- texts ------------------------------------------------------------

    void sizeTexts_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // Sizes step by 1024 with one decimal above bytes and keep three trailing blanks: 1536 /
        // 1024 = 1.5 gives "1.5 KB", 1048576 = 1024² gives "1.0 MB".
        QTest::newRow("nothing") << qint64(0) << "0 Bytes   ";
        QTest::newRow("below a kilobyte") << qint64(500) << "500 Bytes   ";
        QTest::newRow("one and a half KB") << qint64(1536) << "1.5 KB   ";
        QTest::newRow("one MB") << qint64(1048576) << "1.0 MB   ";
        // 2^60 is 1024^6; PB is the largest unit, so the value stays in PB as 1024.0 instead of
        // moving up.
        QTest::newRow("beyond petabytes stays in PB") << (qint64(1) << 60) << "1024.0 PB   ";
    }

    void sizeTexts()
    {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(ChooserTexts::getFileSize(bytes), text);
    }

    void dateTexts_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        // Stored times carry microseconds and an offset; 15:15 at +00:00 is 03:15 PM under UTC.
        QTest::newRow("last afternoon of 2024") << "2024-12-31T15:15:00.000000+00:00" << "12/31/2024 03:15 PM";
        // 09:05 at +02:00 is 07:05 UTC, which is the local time once TZ is UTC.
        QTest::newRow("offset turned into local time") << "2025-01-05T09:05:00.000000+02:00" << "01/05/2025 07:05 AM";
    }

    void dateTexts()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        const std::optional<QDateTime> local = ChooserTexts::storedTime(stored);
        QVERIFY(local);
        QCOMPARE(ChooserTexts::getProjectModifiedDate(*local), shown);
        // Text that is not a stored timestamp gives an empty optional, not a default date.
        QVERIFY(!ChooserTexts::storedTime(QStringLiteral("yesterday")));
    }

    void shortDateFormsWithFourDigitYears_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("date");
        QTest::newRow("US") << QLocale(QLocale::English, QLocale::UnitedStates) << "01/05/2025";
        QTest::newRow("British") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "05/01/2025";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "05.01.2025";
        QTest::newRow("Swedish, year first") << QLocale(QLocale::Swedish, QLocale::Sweden) << "2025-01-05";
    }

    void shortDateFormsWithFourDigitYears()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, date);
        // The short format keeps each locale's own order and separators but forces a four-digit
        // year, so 5 January 2025 reads "2025" in every row.
        QCOMPARE(locale.toString(QDate(2025, 1, 5), ChooserTexts::shortDateFormat(locale)), date);
    }

    void fileDatesHaveFourDigitYears()
    {
        const QDateTime modified(QDate(2025, 1, 5), QTime(15, 15));
        // Only the date part is fixed here; the time part comes from the locale's own short time
        // form, so the check does not depend on how that form is written.
        const QString text = QStringLiteral("01/05/2025 ") + QLocale().toString(modified.time(), QLocale::ShortFormat);
        QCOMPARE(ChooserTexts::getFileModifiedDate(modified), text);
        const QString folder = at(QStringLiteral("dated"));
        const QString file = folder + QStringLiteral("/clip.mp4");
        TestFiles::write(file, "v");
        // setFileTime needs an open file, so the clip is opened read-write just to stamp its
        // modification time with the same moment the expected text was built from.
        QFile touched(file);
        QVERIFY(touched.open(QIODevice::ReadWrite));
        QVERIFY(touched.setFileTime(modified, QFileDevice::FileModificationTime));
        touched.close();
        const auto chooser = shown(DialogType::VIDEO_FILE);
        chooser->setupProjectTable(folder);
        // The folder holds only the clip, so the date column has exactly one cell.
        QCOMPARE(column(*chooser, DATE_COL), QStringList{text});
    }

    // ---- sorting -----------------------------------------------------------

    void sortsByCountAndTime()
    {
        const QString folder = at(QStringLiteral("many"));
        // The three titles, counts and dates are chosen so that name, count and date order all
        // differ: by name aa, Bb, Cc; by count 9, 10, 120; by date Bb, Cc, aa.
        dictionaries(folder, {{"Cc", 120, "2024-12-31T15:15:00.000000+00:00"},
                              {"aa", 9, "2025-01-05T10:00:00.000000+00:00"},
                              {"Bb", 10, "2023-06-01T10:00:00.000000+00:00"}});
        // Two plain folders without a dictionary, one upper- and one lower-case, show where plain
        // folders are placed and how their names are ordered.
        TestFiles::write(folder + QStringLiteral("/Plain/x.txt"), "x");
        TestFiles::write(folder + QStringLiteral("/another/x.txt"), "x");
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        chooser->setupProjectTable(folder);
        // Dictionaries come before plain folders, and both groups are ordered ignoring case, so
        // "aa" precedes "Bb" and "another" precedes "Plain".
        QCOMPARE(column(*chooser, PROJECT_NAME_COL), (QStringList{"aa", "Bb", "Cc", "another", "Plain"}));
        table(*chooser)->sortByColumn(SIZE_COL, Qt::AscendingOrder);
        // Counts sort as numbers, not as text where "120" would come before "9"; only the first
        // three rows are checked because the plain folders have no count.
        QCOMPARE(column(*chooser, SIZE_COL).mid(0, 3), (QStringList{"9", "10", "120"}));
        table(*chooser)->sortByColumn(DATE_COL, Qt::AscendingOrder);
        QCOMPARE(column(*chooser, PROJECT_NAME_COL).mid(0, 3), (QStringList{"Bb", "Cc", "aa"}));
        // Dates sort by time, not by their MM/dd/yyyy text, so 2023 comes first even though "06"
        // is larger than "01".
        QCOMPARE(column(*chooser, DATE_COL).mid(0, 3),
                 (QStringList{"06/01/2023 10:00 AM", "12/31/2024 03:15 PM", "01/05/2025 10:00 AM"}));
    }

    void sortsFilesBySizeInBytes()
    {
        const QString folder = at(QStringLiteral("sizes"));
        // Sizes of 2 MiB, 1536 bytes and 900 bytes are named so that name order is the reverse of
        // size order, which makes the size sort visible.
        TestFiles::write(folder + QStringLiteral("/big.mp4"), QByteArray(2 * 1024 * 1024, 'v'));
        TestFiles::write(folder + QStringLiteral("/mid.mp4"), QByteArray(1536, 'v'));
        TestFiles::write(folder + QStringLiteral("/small.mp4"), QByteArray(900, 'v'));
        TestFiles::write(folder + QStringLiteral("/Sub/x.txt"), "x");
        const auto chooser = shown(DialogType::VIDEO_FILE);
        chooser->setupProjectTable(folder);
        // Before any sort the folder is listed ahead of the files, and the files follow by name.
        QCOMPARE(column(*chooser, FILE_NAME_COL), (QStringList{"Sub", "big.mp4", "mid.mp4", "small.mp4"}));
        table(*chooser)->sortByColumn(SIZE_COL, Qt::AscendingOrder);
        // The folder has no size and goes last.
        QCOMPARE(column(*chooser, FILE_NAME_COL), (QStringList{"small.mp4", "mid.mp4", "big.mp4", "Sub"}));
        // 2 * 1024 * 1024 bytes is "2.0 MB"; the folder's size cell is empty.
        QCOMPARE(column(*chooser, SIZE_COL), (QStringList{"900 Bytes", "1.5 KB", "2.0 MB", ""}));
    }

    void dictionaryRowCells()
    {
        const QString lex = at(QStringLiteral("Lex/Lex.json"));
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        const QTableWidget *shownTable = table(*chooser);
        // The first row is the Lex dictionary of the built tree, and its name cell keeps the full
        // path of its project file under PathRole.
        QCOMPARE(shownTable->item(0, PROJECT_NAME_COL)->data(TalvoTableWidgetItem::PathRole).toString(), lex);
        QCOMPARE(shownTable->item(0, SIZE_COL)->text(), QStringLiteral("2  ")); // counted from _signs
        // The count shown is also kept in the manager's known-project record; an unknown path
        // would give a default record instead.
        QCOMPARE(pm->getKnownProjectInfo(lex).value_or(KnownProjectRecord()).signCount, 2);
        const QImage open = QIcon(QStringLiteral(":/lock_open16.png")).pixmap(16).toImage();
        const QImage locked = QIcon(QStringLiteral(":/lock16.png")).pixmap(16).toImage();
        // Icons are compared as 16-pixel images against the lock pictures from the resources.
        QCOMPARE(shownTable->item(0, FILE_NAME_COL)->icon().pixmap(16).toImage(), open);
        // has_value means the permission change succeeded; the table is listed again afterwards so
        // the new lock state is read.
        QVERIFY(pm->setWritePermission(lex, false).has_value());
        chooser->setupProjectTable(m_root);
        QCOMPARE(shownTable->item(0, FILE_NAME_COL)->icon().pixmap(16).toImage(), locked);
    }

    // ---- history and navigation ----------------------------------------------

    void historyEdgeCases()
    {
        ChooserHistory history;
        // Each setHistory appends a folder, leaving A, B, C with C current.
        for (const char *folder : {"A", "B", "C"})
            history.setHistory(QLatin1String(folder));
        QVERIFY(history.backEnabled());
        QCOMPARE(history.back(), QStringLiteral("B"));
        QCOMPARE(history.back(), QStringLiteral("A"));
        // At the first entry backEnabled reports false, yet back() from there still answers, as
        // shown further down.
        QVERIFY(!history.backEnabled());
        QCOMPARE(history.forward(), QStringLiteral("B"));
        QVERIFY(history.backEnabled());
        history.setHistory(QStringLiteral("D"));
        // Adding D while standing at B neither drops C nor moves the index, so D is appended after
        // C.
        QCOMPARE(history.directory_history(), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(history.history_idx(), 1);
        QCOMPARE(history.back(), QStringLiteral("A"));
        // Back at the start begins again from the last entry.
        QCOMPARE(history.back(), QStringLiteral("D"));
        // After the wrap the index is -1 and the entry returned is D, the last one.
        QCOMPARE(history.history_idx(), -1);
        history.clearHistory();
        // Once cleared, back() gives an empty optional, not an empty string.
        QVERIFY(!history.back());
        QVERIFY(!history.backEnabled() && !history.forwardEnabled());
    }

    void buttonsWalkTheHistory()
    {
        const auto chooser = shown(DialogType::MEDIA_FILE);
        auto *back = part<QPushButton>(*chooser, "back_btn");
        auto *forward = part<QPushButton>(*chooser, "forward_btn");
        auto *up = part<QPushButton>(*chooser, "up_btn");
        // A freshly shown chooser has no history, so neither button is enabled.
        QVERIFY(!back->isEnabled() && !forward->isEnabled());
        QVERIFY(clickRow(*chooser, QStringLiteral("Docs")));
        // The double-click goes to the viewport, which receives a table's mouse events, at the
        // centre of the row clickRow selected; opening the folder pushes it onto the history.
        QTest::mouseDClick(table(*chooser)->viewport(), Qt::LeftButton, {},
                           table(*chooser)->visualItemRect(table(*chooser)->currentItem()).center());
        QCOMPARE(chooser->current_dir, at(QStringLiteral("Docs")));
        QVERIFY(back->isEnabled());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(chooser->current_dir, m_root);
        QVERIFY(forward->isEnabled());
        QVERIFY(!back->isEnabled());
        QTest::mouseClick(forward, Qt::LeftButton);
        QCOMPARE(chooser->current_dir, at(QStringLiteral("Docs")));
        QVERIFY(!forward->isEnabled());
        QTest::mouseClick(up, Qt::LeftButton);
        QCOMPARE(chooser->current_dir, m_root);
        // The root folder has no parent, so up is disabled there.
        chooser->setupProjectTable(QStringLiteral("/"));
        QVERIFY(!up->isEnabled());
        // Rejecting the chooser empties its history, and both buttons follow.
        chooser->reject();
        QVERIFY(chooser->history().directory_history().isEmpty());
        QVERIFY(!back->isEnabled() && !forward->isEnabled());
    }

    void folderListHoldsTheFolderAndItsAncestors()
    {
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        chooser->setupProjectTable(at(QStringLiteral("Docs")));
        auto *combo = part<QComboBox>(*chooser, "directoryCombo");
        // The list starts with the current folder, then each parent in turn, ending at "/".
        QCOMPARE(combo->itemText(0), at(QStringLiteral("Docs")));
        QCOMPARE(combo->itemText(1), m_root);
        QCOMPARE(combo->itemText(combo->count() - 1), QStringLiteral("/"));
    }

    // ---- views -----------------------------------------------------------------

    void viewsPerKind()
    {
        const auto open = shown(DialogType::OPEN_PROJECT);
        QTableWidget *openTable = table(*open);
        // A dictionary chooser starts in list view: no header, only the title column.
        QVERIFY(part<QRadioButton>(*open, "list_btn")->isChecked()); // list view by default
        QVERIFY(openTable->horizontalHeader()->isHidden());
        QVERIFY(!openTable->isColumnHidden(PROJECT_NAME_COL));
        for (int hidden : {FILE_NAME_COL, VERSION_COL, SIZE_COL, DATE_COL})
            QVERIFY(openTable->isColumnHidden(hidden));
        QTest::mouseClick(part<QRadioButton>(*open, "detail_btn"), Qt::LeftButton);
        QVERIFY(!openTable->horizontalHeader()->isHidden());
        // Detail view shows every one of the CHOOSER_COLUMNS columns.
        for (int column = 0; column < CHOOSER_COLUMNS; ++column)
            QVERIFY(!openTable->isColumnHidden(column));
        // The view is saved under a key for each kind; detail is stored as 0.
        QCOMPARE(getSettings()->value(QStringLiteral("TalvoFileDialogViewMode/DialogType.OPEN_PROJECT")).toInt(), 0);

        // Another kind keeps its own view; the bulk choice shares the videos'.
        const auto video = shown(DialogType::VIDEO_FILE);
        // The video chooser starts in list view even though the dictionary chooser was just
        // switched to detail.
        QVERIFY(part<QRadioButton>(*video, "list_btn")->isChecked());
        QTest::mouseClick(part<QRadioButton>(*video, "detail_btn"), Qt::LeftButton);
        QTableWidget *videoTable = table(*video);
        // Files have no dictionary title and no version, so detail view hides those two columns
        // for videos.
        for (int column : {PROJECT_NAME_COL, VERSION_COL})
            QVERIFY(videoTable->isColumnHidden(column));
        for (int column : {FILE_NAME_COL, SIZE_COL, DATE_COL})
            QVERIFY(!videoTable->isColumnHidden(column));
        const auto bulk = shown(DialogType::BULK_VIDEO_IMPORT);
        QVERIFY(part<QRadioButton>(*bulk, "detail_btn")->isChecked());
        const auto pictures = shown(DialogType::PICTURE_FILE);
        QVERIFY(part<QRadioButton>(*pictures, "list_btn")->isChecked());
        // List view is stored as 1, next to the 0 saved for detail above.
        QCOMPARE(getSettings()->value(QStringLiteral("TalvoFileDialogViewMode/DialogType.PICTURE_FILE")).toInt(), 1);
    }

    // The button that is on shows its blue "checked" picture, the other its
    // grey one: counted in what the button draws, by the checked picture's
    // opaque colour.
    void viewButtonsDrawWhichViewIsOn()
    {
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        auto *list = part<QRadioButton>(*chooser, "list_btn");
        auto *detail = part<QRadioButton>(*chooser, "detail_btn");
        const QImage listOn = QImage(QStringLiteral(":/detail_view_checked.png")).convertToFormat(QImage::Format_ARGB32);
        const QImage detailOn = QImage(QStringLiteral(":/list_view_checked.png")).convertToFormat(QImage::Format_ARGB32);
        // The colour is sampled a quarter of the way into the checked picture and must be fully
        // opaque, since pixelsOf matches alpha too.
        const QRgb blue = listOn.pixel(listOn.width() / 4, listOn.height() / 4);
        QCOMPARE(qAlpha(blue), 255);
        // Both checked pictures must share that colour; otherwise the counts below would compare
        // different colours.
        QCOMPARE(detailOn.pixel(detailOn.width() / 4, detailOn.height() / 4), blue);
        const auto drawnBlue = [blue](QRadioButton *button) { return pixelsOf(button->grab().toImage(), blue); };

        QVERIFY(list->isChecked());
        QVERIFY(pixelsOf(listOn, blue) > 0);
        // grab draws the button off screen; a checked button holds exactly as many blue pixels as
        // its picture, and an unchecked one holds none.
        QCOMPARE(drawnBlue(list), pixelsOf(listOn, blue));
        QCOMPARE(drawnBlue(detail), 0);

        QTest::mouseClick(detail, Qt::LeftButton);
        QVERIFY(detail->isChecked());
        QCOMPARE(drawnBlue(detail), pixelsOf(detailOn, blue));
        QCOMPARE(drawnBlue(list), 0);
    }

    void headingsAndTexts()
    {
        const auto location = shown(DialogType::PROJECT_LOCATION);
        QCOMPARE(location->windowTitle(), QStringLiteral("Choose Dictionary Location (parent folder)"));
        // Trailing blanks are part of the label texts and are compared as they are.
        QCOMPARE(part<QLabel>(*location, "lookin_lbl")->text(), QStringLiteral("Look in:   "));
        QCOMPARE(part<QLabel>(*location, "filename_lbl")->text(), QStringLiteral("Dictionary location (parent folder):"));
        // For dictionary kinds the size column is headed "Signs", since it holds sign counts.
        QCOMPARE(table(*location)->horizontalHeaderItem(SIZE_COL)->text(), QStringLiteral("Signs"));
        const auto video = shown(DialogType::VIDEO_FILE);
        QCOMPARE(video->windowTitle(), QStringLiteral("Choose"));
        QCOMPARE(part<QLabel>(*video, "filename_lbl")->text(), QStringLiteral("File name:  "));
        QCOMPARE(part<QComboBox>(*video, "filetype_combo")->itemText(0), QStringLiteral("Video files"));
        // The file-type label appears only for file kinds and stays hidden for the location
        // chooser.
        QVERIFY(part<QLabel>(*video, "filetype_lbl")->isVisible());
        QVERIFY(!part<QLabel>(*location, "filetype_lbl")->isVisible());
        const auto import = shown(DialogType::IMPORT_PROJECT);
        QCOMPARE(part<QLabel>(*import, "lookin_lbl")->text(), QStringLiteral("Import from:   "));
        QStringList headings;
        for (int column = 0; column < CHOOSER_COLUMNS; ++column)
            headings.append(table(*import)->horizontalHeaderItem(column)->text());
        // The import chooser's headings are listed across all five columns in order.
        QCOMPARE(headings, (QStringList{"Dictionary title", "Filename", "Version", "Signs", "Date Modified"}));
    }

    void informationPanelEscapesTitles()
    {
        // The archived title holds markup and an ampersand, so the information panel must show it
        // as text.
        QVERIFY(makeZip(at(QStringLiteral("odd.pelda")), {{"odd/odd.json", archiveProject("<i>Odd</i> & co", "odd")}}));
        const auto chooser = shown(DialogType::IMPORT_PROJECT);
        // clickRow finds the row by the raw title, so the table shows the title unescaped.
        QVERIFY(clickRow(*chooser, QStringLiteral("<i>Odd</i> & co")));
        const QString info = part<QLabel>(*chooser, "file_info_lbl")->text();
        // In the panel the title is bold, with <, > and & escaped, so the label cannot render it
        // as markup.
        QVERIFY(info.contains(QLatin1String("<b>&lt;i&gt;Odd&lt;/i&gt; &amp; co</b>")));
        QVERIFY(part<QLabel>(*chooser, "file_info_lbl")->isVisible());
        QVERIFY(part<QLabel>(*chooser, "file_info_labels_lbl")->text().contains(QLatin1String("Title:  ")));
    }

    // ---- settings ------------------------------------------------------------------

    void geometryAndSplitterPerKind()
    {
        {
            // The inner scope deletes the chooser once it is rejected, before the settings are
            // read.
            const auto chooser = shown(DialogType::DELETE_PROJECTS);
            chooser->resize(700, 480);
            chooser->reject();
        }
        const auto settings = getSettings();
        QVERIFY(!settings->value(QStringLiteral("deleteProjectDlgGeometry")).toByteArray().isEmpty());
        QVERIFY(!settings->value(QStringLiteral("deleteProjectDlgSplitterState")).toByteArray().isEmpty());
        // Delete choosers save under their own keys, so the dictionary chooser's geometry key
        // stays unset.
        QVERIFY(!settings->contains(QStringLiteral("openProjectDlgGeometry")));
        const auto again = shown(DialogType::DELETE_PROJECTS);
        // A new delete chooser gets back the saved 700 by 480 size.
        QCOMPARE(again->size(), QSize(700, 480));
        again->reject();
        const auto media = shown(DialogType::MEDIA_FILE);
        media->reject();
        // A media chooser saves under the dictionary chooser's geometry key, so those two kinds
        // share one.
        QVERIFY(getSettings()->contains(QStringLiteral("openProjectDlgGeometry")));
    }

    void draggingThePlacesWidthIsKeptForEveryKind()
    {
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        // The chooser is widened first so the splitter has room for the dragged width.
        chooser->resize(800, 500);
        auto *sidebar = part<QListWidget>(*chooser, "sidebar");
        QCOMPARE(sidebar->width(), 150);
        auto *splitter = part<QSplitter>(*chooser, "splitter");
        QSplitterHandle *handle = splitter->handle(1);
        // The press and move go to the first handle, 60 pixels to the right of where it starts,
        // 150 + 60 = 210.
        QTest::mousePress(handle, Qt::LeftButton, {}, QPoint(1, 5));
        QTest::mouseMove(handle, QPoint(61, 5));
        // The sizes are set before the release and add up to the splitter width minus one handle,
        // so the width read at release is 210.
        splitter->setSizes({210, splitter->width() - 210 - splitter->handleWidth()});
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(61, 5));
        QCOMPARE(sidebar->width(), 210);
        // The dragged width is saved under the dictionary chooser's sidebar key.
        QCOMPARE(getSettings()->value(QStringLiteral("openProjectSidebarWidth")).toInt(), 210);
        const auto other = shown(DialogType::PICTURE_FILE);
        // A picture chooser uses that saved width as its sidebar's minimum, so one drag applies to
        // every kind.
        QCOMPARE(part<QListWidget>(*other, "sidebar")->minimumWidth(), 210);
    }

    void importAcceptanceRemembersTheFolder()
    {
        const QString elsewhere = at(QStringLiteral("Docs"));
        // The archive is placed in Docs, away from the folder the import chooser starts in.
        QVERIFY(makeZip(elsewhere + QStringLiteral("/far.pelda"), {{"far/far.json", archiveProject("Far", "far")}}));
        {
            const auto chooser = shown(DialogType::IMPORT_PROJECT);
            chooser->setupProjectTable(elsewhere);
            QVERIFY(clickRow(*chooser, QStringLiteral("Far")));
            chooser->accept();
            // Accepting takes the chosen row's archive path.
            QCOMPARE(chooser->selected_path.value_or(QString()), elsewhere + QStringLiteral("/far.pelda"));
        }
        // Closing the accepted chooser saves the folder the archive came from as the last import
        // and export folder.
        QCOMPARE(getSettings()->value(QStringLiteral("lastImportExportDir")).toString(), elsewhere);
        pm->updateExportDirectories(elsewhere);
        const auto next = shown(DialogType::EXPORT_PROJECT);
        // After the manager's export folders are updated, the export chooser starts in that same
        // folder.
        QCOMPARE(next->current_dir, elsewhere);
    }

    // ---- places ----------------------------------------------------------------------

    void places()
    {
        const QString missing = at(QStringLiteral("gone-share"));
        const QString empty = at(QStringLiteral("empty-place"));
        QVERIFY(QDir().mkpath(empty));
        // Three places are stored: the tree, a folder that does not exist and an empty folder.
        getSettings()->setValue(QStringLiteral("projectDirectories"), QStringList{m_root, missing, empty});
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        auto *sidebar = part<QListWidget>(*chooser, "sidebar");
        QListWidgetItem *offline = nullptr;
        QListWidgetItem *emptyItem = nullptr;
        QListWidgetItem *home = nullptr;
        QListWidgetItem *known = nullptr;
        for (int row = 0; row < sidebar->count(); ++row) {
            QListWidgetItem *item = sidebar->item(row);
            // The missing place is found by its text, since its stored path is emptied; the others
            // are found by their stored path.
            if (item->text() == missing)
                offline = item;
            const QString path = item->data(Qt::UserRole).toString();
            if (path == empty)
                emptyItem = item;
            if (path == QDir::homePath())
                home = item;
            if (path == m_root)
                known = item;
        }
        QVERIFY(offline && emptyItem && home && known);
        // The missing place cannot be picked and, having no path, cannot lead anywhere.
        QVERIFY(!(offline->flags() & Qt::ItemIsEnabled));
        QCOMPARE(offline->toolTip(), QStringLiteral("Not available - Network offline?"));
        QVERIFY(offline->data(Qt::UserRole).toString().isEmpty());
        // The tree is the current folder, so its place is selected and shows the application icon,
        // while the home place has another.
        QVERIFY(known->isSelected());
        const QImage talvo = QIcon(QStringLiteral(":/talvo.ico")).pixmap(16).toImage();
        QCOMPARE(known->icon().pixmap(16).toImage(), talvo);
        QVERIFY(home->icon().pixmap(16).toImage() != talvo);
        // An empty place disappears when it is painted.
        QVERIFY(!emptyItem->isHidden());
        // The empty place is hidden only once the sidebar is painted, so grab paints it and
        // QTRY_VERIFY waits on the event loop until it is hidden.
        sidebar->grab();
        QTRY_VERIFY(emptyItem->isHidden());
        QVERIFY(!known->isHidden());
    }

    void startsEmptyWhenNoPlaceMatches()
    {
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), QStringLiteral("/nowhere/x/x.json"));
        getSettings()->setValue(QStringLiteral("projectDirectories"), QStringList{at(QStringLiteral("Docs"))});
        const auto chooser = shown(DialogType::OPEN_PROJECT);
        // The last folder is gone: the first known folder is listed.
        QCOMPARE(chooser->current_dir, at(QStringLiteral("Docs")));
        TalvoFileDialog fromStartup(*pm);
        // The startup choice is given before setup and show; an answer of "NO DICTIONARY" leaves
        // the table without rows and the history empty.
        fromStartup.setStartupChoice([] { return std::optional<QString>(QStringLiteral("NO DICTIONARY")); });
        fromStartup.setupForOpenProject();
        fromStartup.show();
        QCOMPARE(table(fromStartup)->rowCount(), 0);
        QVERIFY(fromStartup.history().directory_history().isEmpty());
    }

    void startupChoiceSetsTheStartAndTheBoldRow()
    {
        const QString lex = at(QStringLiteral("Lex/Lex.json"));
        getSettings()->setValue(QStringLiteral("lastOpenedDatabase"), at(QStringLiteral("Docs/x/x.json")));
        TalvoFileDialog chooser(*pm);
        // The startup choice names Lex in the tree, while the saved last dictionary points into
        // Docs.
        chooser.setStartupChoice([lex] { return std::optional<QString>(lex); });
        chooser.setupForDeleting();
        chooser.show();
        // The startup choice wins over the saved last dictionary, so the chooser starts in Lex's
        // folder.
        QCOMPARE(chooser.current_dir, m_root);
        // grab paints the table before the bold row's index is read.
        table(chooser)->grab();
        QCOMPARE(table(chooser)->item(chooser.current_project_row, PROJECT_NAME_COL)->text(), QStringLiteral("Lex"));
    }

    // ---- damaged and hostile archives ------------------------------------------------

    void hostileArchivesAreListedWithoutTitle()
    {
        const QString folder = at(QStringLiteral("incoming"));
        // A file with the archive extension whose contents are not a valid archive.
        TestFiles::write(folder + QStringLiteral("/broken.pelda"), "PK\x03\x04 this is no archive");
        // A real archive whose only entry is named to climb out of its folder with "../".
        QVERIFY(makeZip(folder + QStringLiteral("/climb.pelda"), {{"../x.json", archiveProject("Climb", "climb")}}));
        // Snapshots of the tree and of home are taken before listing, so anything the chooser
        // writes there shows up as a difference.
        const QStringList before = TestFiles::tree(TestRegistry::sandbox() + QStringLiteral("/tree"));
        const QStringList homeBefore = TestFiles::tree(QDir::homePath());
        const auto chooser = shown(DialogType::IMPORT_PROJECT);
        chooser->setupProjectTable(folder);
        // Both archives are listed by file name alone, with nothing where a title would be.
        QCOMPARE(rows(*chooser), (QStringList{"|broken.pelda", "|climb.pelda"}));
        QCOMPARE(TestFiles::tree(TestRegistry::sandbox() + QStringLiteral("/tree")), before);
        QStringList homeAfter = TestFiles::tree(QDir::homePath());
        // Entries under Talvo/temp are dropped from both home snapshots, so the chooser's own
        // temporary files do not count as a difference.
        homeAfter.removeIf([](const QString &entry) { return entry.startsWith(QLatin1String("Talvo/temp")); });
        QStringList homeExpected = homeBefore;
        homeExpected.removeIf([](const QString &entry) { return entry.startsWith(QLatin1String("Talvo/temp")); });
        QCOMPARE(homeAfter, homeExpected);
        // The climbing entry must not be written beside the tree root or the temporary folder.
        QVERIFY(!QFileInfo::exists(m_root + QStringLiteral("/x.json")));
        QVERIFY(!QFileInfo::exists(WorkingFolders::tempDir() + QStringLiteral("/x.json")));
    }
};

TALVO_TEST(ChooserWindowTest)
#include "tst_chooser_window.moc"
