// The export chooser as the user meets it: the archive name checked while it
// is typed, the permission choice and the panel of the open dictionary.
#include "chooser_fixture.h"
#include "core/settings_store.h"
#include "exchange/export_project_dlg.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "test_registry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ChooserFixture;

// Runs the export chooser against a manager with Lex open, checking how the typed archive name is
// filtered and judged, the edit or view-only choice, and the panel naming the open dictionary.
class ExportChooserTest : public QObject
{
    Q_OBJECT

    QString m_root;
    // Made in init with Lex opened, and closed before it is dropped in cleanup.
    std::unique_ptr<ProjectManager> pm;

    std::unique_ptr<ExportProjectDlg> shownChooser()
    {
        auto chooser = std::make_unique<ExportProjectDlg>(*pm);
        // The suggested name is set before show, so the field starts with "Lex.pelda".
        chooser->setSuggestedFilename(QStringLiteral("Lex.pelda"));
        chooser->show();
        return chooser;
    }

    template<typename T>
    static T *part(const QDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

private Q_SLOTS:
    void initTestCase() { m_root = TestRegistry::sandbox() + QStringLiteral("/tree"); }

    void init()
    {
        getSettings()->clear();
        buildTree(m_root);
        startEveryKindIn(m_root);
        // An opened dictionary is stamped with the running version.
        getSettings()->setValue(QStringLiteral("Version"), QStringLiteral("0.9.6_260801"));
        pm = std::make_unique<ProjectManager>();
        // Opening must succeed, since the panel test and the chosen folder both rely on Lex being
        // open.
        QVERIFY(pm->openProject(m_root + QStringLiteral("/Lex/Lex.json")));
    }

    void cleanup()
    {
        // The dictionary is closed while the manager still exists.
        pm->closeProject(false);
        pm.reset();
    }

    // Typing the name key by key (into the suggested name, selected first):
    // what the field keeps, the message beside it and whether OK may be pressed.
    void typedNames_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("message"); // a piece of the shown message; empty: none shown
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("plain") << "asl-2024" << "asl-2024" << "" << true;
        // A refused character is dropped as it is typed; its message clears once a later key is
        // accepted, so only a refused last key ("asl?") leaves it shown.
        QTest::newRow("refused character, then more") << "as?l" << "asl" << "" << true;
        QTest::newRow("refused character shows why") << "asl?" << "asl" << "Do not use this character." << true;
        QTest::newRow("blank refused") << "as l" << "asl" << "" << true;
        QTest::newRow("trailing point") << "asl." << "asl." << "Use extension" << false;
        QTest::newRow("point completed to pelda") << "asl.pelda" << "asl.pelda" << "" << true;
        QTest::newRow("zip extension") << "asl.zip" << "asl.zip" << "Invalid extension" << false;
        // The second point is dropped, giving "a.bc", whose extension "bc" is then refused.
        QTest::newRow("second point refused") << "a.b.c" << "a.bc" << "Invalid extension" << false;
        QTest::newRow("trailing separator") << "asl-" << "asl-" << "Follow this character" << false;
        QTest::newRow("doubled separator refused") << "a--b" << "a-b" << "" << true;
        // A reserved name keeps its letters but disables OK.
        QTest::newRow("reserved name") << "con" << "con" << "Do not use reserved filename." << false;
        QTest::newRow("leading separator refused") << "-asl" << "asl" << "" << true;
    }

    void typedNames()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, message);
        QFETCH(bool, okEnabled);
        const auto chooser = shownChooser();
        auto *field = part<QLineEdit>(*chooser, "dict_line_edit");
        QCOMPARE(field->text(), QStringLiteral("Lex.pelda"));
        field->setFocus();
        field->selectAll();
        // Deleting the whole selection with a key sends every later character through the same
        // checks as real typing.
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        QCOMPARE(field->text(), kept);
        if (message.isEmpty())
            QVERIFY2(!chooser->messageShown(), qPrintable(chooser->messageText()));
        else
            QVERIFY2(chooser->messageShown() && chooser->messageText().contains(message), qPrintable(chooser->messageText()));
        QCOMPARE(part<QPushButton>(*chooser, "ok_btn")->isEnabled(), okEnabled);
        // The chooser waits for a valid name exactly while OK is disabled.
        QCOMPARE(chooser->waiting_for_valid, !okEnabled);
    }

    // The typed name is the archive chosen; each showing starts editable.
    void permissionAndTypedName()
    {
        QString chosen;
        bool readWrite = true;
        // The callback drives the dialog once it is run: ";" is refused, so the typed name is kept
        // as "backup-1" and completed with the archive extension.
        DialogAnswerer::answerWith([&](QDialog &dialog) {
            auto *field = part<QLineEdit>(dialog, "dict_line_edit");
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("backup;-1"));
            QCOMPARE(part<QLabel>(dialog, "lockIconLabel")->pixmap().cacheKey() != 0, true);
            // Choosing view only makes the chosen archive read-only.
            QTest::mouseClick(part<QRadioButton>(dialog, "viewOnlyButton"), Qt::LeftButton);
            QTest::mouseClick(part<QPushButton>(dialog, "ok_btn"), Qt::LeftButton);
        });
        {
            ExportProjectDlg chooser(*pm);
            chooser.setSuggestedFilename(QStringLiteral("Lex.pelda"));
            QCOMPARE(DialogAnswerer::run(chooser), int(QDialog::Accepted));
            chosen = chooser.selected_path.value_or(QString());
            readWrite = chooser.read_write_flag;
            QVERIFY(!chooser.read_write_flag);
            QVERIFY(!part<QRadioButton>(chooser, "editableButton")->isChecked());
            // A new showing starts editable again, with the suggested name.
            DialogAnswerer::answer(QStringLiteral("reject"));
            // A rejected second showing resets the choice to editable.
            DialogAnswerer::run(chooser);
            QVERIFY(chooser.read_write_flag);
            QVERIFY(part<QRadioButton>(chooser, "editableButton")->isChecked());
        }
        // The archive goes in the tree root, the folder the chooser starts in here.
        QCOMPARE(chosen, m_root + QStringLiteral("/backup-1.pelda"));
        QVERIFY(!readWrite);
    }

    void theOpenDictionaryIsDescribed()
    {
        const auto chooser = shownChooser();
        auto *panel = part<QLabel>(*chooser, "currentProjectLabel");
        QVERIFY(panel);
        QVERIFY2(panel->text().contains(QLatin1String("Current dictionary:")) && panel->text().contains(QLatin1String("<b>Lex</b>")),
                 qPrintable(panel->text()));
        chooser->hide();
        // Once hidden, the panel is either gone or hidden with the chooser.
        QVERIFY(!part<QLabel>(*chooser, "currentProjectLabel") || part<QLabel>(*chooser, "currentProjectLabel")->isHidden());
    }
};

TALVO_TEST(ExportChooserTest)
#include "tst_export_chooser.moc"
