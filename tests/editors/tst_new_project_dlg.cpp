// The new-dictionary wizard and its details page: the title check against
// the location, trimming, the 200 ms readiness tick, moving through the tabs
// and Ok once all three are complete.
#include "editors/dialects_widget.h"
#include "editors/new_project_widget.h"
#include "editors/written_languages_widget.h"
#include "editors_fixture.h"
#include "test_files.h"

#include <QDesktopServices>
#include <QDir>
#include <QTextBrowser>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace EditorsFixture;

namespace {

// Returns a location folder under the sandbox that is removed and recreated, so nothing from a
// previous run can make a title clash.
QString freshFolder(const QString &name)
{
    const QString folder = TestRegistry::sandbox() + QStringLiteral("/locations/") + name;
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    return folder;
}

struct Choices
{
    // Each change of location takes the next entry. A test must queue one entry per location
    // click, since takeFirst needs a non-empty list.
    QStringList locations; // answered in turn; an empty text cancels
    ProjectChoices choices()
    {
        // The first callable answers the location pick. The second always answers with no value.
        return {[this]() -> std::optional<QString> {
                    const QString next = locations.takeFirst();
                    return next.isEmpty() ? std::nullopt : std::optional<QString>(next);
                },
                [] { return std::optional<QString>(); }};
    }
};

} // namespace

class NewProjectDlgTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row types a title after the location is chosen, optionally with a folder or file
    // already present there.
    void theTitleIsCheckedAgainstTheLocation_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("existing"); // "" none, "dir:" or "file:" and a name
        QTest::addColumn<bool>("valid");
        QTest::newRow("free") << "My Dictionary" << "" << true;
        QTest::newRow("its folder exists") << "My Dictionary" << "dir:my-dictionary" << false;
        QTest::newRow("a file of its slug exists") << "My Dictionary" << "file:my-dictionary" << false;
        // Case and punctuation are folded away, so this title clashes with the same folder as "My
        // Dictionary".
        QTest::newRow("same slug, other case and punctuation") << "MY dictionary!" << "dir:my-dictionary" << false;
        // A title with no usable characters is invalid even though nothing exists at the location.
        QTest::newRow("only punctuation") << "!?" << "" << false;
        QTest::newRow("only blanks") << "   " << "" << false;
    }

    void theTitleIsCheckedAgainstTheLocation()
    {
        QFETCH(QString, title);
        QFETCH(QString, existing);
        QFETCH(bool, valid);
        const QString location = freshFolder(QStringLiteral("check"));
        // The prefix "dir:" or "file:" is stripped to leave the name to create.
        if (existing.startsWith(QLatin1String("dir:")))
            QDir(location).mkdir(existing.mid(4));
        else if (existing.startsWith(QLatin1String("file:")))
            TestFiles::write(location + QLatin1Char('/') + existing.mid(5), "x");
        Choices answers{{location}};
        ProjectWidget page(nullptr, answers.choices());
        // Pops the queued location, which becomes the page's location shown in the label.
        page.change_loc_btn->click();
        QCOMPARE(page.change_loc_label->text(), location);
        QTest::keyClicks(page.project_name_edit, title);
        QCOMPARE(page.valid_project_name, valid);
        // The warning appears only for a non-blank title that fails. Blanks typed into an empty
        // field are dropped, so a blank title leaves the field and project_name empty.
        QCOMPARE(page.exist_proj_label->isVisibleTo(&page), !valid && !title.trimmed().isEmpty());
        QCOMPARE(page.project_name, title.trimmed().isEmpty() ? QString() : title);
        QCOMPARE(page.project_name_edit->text(), title.trimmed().isEmpty() ? QString() : title);
    }

    void aLocationChangeChecksTheTitleAgain()
    {
        const QString taken = freshFolder(QStringLiteral("taken"));
        const QString free = freshFolder(QStringLiteral("free"));
        QDir(taken).mkdir(QStringLiteral("atlas"));
        // The queue is taken, then a cancel, then free. A cancelled pick keeps the previous
        // location.
        Choices answers{{taken, QString(), free}};
        ProjectWidget page(nullptr, answers.choices());
        // The title is typed before any location exists and is checked again on each location
        // change.
        QTest::keyClicks(page.project_name_edit, QStringLiteral("Atlas"));
        page.change_loc_btn->click();
        QVERIFY(!page.valid_project_name);
        QVERIFY(page.exist_proj_label->isVisibleTo(&page));
        page.change_loc_btn->click(); // cancelled: still taken
        QCOMPARE(page.location, taken);
        QVERIFY(!page.valid_project_name);
        page.change_loc_btn->click();
        QCOMPARE(page.location, free);
        QVERIFY(page.valid_project_name);
        QVERIFY(!page.exist_proj_label->isVisibleTo(&page));
    }

    void fieldsAreTrimmedOrKeptAsTyped()
    {
        Choices answers{{freshFolder(QStringLiteral("trim"))}};
        ProjectWidget page(nullptr, answers.choices());
        page.change_loc_btn->click();
        QTest::keyClicks(page.language_name_edit, QStringLiteral(" "));
        // A lone blank typed into an empty field is dropped.
        QCOMPARE(page.language_name_edit->text(), QString());
        QTest::keyClicks(page.project_name_edit, QStringLiteral(" Atlas "));
        QCOMPARE(page.exist_proj_label->isVisibleTo(&page), false);
        QTest::keyClicks(page.language_name_edit, QStringLiteral("Ngala Sign "));
        QTest::keyClicks(page.project_version_edit, QStringLiteral(" 2.0 "));
        QTest::keyClicks(page.project_creator_edit, QStringLiteral(" Ana "));
        // The leading blank fell into an empty field; the trailing one stays.
        QCOMPARE(page.project_name, QStringLiteral("Atlas "));
        QCOMPARE(page.language_name, QStringLiteral("Ngala Sign "));
        // Version and creator are stored trimmed at both ends, unlike the title and sign language
        // name.
        QCOMPARE(page.project_version, QStringLiteral("2.0"));
        QCOMPARE(page.project_creator, QStringLiteral("Ana"));
    }

    void nextFollowsTheTick()
    {
        Choices answers{{freshFolder(QStringLiteral("tick"))}};
        ProjectWidget page(nullptr, answers.choices());
        page.change_loc_btn->click();
        QTest::keyClicks(page.project_name_edit, QStringLiteral("Atlas"));
        QVERIFY(page.dialectNextBtn->isEnabled()); // at once
        // On its next tick the readiness check disables Next, because the sign language name is
        // still empty.
        QTRY_VERIFY_WITH_TIMEOUT(!page.dialectNextBtn->isEnabled(), 400); // the sign language is missing
        // The description stays disabled until the details are ready.
        QVERIFY(!page.project_description_edit->isEnabled());
        QTest::keyClicks(page.language_name_edit, QStringLiteral("Ngala Sign"));
        QTRY_VERIFY_WITH_TIMEOUT(page.dialectNextBtn->isEnabled(), 400);
        QVERIFY(page.project_description_edit->isEnabled());
        QTest::keyClicks(page.project_description_edit, QStringLiteral("<b>Atlas</b>"));
        QTest::keyClick(page.project_description_edit, Qt::Key_Return);
        QTest::keyClick(page.project_description_edit, Qt::Key_Return);
        QTest::keyClicks(page.project_description_edit, QStringLiteral("of signs "));
        QVERIFY(page.preview_btn->isEnabled());
        // The description is returned as typed source with line breaks kept and the trailing blank
        // dropped.
        QCOMPARE(page.about_project(), QStringLiteral("<b>Atlas</b>\n\nof signs"));
    }

    // The rendered description opens web and mail links only.
    void theDescriptionOpensOnlyWebAndMailLinks()
    {
        ManagerTestApp &app = *ManagerTestApp::instance();
        // The web and mail schemes are routed to the test application's slot, so opening a link is
        // recorded instead of launching anything.
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &app, "noteOpenedUrl");
        app.opened_urls.clear();
        // No location choices are needed, since only the description preview is used.
        ProjectWidget page(nullptr, {});
        for (const char *link : {"file:///etc/passwd", "https://example.org/a", "smb://host/share",
                                 "mailto:ana@example.org", "http://example.org/b"})
            emit page.project_description_preview->anchorClicked(QUrl(QLatin1String(link)));
        // The handlers are removed before the comparison, so a failing check cannot leave them
        // registered.
        for (const char *scheme : {"http", "https", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        // Only the three links with allowed schemes are opened, in the order clicked. The others
        // are ignored.
        QCOMPARE(app.opened_urls, (QList<QUrl>{QUrl("https://example.org/a"), QUrl("mailto:ana@example.org"),
                                               QUrl("http://example.org/b")}));
    }

    void okOnceAllThreeTabsAreComplete()
    {
        Choices answers{{freshFolder(QStringLiteral("wizard"))}};
        NewProjectDlg wizard(manager(), nullptr, answers.choices());
        // The dialects and written language tabs stay disabled until the previous tab is complete,
        // and OK stays disabled with them.
        QVERIFY(!wizard.notebook->isTabEnabled(1));
        QVERIFY(!wizard.notebook->isTabEnabled(2));
        QVERIFY(!wizard.OKBtn->isEnabled());
        ProjectWidget &details = *wizard.whatProjectWidget;
        details.change_loc_btn->click();
        QTest::keyClicks(details.project_name_edit, QStringLiteral("Atlas"));
        QTest::keyClicks(details.language_name_edit, QStringLiteral("Ngala Sign"));
        // Waits for the readiness tick, which enables Next once both title and sign language are
        // filled.
        QTRY_VERIFY(details.dialectNextBtn->isEnabled());
        details.dialectNextBtn->click();
        // Next hides itself after moving the wizard to the dialects tab.
        QVERIFY(details.dialectNextBtn->isHidden());
        QCOMPARE(wizard.notebook->currentIndex(), 1);
        DialectsWidget &dialects = *wizard.whatDialectsWidget;
        QVERIFY(!dialects.langNextBtn->isEnabled());
        QTest::keyClicks(dialects.name, QStringLiteral("Plains"));
        QTest::keyClicks(dialects.abbr, QStringLiteral("P"));
        // A dialect name with its abbreviation is enough to enable the next Next.
        QVERIFY(dialects.langNextBtn->isEnabled());
        dialects.langNextBtn->click();
        QCOMPARE(wizard.notebook->currentIndex(), 2);
        QTest::keyClicks(wizard.findChild<QLineEdit *>(QStringLiteral("languageName1")), QStringLiteral("English"));
        // OK follows the tick, so it becomes enabled a tick after the last tab is complete.
        QTRY_VERIFY_WITH_TIMEOUT(wizard.OKBtn->isEnabled(), 700);
        QVERIFY(wizard.readyToCreateLbl->isVisibleTo(&wizard));
        QCOMPARE(wizard.project_name(), QStringLiteral("Atlas"));
        QCOMPARE(wizard.dialects(), (QList<QVariantList>{{qint64(0), "Plains", "P", true}}));
        // The single dialect becomes the focal one, and the gloss language is also the search
        // language.
        QCOMPARE(wizard.gloss_languages(), (QList<QVariantList>{{0, "English", 1}}));
        QCOMPARE(wizard.getSearchLangId(), QVariant(QStringLiteral("English")));
        wizard.notebook->setCurrentIndex(0);
        details.project_name_edit->clear();
        // Clearing the title on the first tab disables OK again on a later tick, and the ready
        // label is hidden.
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.OKBtn->isEnabled(), 700);
        QVERIFY(!wizard.readyToCreateLbl->isVisibleTo(&wizard));
    }

    void aWizardFromAnEarlierOneChecksItsTitleAgain()
    {
        const QString location = freshFolder(QStringLiteral("again"));
        Choices answers{{location}};
        NewProjectDlg first(manager(), nullptr, answers.choices());
        first.whatProjectWidget->change_loc_btn->click();
        QTest::keyClicks(first.whatProjectWidget->project_name_edit, QStringLiteral("Atlas"));
        QTest::keyClicks(first.whatProjectWidget->language_name_edit, QStringLiteral("Ngala Sign"));
        QTest::keyClicks(first.whatDialectsWidget->name, QStringLiteral("Plains"));
        QTest::keyClicks(first.whatDialectsWidget->abbr, QStringLiteral("P"));
        QTest::keyClicks(first.findChild<QLineEdit *>(QStringLiteral("languageName1")), QStringLiteral("English"));
        QVERIFY(first.whatProjectWidget->valid_project_name);
        // The folder is created after the first wizard accepted the title, so only a fresh check
        // can notice the clash.
        QDir(location).mkdir(QStringLiteral("atlas"));

        // Built without location choices, because startFrom takes the location from the first
        // wizard.
        NewProjectDlg second(manager(), nullptr, {});
        second.startFrom(first);
        QCOMPARE(second.project_name(), QStringLiteral("Atlas"));
        QCOMPARE(second.project_location(), location);
        QCOMPARE(second.language_name(), QStringLiteral("Ngala Sign"));
        // startFrom copies the values but checks the title again, finding the new folder of the
        // same slug.
        QVERIFY(!second.whatProjectWidget->valid_project_name);
        QVERIFY(second.whatProjectWidget->exist_proj_label->isVisibleTo(second.whatProjectWidget));
        QCOMPARE(second.dialects(), first.dialects());
        QCOMPARE(second.gloss_languages(), first.gloss_languages());
    }
};

TALVO_APP_TEST(NewProjectDlgTest)
#include "tst_new_project_dlg.moc"
