// The written languages grid over a fixture dictionary and the real manager:
// its rows after marks, renames, additions and moves, its refusals and
// question, its readiness, and the settings it changes at once.
#include "editors/written_languages_widget.h"
#include "editors_fixture.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QFontComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

using namespace EditorsFixture;

namespace {

using Rows = QList<QVariantList>;

// Expected rows as id, name and 1-based position in the order; moving English down gives Deutsch 1
// and English 2.
Rows languageRows() { return {{1, "English", 1}, {2, "Deutsch", 2}, {3, "Ελληνικά", 3}}; }

std::unique_ptr<LanguagesWidget> gridOf(bool edit = true)
{
    // Languages are given by id only; names and counts come from the open project.
    return std::make_unique<LanguagesWidget>(manager(), nullptr,
                                             QList<LanguagesWidget::Language>{{1, {}}, {2, {}}, {3, {}}}, edit);
}

template <typename T>
T *cell(LanguagesWidget &grid, int row, int column)
{
    // Reads the widget at (row, column) of the grid's layout; rows for languages start at 1. The
    // result is null when the widget is not a T.
    return qobject_cast<T *>(grid.findChild<QGridLayout *>()->itemAtPosition(row, column)->widget());
}

void typeInto(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    // Each character is sent as its own key event carrying that character's text, so letters such
    // as those in "Français" reach the line.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

// The platform's column set; every cell lookup below depends on it.
constexpr LanguageColumns C = kLanguageColumns;

// Runs "mark 2", "rename 2 Dutch", "add Français", "down 1", "up 2", "hide 2", "answer Yes".
void act(LanguagesWidget &grid, const QString &step)
{
    const QStringList words = step.split(QLatin1Char(' '));
    const QString verb = words[0];
    // The row is 0 when the step has no second word.
    const int row = words.value(1).toInt();
    if (verb == QLatin1String("mark"))
        cell<QPushButton>(grid, row, C.REMOVE_COL)->click();
    else if (verb == QLatin1String("rename"))
        typeInto(cell<QLineEdit>(grid, row, C.NAME_COL), words.mid(2).join(QLatin1Char(' ')));
    else if (verb == QLatin1String("add"))
        grid.addLanguageBtn->click(), typeInto(cell<QLineEdit>(grid, grid.getLanguages().size() + 1, C.NAME_COL), words.value(1));
    else if (verb == QLatin1String("down"))
        cell<QPushButton>(grid, row, C.MOVEDOWN_COL)->click();
    else if (verb == QLatin1String("up"))
        cell<QPushButton>(grid, row, C.MOVEUP_COL)->click();
    else if (verb == QLatin1String("hide"))
        cell<QCheckBox>(grid, row, C.SHOWHIDE_COL)->click();
    else if (verb == QLatin1String("search"))
        cell<QRadioButton>(grid, row, C.SEARCH_COL)->click();
    else if (verb == QLatin1String("answer"))
        DialogAnswerer::answer(words[1]);
}

} // namespace

class LanguagesWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        DialogAnswerer::setUnattended(true);
        // No ibus: the grid's keyboard cells are empty choosers.
        qputenv("PATH", "/nonexistent");
    }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    void init()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void theColumnsOfEachPlatform()
    {
        // On Linux the keyboard label column is -1, so each later column sits one lower and there
        // are 13 in all. Elsewhere the columns run 0 to 13.
        const LanguageColumns onLinux = kLinuxLanguageColumns;
        const LanguageColumns other = kOtherLanguageColumns;
        const QList<int> linuxColumns{onLinux.SEARCH_COL,      onLinux.SHOWHIDE_COL,     onLinux.NAME_COL,
                                      onLinux.FONT_SIZE_COL,   onLinux.FONT_FAMILY_COL,  onLinux.KEYBOARD_COL,
                                      onLinux.KEYBOARD_LBL_COL, onLinux.MOVEDOWN_COL,    onLinux.MOVEUP_COL,
                                      onLinux.SIGN_COUNT_COL,  onLinux.SENSE_COUNT_COL,  onLinux.GLOSS_COUNT_COL,
                                      onLinux.REMOVE_COL,      onLinux.COL_COUNT};
        const QList<int> otherColumns{other.SEARCH_COL,      other.SHOWHIDE_COL,     other.NAME_COL,
                                      other.FONT_SIZE_COL,   other.FONT_FAMILY_COL,  other.KEYBOARD_COL,
                                      other.KEYBOARD_LBL_COL, other.MOVEDOWN_COL,    other.MOVEUP_COL,
                                      other.SIGN_COUNT_COL,  other.SENSE_COUNT_COL,  other.GLOSS_COUNT_COL,
                                      other.REMOVE_COL,      other.COL_COUNT};
        QCOMPARE(linuxColumns, (QList<int>{0, 1, 2, 3, 4, 5, -1, 6, 7, 8, 9, 10, 11, 12}));
        QCOMPARE(otherColumns, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    }

    void viewModeShowsTheLanguagesAndCounts()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf(false);
        QCOMPARE(grid->getLanguages(), languageRows());
        QVERIFY(!grid->isDirty());
        // English is the search language, and its radio is checked on load.
        QVERIFY(cell<QRadioButton>(*grid, 1, C.SEARCH_COL)->isChecked());
        QCOMPARE(grid->getSearchLangId(), QVariant(1));
        // English has glosses in three signs, so its sign count is 3, and Deutsch's gloss count is
        // 1.
        QCOMPARE(cell<QLabel>(*grid, 1, C.SIGN_COUNT_COL)->text(), QStringLiteral("3"));
        QCOMPARE(cell<QLabel>(*grid, 2, C.GLOSS_COUNT_COL)->text(), QStringLiteral("1"));
        // View mode makes names read-only and hides remove and add. The first row shows move-down
        // but not move-up.
        QVERIFY(cell<QLineEdit>(*grid, 1, C.NAME_COL)->isReadOnly());
        QVERIFY(cell<QPushButton>(*grid, 1, C.REMOVE_COL)->isHidden());
        QVERIFY(grid->addLanguageBtn->isHidden());
        QVERIFY(cell<QPushButton>(*grid, 1, C.MOVEUP_COL)->isHidden());
        QVERIFY(!cell<QPushButton>(*grid, 1, C.MOVEDOWN_COL)->isHidden());
    }

    void editedRowsAreHandedBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QStringList>("asked");
        const Rows rows = languageRows();
        // Ελληνικά has no glosses, so it is marked with no question and handed back with id -3.
        QTest::newRow("unglossed language marked at once")
            << QStringList{"mark 3"} << Rows{rows[0], rows[1], {-3, "Ελληνικά", 3}} << true << QStringList{};
        QTest::newRow("marked and kept again") << QStringList{"mark 3", "mark 3"} << rows << false << QStringList{};
        const QString question = QStringLiteral("Language name: Deutsch\nNumber of signs affected: 3\n"
                                                "Remove this language?");
        QTest::newRow("glossed language, Yes") << QStringList{"answer Yes", "mark 2"}
                                               << Rows{rows[0], {-2, "Deutsch", 2}, rows[2]} << true
                                               << QStringList{question};
        QTest::newRow("glossed language, No") << QStringList{"answer No", "mark 2"} << rows << false
                                              << QStringList{question};
        // The search language cannot be marked until another one is the search language.
        QTest::newRow("search language refused") << QStringList{"mark 1"} << rows << false
                                                 << QStringList{"Select another search language first."};
        // With Ελληνικά and Deutsch marked, English is the last existing language. The added
        // Français does not count, so marking English is refused.
        QTest::newRow("last existing language refused")
            << QStringList{"mark 3", "answer Yes", "mark 2", "add Français", "mark 1"}
            << Rows{rows[0], {-2, "Deutsch", 2}, {-3, "Ελληνικά", 3}, {0, "Français", 4}} << true
            << QStringList{question, "At least one language is required."};
        QTest::newRow("renamed") << QStringList{"rename 2 Dutch"} << Rows{rows[0], {2, "Dutch", 2}, rows[2]} << true
                                 << QStringList{};
        // A name of blanks is handed back as typed but keeps the grid from being ready.
        QTest::newRow("a name of blanks is empty")
            << QStringList{"rename 2    "} << Rows{rows[0], {2, "   ", 2}, rows[2]} << false << QStringList{};
        // " english " matches English once blanks are trimmed and case is ignored, so the grid is
        // not ready.
        QTest::newRow("names equal but for case and blanks")
            << QStringList{"rename 3  english "} << Rows{rows[0], rows[1], {3, " english ", 3}} << false
            << QStringList{};
        QTest::newRow("new row") << QStringList{"add Français"} << rows + Rows{{0, "Français", 4}} << true
                                 << QStringList{};
        QTest::newRow("new row removed") << QStringList{"add Français", "mark 4"} << rows << false
                                         << QStringList{};
        // Moving swaps order positions, and moving back restores the loaded order and a clean
        // grid.
        QTest::newRow("moved down") << QStringList{"down 1"} << Rows{{2, "Deutsch", 1}, {1, "English", 2}, rows[2]}
                                    << true << QStringList{};
        QTest::newRow("moved down and up") << QStringList{"down 1", "up 2"} << rows << false << QStringList{};
        // Hiding changes no handed-back row but still makes the grid ready; hiding the search
        // language is refused like marking it.
        QTest::newRow("hidden") << QStringList{"hide 3"} << rows << true << QStringList{};
        QTest::newRow("hiding the search language refused")
            << QStringList{"hide 1"} << rows << false << QStringList{"Select another search language first."};
    }

    void editedRowsAreHandedBack()
    {
        QFETCH(QStringList, steps);
        QFETCH(Rows, rows);
        QFETCH(bool, ready);
        QFETCH(QStringList, asked);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf();
        QSignalSpy readiness(grid.get(), &LanguagesWidget::saveReady);
        for (const QString &step : steps)
            act(*grid, step);
        QCOMPARE(grid->getLanguages(), rows);
        QCOMPARE(grid->isDirty(), ready);
        QCOMPARE(DialogAnswerer::askedTexts(), asked);
        // When saveReady was emitted, its last value must match isDirty().
        if (!readiness.isEmpty())
            QCOMPARE(readiness.last().first().toBool(), ready);
    }

    void aRepeatedNameIsShownWithItsReason()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf();
        act(*grid, QStringLiteral("rename 3 ENGLISH"));
        auto *later = cell<QLineEdit>(*grid, 3, C.NAME_COL);
        // Only the later of the two equal names is marked red with a tooltip; the earlier row
        // keeps no tooltip.
        QVERIFY(later->styleSheet().contains(QStringLiteral("red")));
        QVERIFY(!later->toolTip().isEmpty());
        QVERIFY(cell<QLineEdit>(*grid, 1, C.NAME_COL)->toolTip().isEmpty());
    }

    void displaySettingsChangeAtOnce()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf();
        QSignalSpy sizes(&manager(), &ProjectManager::font_size_change);
        QSignalSpy families(&manager(), &ProjectManager::font_family_change);
        QSignalSpy orders(&manager(), &ProjectManager::lang_order_change);
        QSignalSpy searches(&manager(), &ProjectManager::search_lang_change);

        // Hiding, search, font size and font family reach the manager at once. Each signal carries
        // the language id, such as {2, 20} for Deutsch.
        act(*grid, QStringLiteral("hide 3"));
        QCOMPARE(manager().selected_lang_ids(), (QList<int>{1, 2}));
        act(*grid, QStringLiteral("search 2"));
        QCOMPARE(manager().search_lang_id(), 2);
        QCOMPARE(searches.size(), 1);
        cell<QSpinBox>(*grid, 2, C.FONT_SIZE_COL)->setValue(20);
        QCOMPARE(sizes.size(), 1);
        QCOMPARE(sizes.first(), (QList<QVariant>{2, 20}));
        cell<QFontComboBox>(*grid, 1, C.FONT_FAMILY_COL)->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        QCOMPARE(families.size(), 1);
        QCOMPARE(families.first().first().toInt(), 1);
        // Français is added as row 4, then moved up to row 3. That gives no order signal because
        // only the new row moved.
        act(*grid, QStringLiteral("add Français"));
        act(*grid, QStringLiteral("up 4"));
        QCOMPARE(orders.size(), 0); // a new row moved: nothing to tell
        // Moving Deutsch down gives 1, Français, 2, 3. The signal lists ids with 0 for the unsaved
        // row, while getLangOrder puts the new name in its place.
        act(*grid, QStringLiteral("down 2"));
        QCOMPARE(orders.size(), 1);
        QCOMPARE(orders.first().first().value<QList<int>>(), (QList<int>{1, 0, 2, 3}));
        QCOMPARE(grid->getLangOrder(), (QVariantList{1, QStringLiteral("Français"), 2, 3}));
        QCOMPARE(grid->getSelectedLangIds(), (QVariantList{1, QStringLiteral("Français"), 2}));
        QCOMPARE(grid->getSearchLangId(), QVariant(2));
        // The original search language and selection stay as loaded, despite the changes sent to
        // the manager.
        QCOMPARE(grid->getOrigSearchLangId(), 1);
        QCOMPARE(grid->getOrigSelectedLangIds(), (QList<int>{1, 2, 3}));
    }

    void theSwitchEnablesTheKeyboardCells()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        getSettings()->setValue(QStringLiteral("autoKeyboardSwitchState"), int(Qt::Checked));
        auto grid = gridOf();
        // Without ibus the grid stored the switch off.
        QVERIFY(!grid->keyboardSwitchBox->isChecked());
        QVERIFY(!grid->isDirty());
        QVERIFY(!cell<QWidget>(*grid, 1, C.KEYBOARD_COL)->isEnabled());
        // Clicking the switch enables every keyboard cell and makes the grid dirty; clicking again
        // reverses both.
        grid->keyboardSwitchBox->click();
        QVERIFY(cell<QWidget>(*grid, 1, C.KEYBOARD_COL)->isEnabled());
        QVERIFY(cell<QWidget>(*grid, 3, C.KEYBOARD_COL)->isEnabled());
        QVERIFY(grid->isDirty());
        grid->keyboardSwitchBox->click();
        QVERIFY(!cell<QWidget>(*grid, 3, C.KEYBOARD_COL)->isEnabled());
        QVERIFY(!grid->isDirty());
    }

    void newDictionaryModeAsksNamesFontsAndKeyboards()
    {
        // New-dictionary mode with no languages has no font-size boxes and no search radios. Row
        // 1's font family stays disabled until it has a name.
        LanguagesWidget grid(manager(), nullptr, {}, true, true);
        QVERIFY(!grid.isDirty());
        QVERIFY(!grid.findChild<QSpinBox *>());
        QVERIFY(!grid.findChild<QRadioButton *>());
        QVERIFY(!cell<QWidget>(grid, 1, C.FONT_FAMILY_COL)->isEnabled());
        typeInto(cell<QLineEdit>(grid, 1, C.NAME_COL), QStringLiteral("English"));
        QVERIFY(cell<QWidget>(grid, 1, C.FONT_FAMILY_COL)->isEnabled());
        QVERIFY(grid.isDirty());
        // A freshly added empty row makes the grid not ready until it is named.
        grid.addLanguageBtn->click();
        QVERIFY(!grid.isDirty());
        typeInto(cell<QLineEdit>(grid, 2, C.NAME_COL), QStringLiteral("Deutsch"));
        cell<QFontComboBox>(grid, 2, C.FONT_FAMILY_COL)->setCurrentFont(QFont(QStringLiteral("DejaVu Serif")));
        QVERIFY(grid.isDirty());
        // New languages come back with id 0. The search language and font families are keyed by
        // name, because no id exists yet.
        QCOMPARE(grid.gloss_languages(), (Rows{{0, "English", 1}, {0, "Deutsch", 2}}));
        QCOMPARE(grid.getSearchLangId(), QVariant(QStringLiteral("English")));
        QCOMPARE(grid.getFontFamilies().last(),
                 (QPair<QVariant, QString>{QStringLiteral("Deutsch"), QStringLiteral("DejaVu Serif")}));
    }
};

TALVO_APP_TEST(LanguagesWidgetTest)
#include "tst_languages_widget.moc"
