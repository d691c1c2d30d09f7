/*
 * Shows and edits the open dictionary's information in a ListEditorDialog holding the project
 * lock. At construction it copies the manager's title, sign language, version, creator,
 * description and existing logo path into members. It then builds a scrolling main area, with a
 * rich-text header for viewing and editing widgets kept hidden, and places a button row outside
 * the scroll area. setupEditing swaps the header for those widgets; each text change updates its
 * member and recomputes Save against the stored values; refreshProjectInfo reloads and pushes
 * stored values back into the fields. setSize fits the window to the laid-out content and the
 * description's height.
 */
#include "editors/edit_project_info_dlg.h"

#include "editors/description_view.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

namespace {

QLabel *infoCaption(const QString &text)
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b>").arg(text));
    return label;
}

QPixmap logoPicture(const QString &path)
{
    QPixmap picture(path);
    // Logos taller than 200 pixels are scaled down to 200, keeping their aspect ratio; smaller
    // ones keep their size.
    if (picture.height() > 200)
        picture = picture.scaledToHeight(200, Qt::SmoothTransformation);
    return picture;
}

QString paragraph(const QString &text) { return QStringLiteral("<p>%1</p>").arg(text); }

} // namespace

EditProjectInfoDlg::EditProjectInfoDlg(ProjectManager &manager, Reload reload, LogoChoice chooseLogo,
                                       QWidget *parent)
    : ListEditorDialog(manager, std::move(reload), Lock::Project, parent)
    , m_chooseLogo(std::move(chooseLogo))
{
    setObjectName(QStringLiteral("EditProjectInfoDlg"));
    setWindowTitle(tr("Dictionary Information"));
    setStyleSheet(QStringLiteral("QLabel {color: palette(text);}"));
    const QString logo = pm.getProjectLogo();
    // A stored path whose file does not exist is treated as no logo, so the header falls back to
    // the built-in picture and Remove starts disabled.
    project_logo_filename = QFileInfo::exists(logo) ? logo : QString();
    // Baseline for logoChanged; nothing here updates it later, so logoChanged always compares
    // against the path at opening.
    m_logoAtOpening = project_logo_filename;
    new_name = pm.getCurrentProjectName();
    new_sign_language = pm.getCurrentProjectSignLanguage();
    new_version_id = pm.getCurrentProjectVersionId();
    new_project_creator = pm.getCurrentProjectCreator();
    // The description is trimmed when read, so text that is only whitespace counts as no
    // description.
    message = getBodyMessage();

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(3);
    outer->setContentsMargins(0, 0, 0, 0);
    // Only the main area scrolls; the button row goes into the outer layout after it, so Save and
    // Close stay visible however long the description is.
    m_scroll = new QScrollArea;
    m_scroll->setWidgetResizable(true);
    auto *main = new QWidget;
    auto *layout = new QVBoxLayout(main);
    layout->setSpacing(3);
    layout->setContentsMargins(7, 7, 7, 7);
    buildMainArea(layout);
    m_scroll->setWidget(main);
    outer->addWidget(m_scroll);
    m_buttonRow = buildButtonRow();
    outer->addWidget(m_buttonRow);

    setHeaderMessage(project_logo_filename, new_name, new_sign_language, new_version_id, new_project_creator);
    // With a description, setPlainText also fires onMessageChanged through the connection made in
    // buildMainArea; everything still equals its stored value, so Save stays disabled. With none,
    // the preview box is hidden and the header leaves out its description caption.
    if (!message.isEmpty()) {
        source_edit->setPlainText(message);
        displayFormatting();
    } else {
        html_preview_edit->hide();
    }
}

void EditProjectInfoDlg::buildMainArea(QVBoxLayout *layout)
{
    header = new QLabel;
    header->setObjectName(QStringLiteral("header"));
    header->setTextFormat(Qt::RichText);
    header->setWordWrap(true);
    layout->addWidget(header);

    dictionary_logo_lbl = infoCaption(tr("Dictionary logo (optional):"));
    project_logo_lbl = new QLabel;
    project_logo_lbl->setObjectName(QStringLiteral("project_logo_lbl"));
    // The label depends on whether a logo existed at opening; adding or removing a logo later does
    // not change it.
    add_logo_btn = new QPushButton(project_logo_filename.isEmpty() ? tr("Add dictionary logo (optional)")
                                                                   : tr("Change dictionary logo"));
    add_logo_btn->setObjectName(QStringLiteral("add_logo_btn"));
    remove_logo_btn = new QPushButton(tr("Remove dictionary logo"));
    remove_logo_btn->setObjectName(QStringLiteral("remove_logo_btn"));
    for (QPushButton *button : {add_logo_btn, remove_logo_btn}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
    }
    connect(add_logo_btn, &QPushButton::clicked, this, &EditProjectInfoDlg::onAddProjectLogo);
    connect(remove_logo_btn, &QPushButton::clicked, this, &EditProjectInfoDlg::onRemoveProjectLogo);
    if (!project_logo_filename.isEmpty())
        project_logo_lbl->setPixmap(logoPicture(project_logo_filename));
    auto *logoRow = new QHBoxLayout;
    logoRow->addWidget(add_logo_btn);
    logoRow->addWidget(remove_logo_btn);
    logoRow->addStretch();

    // Each one-line field starts with its member's value; the connection is made after the text is
    // set, so the initial text runs no handler.
    auto field = [this](const char *name, const QString &text, void (EditProjectInfoDlg::*handler)(const QString &)) {
        auto *edit = new QLineEdit(text);
        edit->setObjectName(QLatin1String(name));
        connect(edit, &QLineEdit::textChanged, this, handler);
        return edit;
    };
    change_name_edit = field("change_name_edit", new_name, &EditProjectInfoDlg::onNameChanged);
    change_lang_edit = field("change_lang_edit", new_sign_language, &EditProjectInfoDlg::onSignLanguageChanged);
    change_version_edit = field("change_version_edit", new_version_id, &EditProjectInfoDlg::onVersionIdChanged);
    change_creator_edit = field("change_creator_edit", new_project_creator, &EditProjectInfoDlg::onSignCreatorChanged);

    timestamp_lbl = new QLabel;
    timestamp_lbl->setObjectName(QStringLiteral("timestamp_lbl"));
    count_lbl = new QLabel;
    count_lbl->setObjectName(QStringLiteral("count_lbl"));
    project_folder_lbl = new QLabel;
    project_folder_lbl->setObjectName(QStringLiteral("project_folder_lbl"));
    project_id_lbl = new QLabel;
    project_id_lbl->setObjectName(QStringLiteral("project_id_lbl"));
    // The four information lines are filled once here; refreshProjectInfo later updates only the
    // timestamp and counts.
    setTimestamp();
    setCounts();
    const Project *project = pm.currentProject();
    setProjectFolder(project ? project->filename() : QString());
    setProjectId(project ? project->id : QString());

    preview_edit_btn = new QPushButton(tr("Edit"));
    preview_edit_btn->setObjectName(QStringLiteral("preview_edit_btn"));
    preview_edit_btn->setAutoDefault(false);
    preview_edit_btn->setToolTip(tr("You may use HTML tags to style your description.") + QLatin1Char('\n')
                                 + tr("Click here to change between editing and viewing HTML style."));
    connect(preview_edit_btn, &QPushButton::clicked, this, &EditProjectInfoDlg::togglePreviewEditSource);
    source_edit = new QPlainTextEdit;
    source_edit->setObjectName(QStringLiteral("source_edit"));
    source_edit->setTabChangesFocus(true);
    source_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(source_edit, &QPlainTextEdit::textChanged, this, &EditProjectInfoDlg::onMessageChanged);
    html_preview_edit = new QTextBrowser;
    html_preview_edit->setObjectName(QStringLiteral("html_preview_edit"));
    html_preview_edit->setFocusPolicy(Qt::NoFocus);
    html_preview_edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    DescriptionView::openSafeLinks(*html_preview_edit);

    QLabel *titleCaption = infoCaption(tr("Dictionary title:"));
    QLabel *languageCaption = infoCaption(tr("Sign language:"));
    QLabel *versionCaption = infoCaption(tr("Version:"));
    QLabel *creatorCaption = infoCaption(tr("Dictionary created by:"));
    QLabel *descriptionCaption = infoCaption(tr("Description:"));
    for (QWidget *tall : {static_cast<QWidget *>(titleCaption), static_cast<QWidget *>(languageCaption),
                          static_cast<QWidget *>(versionCaption), static_cast<QWidget *>(descriptionCaption),
                          static_cast<QWidget *>(timestamp_lbl)})
        tall->setMinimumHeight(22);
    auto *descriptionRow = new QHBoxLayout;
    descriptionRow->addWidget(descriptionCaption);
    descriptionRow->addWidget(preview_edit_btn);
    descriptionRow->addStretch();

    layout->addWidget(dictionary_logo_lbl);
    layout->addWidget(project_logo_lbl);
    layout->addLayout(logoRow);
    layout->addWidget(titleCaption);
    layout->addWidget(change_name_edit);
    layout->addWidget(languageCaption);
    layout->addWidget(change_lang_edit);
    layout->addWidget(count_lbl);
    layout->addWidget(versionCaption);
    layout->addWidget(change_version_edit);
    layout->addWidget(timestamp_lbl);
    layout->addWidget(project_folder_lbl);
    layout->addWidget(project_id_lbl);
    layout->addSpacing(6);
    layout->addWidget(creatorCaption);
    layout->addWidget(change_creator_edit);
    layout->addSpacing(6);
    layout->addLayout(descriptionRow);
    layout->addWidget(source_edit);
    layout->addWidget(html_preview_edit);

    // Everything in this list belongs to the editing layout, while in view mode the header label
    // alone carries the same information; so all of it starts hidden and setupEditing shows it.
    m_editingOnly = {dictionary_logo_lbl, project_logo_lbl, add_logo_btn,       remove_logo_btn,   titleCaption,
                     change_name_edit,    languageCaption,  change_lang_edit,   count_lbl,         versionCaption,
                     change_version_edit, timestamp_lbl,    project_folder_lbl, project_id_lbl,    creatorCaption,
                     change_creator_edit, descriptionCaption, preview_edit_btn, source_edit};
    for (QWidget *widget : std::as_const(m_editingOnly))
        widget->hide();
}

QWidget *EditProjectInfoDlg::buildButtonRow()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(7, 7, 7, 7);
    const Project *project = pm.currentProject();
    // Without a current project the dialog is read-only: closed-lock icon, no Edit and only Close.
    const bool writable = project && project->writePermission;
    auto *lock = new QLabel;
    lock->setObjectName(QStringLiteral("permission_lbl"));
    lock->setText(QStringLiteral("<img src=\"%1\">&nbsp;&nbsp;%2")
                      .arg(writable ? QStringLiteral(":/lock_open16.png") : QStringLiteral(":/lock16.png"),
                           writable ? tr("Read-write") : tr("Read-only")));
    lock->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    layout->addWidget(lock);
    layout->addStretch();
    edit_btn = new QPushButton(tr("Edit"));
    edit_btn->setObjectName(QStringLiteral("edit_btn"));
    edit_btn->setAutoDefault(false);
    connect(edit_btn, &QPushButton::pressed, this, &EditProjectInfoDlg::onEdit);
    layout->addWidget(edit_btn);
    displayBtnBox = new QDialogButtonBox;
    displayBtnBox->setObjectName(QStringLiteral("displayBtnBox"));
    // The base class's btnBox points at this same box.
    btnBox = displayBtnBox;
    save_btn = displayBtnBox->addButton(tr("Save"), QDialogButtonBox::AcceptRole);
    save_btn->setObjectName(QStringLiteral("save_btn"));
    save_btn->setEnabled(false);
    displayBtnBox->addButton(tr("Close"), QDialogButtonBox::RejectRole);
    connect(displayBtnBox, &QDialogButtonBox::accepted, this, &EditProjectInfoDlg::accept);
    connect(displayBtnBox, &QDialogButtonBox::rejected, this, &EditProjectInfoDlg::reject);
    layout->addWidget(displayBtnBox);
    // removeButton leaves the button undeleted and without a parent; reparenting it to the row
    // keeps it owned and deleted with the row, and save_btn stays a valid pointer for updateSave.
    if (!writable) {
        // Only Close; the box would show a button it holds again.
        displayBtnBox->removeButton(save_btn);
        save_btn->setParent(row);
        save_btn->hide();
        edit_btn->hide();
        edit_btn = nullptr;
    }
    return row;
}

// ---------------------------------------------------------------- information lines

QString EditProjectInfoDlg::timestampText() const
{
    return QStringLiteral("%1 <b>%2</b>").arg(tr("Last update:"), pm.getCurrentDateTimeStr().toHtmlEscaped());
}

QString EditProjectInfoDlg::countsText() const
{
    const Project *project = pm.currentProject();
    // For example 1200 signs and 1500 senses give "<b>1200 signs in dictionary (1500 senses)</b>";
    // without a project a value-initialized ListUseCount is used.
    const ListUseCount counts = project ? project->countSignsSensesForProject() : ListUseCount{};
    return QStringLiteral("<b>%1 %2 (%3 %4)</b>")
        .arg(counts.signs)
        .arg(tr("signs in dictionary"))
        .arg(counts.senses)
        .arg(tr("senses"));
}

QString EditProjectInfoDlg::folderText() const
{
    const Project *project = pm.currentProject();
    // The folder is the project file's absolute directory with a slash added, so a file at
    // /data/dict/proj.json gives /data/dict/; without a project it is empty.
    const QString folder = project ? QFileInfo(project->filename()).absolutePath() + QLatin1Char('/') : QString();
    return QStringLiteral("%1 <b>%2</b>").arg(tr("Dictionary folder:"), folder.toHtmlEscaped());
}

QString EditProjectInfoDlg::idText() const
{
    const Project *project = pm.currentProject();
    return QStringLiteral("%1 <b>%2</b>")
        .arg(tr("Dictionary project ID (generated automatically):"),
             (project ? project->id : QString()).toHtmlEscaped());
}

void EditProjectInfoDlg::setProjectFolder(const QString &) { project_folder_lbl->setText(paragraph(folderText())); }

void EditProjectInfoDlg::setProjectId(const QString &) { project_id_lbl->setText(paragraph(idText())); }

void EditProjectInfoDlg::setTimestamp() { timestamp_lbl->setText(paragraph(timestampText())); }

void EditProjectInfoDlg::setCounts() { count_lbl->setText(paragraph(countsText())); }

void EditProjectInfoDlg::setHeaderMessage(const QString &logo, const QString &title, const QString &language,
                                          const QString &version, const QString &creator)
{
    // Without a logo the header shows the built-in about picture; every value is HTML-escaped
    // before it goes into the rich text.
    const QString picture = logo.isEmpty() ? QStringLiteral(":/about_project.png") : logo;
    QString text = QStringLiteral("<h2 style=\"vertical-align: middle;\"><img src=\"%1\"><br><br>%2</h2>")
                       .arg(picture.toHtmlEscaped(), title.toHtmlEscaped());
    text += QStringLiteral("<p>%1 <b>%2</b><br>%3<br><br>")
                .arg(tr("Sign language:"), language.toHtmlEscaped(), countsText());
    // The version and creator lines appear only when they are not empty, and the description
    // caption only when a description exists, since the text itself is rendered in the preview box
    // below the header.
    if (!version.isEmpty())
        text += QStringLiteral("%1 <b>%2</b><br>").arg(tr("Dictionary version:"), version.toHtmlEscaped());
    text += timestampText() + QStringLiteral("<br>") + folderText() + QStringLiteral("<br>") + idText()
        + QStringLiteral("<br><br>");
    if (!creator.isEmpty())
        text += QStringLiteral("%1 <b>%2</b><br><br>").arg(tr("Dictionary created by:"), creator.toHtmlEscaped());
    if (!message.isEmpty())
        text += tr("Dictionary description:");
    text += QStringLiteral("</p>");
    header->setText(text);
}

// ---------------------------------------------------------------- description

QString EditProjectInfoDlg::getBodyMessage() const { return pm.getAuthorsMessage().trimmed(); }

QString EditProjectInfoDlg::currentMessage() const { return source_edit->toPlainText(); }

void EditProjectInfoDlg::displayFormatting()
{
    // The Edit/Preview button is enabled only when render returns true for the current source
    // text.
    preview_edit_btn->setEnabled(DescriptionView::render(currentMessage(), *html_preview_edit));
}

void EditProjectInfoDlg::togglePreviewEditSource()
{
    restartInactivityTimer();
    // The box that is showing is swapped for the other, and the button names the mode it switches
    // to: leaving the source shows the preview and the button reads Edit. setSize follows because
    // the two boxes need different heights.
    const bool source = source_edit->isVisible();
    html_preview_edit->setVisible(source);
    source_edit->setVisible(!source);
    preview_edit_btn->setText(source ? tr("Edit") : tr("Preview HTML"));
    setSize();
}

// ---------------------------------------------------------------- editing

void EditProjectInfoDlg::setupEditing()
{
    setWindowTitle(tr("Edit Dictionary Information"));
    edit_btn->setEnabled(false);
    // Editing replaces the read-only header with the editing widgets; the information lines are
    // shown but disabled, as they cannot be edited.
    header->hide();
    for (QWidget *widget : std::as_const(m_editingOnly))
        widget->show();
    project_logo_lbl->setVisible(!project_logo_filename.isEmpty());
    for (QWidget *line : {timestamp_lbl, count_lbl, project_folder_lbl, project_id_lbl})
        line->setEnabled(false);
    // Remove is enabled only when a logo is set; the description always opens in source view,
    // whatever was shown before.
    remove_logo_btn->setEnabled(!project_logo_filename.isEmpty());
    source_edit->show();
    html_preview_edit->hide();
    preview_edit_btn->setText(tr("Preview HTML"));
    setSize();
}

void EditProjectInfoDlg::refreshProjectInfo()
{
    reloadProject();
    tellEditedByOthers(tr("This dictionary has been edited by another user."));
    setTimestamp();
    setCounts();
    // Any field whose member differs from the reloaded stored value, including one the user has
    // changed, is set back to the stored text; through textChanged this runs onFieldChanged, which
    // updates the member and Save.
    for (const Field &field : fields()) {
        const QString stored = field.stored();
        if (stored != *field.value)
            field.edit->setText(stored);
    }
    // message is updated before setPlainText, so onMessageChanged, fired by the new text, compares
    // against the reloaded description; an unsaved description that differs is replaced, and clear
    // handles an empty reload.
    const QString reloaded = getBodyMessage();
    if (reloaded != currentMessage()) {
        message = reloaded;
        if (reloaded.isEmpty())
            source_edit->clear();
        else
            source_edit->setPlainText(reloaded);
        displayFormatting();
    }
}

// ---------------------------------------------------------------- logo

void EditProjectInfoDlg::onAddProjectLogo()
{
    // An unset chooser, or an empty or cancelled choice, leaves the logo as it is.
    const std::optional<QString> path = m_chooseLogo ? m_chooseLogo() : std::nullopt;
    if (!path || path->isEmpty())
        return;
    showLogo(*path);
    onProjectLogoChange(*path);
    remove_logo_btn->setEnabled(true);
}

void EditProjectInfoDlg::onRemoveProjectLogo()
{
    showLogo(QString());
    onProjectLogoChange(QString());
    remove_logo_btn->setEnabled(false);
}

void EditProjectInfoDlg::showLogo(const QString &path)
{
    project_logo_lbl->setPixmap(path.isEmpty() ? QPixmap() : logoPicture(path));
    project_logo_lbl->setVisible(!path.isEmpty());
}

void EditProjectInfoDlg::onProjectLogoChange(const QString &path)
{
    // Any logo change, including removal, enables Save without comparing it with the opening logo,
    // provided the title and sign language are not blank.
    project_logo_filename = path;
    updateSave(true);
}

// ---------------------------------------------------------------- save state

QList<EditProjectInfoDlg::Field> EditProjectInfoDlg::fields() const
{
    // fields is const, yet it returns pointers through which onFieldChanged writes the members,
    // hence the const_cast. Each stored lambda asks the manager only when called, so it reflects
    // the latest reload.
    auto *self = const_cast<EditProjectInfoDlg *>(this);
    ProjectManager *manager = &pm;
    return {
        {change_name_edit, &self->new_name, [manager] { return manager->getCurrentProjectName(); }},
        {change_lang_edit, &self->new_sign_language, [manager] { return manager->getCurrentProjectSignLanguage(); }},
        {change_version_edit, &self->new_version_id, [manager] { return manager->getCurrentProjectVersionId(); }},
        {change_creator_edit, &self->new_project_creator, [manager] { return manager->getCurrentProjectCreator(); }},
    };
}

void EditProjectInfoDlg::onNameChanged(const QString &text) { onFieldChanged(change_name_edit, text); }
void EditProjectInfoDlg::onSignLanguageChanged(const QString &text) { onFieldChanged(change_lang_edit, text); }
void EditProjectInfoDlg::onVersionIdChanged(const QString &text) { onFieldChanged(change_version_edit, text); }
void EditProjectInfoDlg::onSignCreatorChanged(const QString &text) { onFieldChanged(change_creator_edit, text); }

void EditProjectInfoDlg::onFieldChanged(QLineEdit *edited, const QString &text)
{
    restartInactivityTimer();
    // Starts from whether the description or logo differs from its baseline. The edited field's
    // member takes the new text and counts as changed only when that text is not empty and differs
    // from the stored value, so clearing a field does not by itself mark a change. The other three
    // are compared as they are.
    bool changed = currentMessage() != message || logoChanged();
    for (const Field &field : fields()) {
        if (field.edit == edited) {
            *field.value = text;
            changed = changed || (!text.isEmpty() && fieldDiffers(field));
        }
    }
    for (const Field &field : fields()) {
        if (field.edit != edited)
            changed = changed || fieldDiffers(field);
    }
    updateSave(changed);
}

void EditProjectInfoDlg::onMessageChanged()
{
    restartInactivityTimer();
    displayFormatting();
    // All four fields are compared with their stored values, together with the description and the
    // logo.
    bool changed = currentMessage() != message || logoChanged();
    for (const Field &field : fields())
        changed = changed || fieldDiffers(field);
    updateSave(changed);
}

void EditProjectInfoDlg::updateSave(bool changed)
{
    // A dictionary needs a title and a sign language.
    save_btn->setEnabled(changed && !new_name.trimmed().isEmpty() && !new_sign_language.trimmed().isEmpty());
}

// ---------------------------------------------------------------- size

QSize EditProjectInfoDlg::sizeHint() const
{
    // m_scroll is null until the constructor builds the main area; until then the base class hint
    // is used.
    if (!m_scroll)
        return ListEditorDialog::sizeHint();
    // The whole main area, as laid out with the description boxes at their
    // heights, and the button row below it, within the screen; only a
    // description too long for the screen scrolls.
    const QWidget *main = m_scroll->widget();
    QSize content = main->sizeHint();
    // Wrapped text is as tall as it wraps at that width.
    if (main->hasHeightForWidth())
        content.setHeight(main->heightForWidth(content.width()));
    const QSize buttons = m_buttonRow->sizeHint();
    const int frame = 2 * m_scroll->frameWidth();
    // Example: content 500 x 1200, a 1-pixel frame (2 in all), spacing 3, and a 400 x 40 button
    // row give 502 x 1245. On a screen with 1280 x 800 available the bound is 1152 x 720, so the
    // result is 502 x 720 and the description scrolls.
    const QSize wanted(std::max(content.width() + frame, buttons.width()),
                       content.height() + frame + layout()->spacing() + buttons.height());
    // Falls back to the primary screen, and to 1280 x 800 when no screen is known.
    const QScreen *where = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize available = where ? where->availableGeometry().size() : QSize(1280, 800);
    return wanted.boundedTo(available * 0.9);
}

int EditProjectInfoDlg::descriptionHeight(const QAbstractScrollArea &box) const
{
    const int frame = 2 * box.frameWidth();
    // The preview's height comes from its laid-out document. The source's comes from word-wrapping
    // the plain text at the viewport width, at least 100, plus 24; five wrapped 16-pixel lines,
    // for instance, give 80 + 24 = 104.
    if (&box == html_preview_edit)
        return qCeil(html_preview_edit->document()->size().height()) + frame;
    const int width = std::max(100, box.viewport()->width());
    return box.fontMetrics().boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, currentMessage()).height()
        + 24;
}

void EditProjectInfoDlg::setSize()
{
    // The width first, which the boxes' text wraps to; then their heights.
    resize(sizeHint());
    // Only a visible box with a non-blank description gets a fixed height, never below 80;
    // otherwise the box keeps the height it had.
    for (QAbstractScrollArea *box :
         {static_cast<QAbstractScrollArea *>(source_edit), static_cast<QAbstractScrollArea *>(html_preview_edit)}) {
        if (box->isVisibleTo(this) && !currentMessage().trimmed().isEmpty())
            box->setFixedHeight(std::max(80, descriptionHeight(*box)));
    }
    // Resized again because the fixed heights change the content's size hint.
    resize(sizeHint());
}

void EditProjectInfoDlg::showEvent(QShowEvent *event)
{
    ListEditorDialog::showEvent(event);
    // Sizing runs on each show, after the base class has handled the event.
    setSize();
}

#include "moc_edit_project_info_dlg.cpp"
