/*
 * Builds the release notes of one version from the shipped notes file in two passes.
 * getReleaseLines keeps only the lines from that version's "## [version]" heading up to the next
 * "## [" heading, converting headings and "-" items through convertLine. buildNotes wraps them in
 * an HTML page, adds a link to older notes on the web site and groups list items into <ul> blocks.
 * The constructor puts the result in a text browser that opens links externally.
 */
#include "shell/release_notes_dialog.h"

#include "core/web_site_client.h"
#include "shell/release_notes_format.h"
#include "shell/shell_host.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const QString kReleaseHeading = QStringLiteral("## [");

// Turns "## [1.2] - <date>" into a bold version line with version "1.2"; a heading that does not
// split into exactly two parts at " - " comes back raw, and missing brackets give an empty
// version.
QString convertReleaseHeading(const QString &raw, const QString &trimmed, const QString &color)
{
    const QStringList parts = trimmed.split(QStringLiteral(" - "));
    if (parts.size() != 2)
        return raw;
    const qsizetype open = parts[0].indexOf(QLatin1Char('['));
    const qsizetype close = open < 0 ? -1 : parts[0].indexOf(QLatin1Char(']'), open + 1);
    const QString version = close < 0 ? QString() : parts[0].mid(open + 1, close - open - 1);
    return QStringLiteral("<p><b>%1</b></p>").arg(ReleaseNotesFormat::versionLine(version, parts[1], color));
}

QString convertLine(const QString &raw, const QString &color)
{
    const QString line = raw.trimmed();
    static const QRegularExpression leadingHashes(QStringLiteral("^[# ]+"));
    static const QRegularExpression leadingHyphens(QStringLiteral("^[- ]+"));
    // "###" must be tested before "##", which would match it too. "### Added" becomes "Added",
    // which buildNotes turns into a section heading.
    if (line.startsWith(QLatin1String("###")))
        return QString(line).remove(leadingHashes);
    if (line.startsWith(QLatin1String("##")))
        return convertReleaseHeading(raw, line, color);
    // Example: "- Better export" becomes "<li>Better export</li>".
    if (line.startsWith(QLatin1Char('-')))
        return QStringLiteral("<li>%1</li>").arg(QString(line).remove(leadingHyphens));
    // Any other line is kept, trimmed, without conversion.
    return line;
}

} // namespace

ReleaseNotesDlg::ReleaseNotesDlg(const QString &programVersion, const QString &displayVersion, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                          | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("ReleaseNotesDlg"));
    setWindowTitle(tr("Release Notes") + QStringLiteral(" - Talvo™ ") + displayVersion);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *browser = new QTextBrowser(this);
    browser->setObjectName(QStringLiteral("notes_browser"));
    browser->setOpenExternalLinks(true);
    browser->setHtml(getReleaseNotes(programVersion));
    layout->addWidget(browser, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton *ok = buttons->button(QDialogButtonBox::Ok);
    ok->setCursor(Qt::PointingHandCursor);
    ok->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    buttons->setCenterButtons(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
}

QSize ReleaseNotesDlg::sizeHint() const
{
    // Square, one and a half times the parent's width: a 600-pixel parent gives 900 × 900. Without
    // a parent both sides take the default width hint.
    const int side = parentWidget() ? parentWidget()->width() * 3 / 2 : QDialog::sizeHint().width();
    return {side, side};
}

QString ReleaseNotesDlg::releaseNotesPath()
{
    return ShellHost::installed()->getDocsDir() + QStringLiteral("/RELEASE_NOTES");
}

QStringList ReleaseNotesDlg::getReleaseLines(const QString &path, const QString &version)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString color = ReleaseNotesFormat::highlightColor();
    const QString ownHeading = kReleaseHeading + version + QLatin1Char(']');
    QStringList taken;
    bool collecting = false;
    const QStringList lines = ReleaseNotesFormat::splitLines(QString::fromUtf8(file.readAll()));
    for (const QString &line : lines) {
        // Every "## [" line restarts the decision, so collecting stops at the next release
        // heading. The test is on the raw line, so an indented heading is not seen, and lines
        // before the first heading are skipped.
        if (line.startsWith(kReleaseHeading))
            collecting = line.startsWith(ownHeading);
        if (collecting)
            taken.append(convertLine(line, color));
    }
    return taken;
}

QString ReleaseNotesDlg::buildNotes(const QStringList &converted)
{
    const QString color = ReleaseNotesFormat::highlightColor();
    const QString older = WebSiteClient::pageAddress(QStringLiteral("older_software_and_sources.html#Changes"));
    const QString link = QStringLiteral("<a href=\"%1\">%2</a>").arg(older.toHtmlEscaped(), older.toHtmlEscaped());
    // Converted lines sit between the page start and the link to older notes, so the link
    // paragraph or </body> can close a list left open.
    QStringList lines{QStringLiteral("<html>"), QStringLiteral("<body>")};
    lines += converted;
    lines << QStringLiteral("<br><br>")
          << QStringLiteral("<p>%1</p>").arg(tr("See website %1 to see release notes for earlier versions.").arg(link))
          << QStringLiteral("</body>") << QStringLiteral("</html>");

    static const QRegularExpression leading(QStringLiteral("^[ #]+"));
    bool inList = false;
    QStringList result;
    for (const QString &line : std::as_const(lines)) {
        // Leading spaces and hashes are ignored only for the tests; the line added keeps them.
        const QString tested = QString(line).remove(leading);
        if (!inList && tested.startsWith(QLatin1String("<li>"))) {
            result.append(QStringLiteral("<ul>"));
            inList = true;
        }
        // A line beginning with Added, Fixed or Changed is replaced whole by a coloured heading
        // and ends any open list.
        if (const std::optional<QString> word = ReleaseNotesFormat::sectionWord(tested)) {
            if (inList) {
                result.append(QStringLiteral("</ul>"));
                inList = false;
            }
            result.append(QStringLiteral("<p style=\"color:%1;\"><b>%2</b></p>").arg(color, *word));
            continue;
        }
        // A paragraph, such as a version line, or the end of the body closes an open list; other
        // plain lines stay inside it.
        if (inList && (tested.startsWith(QLatin1String("<p>")) || tested.startsWith(QLatin1String("</body>")))) {
            result.append(QStringLiteral("</ul>"));
            inList = false;
        }
        result.append(line);
    }
    return result.join(QLatin1Char('\n'));
}

QString ReleaseNotesDlg::getReleaseNotes(const QString &version, const QString &path)
{
    // An unreadable file, or one without the version, still yields a page holding only the link to
    // older notes.
    if (!QFile::exists(path))
        return QStringLiteral("<h3>%1</h3>").arg(tr("Release notes not found."));
    return buildNotes(getReleaseLines(path, version));
}

#include "moc_release_notes_dialog.cpp"
