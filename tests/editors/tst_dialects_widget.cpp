// The dialects grid over a fixture dictionary and the real manager: the rows
// it hands back after marks, unmarks, removals, renames and additions, its
// refusals and questions, and its readiness in each mode.
#include "editors/dialects_widget.h"
#include "editors_fixture.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

using namespace EditorsFixture;

namespace {

using Rows = QList<QVariantList>;

// The rows getDialects() returns for the unedited fixture, each as id, name, abbreviation and
// focal flag. North is the only focal row, and rows keep the project's order.
Rows dialectRows()
{
    return {{qint64(1), "North", "N", true}, {qint64(2), "South", "S", false}, {qint64(3), "East", "E", false}};
}

// Clears the line by selecting all and pressing Backspace, then types `text` as real key events,
// so the widget reacts as it would to a user. An empty `text` leaves the line empty, which is how
// "rename 3" with no third word empties East's name.
void type(QLineEdit *line, const QString &text)
{
    line->setFocus();
    line->selectAll();
    QTest::keyClick(line, Qt::Key_Backspace);
    QTest::keyClicks(line, text);
}

// Builds the grid in its initial view mode with one row per project dialect, in project order.
// Cases that edit must call setupEditing() on it afterwards.
std::unique_ptr<DialectsWidget> gridOf(Project &project)
{
    auto grid = std::make_unique<DialectsWidget>(manager());
    for (const Dialect &dialect : project.dialects)
        grid->onAddDialect(dialect);
    return grid;
}

QPushButton *removeButton(DialectsWidget &grid, int row)
{
    // Remove buttons are found by object name, and the row number counts from 1, so row 2 is South
    // in the fixture.
    return grid.findChild<QPushButton *>(QStringLiteral("dialectRemove%1").arg(row));
}

// Runs "mark 2", "rename 2 Southern", "abbr 2 So", "add West W", "focal 4".
void act(DialectsWidget &grid, const QString &step)
{
    // Steps split on single spaces. words.value() gives an empty string for a missing word, while
    // words[1] must exist for "mark", "focal", "blank" and "answer".
    const QStringList words = step.split(QLatin1Char(' '));
    const QString verb = words[0];
    if (verb == QLatin1String("mark")) {
        removeButton(grid, words[1].toInt())->click();
    } else if (verb == QLatin1String("rename")) {
        type(grid.findChild<QLineEdit *>(QStringLiteral("dialectName") + words[1]), words.value(2));
    } else if (verb == QLatin1String("abbr")) {
        type(grid.findChild<QLineEdit *>(QStringLiteral("dialectAbbr") + words[1]), words.value(2));
    } else if (verb == QLatin1String("add")) {
        // The text typed next goes into the grid's `name` and `abbr` fields rather than a numbered
        // row. The data cases still address the added row as row 4 ("blank 4", "abbr 4 W", "mark
        // 4").
        grid.onAddDialect();
        type(grid.name, words.value(1));
        type(grid.abbr, words.value(2));
    } else if (verb == QLatin1String("focal")) {
        grid.findChild<QRadioButton *>(QStringLiteral("dialectFocal") + words[1])->click();
    } else if (verb == QLatin1String("blank")) {
        // Three spaces: the cases expect such a name to count as empty.
        type(grid.findChild<QLineEdit *>(QStringLiteral("dialectName") + words[1]), QStringLiteral("   "));
    } else if (verb == QLatin1String("answer")) {
        // Queues the reply for the next question box. It must come before the step that asks, as
        // in "answer Yes", "mark 2".
        DialogAnswerer::answer(words[1]);
    }
}

} // namespace

class DialectsWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    // Every case starts with no queued answers, no recorded questions and no stored
    // showFocalDialect value. Without this reset, the "absent" show-focal case would see a value
    // left by an earlier case.
    void init()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
        getSettings()->remove(QStringLiteral("showFocalDialect"));
    }

    // Without setupEditing the grid hands back the loaded rows and is not dirty. The add and
    // remove buttons and the focal radios are hidden and names are disabled, yet getFocalDialect
    // still names North.
    void viewModeShowsTheDictionaryReadOnly()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf(dictionary.project());
        QCOMPARE(grid->getDialects(), dialectRows());
        QVERIFY(!grid->isDirty());
        QVERIFY(grid->addDialectBtn->isHidden());
        QVERIFY(removeButton(*grid, 2)->isHidden());
        QVERIFY(!grid->findChild<QLineEdit *>(QStringLiteral("dialectName2"))->isEnabled());
        QVERIFY(grid->findChild<QRadioButton *>(QStringLiteral("dialectFocal2"))->isHidden());
        QCOMPARE(grid->getFocalDialect(), QStringLiteral("North"));
    }

    // Each case runs its steps through act, then checks the rows handed back, whether the grid is
    // dirty and the question texts shown. A marked row comes back with its id negated (South 2
    // becomes -2), and a new row comes back with id 0.
    void editedRowsAreHandedBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QStringList>("asked");
        Rows rows = dialectRows();
        QTest::newRow("nothing") << QStringList{} << rows << false << QStringList{};
        Rows east = rows;
        east[2] = {qint64(-3), "East", "E", false};
        QTest::newRow("unused dialect marked at once") << QStringList{"mark 3"} << east << true << QStringList{};
        QTest::newRow("marked and kept again") << QStringList{"mark 3", "mark 3"} << rows << false << QStringList{};
        Rows south = rows;
        south[1] = {qint64(-2), "South", "S", false};
        // The count is three because the fixture gives South to signs 1, 2 and 3, and North is
        // named as the focal dialect those signs move to.
        const QString southQuestion = QStringLiteral("3 Signs use this dialect: South\n\nThese will be changed to the "
                                                     "focal dialect: North\nIs this what you want to do?");
        QTest::newRow("used dialect, Yes") << QStringList{"answer Yes", "mark 2"} << south << true
                                           << QStringList{southQuestion};
        QTest::newRow("used dialect, No") << QStringList{"answer No", "mark 2"} << rows << false
                                          << QStringList{southQuestion};
        // South is made focal first, so North can be marked. North has one sign, so the question
        // uses the singular form, and the focal flag has already moved from North to South.
        QTest::newRow("one sign, singular texts")
            << QStringList{"focal 2", "answer Yes", "mark 1"}
            << Rows{{qint64(-1), "North", "N", false}, {qint64(2), "South", "S", true}, rows[2]} << true
            << QStringList{QStringLiteral("1 Sign uses this dialect. North\n\nThis will be changed to the focal "
                                          "dialect. South\nIs this what you want to do?")};
        // Marking the focal dialect is refused with a message; nothing is marked and no answer is
        // consumed.
        QTest::newRow("focal refused") << QStringList{"mark 1"} << rows << false
                                       << QStringList{"Set another focal dialect before deleting this one."};
        Rows renamed = rows;
        renamed[1] = {qint64(2), "Southern", "S", false};
        QTest::newRow("renamed") << QStringList{"rename 2 Southern"} << renamed << true << QStringList{};
        // Renaming back to the loaded name leaves the grid clean, so dirtiness compares against
        // loaded values rather than counting edits.
        QTest::newRow("renamed back") << QStringList{"rename 2 Sud", "rename 2 South"} << rows << false
                                      << QStringList{};
        // An existing row whose name is emptied drops out of the result, and the grid is not
        // dirty, which holds back saving.
        QTest::newRow("existing dialect without a name holds back")
            << QStringList{"rename 3"} << Rows{rows[0], rows[1]} << false << QStringList{};
        QTest::newRow("a name of blanks is empty")
            << QStringList{"blank 3"} << Rows{rows[0], rows[1]} << false << QStringList{};
        // A new row with a blank name is not handed back and leaves the grid clean even with
        // abbreviation W.
        QTest::newRow("a new row of blanks") << QStringList{"add", "blank 4", "abbr 4 W"} << rows << false
                                             << QStringList{};
        // A marked row is still handed back with an empty name: negated id -3, name "", and the
        // grid dirty.
        QTest::newRow("existing dialect without a name, marked")
            << QStringList{"rename 3", "mark 3"} << east.mid(0, 2) + Rows{{qint64(-3), "", "E", false}} << true
            << QStringList{};
        Rows added = rows;
        added.append({qint64(0), "West", "W", false});
        QTest::newRow("new row") << QStringList{"add West W"} << added << true << QStringList{};
        // Making the new row focal clears North's flag, so only one row is ever focal.
        QTest::newRow("new row made focal")
            << QStringList{"add West W", "focal 4"}
            << Rows{{qint64(1), "North", "N", false}, rows[1], rows[2], {qint64(0), "West", "W", true}} << true
            << QStringList{};
        // A new row with a name but no abbreviation is left out and does not make the grid dirty.
        QTest::newRow("new row incomplete") << QStringList{"add West"} << rows << false << QStringList{};
        QTest::newRow("new empty row removed") << QStringList{"add", "mark 4"} << rows << false << QStringList{};
        QTest::newRow("new row filled, then marked") << QStringList{"add West W", "mark 4"} << rows << false
                                                     << QStringList{};
        // After East and South are marked, North is the last dialect kept. Marking it shows the
        // last-dialect message, not the focal one, even though North is focal.
        QTest::newRow("last dialect refused")
            << QStringList{"mark 3", "answer Yes", "mark 2", "mark 1"} << Rows{rows[0], south[1], east[2]} << true
            << QStringList{southQuestion, "At least one dialect is required"};
    }

    void editedRowsAreHandedBack()
    {
        QFETCH(QStringList, steps);
        QFETCH(Rows, rows);
        QFETCH(bool, dirty);
        QFETCH(QStringList, asked);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf(dictionary.project());
        grid->setupEditing();
        QSignalSpy ready(grid.get(), &DialectsWidget::saveReady);
        for (const QString &step : steps)
            act(*grid, step);
        QCOMPARE(grid->getDialects(), rows);
        QCOMPARE(grid->isDirty(), dirty);
        QCOMPARE(DialogAnswerer::askedTexts(), asked);
        // Every queued answer must be used, so a case that queues an answer must also trigger a
        // question.
        QCOMPARE(DialogAnswerer::pendingAnswers(), 0);
        // When saveReady was emitted, its last value must agree with isDirty().
        if (!steps.isEmpty() && !ready.isEmpty())
            QCOMPARE(ready.last().first().toBool(), dirty);
    }

    // Only the checked focal radio carries the text "Focal". Clicking another radio moves both the
    // check and the text.
    void theFocalLabelFollowsTheCheckedRadio()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf(dictionary.project());
        grid->setupEditing();
        auto *north = grid->findChild<QRadioButton *>(QStringLiteral("dialectFocal1"));
        auto *south = grid->findChild<QRadioButton *>(QStringLiteral("dialectFocal2"));
        QCOMPARE(north->text(), QStringLiteral("Focal"));
        south->click();
        QCOMPARE(south->text(), QStringLiteral("Focal"));
        QCOMPARE(north->text(), QString());
        QVERIFY(!north->isChecked());
        QCOMPARE(grid->getFocalDialect(), QStringLiteral("South"));
    }

    void aHiddenGridClosesItsQuestion()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        QWidget window;
        // The window owns the grid, so the grid is freed along with the window.
        auto *grid = new DialectsWidget(manager(), &window);
        for (const Dialect &dialect : dictionary.project().dialects)
            grid->onAddDialect(dialect);
        grid->setupEditing();
        window.show();
        // The grid hides itself while the question for South is open. The question then closes
        // without a removal, so the rows stay as loaded.
        DialogAnswerer::answerWith([grid](QDialog &) { grid->hide(); });
        removeButton(*grid, 2)->click();
        QCOMPARE(grid->getDialects(), dialectRows());
    }

    void newDictionaryModeStartsWithOneFocalRow()
    {
        // New-dictionary mode starts with one empty row whose focal radio is checked. It has a
        // next-language button and no show-focal box.
        DialectsWidget grid(manager(), nullptr, true, true);
        auto *focal = grid.findChild<QRadioButton *>(QStringLiteral("dialectFocal1"));
        QVERIFY(focal->isChecked());
        QCOMPARE(focal->text(), QStringLiteral("Focal"));
        QVERIFY(!grid.isDirty());
        QVERIFY(grid.langNextBtn);
        QVERIFY(!grid.showFocalBtn);
        type(grid.name, QStringLiteral("Plains"));
        // A name alone is not enough; the grid becomes dirty only once the abbreviation is filled
        // as well.
        QVERIFY(!grid.isDirty());
        type(grid.abbr, QStringLiteral("P"));
        QVERIFY(grid.isDirty());
        QVERIFY(grid.addDialectBtn->isEnabled());
        // Adding keeps the filled row as focal Plains with id 0 and opens a second row. Moving
        // focal to that empty row makes the grid not dirty again.
        grid.onAddDialect();
        QVERIFY(grid.isDirty());
        QCOMPARE(grid.getDialects(), (Rows{{qint64(0), "Plains", "P", true}}));
        grid.findChild<QRadioButton *>(QStringLiteral("dialectFocal2"))->click();
        QVERIFY(!grid.isDirty());
    }

    // Only the text "TRUE" or a boolean true checks the box. An absent value or other text such as
    // "yes" leaves it unchecked.
    void theShowFocalBoxFollowsTheStoredSetting_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("checked");
        QTest::newRow("absent") << QVariant() << false;
        QTest::newRow("text TRUE") << QVariant(QStringLiteral("TRUE")) << true;
        QTest::newRow("boolean true") << QVariant(true) << true;
        QTest::newRow("other text") << QVariant(QStringLiteral("yes")) << false;
    }

    void theShowFocalBoxFollowsTheStoredSetting()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, checked);
        if (stored.isValid())
            getSettings()->setValue(QStringLiteral("showFocalDialect"), stored);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto grid = gridOf(dictionary.project());
        // Each click flips the box and emits showFocalDialect. The first emission carries the new
        // state, !checked, and the second click undoes the dirtiness.
        QCOMPARE(grid->showFocalBtn->isChecked(), checked);
        QSignalSpy shown(grid.get(), &DialectsWidget::showFocalDialect);
        grid->showFocalBtn->click();
        QVERIFY(grid->isDirty());
        grid->showFocalBtn->click();
        QVERIFY(!grid->isDirty());
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.first().first().toBool(), !checked);
    }
};

TALVO_APP_TEST(DialectsWidgetTest)
#include "tst_dialects_widget.moc"
