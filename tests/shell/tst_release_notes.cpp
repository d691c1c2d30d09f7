/*
 * Tests how ReleaseNotesDlg turns a markdown-style RELEASE_NOTES file into HTML for one version.
 * getReleaseLines picks out and converts the lines under the heading of exactly that version.
 * getReleaseNotes wraps them into a document with section headings, bullet lists and a link to
 * older notes. kNotes mixes CRLF and LF line ends and has headings whose version merely starts
 * with 0.9.6, so both exact matching and line-end handling are exercised.
 */
#include "shell/release_notes_dialog.h"
#include "shell/release_notes_format.h"
#include "test_registry.h"

#include <QFile>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

namespace {

// 0.9.7 uses CRLF line ends and a blank line, 0.9.6 uses LF, and 0.9.60 and 0.9.6a follow it so
// that a prefix match would pull their items in.
const QByteArray kNotes = "## [0.9.7] - 2026-09-01\r\n"
                          "### Added\r\n"
                          "- Newer things\r\n"
                          "\r\n"
                          "## [0.9.6] - 2026-08-01\n"
                          "### Added\n"
                          "- first item\n"
                          "- second item\n"
                          "### Fixed\n"
                          "- a crash\n"
                          "## [0.9.60] - 2027-01-01\n"
                          "- not ours\n"
                          "## [0.9.6a] - 2026-08-05\n"
                          "- not ours either\n";

QString writeNotes(const QByteArray &content)
{
    const QString path = TestRegistry::sandbox() + QStringLiteral("/RELEASE_NOTES");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

QString versionParagraph(const QString &version, const QString &date)
{
    // The version heading as the dialog renders it, built with the same formatting helpers so
    // colour and layout need not be repeated here.
    return QStringLiteral("<p><b>%1</b></p>")
        .arg(ReleaseNotesFormat::versionLine(version, date, ReleaseNotesFormat::highlightColor()));
}

QString sectionParagraph(const QString &word)
{
    // A section word such as Added, rendered as a bold paragraph in the highlight colour.
    return QStringLiteral("<p style=\"color:%1;\"><b>%2</b></p>").arg(ReleaseNotesFormat::highlightColor(), word);
}

} // namespace

class ReleaseNotesTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void onlyTheExactVersionsSectionIsTaken()
    {
        const QStringList lines = ReleaseNotesDlg::getReleaseLines(writeNotes(kNotes), QStringLiteral("0.9.6"));
        // Section words come out bare at this stage; only getReleaseNotes turns them into coloured
        // paragraphs and opens the lists.
        QCOMPARE(lines, (QStringList{versionParagraph(QStringLiteral("0.9.6"), QStringLiteral("2026-08-01")),
                                     QStringLiteral("Added"), QStringLiteral("<li>first item</li>"),
                                     QStringLiteral("<li>second item</li>"), QStringLiteral("Fixed"),
                                     QStringLiteral("<li>a crash</li>")}));
    }

    void sectionsBecomeHeadingsAndLists()
    {
        const QString html = ReleaseNotesDlg::getReleaseNotes(QStringLiteral("0.9.6"), writeNotes(kNotes));
        const QString expected = QStringList{QStringLiteral("<html>"),
                                             QStringLiteral("<body>"),
                                             versionParagraph(QStringLiteral("0.9.6"), QStringLiteral("2026-08-01")),
                                             sectionParagraph(QStringLiteral("Added")),
                                             QStringLiteral("<ul>"),
                                             QStringLiteral("<li>first item</li>"),
                                             QStringLiteral("<li>second item</li>"),
                                             QStringLiteral("</ul>"),
                                             sectionParagraph(QStringLiteral("Fixed")),
                                             QStringLiteral("<ul>"),
                                             QStringLiteral("<li>a crash</li>"),
                                             QStringLiteral("<br><br>"),
                                             QStringLiteral("</ul>")}
                                     .join(QLatin1Char('\n'));
        // Only the start is compared exactly; the link to older notes follows the last list and is
        // checked on its own.
        QVERIFY2(html.startsWith(expected), qPrintable(html));
        QVERIFY(html.contains(QLatin1String("/older_software_and_sources.html#Changes</a>")));
        QVERIFY(html.endsWith(QLatin1String("</body>\n</html>")));
    }

    void anUnknownVersionShowsOnlyTheLinkToOlderNotes()
    {
        const QString html = ReleaseNotesDlg::getReleaseNotes(QStringLiteral("0.9.5"), writeNotes(kNotes));
        QVERIFY(!html.contains(QLatin1String("<li>")));
        QVERIFY(html.contains(QLatin1String("to see release notes for earlier versions.")));
    }

    void specialLines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("shown");
        // A line that starts with a section word becomes that section's heading, even when other
        // text follows the word.
        QTest::newRow("text line beginning with Added")
            << QByteArray("Added in haste") << sectionParagraph(QStringLiteral("Added"));
        // A heading whose date holds the separator again, or that has no separator, is not taken
        // as a version heading and passes through as plain text.
        QTest::newRow("date holding the separator again")
            << QByteArray("## [0.9.6] - 2026 - 08") << QStringLiteral("## [0.9.6] - 2026 - 08");
        QTest::newRow("heading without separator") << QByteArray("## [0.9.6] 2026") << QStringLiteral("## [0.9.6] 2026");
    }

    void specialLines()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, shown);
        // Heading lines are written alone, and any other line goes under a 0.9.6 heading so that
        // it falls inside the chosen section.
        const QByteArray notes = line.startsWith("##") ? line + "\n" : "## [0.9.6] - today\n" + line + "\n";
        const QString html = ReleaseNotesDlg::getReleaseNotes(QStringLiteral("0.9.6"), writeNotes(notes));
        QVERIFY2(html.split(QLatin1Char('\n')).contains(shown), qPrintable(html));
    }

    void aMissingFileSaysSo()
    {
        // A file that cannot be read gives this fixed message instead of a document.
        QCOMPARE(ReleaseNotesDlg::getReleaseNotes(QStringLiteral("0.9.6"), QStringLiteral("/nonexistent/RELEASE_NOTES")),
                 QStringLiteral("<h3>Release notes not found.</h3>"));
    }
};

TALVO_TEST(ReleaseNotesTest)
#include "tst_release_notes.moc"
