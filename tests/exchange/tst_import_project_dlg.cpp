// The import's destination dialog as the user meets it: what it says about
// each destination, when OK may be pressed, Replace, and Back.
#include "core/json_store.h"
#include "exchange/import_project_dlg.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "test_files.h"
#include "test_registry.h"
#include "zip_maker.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

class ImportProjectDlgTest : public QObject
{
    Q_OBJECT

    QString m_dir;
    QString m_location;
    QString m_archive;
    std::unique_ptr<ProjectManager> pm;

    // A project file of the given id in the folder `name` of the location.
    void dictionary(const QString &name, const char *id)
    {
        const Json project{{"projectName", "ASL"}, {"projectId", id}};
        TestFiles::write(m_location + QLatin1Char('/') + name + QLatin1Char('/') + name + QStringLiteral(".json"),
                         JsonStore::serialise(project));
    }

    template<typename T>
    static T *part(const QDialog &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    static void typeName(ImportProjectDlg &dialog, const QString &name)
    {
        auto *field = part<QLineEdit>(dialog, "folderNameEdit");
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, name);
    }

private Q_SLOTS:
    void init()
    {
        m_dir = TestRegistry::sandbox() + QStringLiteral("/import-dialog");
        QDir(m_dir).removeRecursively();
        m_location = m_dir + QStringLiteral("/dictionaries");
        QVERIFY(QDir().mkpath(m_location));
        m_archive = m_dir + QStringLiteral("/asl.pelda");
        const Json project{{"projectName", "ASL"}, {"projectId", "asl-id"}};
        QVERIFY(makeZip(m_archive, {{QStringLiteral("asl/asl.json"), JsonStore::serialise(project)}}));
        pm = std::make_unique<ProjectManager>();
    }

    void cleanup() { pm.reset(); }

    // The folder name typed into the location: the message shown (a piece
    // of it; empty: none), whether Replace is offered and OK enabled.
    void destinations_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("replaceOffered");
        QTest::addColumn<bool>("okEnabled");
        QTest::newRow("new folder") << "" << "asl" << "" << false << true;
        QTest::newRow("empty folder") << "asl/" << "asl" << "" << false << true;
        QTest::newRow("same dictionary") << "asl:asl-id" << "asl" << "already exists" << true << false;
        QTest::newRow("other dictionary") << "asl:bsl-id" << "asl" << "Project IDs differ" << false << false;
        QTest::newRow("folder of other files") << "asl/notes.txt" << "asl" << "is not empty" << false << false;
        QTest::newRow("work name") << "" << "asl-import" << "kept for imports" << false << false;
        QTest::newRow("work folder left") << "asl-import/" << "asl" << "An earlier import" << false << false;
        QTest::newRow("no name") << "" << "" << "" << false << false;
    }

    void destinations()
    {
        QFETCH(QString, setup);
        QFETCH(QString, name);
        QFETCH(QString, message);
        QFETCH(bool, replaceOffered);
        QFETCH(bool, okEnabled);
        if (setup.contains(QLatin1Char(':')))
            dictionary(setup.section(QLatin1Char(':'), 0, 0), qPrintable(setup.section(QLatin1Char(':'), 1)));
        else if (setup.endsWith(QLatin1Char('/')))
            QVERIFY(QDir().mkpath(m_location + QLatin1Char('/') + setup));
        else if (!setup.isEmpty())
            TestFiles::write(m_location + QLatin1Char('/') + setup, "notes");
        ImportProjectDlg dialog(*pm, m_archive);
        dialog.setLocation(m_location);
        dialog.show();
        typeName(dialog, name);
        QCOMPARE(dialog.folderName(), name);
        const QString shown = part<QLabel>(dialog, "importMessageLabel")->text()
                              + part<QLabel>(dialog, "existsMessageLabel")->text();
        if (message.isEmpty())
            QVERIFY2(shown.isEmpty(), qPrintable(shown));
        else
            QVERIFY2(shown.contains(message), qPrintable(shown));
        QCOMPARE(part<QCheckBox>(dialog, "replaceCheckBox")->isVisible(), replaceOffered);
        QCOMPARE(part<QPushButton>(dialog, "okButton")->isEnabled(), okEnabled);
        QCOMPARE(dialog.project_path, name + QLatin1Char('/') + name + QStringLiteral(".json"));
    }

    // Ticking Replace allows OK; another location unticks it again.
    void replaceUntilTheLocationChanges()
    {
        dictionary(QStringLiteral("asl"), "asl-id");
        ImportProjectDlg dialog(*pm, m_archive);
        dialog.setLocation(m_location);
        dialog.show();
        QCOMPARE(dialog.folderName(), QStringLiteral("asl"));
        auto *replace = part<QCheckBox>(dialog, "replaceCheckBox");
        QVERIFY(replace->isVisible() && !replace->isChecked());
        QTest::mouseClick(replace, Qt::LeftButton, {}, QPoint(4, replace->height() / 2));
        QVERIFY(dialog.replace());
        QVERIFY(part<QPushButton>(dialog, "okButton")->isEnabled());
        QVERIFY(!part<QLineEdit>(dialog, "folderNameEdit")->isEnabled());
        dialog.setLocation(m_dir);
        QVERIFY(!replace->isChecked());
        QVERIFY(!dialog.replace());
    }

    // Back and Cancel both reject; only Back says so.
    void backAndCancel_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("back");
        QTest::newRow("Back") << "backButton" << true;
        QTest::newRow("Cancel") << "cancelButton" << false;
    }

    void backAndCancel()
    {
        QFETCH(QString, button);
        QFETCH(bool, back);
        ImportProjectDlg dialog(*pm, m_archive);
        DialogAnswerer::answerWith([&button](QDialog &shown) {
            QTest::mouseClick(shown.findChild<QAbstractButton *>(button), Qt::LeftButton);
        });
        QCOMPARE(DialogAnswerer::run(dialog), int(QDialog::Rejected));
        QCOMPARE(dialog.back, back);
    }
};

TALVO_TEST(ImportProjectDlgTest)
#include "tst_import_project_dlg.moc"
