/*
 * Builds the wizard's details page and keeps its stored values and validity in step with the
 * editors. Each line edit's textChanged handler copies its text into a public QString member. The
 * title and sign-language handlers also set the two flags that isDirty combines. A 200 ms timer
 * enables the Next button and the description editor only while both flags are set. Logo and
 * location come from the caller's ProjectChoices callbacks, and the description renders into a
 * preview that a button swaps with the editor.
 */
#include "editors/project_widget.h"

#include "core/working_folders.h"
#include "editors/description_view.h"
#include "manager/project_manager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

// Shared by every text field and by both description views.
const QString kFieldStyle = QStringLiteral("border: 2px solid lightgrey;");

// Bold caption in the highlight colour, followed by `optional` in normal weight, which is empty
// when not given.
QLabel *caption(const QString &text, const QString &optional = QString())
{
    auto *label = new QLabel(QStringLiteral("<b>%1</b> %2").arg(text, optional));
    label->setStyleSheet(QStringLiteral("color: palette(highlight);"));
    return label;
}

} // namespace

ProjectWidget::ProjectWidget(QWidget *parent, ProjectChoices choices)
    : QWidget(parent)
    , location(QDir::fromNativeSeparators(WorkingFolders::defaultProjectsDir()))
    , m_choices(std::move(choices))
{
    setObjectName(QStringLiteral("ProjectWidget"));
    auto *layout = new QVBoxLayout(this);
    const QString optional = tr("(optional)");

    layout->addWidget(caption(tr("DICTIONARY LOGO WHAT?"), optional));
    project_logo_lbl = new QLabel;
    project_logo_lbl->setObjectName(QStringLiteral("project_logo_lbl"));
    project_logo_lbl->hide();
    layout->addWidget(project_logo_lbl);
    auto *logoRow = new QHBoxLayout;
    add_logo_btn = new QPushButton(tr("Add dictionary logo"));
    add_logo_btn->setObjectName(QStringLiteral("add_logo_btn"));
    remove_logo_btn = new QPushButton(tr("Remove dictionary logo"));
    remove_logo_btn->setObjectName(QStringLiteral("remove_logo_btn"));
    remove_logo_btn->setEnabled(false);
    for (QPushButton *button : {add_logo_btn, remove_logo_btn}) {
        button->setCursor(Qt::PointingHandCursor);
        logoRow->addWidget(button);
    }
    logoRow->addStretch();
    layout->addLayout(logoRow);
    connect(add_logo_btn, &QPushButton::clicked, this, &ProjectWidget::onAddProjectLogo);
    connect(remove_logo_btn, &QPushButton::clicked, this, &ProjectWidget::onRemoveProjectLogo);

    // Creates a line edit, stores it into the given member through the reference and appends it to
    // the page, so fields appear in call order.
    auto field = [this, layout](QLineEdit *&edit, const char *name, const QString &placeholder) {
        edit = new QLineEdit;
        edit->setObjectName(QLatin1String(name));
        edit->setPlaceholderText(placeholder);
        edit->setStyleSheet(kFieldStyle);
        layout->addWidget(edit);
    };
    layout->addWidget(caption(tr("DICTIONARY TITLE WHAT?")));
    field(project_name_edit, "project_name_edit", tr("Required"));
    layout->addWidget(caption(tr("SIGN LANGUAGE WHAT?")));
    field(language_name_edit, "language_name_edit", tr("Required"));
    layout->addWidget(caption(tr("DICTIONARY VERSION WHAT?"), optional));
    field(project_version_edit, "project_version_edit", QString());
    // onProjectNameChanged shows this whenever it refuses a non-empty title, including one whose
    // slug is empty.
    exist_proj_label = new QLabel(QStringLiteral("<i>%1</i>").arg(tr("Existing dictionary title")));
    exist_proj_label->setObjectName(QStringLiteral("exist_proj_label"));
    exist_proj_label->setStyleSheet(QStringLiteral("color: red;"));
    exist_proj_label->hide();
    layout->addWidget(exist_proj_label);

    layout->addSpacing(7);
    layout->addWidget(caption(tr("STORE DICTIONARY WHERE?")));
    change_loc_label = new QLabel(location);
    change_loc_label->setObjectName(QStringLiteral("change_loc_label"));
    // Plain text, so a path containing markup characters shows literally.
    change_loc_label->setTextFormat(Qt::PlainText);
    layout->addWidget(change_loc_label);
    change_loc_btn = new QToolButton;
    change_loc_btn->setObjectName(QStringLiteral("change_loc_btn"));
    change_loc_btn->setIcon(QIcon(QStringLiteral(":/open_file.png")));
    change_loc_btn->setText(tr("Change"));
    change_loc_btn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    change_loc_btn->setToolTip(tr("Change dictionary location"));
    change_loc_btn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    change_loc_btn->setCursor(Qt::PointingHandCursor);
    change_loc_btn->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(change_loc_btn);
    connect(change_loc_btn, &QToolButton::clicked, this, &ProjectWidget::onLocationBtnClicked);

    layout->addSpacing(7);
    layout->addSpacing(6);
    layout->addWidget(caption(tr("DICTIONARY CREATED WHO?:"), optional));
    field(project_creator_edit, "project_creator_edit", QString());

    auto *aboutRow = new QHBoxLayout;
    aboutRow->addWidget(caption(tr("ABOUT DICTIONARY?"), optional));
    preview_btn = new QPushButton(tr("Preview HTML"));
    preview_btn->setObjectName(QStringLiteral("preview_btn"));
    preview_btn->setEnabled(false);
    preview_btn->setCursor(Qt::PointingHandCursor);
    preview_btn->setToolTip(tr("You may use HTML tags to style your description.") + QLatin1Char('\n') +
                            tr("Click here to change between editing and viewing HTML style."));
    aboutRow->addWidget(preview_btn);
    aboutRow->addStretch();
    layout->addLayout(aboutRow);
    connect(preview_btn, &QPushButton::clicked, this, &ProjectWidget::onPreviewHtml);

    description_stack = new QStackedWidget;
    description_stack->setObjectName(QStringLiteral("description_stack"));
    project_description_edit = new QPlainTextEdit;
    project_description_edit->setObjectName(QStringLiteral("project_description_edit"));
    project_description_edit->setToolTip(tr("Write a short description of your dictionary."));
    project_description_edit->setTabChangesFocus(true);
    // The description stays disabled until title and sign language are valid; onReadyToSave
    // enables it.
    project_description_edit->setEnabled(false);
    project_description_edit->setStyleSheet(kFieldStyle);
    project_description_preview = new QTextBrowser;
    project_description_preview->setObjectName(QStringLiteral("project_description_preview"));
    DescriptionView::openSafeLinks(*project_description_preview);
    project_description_preview->setFocusPolicy(Qt::NoFocus);
    project_description_preview->setStyleSheet(kFieldStyle);
    description_stack->addWidget(project_description_edit);
    description_stack->addWidget(project_description_preview);
    layout->addWidget(description_stack, 1);
    // Every edit re-renders the preview, and the preview button is enabled only while render
    // returns true.
    connect(project_description_edit, &QPlainTextEdit::textChanged, this, &ProjectWidget::setPreview);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(3, 3, 3, 3);
    bottom->setSpacing(6);
    bottom->addWidget(new QLabel(QStringLiteral("<i>%1<br>%2</i>")
                                     .arg(tr("You can change <strong>About Dictionary?</strong> information later."),
                                          tr("See other items under the blue tools icon."))));
    auto *tools = new QLabel;
    tools->setPixmap(QPixmap(QStringLiteral(":/tools.png")));
    bottom->addWidget(tools);
    bottom->addStretch();
    dialectNextBtn = new QPushButton(tr("Next") + QStringLiteral(" -->"));
    dialectNextBtn->setObjectName(QStringLiteral("dialectNextBtn"));
    dialectNextBtn->setToolTip(tr("Next - Which dialect(s)?"));
    dialectNextBtn->setCursor(Qt::PointingHandCursor);
    dialectNextBtn->setEnabled(false);
    // The connection is made by name, and only when the parent has an onNextBtnClicked() slot, so
    // under another parent the button stays unconnected without a failed connect.
    if (parent && parent->metaObject()->indexOfMethod("onNextBtnClicked()") >= 0)
        connect(dialectNextBtn, SIGNAL(clicked()), parent, SLOT(onNextBtnClicked()));
    bottom->addWidget(dialectNextBtn);
    layout->addLayout(bottom);

    connect(project_name_edit, &QLineEdit::textChanged, this, &ProjectWidget::onProjectNameChanged);
    connect(language_name_edit, &QLineEdit::textChanged, this, &ProjectWidget::onLanguageNameChanged);
    connect(project_version_edit, &QLineEdit::textChanged, this, &ProjectWidget::onProjectVersionChanged);
    connect(project_creator_edit, &QLineEdit::textChanged, this, &ProjectWidget::onProjectCreatorChanged);
    // Tab moves from the sign-language field straight on to the version field.
    setTabOrder(language_name_edit, project_version_edit);

    readyToSaveTimer = new QTimer(this);
    readyToSaveTimer->setInterval(200);
    connect(readyToSaveTimer, &QTimer::timeout, this, &ProjectWidget::onReadyToSave);
    readyToSaveTimer->start();
}

// Trimmed, so a description of only whitespace counts as empty.
QString ProjectWidget::currentText() const { return project_description_edit->toPlainText().trimmed(); }

void ProjectWidget::onRemoveProjectLogo()
{
    project_logo_lbl->clear();
    project_logo_lbl->hide();
    // An empty path in project_logo is what the wizard reports as no logo.
    onProjectLogoChange(QString());
    remove_logo_btn->setEnabled(false);
    add_logo_btn->setText(tr("Add dictionary logo"));
}

void ProjectWidget::onAddProjectLogo()
{
    // A missing callback counts as a cancel, and so does an empty path.
    const std::optional<QString> path = m_choices.chooseLogo ? m_choices.chooseLogo() : std::nullopt;
    if (!path || path->isEmpty())
        return;
    QPixmap picture(*path);
    // Pictures taller than 200 px are scaled to 200 px high with their aspect ratio kept, so
    // 800×400 becomes 400×200; shorter pictures keep their size.
    if (picture.height() > 200)
        picture = picture.scaledToHeight(200, Qt::SmoothTransformation);
    project_logo_lbl->setPixmap(picture);
    project_logo_lbl->show();
    // The original file path is stored, not the scaled picture.
    onProjectLogoChange(*path);
    remove_logo_btn->setEnabled(true);
    add_logo_btn->setText(tr("Change dictionary logo"));
}

void ProjectWidget::onProjectLogoChange(const QString &path) { project_logo = path; }

void ProjectWidget::setPreview()
{
    preview_btn->setEnabled(DescriptionView::render(currentText(), *project_description_preview));
}

void ProjectWidget::onPreviewHtml()
{
    // The button swaps editor and preview and is relabelled to offer the other view.
    const bool editing = description_stack->currentWidget() == project_description_edit;
    description_stack->setCurrentWidget(editing ? static_cast<QWidget *>(project_description_preview)
                                                : static_cast<QWidget *>(project_description_edit));
    preview_btn->setText(editing ? tr("Edit") : tr("Preview HTML"));
}

void ProjectWidget::onReadyToSave()
{
    // Both follow isDirty, so clearing the title or sign language disables them again within one
    // tick.
    dialectNextBtn->setEnabled(isDirty());
    project_description_edit->setEnabled(isDirty());
}

void ProjectWidget::setInitialFocus() { language_name_edit->setFocus(); }

void ProjectWidget::onLocationBtnClicked()
{
    // Pending events run before the callback opens its chooser.
    QCoreApplication::processEvents();
    const std::optional<QString> chosen = m_choices.chooseLocation ? m_choices.chooseLocation() : std::nullopt;
    if (chosen) {
        // Backslashes become forward slashes, so the label and later checks see one path form.
        location = QString(*chosen).replace(QLatin1Char('\\'), QLatin1Char('/'));
        change_loc_label->setText(location);
    }
    // The title check depends on the location, so it runs again against the current folder, even
    // when the choice was cancelled.
    onProjectNameChanged(project_name);
}

void ProjectWidget::onLanguageNameChanged(const QString &text)
{
    // Whitespace-only text counts as empty. Clearing the field emits textChanged again with empty
    // text, which reaches this branch once more and stops because the text is now empty.
    if (text.trimmed().isEmpty()) {
        language_name.clear();
        if (!text.isEmpty())
            language_name_edit->clear();
        valid_language_name = false;
        return;
    }
    // The name is kept with any surrounding spaces; only version and creator are trimmed.
    language_name = text;
    valid_language_name = true;
}

void ProjectWidget::onProjectNameChanged(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        project_name.clear();
        // The field is tested rather than `text`, because onLocationBtnClicked passes the stored
        // name, not the field's contents.
        if (!project_name_edit->text().isEmpty())
            project_name_edit->clear();
        valid_project_name = false;
        return;
    }
    project_name = text;
    // A title is refused when its slug is empty or already names a file or folder in the location.
    // The slug is computed twice, once for the path and once for the emptiness test.
    const QString candidate = QDir(location).filePath(ProjectManager::talvoSlugify(text));
    valid_project_name = !QFileInfo::exists(candidate) && !ProjectManager::talvoSlugify(text).isEmpty();
    exist_proj_label->setVisible(!valid_project_name);
    // Next is set here at once; the timer later also requires a valid sign language.
    dialectNextBtn->setEnabled(valid_project_name);
}

void ProjectWidget::onProjectVersionChanged(const QString &text) { project_version = text.trimmed(); }
void ProjectWidget::onProjectCreatorChanged(const QString &text) { project_creator = text.trimmed(); }

#include "moc_project_widget.cpp"
