/*
 * Shows a release offer whose notes, a light markup of section headings, release headings and
 * bullet lines, are turned into rich text, and runs the update inside the same dialog. accept()
 * switches to the downloading view and calls the updater's update(), which returns only when the
 * download is over; m_closed, set by reject(), then tells whether the user cancelled meanwhile,
 * and otherwise the updater's failure text decides between closing and showing the failure.
 * m_closed also keeps reject() from running twice and stops progress updates after closing.
 */
#include "shell/update_dialog.h"

#include "core/web_site_client.h"
#include "shell/release_notes_format.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

QString softwarePage()
{
    return WebSiteClient::pageAddress(QStringLiteral("software.html"));
}

QString convertSectionHeading(const QString &line, const QString &color)
{
    // Leading hashes and blanks are stripped together, so "### Fixes" becomes "Fixes".
    static const QRegularExpression leading(QStringLiteral("^[# ]+"));
    const QString rest = QString(line).remove(leading);
    // A heading ReleaseNotesFormat recognises is used as it gives it; any other text is escaped.
    // Each section heading opens a list that an empty line closes.
    const QString heading = ReleaseNotesFormat::sectionWord(rest).value_or(rest.toHtmlEscaped());
    return QStringLiteral("<h3 style=\"color:%1;\">%2</h3><ul>").arg(color, heading);
}

QString convertReleaseHeading(const QString &line, const QString &color)
{
    // Example: "## 3.2.1 - notes" gives the digit runs 3, 2 and 1 before the first hyphen, joined
    // as "3.2.1", and " notes" after it as the date part; without a hyphen the date part is empty.
    const qsizetype hyphen = line.indexOf(QLatin1Char('-'));
    const QString before = hyphen < 0 ? line : line.left(hyphen);
    const QString date = hyphen < 0 ? QString() : line.mid(hyphen + 1);
    static const QRegularExpression digits(QStringLiteral("\\d+"));
    QStringList numbers;
    for (auto it = digits.globalMatch(before); it.hasNext();)
        numbers.append(it.next().captured());
    return QStringLiteral("<h3>%1</h3>")
        .arg(ReleaseNotesFormat::versionLine(numbers.join(QLatin1Char('.')), date.toHtmlEscaped(), color));
}

QString convertLine(const QString &line, const QString &color)
{
    // "###" must be tested before "##", which every section heading also starts with.
    if (line.startsWith(QLatin1String("###")))
        return convertSectionHeading(line, color);
    if (line.startsWith(QLatin1String("##")))
        return convertReleaseHeading(line, color);
    // Each bullet closes the previous item and opens a new one, so an item runs until the next
    // bullet and plain lines in between join it.
    if (line.startsWith(QLatin1Char('-')))
        return QStringLiteral("</li><li>") + line.mid(1).toHtmlEscaped();
    // An empty line closes the current section's list.
    if (line.isEmpty())
        return QStringLiteral("</ul>");
    // Plain lines are escaped and joined to whatever is open, with no break added.
    return line.toHtmlEscaped();
}

} // namespace

UpdateDlg::UpdateDlg(QWidget *parent, const UpdateOffer &offer, SoftwareUpdater &updater)
    : QDialog(parent, Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint)
    , m_offer(offer)
    , m_updater(updater)
{
    setObjectName(QStringLiteral("UpdateDlg"));
    // Connected at once so the updater's progress reaches the bar as soon as a download starts.
    connect(&m_updater, &SoftwareUpdater::update_progress, this, &UpdateDlg::onProgress);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(3);
    layout->setContentsMargins(3, 3, 3, 3);

    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("scroll_area"));
    scroll->setWidgetResizable(true);
    scroll->setBackgroundRole(QPalette::Base);
    // Created without a parent; setWidget hands it to the scroll area, which then owns it.
    text_label = new QLabel(getStr(offer.notes));
    text_label->setObjectName(QStringLiteral("text_label"));
    text_label->setTextFormat(Qt::RichText);
    text_label->setContentsMargins(12, 10, 10, 0);
    text_label->setWordWrap(true);
    text_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    scroll->setWidget(text_label);
    layout->addWidget(scroll);

    progress_bar = new QProgressBar(this);
    progress_bar->setObjectName(QStringLiteral("progress_bar"));
    progress_bar->setRange(0, 100);
    // Hidden until accept() starts the download.
    progress_bar->hide();
    layout->addWidget(progress_bar);

    btnBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    btnBox->setObjectName(QStringLiteral("btnBox"));
    setupButtons();
    layout->addWidget(btnBox);
    layout->addSpacing(10);

    auto *websiteRow = new QHBoxLayout();
    website_note = new QLabel(QStringLiteral("<p>%1</p>").arg(tr("Updates are also available from our website.")), this);
    website_note->setObjectName(QStringLiteral("website_note"));
    website_note->setContentsMargins(12, 0, 0, 5);
    // The button's text is the software page's address, padded with a blank on each side.
    website_btn = new QPushButton(QStringLiteral(" %1 ").arg(softwarePage()), this);
    website_btn->setObjectName(QStringLiteral("website_btn"));
    website_btn->setToolTip(tr("Visit Talvo website"));
    website_btn->setCursor(Qt::PointingHandCursor);
    QPalette linkPalette = website_btn->palette();
    // The button text takes the dialog's highlight colour so it looks like a link.
    linkPalette.setColor(QPalette::ButtonText, palette().color(QPalette::Highlight));
    website_btn->setPalette(linkPalette);
    connect(website_btn, &QPushButton::clicked, this, &UpdateDlg::onVisitWebsite);
    websiteRow->addWidget(website_note);
    websiteRow->addWidget(website_btn);
    websiteRow->addStretch();
    layout->addLayout(websiteRow);

    setMinimumSize(200, 200);
}

void UpdateDlg::setupButtons()
{
    // Ok becomes Update and Cancel becomes "Don't update"; the box's accepted and rejected signals
    // lead to this class's accept() and reject() overrides.
    QPushButton *update = btnBox->button(QDialogButtonBox::Ok);
    update->setObjectName(QStringLiteral("update_btn"));
    update->setText(tr("Update"));
    update->setFocusPolicy(Qt::StrongFocus);
    update->setDefault(true);
    QPushButton *cancel = btnBox->button(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cancel_btn"));
    cancel->setText(tr("Don't update"));
    cancel->setFocusPolicy(Qt::StrongFocus);
    connect(btnBox, &QDialogButtonBox::accepted, this, &UpdateDlg::accept);
    connect(btnBox, &QDialogButtonBox::rejected, this, &UpdateDlg::reject);
}

QString UpdateDlg::convertNotes(const QString &notes)
{
    const QString color = ReleaseNotesFormat::highlightColor();
    QString html;
    // Trimming first drops leading and trailing blank lines, which would otherwise each emit an
    // extra "</ul>".
    const QStringList lines = ReleaseNotesFormat::splitLines(notes.trimmed());
    for (const QString &line : lines)
        html += convertLine(line, color);
    return html;
}

QString UpdateDlg::getStr(const QString &notes)
{
    const QString color = ReleaseNotesFormat::highlightColor();
    // The heading row: the update picture beside the title in the highlight colour; the converted
    // notes follow below the table.
    return QStringLiteral("<table border=\"0\" cellpadding=\"10\" width=\"100%\"><tr>"
                          "<td valign=\"top\"><img src=\":/talvo_update.png\"></td>"
                          "<td valign=\"top\" align=\"left\"><h1 style=\"color:%1;\">%2</h1></td>"
                          "</tr></table>")
               .arg(color, tr("New Talvo™ available!"))
        + convertNotes(notes) + QStringLiteral("<br><br>");
}

QString UpdateDlg::downloadingText() const
{
    const QString color = ReleaseNotesFormat::highlightColor();
#if defined(Q_OS_MACOS)
    const QString after = tr("When downloading completes, installation should begin automatically. "
                             "If a DMG archive opens, drag Talvo.app into your Applications folder.");
#else
    const QString after = tr("When downloading completes, your current version will quit and updating will begin.");
#endif
    return QStringLiteral("<h3 style=\"color:%1;\"><img src=\":/talvo_update.png\"> %2</h3><p>%3</p><p>%4</p>")
        .arg(color, tr("Downloading updates..."), after,
             tr("Please be patient if download appears to pause at any time; it should resume shortly."));
}

void UpdateDlg::accept()
{
    // Update is disabled at once so no second download can be started while this one runs.
    btnBox->button(QDialogButtonBox::Ok)->setEnabled(false);
    website_note->hide();
    website_btn->hide();
    btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Cancel update"));
    progress_bar->show();
    text_label->setText(downloadingText());

    m_updater.update(m_offer.fileName);
    // reject() has already cancelled the updater and closed the dialog, so nothing is left to
    // show.
    if (m_closed)
        return; // cancelled while downloading
    // An empty failure text means success; m_closed is set before closing so later progress or a
    // rejection is ignored.
    if (m_updater.failureText().isEmpty()) {
        m_closed = true;
        QDialog::accept();
    } else {
        // The dialog stays open with the reason, Update stays disabled, and the Cancel button now
        // reads Close.
        showFailure(m_updater.failureText());
    }
}

void UpdateDlg::showFailure(const QString &why)
{
    const QString color = ReleaseNotesFormat::highlightColor();
    text_label->setText(QStringLiteral("<h3 style=\"color:%1;\">%2</h3><p>%3</p>")
                            .arg(color, tr("Update failed"), why.toHtmlEscaped()));
    progress_bar->hide();
    btnBox->button(QDialogButtonBox::Cancel)->setText(tr("Close"));
}

void UpdateDlg::reject()
{
    // After a cancel or a successful close, a further rejection neither cancels the updater again
    // nor closes again.
    if (m_closed)
        return;
    m_closed = true;
    m_updater.cancelUpdate();
    QDialog::reject();
}

void UpdateDlg::onProgress(int percent)
{
    // Progress that arrives after closing is dropped.
    if (!m_closed)
        progress_bar->setValue(percent);
}

void UpdateDlg::onVisitWebsite()
{
    // Visiting the site counts as declining: the dialog is rejected, which also cancels a running
    // download.
    QDesktopServices::openUrl(QUrl(softwarePage()));
    reject();
}

#include "moc_update_dialog.cpp"
