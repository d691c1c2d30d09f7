/*
 * Runs the second step of an import: it shows what the chosen archive holds and lets the user pick
 * the location and folder name it is unpacked into. Each change of name or location reruns
 * ifExistingProjects. That method classifies the destination through ImportDestination::check and
 * sets the messages, the Replace box and the Ok button from the result. Messages come from the
 * folder-name validator and from the destination check. message_from_check marks the check's own
 * message, so a new check clears only that one. folderName, replace and back hold the outcome once
 * the dialog closes.
 */
#include "exchange/import_project_dlg.h"

#include "core/working_folders.h"
#include "exchange/chooser_factory.h"
#include "exchange/name_validators.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString italic(const QString &text)
{
    return QStringLiteral("<i>%1</i>").arg(text);
}

} // namespace

ImportProjectDlg::ImportProjectDlg(ProjectManager &manager, const QString &archive, QWidget *parent)
    : QDialog(parent)
    , import_src(QString(archive).replace(QLatin1Char('\\'), QLatin1Char('/')))
    , location(WorkingFolders::defaultProjectsDir())
    , pm(manager)
{
    setObjectName(QStringLiteral("importProjectDlg"));
    const ProjectIdentity identity = pm.getProjectNameIdVersionSizeDatetime(import_src);
    project_name = identity.name;
    project_id = identity.id;
    setWindowTitle(tr("Import Dictionary (step 2 of 2)"));
    setStyleSheet(QStringLiteral("color: palette(text); QGroupBox{font-weight:bold;}"));
    buildWidgets(identity.version, identity.modified);
    const QString suggested = ProjectManager::talvoSlugify(ProjectManager::getProjectDirFromImport(import_src));
    folder_edit->setText(suggested);
    // setText emits textChanged only when the text changes and does not pass the validator. The
    // direct call runs the check even when the suggestion is empty.
    onNameEdited(suggested);
    ok_btn->setFocus();
}

void ImportProjectDlg::buildWidgets(const QString &version, const QString &modified)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 3);
    layout->setSpacing(0);

    auto *source = new QGroupBox(QStringLiteral(" %1 ").arg(tr("Import:")), this);
    auto *sourceLayout = new QVBoxLayout(source);
    auto *sourceLbl = new QLabel(source);
    sourceLbl->setObjectName(QStringLiteral("importSourceLabel"));
    sourceLbl->setText(QStringLiteral("%1 <b>%2</b><br>%3 %4<br>%5 %6<br>%7 %8")
                           .arg(tr("Title:"), project_name.toHtmlEscaped(), tr("Filename:"), import_src.toHtmlEscaped(),
                                tr("Version:"), version.isEmpty() ? QStringLiteral("--") : version.toHtmlEscaped(),
                                tr("Modified:"),
                                modified.isEmpty() ? QStringLiteral("--")
                                                   : pm.getCurrentDateTimeStr(modified).toHtmlEscaped()));
    sourceLayout->addWidget(sourceLbl);
    layout->addWidget(source);

    auto *target = new QGroupBox(QStringLiteral(" %1 ").arg(tr("Import to:")), this);
    auto *grid = new QGridLayout(target);
    grid->setColumnStretch(1, 1);
    grid->setVerticalSpacing(1);
    grid->setHorizontalSpacing(6);
    grid->addWidget(new QLabel(italic(tr("Dictionary location:")), target), 0, 0);
    grid->addWidget(new QLabel(italic(tr("Dictionary folder name:")), target), 0, 1);
    location_lbl = new QLabel(target);
    location_lbl->setObjectName(QStringLiteral("locationLabel"));
    location_lbl->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(location_lbl, 1, 0);
    folder_edit = new QLineEdit(target);
    folder_edit->setObjectName(QStringLiteral("folderNameEdit"));
    auto *validator = new FolderNameValidator(this);
    folder_edit->setValidator(validator);
    connect(validator, &FolderNameValidator::invalidChar, this, &ImportProjectDlg::onInvalidChar);
    connect(validator, &FolderNameValidator::intermedChar, this, &ImportProjectDlg::onIntermedChar);
    connect(folder_edit, &QLineEdit::textChanged, this, &ImportProjectDlg::onNameEdited);
    grid->addWidget(folder_edit, 1, 1);
    change_btn = new QToolButton(target);
    change_btn->setObjectName(QStringLiteral("changeLocationButton"));
    change_btn->setIcon(QIcon(QStringLiteral(":/open_file.png")));
    change_btn->setText(tr("Change"));
    change_btn->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    change_btn->setToolTip(tr("Change dictionary location"));
    change_btn->setCursor(Qt::PointingHandCursor);
    connect(change_btn, &QToolButton::clicked, this, &ImportProjectDlg::onChangeLocation);
    grid->addWidget(change_btn, 2, 0, Qt::AlignTop);
    auto *below = new QVBoxLayout;
    message_lbl = new QLabel(target);
    message_lbl->setObjectName(QStringLiteral("importMessageLabel"));
    message_lbl->setWordWrap(true);
    message_lbl->setTextFormat(Qt::RichText);
    replace_box = new QCheckBox(tr("Replace"), target);
    replace_box->setObjectName(QStringLiteral("replaceCheckBox"));
    replace_box->hide();
    connect(replace_box, &QCheckBox::toggled, this, &ImportProjectDlg::onReplaceToggled);
    const QFontMetrics metrics(font());
    // The message label and the Replace box each reserve room for two lines, so the layout does
    // not jump as messages come and go.
    const int twoLines = 2 * (metrics.ascent() + metrics.lineSpacing());
    for (QWidget *widget : {static_cast<QWidget *>(message_lbl), static_cast<QWidget *>(replace_box)})
        widget->setMinimumHeight(twoLines);
    below->addWidget(message_lbl);
    below->addWidget(replace_box);
    grid->addLayout(below, 2, 1);
    layout->addWidget(target);

    exists_lbl = new QLabel(this);
    exists_lbl->setObjectName(QStringLiteral("existsMessageLabel"));
    exists_lbl->setTextFormat(Qt::RichText);
    exists_lbl->setMinimumHeight(twoLines);
    layout->addWidget(exists_lbl);
    layout->addStretch();

    auto *buttons = new QHBoxLayout;
    back_btn = new QToolButton(this);
    back_btn->setObjectName(QStringLiteral("backButton"));
    back_btn->setText(tr("Back"));
    back_btn->setIcon(QIcon(QStringLiteral(":back_arrow.png")));
    back_btn->setToolTip(
        QStringLiteral("%1\n(%2)").arg(tr("Go back to previous file dialog"), tr("choose different .pelda file")));
    connect(back_btn, &QToolButton::clicked, this, &ImportProjectDlg::onBack);
    buttons->addWidget(back_btn);
    buttons->addStretch();
    ok_btn = new QPushButton(tr("Ok"), this);
    ok_btn->setObjectName(QStringLiteral("okButton"));
    ok_btn->setDefault(true);
    connect(ok_btn, &QPushButton::clicked, this, &QDialog::accept);
    cancel_btn = new QPushButton(tr("Cancel"), this);
    cancel_btn->setObjectName(QStringLiteral("cancelButton"));
    connect(cancel_btn, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok_btn);
    buttons->addWidget(cancel_btn);
    layout->addLayout(buttons);

    setMinimumSize(350, 230);
    // Sized to 40% of the screen's available width and half its height, e.g. 768 by 540 on a 1920
    // by 1080 area; 500 by 600 when no screen is found at the dialog's position.
    const QScreen *screen = QGuiApplication::screenAt(pos());
    if (screen)
        resize(screen->availableSize().width() * 4 / 10, screen->availableSize().height() / 2);
    else
        resize(500, 600);
    // The name field is still empty here, so this check disables Ok until the constructor puts in
    // the suggested name.
    setLocation(location);
}

QString ImportProjectDlg::folderName() const
{
    return folder_edit->text();
}

bool ImportProjectDlg::replace() const
{
    // A hidden or disabled box never asks for a replacement, even when it was left ticked.
    return !replace_box->isHidden() && replace_box->isEnabled() && replace_box->isChecked();
}

ImportDestination::Kind ImportProjectDlg::destinationKind() const
{
    // The archive's id is matched against the id the manager reads from a project file already
    // there.
    return ImportDestination::check(location, folderName(), project_id,
                                    [this](const QString &file) { return pm.getProjectId(file); });
}

void ImportProjectDlg::setLocation(const QString &folder)
{
    location = QDir::cleanPath(QString(folder).replace(QLatin1Char('\\'), QLatin1Char('/')));
    location_lbl->setText(QStringLiteral("<span style='color:palette(highlight)'>%1/</span>").arg(location.toHtmlEscaped()));
    // When the box was ticked, unticking emits toggled, which unlocks the name field; a new
    // location never keeps an earlier replacement choice.
    replace_box->setChecked(false);
    ifExistingProjects();
}

void ImportProjectDlg::onNameEdited(const QString &text)
{
    project_path = text + QLatin1Char('/') + text + QStringLiteral(".json");
    ifExistingProjects();
}

void ImportProjectDlg::showRefusal(const QString &text)
{
    message_lbl->setText(QStringLiteral("<div style=\"color:red;\">%1</div>").arg(text));
    // Marking the message as the check's own lets the next check clear it while validator messages
    // stay.
    message_from_check = true;
}

void ImportProjectDlg::ifExistingProjects()
{
    using Kind = ImportDestination::Kind;
    if (message_from_check) {
        message_lbl->clear();
        message_from_check = false;
    }
    const QString exists = QStringLiteral("<b style='color:red'>%1<br>%2</b><br>")
                               .arg(tr("This Dictionary already exists in this destination directory."),
                                    tr("Change location, dictionary folder name, or replace."));
    switch (destinationKind()) {
    case Kind::NoName:
        exists_lbl->clear();
        ok_btn->setEnabled(false);
        break;
    case Kind::SameDictionary:
        exists_lbl->setText(exists);
        // The warning hides while Replace is ticked, and Ok follows the tick.
        exists_lbl->setVisible(!replace_box->isChecked());
        replace_box->setEnabled(true);
        replace_box->show();
        ok_btn->setEnabled(replace_box->isChecked());
        break;
    case Kind::OtherDictionary:
        exists_lbl->setText(exists);
        exists_lbl->show();
        // A dictionary of another id can never be replaced, so the box is also unticked and
        // hidden.
        replace_box->hide();
        replace_box->setChecked(false);
        showRefusal(tr("Cannot replace - Project IDs differ."));
        ok_btn->setEnabled(false);
        break;
    case Kind::ReservedName:
    case Kind::Leftover:
    case Kind::NotEmpty:
        exists_lbl->clear();
        replace_box->hide();
        replace_box->setChecked(false);
        // destinationKind is called again here to choose the text, repeating the check.
        showRefusal(destinationKind() == Kind::ReservedName
                        ? tr("Folder names ending in \"-import\" or \"-orig\" are kept for imports in progress.")
                    : destinationKind() == Kind::Leftover
                        ? tr("An earlier import left a folder of this name followed by \"-import\" or \"-orig\".")
                        : tr("This folder is not empty and holds no dictionary of this name."));
        ok_btn->setEnabled(false);
        break;
    case Kind::New:
    case Kind::EmptyFolder:
        // Check messages were cleared above, so any text left comes from the validator. Ok is then
        // left as it was, and only Replace is disabled.
        if (message_lbl->text().isEmpty()) {
            exists_lbl->clear();
            replace_box->hide();
            replace_box->setChecked(false);
            ok_btn->setEnabled(true);
        } else {
            replace_box->setEnabled(false);
        }
        break;
    }
}

void ImportProjectDlg::onReplaceToggled(bool ticked)
{
    // Ticking a hidden box changes nothing, while unticking is always applied. While Replace is
    // ticked, the name field is locked, so the destination approved for replacing cannot change.
    if (!replace_box->isVisible() && ticked)
        return;
    folder_edit->setEnabled(!ticked);
    ok_btn->setEnabled(ticked);
    exists_lbl->setVisible(!ticked);
}

void ImportProjectDlg::onInvalidChar(const QString &message, bool moveCursor)
{
    message_from_check = false;
    // An empty message means the name is acceptable again; the Replace box returns while the
    // already-exists warning is showing.
    if (message.isEmpty()) {
        message_lbl->clear();
        if (exists_lbl->isVisible() && !exists_lbl->text().isEmpty())
            replace_box->show();
    } else {
        message_lbl->setText(QStringLiteral("<p style='color:red'><b>%1</b></p>").arg(message));
        replace_box->hide();
    }
    if (moveCursor)
        QTimer::singleShot(0, this, [this] { folder_edit->cursorForward(false); });
}

void ImportProjectDlg::onIntermedChar(const QString &message)
{
    message_from_check = false;
    message_lbl->setText(message.isEmpty() ? QString() : QStringLiteral("<p style='color:purple'><b>%1</b></p>").arg(message));
    replace_box->hide();
    // An unfinished name disables Ok and hides Replace.
    ok_btn->setEnabled(false);
}

void ImportProjectDlg::onChangeLocation()
{
    // Ok stays off while the location chooser is open and is restored on cancel; an accepted
    // location reruns the check instead.
    const bool wasEnabled = ok_btn->isEnabled();
    ok_btn->setEnabled(false);
    const std::unique_ptr<TalvoFileDialog> chooser = ChooserFactory::make(pm, DialogType::PROJECT_LOCATION);
    if (DialogAnswerer::run(*chooser) == QDialog::Accepted && chooser->selected_path) {
        setLocation(*chooser->selected_path);
        return;
    }
    ok_btn->setEnabled(wasEnabled);
}

void ImportProjectDlg::onBack()
{
    // back lets the caller tell a return to the archive chooser from a cancel.
    back = true;
    reject();
}

#include "moc_import_project_dlg.cpp"
