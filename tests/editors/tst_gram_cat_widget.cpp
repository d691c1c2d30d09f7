// The grammar categories table over a fixture dictionary and the real
// manager: the rows it hands back after marks, unmarks, removals and
// renames, its question, and its readiness.
#include "editors/grammar_categories_widget.h"
#include "editors_fixture.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>

using namespace EditorsFixture;
using editors::GramCatWidget;

namespace {

using Rows = QList<QVariantList>;

// The dictionary keeps its categories in name order.
Rows categoryRows() { return {{qint64(3), "Adj"}, {qint64(1), "Noun"}, {qint64(2), "Verb"}}; }

// Builds the table in view mode from the project's categories, which the fixture keeps in name
// order: Adj, Noun, Verb.
std::unique_ptr<GramCatWidget> tableOf(Project &project)
{
    auto table = std::make_unique<GramCatWidget>(manager());
    for (const GrammarCategory &category : project.grammar_categories)
        table->onAddGramCat(category);
    return table;
}

void clickRemove(GramCatWidget &table, int row)
{
    // Emits itemClicked for the remove cell directly instead of clicking with the mouse. Rows here
    // count from 0, unlike the dialects grid.
    emit table.typeTable->itemClicked(table.typeTable->item(row, editors::REMOVE_COL));
}

// Runs "mark 1", "rename 1 Thing", "add Adv", "answer Yes".
void act(GramCatWidget &table, const QString &step)
{
    // A missing word reads as empty, so "rename 1" empties Noun's name.
    const QStringList words = step.split(QLatin1Char(' '));
    if (words[0] == QLatin1String("mark")) {
        clickRemove(table, words[1].toInt());
    } else if (words[0] == QLatin1String("rename")) {
        table.typeTable->item(words[1].toInt(), editors::NAME_COL)->setText(words.value(2));
    } else if (words[0] == QLatin1String("add")) {
        table.onAddGramCat();
        // The added row is the table's last row; "add" with no word leaves its name empty.
        table.typeTable->item(table.typeTable->rowCount() - 1, editors::NAME_COL)->setText(words.value(1));
    } else if (words[0] == QLatin1String("blank")) {
        table.typeTable->item(words[1].toInt(), editors::NAME_COL)->setText(QStringLiteral("   "));
    } else if (words[0] == QLatin1String("answer")) {
        DialogAnswerer::answer(words[1]);
    }
}

} // namespace

class GramCatWidgetTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { DialogAnswerer::setUnattended(true); }
    void cleanupTestCase() { DialogAnswerer::setUnattended(false); }
    // Clears queued answers and recorded questions so each data row sees only its own.
    void init()
    {
        DialogAnswerer::clearAnswers();
        DialogAnswerer::clearAsked();
    }

    void viewModeCountsAndLocksTheNames()
    {
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto table = tableOf(dictionary.project());
        QCOMPARE(table->gram_cats(), categoryRows());
        // Noun in row 1 counts two signs and Verb in row 2 counts one, as in the fixture. Adj in
        // row 0 counts no senses.
        QCOMPARE(table->typeTable->item(1, editors::SIGN_COUNT_COL)->text(), QStringLiteral("2"));
        QCOMPARE(table->typeTable->item(2, editors::SIGN_COUNT_COL)->text(), QStringLiteral("1"));
        QCOMPARE(table->typeTable->item(0, editors::SENSE_COUNT_COL)->text(), QStringLiteral("0"));
        // In view mode the name cells carry no flags and the remove and id columns are hidden.
        // setupEditing makes the names editable and shows the remove column.
        QCOMPARE(table->typeTable->item(0, editors::NAME_COL)->flags(), Qt::NoItemFlags);
        QVERIFY(table->typeTable->isColumnHidden(editors::REMOVE_COL));
        QVERIFY(table->typeTable->isColumnHidden(editors::ID_COL));
        QVERIFY(table->addGramCatBtn->isHidden());
        QVERIFY(!table->isDirty());
        table->setupEditing();
        QVERIFY(table->typeTable->item(0, editors::NAME_COL)->flags() & Qt::ItemIsEditable);
        QVERIFY(!table->typeTable->isColumnHidden(editors::REMOVE_COL));
    }

    void editedRowsAreHandedBack_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<QStringList>("asked");
        const Rows rows = categoryRows(); // Adj (no sign), Noun (two), Verb (one)
        // Noun is used by two signs, so marking it asks this question and strips the category from
        // those signs on Yes.
        const QString nounQuestion = QStringLiteral(
            "2 Sign(s) use this grammar category: Noun\n\nIt will be removed from these signs if you continue.\n"
            "Is this what you want to do?");
        // Adj has no signs, so it is marked with no question and handed back with id -3.
        QTest::newRow("unused marked at once")
            << QStringList{"mark 0"} << Rows{{qint64(-3), "Adj"}, rows[1], rows[2]} << true << QStringList{};
        QTest::newRow("marked and kept again") << QStringList{"mark 0", "mark 0"} << rows << false << QStringList{};
        QTest::newRow("used, Yes") << QStringList{"answer Yes", "mark 1"} << Rows{rows[0], {qint64(-1), "Noun"}, rows[2]}
                                   << true << QStringList{nounQuestion};
        QTest::newRow("used, No") << QStringList{"answer No", "mark 1"} << rows << false << QStringList{nounQuestion};
        QTest::newRow("renamed") << QStringList{"rename 2 Action"} << Rows{rows[0], rows[1], {qint64(2), "Action"}}
                                 << true << QStringList{};
        QTest::newRow("renamed back") << QStringList{"rename 2 Action", "rename 2 Verb"} << rows << false
                                      << QStringList{};
        // Emptying Noun's name drops that row from the result. The grid also stays not dirty
        // despite the real rename of Verb to Action, and a name of spaces acts the same.
        QTest::newRow("emptied name holds back")
            << QStringList{"rename 1", "rename 2 Action"} << Rows{rows[0], {qint64(2), "Action"}} << false
            << QStringList{};
        QTest::newRow("a name of blanks is empty")
            << QStringList{"blank 1", "rename 2 Action"} << Rows{rows[0], {qint64(2), "Action"}} << false
            << QStringList{};
        // A new named row comes back last with id 0; marking it removes it outright, and an
        // unnamed new row is not handed back.
        QTest::newRow("new row") << QStringList{"add Adv"} << rows + Rows{{qint64(0), "Adv"}} << true
                                 << QStringList{};
        QTest::newRow("new row removed") << QStringList{"add Adv", "mark 3"} << rows << false << QStringList{};
        QTest::newRow("new empty row") << QStringList{"add"} << rows << false << QStringList{};
    }

    void editedRowsAreHandedBack()
    {
        QFETCH(QStringList, steps);
        QFETCH(Rows, rows);
        QFETCH(bool, dirty);
        QFETCH(QStringList, asked);
        Dictionary dictionary;
        QVERIFY(dictionary.open());
        auto table = tableOf(dictionary.project());
        table->setupEditing();
        QSignalSpy ready(table.get(), &GramCatWidget::saveReady);
        for (const QString &step : steps)
            act(*table, step);
        QCOMPARE(table->gram_cats(), rows);
        QCOMPARE(table->isDirty(), dirty);
        QCOMPARE(DialogAnswerer::askedTexts(), asked);
        // When saveReady was emitted, its last value must match isDirty(); queued answers are not
        // checked here.
        if (!ready.isEmpty())
            QCOMPARE(ready.last().first().toBool(), dirty);
    }

    void aDictionaryWithoutCategoriesStartsWithAnEmptyRow()
    {
        // With no categories loaded, the first added row disables the add button until it has a
        // name, then comes back with id 0.
        GramCatWidget table(manager(), nullptr);
        table.setupEditing();
        table.onAddGramCat();
        QVERIFY(!table.addGramCatBtn->isEnabled());
        table.typeTable->item(0, editors::NAME_COL)->setText(QStringLiteral("Noun"));
        QVERIFY(table.addGramCatBtn->isEnabled());
        QCOMPARE(table.gram_cats(), (Rows{{qint64(0), "Noun"}}));
    }
};

TALVO_APP_TEST(GramCatWidgetTest)
#include "tst_gram_cat_widget.moc"
