/*
 * The export chooser: a TalvoFileDialog set up for exporting, with three additions. A validator on
 * the name field reports bad or incomplete names in a coloured message. Two radio buttons choose
 * whether the export can be edited, and the choice is kept in read_write_flag. While the dialog is
 * shown, a label describes the current dictionary. The constructor builds the additions once;
 * showEvent resets the permission, restores the suggested name and adds the label, which hideEvent
 * removes again.
 */
#include "exchange/export_project_dlg.h"

#include "exchange/name_validators.h"
#include "manager/project_manager.h"
#include "model/project.h"

#include <QButtonGroup>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

ExportProjectDlg::ExportProjectDlg(ProjectManager &manager, QWidget *parent)
    : TalvoFileDialog(manager, parent)
{
    // The validator's three signals drive the message label and the OK button's state.
    auto *validator = new FileNameValidator(this);
    dict_line_edit->setValidator(validator);
    connect(validator, &FileNameValidator::invalidChar, this, &ExportProjectDlg::onInvalidChar);
    connect(validator, &FileNameValidator::intermedChar, this, &ExportProjectDlg::onIntermedChar);
    connect(validator, &FileNameValidator::validChar, this, &ExportProjectDlg::onValidChar);

    message_lbl = new QLabel(this);
    message_lbl->setObjectName(QStringLiteral("exportMessageLabel"));
    message_lbl->setTextFormat(Qt::RichText);
    // Mouse clicks pass through the message label to whatever lies beneath it in the grid.
    message_lbl->setAttribute(Qt::WA_TransparentForMouseEvents);
    message_lbl->hide();
    filename_layout->addWidget(message_lbl, 0, 1, Qt::AlignLeft);

    permissions_lbl = new QLabel(this);
    lock_lbl = new QLabel(this);
    lock_lbl->setObjectName(QStringLiteral("lockIconLabel"));
    editable_btn = new QRadioButton(this);
    editable_btn->setObjectName(QStringLiteral("editableButton"));
    view_only_btn = new QRadioButton(this);
    view_only_btn->setObjectName(QStringLiteral("viewOnlyButton"));
    for (QRadioButton *button : {editable_btn, view_only_btn})
        button->setCursor(Qt::PointingHandCursor);
    // In an exclusive group, checking one button unchecks the other.
    permission_group = new QButtonGroup(this);
    permission_group->setExclusive(true);
    permission_group->addButton(editable_btn);
    permission_group->addButton(view_only_btn);
    // Only editable_btn is connected. Because the group is exclusive, it toggles on every change
    // of choice.
    connect(editable_btn, &QRadioButton::toggled, this, &ExportProjectDlg::onLockToggled);

    // The base's button box moves from row 2 to row 3.
    QLayoutItem *buttons = footer_layout->itemAtPosition(2, 2);
    // The base's button box is expected at row 2, column 2. If none is there, the permission rows
    // are added without it.
    QWidget *buttonBox = buttons ? buttons->widget() : nullptr;
    if (buttonBox)
        footer_layout->removeWidget(buttonBox);
    footer_layout->addWidget(permissions_lbl, 2, 0, Qt::AlignLeft);
    footer_layout->addWidget(editable_btn, 2, 1);
    footer_layout->addWidget(lock_lbl, 3, 0, Qt::AlignRight);
    footer_layout->addWidget(view_only_btn, 3, 1);
    if (buttonBox)
        footer_layout->addWidget(buttonBox, 3, 2);

    // Starts as editable, with the lock icon matching, before the first show.
    editable_btn->setChecked(true);
    onLockToggled();
    retranslateAdditions();
    setupForExporting();
    // With no screen found at the initial position, a fixed 500 by 600 size is used. Otherwise, a
    // 1920 by 1040 available area gives 768 by 520.
    const QScreen *screen = QGuiApplication::screenAt(pos());
    if (screen)
        resize(screen->availableSize().width() * 4 / 10, screen->availableSize().height() / 2);
    else
        resize(500, 600);
}

void ExportProjectDlg::setSuggestedFilename(const QString &name)
{
    // The suggested name is kept apart from pelda_name so that every show can restore it. The
    // table is rebuilt for the current folder.
    suggested_pelda_name = name;
    pelda_name = name;
    setupProjectTable(current_dir);
}

QString ExportProjectDlg::messageText() const
{
    return message_lbl->isHidden() ? QString() : message_lbl->text();
}

bool ExportProjectDlg::messageShown() const
{
    return !message_lbl->isHidden();
}

void ExportProjectDlg::showEvent(QShowEvent *event)
{
    // Every show starts from an editable export, whatever was chosen the last time.
    read_write_flag = true;
    editable_btn->setChecked(true);
    onLockToggled();
    TalvoFileDialog::showEvent(event);
    // The name is restored after the base's show, then selected in the table.
    pelda_name = suggested_pelda_name;
    selectInTable(pelda_name);
    file_info_layout->setContentsMargins(3, 6, 3, 6);
    // A new label is made on every show and removed in hideEvent, so it describes the dictionary
    // that is current when the dialog appears.
    current_project_lbl = new QLabel(this);
    current_project_lbl->setObjectName(QStringLiteral("currentProjectLabel"));
    current_project_lbl->setTextFormat(Qt::RichText);
    current_project_lbl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    current_project_lbl->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    current_project_lbl->setText(currentDictionaryText());
    file_info_layout->insertWidget(0, current_project_lbl);
    // From the name to the permission, then OK (after the base's order); the
    // name is what the user came to give.
    setTabOrder(dict_line_edit, editable_btn);
    setTabOrder(editable_btn, view_only_btn);
    setTabOrder(view_only_btn, ok_btn);
    dict_line_edit->setFocus();
}

void ExportProjectDlg::hideEvent(QHideEvent *event)
{
    // Undoes showEvent's margins and label. The pointer is reset so that a second hide has nothing
    // to remove.
    file_info_layout->setContentsMargins(0, 0, 0, 0);
    if (current_project_lbl) {
        file_info_layout->removeWidget(current_project_lbl);
        current_project_lbl->close();
        current_project_lbl->deleteLater();
        current_project_lbl = nullptr;
    }
    TalvoFileDialog::hideEvent(event);
}

void ExportProjectDlg::changeEvent(QEvent *event)
{
    TalvoFileDialog::changeEvent(event);
    // The base retranslates its own texts; this call covers the ones added here.
    if (event->type() == QEvent::LanguageChange)
        retranslateAdditions();
}

void ExportProjectDlg::retranslateAdditions()
{
    permissions_lbl->setText(tr("Permissions:"));
    editable_btn->setText(tr("Signs can be added and changed"));
    editable_btn->setToolTip(tr("Anyone can change this dictionary"));
    view_only_btn->setText(tr("People can only view signs, not change them"));
    view_only_btn->setToolTip(tr("People can only view this dictionary; they cannot change it"));
}

QString ExportProjectDlg::currentDictionaryText() const
{
    const Project *project = manager().currentProject();
    // With no dictionary open, the label stays empty.
    if (!project)
        return QString();
    // The values go HTML-escaped into a rich-text label: heading, name, version, sign count and
    // the manager's current time.
    return QStringLiteral("<i>%1</i><br><b>%2</b><br>%3<br>%4<br>%5")
        .arg(tr("Current dictionary:"), project->name.toHtmlEscaped(), project->version_id.toHtmlEscaped(),
             QString::number(project->getSignCount()), manager().getCurrentDateTimeStr().toHtmlEscaped());
}

void ExportProjectDlg::onLockToggled()
{
    read_write_flag = editable_btn->isChecked();
    lock_lbl->setPixmap(QPixmap(read_write_flag ? QStringLiteral(":/lock_open16.png") : QStringLiteral(":/lock16.png")));
}

void ExportProjectDlg::onInvalidChar(const QString &message, bool moveCursor)
{
    if (message.isEmpty())
        message_lbl->hide();
    else
        showMessage(QStringLiteral("red"), message);
    // Posted to the event loop so the cursor moves only after the current input has been handled.
    if (moveCursor)
        QTimer::singleShot(0, this, [this] { dict_line_edit->cursorForward(false); });
}

void ExportProjectDlg::onIntermedChar(const QString &message)
{
    if (message.isEmpty())
        message_lbl->hide();
    else
        showMessage(QStringLiteral("purple"), message);
    // An incomplete name disables OK and marks the dialog as waiting for a valid name; onValidChar
    // does not enable OK again.
    waiting_for_valid = true;
    reported_incomplete = true;
    ok_btn->setEnabled(false);
}

void ExportProjectDlg::onValidChar()
{
    // waiting_for_valid clears only on a second valid report in a row. The first valid report
    // after an incomplete one only clears reported_incomplete.
    if (!reported_incomplete)
        waiting_for_valid = false;
    reported_incomplete = false;
}

void ExportProjectDlg::showMessage(const QString &colour, const QString &message)
{
    // The gap moves the bold message past the text already typed.
    message_lbl->setText(QStringLiteral("<p style='color:%1'>%2<b>%3</b></p>").arg(colour, getGap(), message));
    message_lbl->show();
}

QString ExportProjectDlg::getGap() const
{
    // Adds blanks until they are at least as wide as the typed name, then three more, each as
    // &nbsp; so that rich text keeps them. An empty field gives four &nbsp;.
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(dict_line_edit->text());
    QString blanks(1, QLatin1Char(' '));
    while (metrics.horizontalAdvance(blanks) < width)
        blanks += QLatin1Char(' ');
    blanks += QStringLiteral("   ");
    return QStringLiteral("&nbsp;").repeated(blanks.size());
}

#include "moc_export_project_dlg.cpp"
