/*
 * Shows the omission-checks question over three merge nodes: a written language only A keeps, a
 * grammar category only B has and a dialect only A has. DialogAnswerer answers it while it runs
 * its real exec(). init() rebuilds the nodes and their sign counts before every slot, so one row's
 * answer cannot change the next row's starting states. The answers slot expects every way of
 * saying Yes to keep the decisions, and every refusal, closing included, to set all three back to
 * undecided. The look slot reads group titles, label texts, button texts and layout from the live
 * dialog before clicking Yes.
 */
#include "merge/merge_node.h"
#include "merge/omission_checks_dlg.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocumentFragment>
#include <map>

namespace {

// The name goes under key, so the same helper builds written-language records (langName) and the
// others (name). emptySlot adds the empty flag for the side that lacks the item. Every record gets
// id 3, which no check here reads.
Json omissionRecord(const char *key, const QString &name, bool emptySlot = false)
{
    Json record{{"id", 3}, {key, JsonStore::fromQString(name)}};
    if (emptySlot)
        record["empty"] = true;
    return record;
}

// The dialog writes names into rich text. Turning the label back into plain text undoes its
// escaping, so the category's name must come back exactly as it was given, markup and entity
// included.
QString omissionPlainText(const QLabel *label)
{
    return QTextDocumentFragment::fromHtml(label->text()).toPlainText();
}

} // namespace

// The question asked before decisions leave written languages, grammar
// categories or dialects out of the merged dictionary, answered through its
// real exec().
class OmissionChecksTest : public QObject
{
    Q_OBJECT

    // A written language B gave up (accepted), a dialect A has and B lacks
    // given up (accepted), and a grammar category B added that is refused.
    std::unique_ptr<MergeNode> language;
    std::unique_ptr<MergeNode> dialect;
    std::unique_ptr<MergeNode> category;
    // counter() reads this map with at(), so a node missing here would make the dialog's count
    // throw instead of showing zero.
    std::map<const MergeNode *, qsizetype> counts;

    // The dialog is expected to list its items in group order and, inside a group, in the order
    // given here. That order is language, then category, then dialect, which is what the items and
    // label-row checks compare against.
    QList<OmissionChecksDlg::Group> groups() const
    {
        return {{{language.get()}, QStringLiteral("Written Languages")},
                {{category.get(), dialect.get()}, QStringLiteral("Others")}};
    }

    OmissionChecksDlg::SignCounter counter() const
    {
        // Captures this, so the counter is valid only while the test object and its map exist;
        // each dialog here lives inside one slot.
        return [this](const MergeNode &node) { return counts.at(&node); };
    }

    // Same order as dialog.items, so the answers slot can compare the whole list at once.
    QList<int> states() const { return {language->merge_state, category->merge_state, dialect->merge_state}; }

private Q_SLOTS:
    void init()
    {
        // B's side, the first record, is the empty slot and A's side names Deutsch, so the label
        // is expected to show Deutsch.
        language = std::make_unique<MergeNode>(QStringLiteral("writtenLanguages"),
                                               omissionRecord("langName", QString(), true),
                                               omissionRecord("langName", QStringLiteral("Deutsch")));
        language->merge_state = MERGE_ACCEPTED;
        // The category name carries markup and an entity so the look slot can check that the
        // dialog escapes it; the primary side is the empty slot.
        category = std::make_unique<MergeNode>(QStringLiteral("grammarCategories"),
                                               omissionRecord("name", QStringLiteral("<b>Verb</b> &amp; co")),
                                               omissionRecord("name", QString(), true));
        category->merge_state = MERGE_REJECTED;
        dialect = std::make_unique<MergeNode>(QStringLiteral("dialects"), omissionRecord("name", QString(), true),
                                              omissionRecord("name", QStringLiteral("North")));
        dialect->merge_state = MERGE_ACCEPTED;
        // A count of zero still gives the category a row: the look slot expects "Number of signs
        // affected: 0".
        counts = {{language.get(), 12}, {category.get(), 0}, {dialect.get(), 3}};
    }

    void answers_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        QTest::addColumn<bool>("kept");
        // Each row names how the dialog is answered, the exec() result expected and whether the
        // three decisions should stay as they were.
        QTest::newRow("Yes") << "yes" << int(QDialog::Accepted) << true;
        QTest::newRow("Return on the focused Yes") << "return" << int(QDialog::Accepted) << true;
        QTest::newRow("No") << "no" << int(QDialog::Rejected) << false;
        QTest::newRow("Escape") << "escape" << int(QDialog::Rejected) << false;
        // Closing the window counts as a refusal, like No and Escape.
        QTest::newRow("window closed") << "close" << int(QDialog::Rejected) << false;
    }

    void answers()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        QFETCH(bool, kept);
        const QList<int> before = states();
        OmissionChecksDlg dialog(groups(), counter());
        // The return row relies on this: Return activates the focused Yes button, and the answer
        // checks the focus before anything else.
        dialog.setFocusOnYesButton();
        // The groups are flattened into one list in group order, category before dialect as
        // groups() gives them.
        QCOMPARE(dialog.items, (QList<MergeNode *>{language.get(), category.get(), dialect.get()}));
        // The callback runs while run() has the dialog shown, so it can reach the real buttons by
        // object name.
        DialogAnswerer::answerWith([&how](QDialog &shown) {
            auto *yes = shown.findChild<QPushButton *>(QStringLiteral("yes_btn"));
            auto *no = shown.findChild<QPushButton *>(QStringLiteral("no_btn"));
            QCOMPARE(shown.focusWidget(), yes);
            if (how == QLatin1String("yes"))
                QTest::mouseClick(yes, Qt::LeftButton);
            else if (how == QLatin1String("return"))
                QTest::keyClick(&shown, Qt::Key_Return);
            else if (how == QLatin1String("no"))
                QTest::mouseClick(no, Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(&shown, Qt::Key_Escape);
            else
                shown.close();
        });
        QCOMPARE(DialogAnswerer::run(dialog), result);
        // Worked through: an acceptance leaves {ACCEPTED, REJECTED, ACCEPTED}, while any refusal
        // gives three MERGE_UNDECIDED, so even the category's rejection is reset.
        QCOMPARE(states(), kept ? before : QList<int>(3, MERGE_UNDECIDED));
    }

    void namesCountsAndLook()
    {
        OmissionChecksDlg dialog(groups(), counter());
        dialog.setFocusOnYesButton();
        DialogAnswerer::answerWith([](QDialog &shown) {
            QVERIFY(shown.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
            // The title is a single space, not an empty string.
            QCOMPARE(shown.windowTitle(), QStringLiteral(" "));
            const QList<QGroupBox *> boxes = shown.findChildren<QGroupBox *>();
            QCOMPARE(boxes.size(), 2);
            // Group titles carry one space on each side of the name given in groups().
            QCOMPARE(boxes[0]->title(), QStringLiteral(" Written Languages "));
            QCOMPARE(boxes[1]->title(), QStringLiteral(" Others "));
            QStringList rows;
            for (QGroupBox *box : boxes) {
                for (QLabel *label : box->findChildren<QLabel *>())
                    rows << omissionPlainText(label);
            }
            // Each row is the name with its count on a second line, in group order.
            QCOMPARE(rows, (QStringList{QStringLiteral("Deutsch\nNumber of signs affected: 12"),
                                        QStringLiteral("<b>Verb</b> &amp; co\nNumber of signs affected: 0"),
                                        QStringLiteral("North\nNumber of signs affected: 3")}));
            const QLabel *first = boxes[0]->findChild<QLabel *>();
            // Only the name is wrapped in the highlight-coloured span; this check reads the raw
            // rich text of the first label.
            QVERIFY(first->text().contains(QStringLiteral("<span style=\"color: palette(highlight);\">Deutsch</span>")));
            auto *yes = shown.findChild<QPushButton *>(QStringLiteral("yes_btn"));
            auto *no = shown.findChild<QPushButton *>(QStringLiteral("no_btn"));
            QCOMPARE(yes->text(), QStringLiteral("\"Yes\"  (Omit these things.)"));
            QCOMPARE(no->text(), QStringLiteral("\"No\"  (Go back and make different choices.)"));
            QVERIFY(!yes->icon().isNull());
            QVERIFY(!no->icon().isNull());
            // Yes sits above No, both have the same width, and both are children of the button box
            // named btnBox.
            QVERIFY(yes->y() < no->y());
            QCOMPARE(yes->width(), no->width());
            QCOMPARE(shown.findChild<QDialogButtonBox *>(QStringLiteral("btnBox")), yes->parent());
            // Setting TALVO_SCREENSHOT_DIR saves a picture of the shown dialog; the folder is made
            // if it does not exist.
            const QString folder = qEnvironmentVariable("TALVO_SCREENSHOT_DIR");
            if (!folder.isEmpty()) {
                QDir().mkpath(folder);
                shown.grab().save(folder + QStringLiteral("/omission_checks.png"));
            }
            // Yes closes the dialog, so run() returns Accepted.
            QTest::mouseClick(yes, Qt::LeftButton);
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Accepted));
    }
};

TALVO_TEST(OmissionChecksTest)

#include "tst_omission_checks.moc"
