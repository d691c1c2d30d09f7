/*
 * Picks the secondary version and stages its differences from the open read-write dictionary. The
 * user chooses B through onChooseProject. takeChoice rejects old stores, read-only versions and
 * the primary itself, and Compare is enabled only once both paths are set. compareProjects refuses
 * while a staging folder exists, copies or unpacks B into the temporary folder, compares folders,
 * then writes the staging folder. Closing emits close_signal so any open chooser closes, then
 * releases the full dictionary lock and stops the inactivity timer.
 */
#include "merge/merge_dialog.h"

#include "core/working_folders.h"
#include "exchange/chooser_factory.h"
#include "exchange/importer.h"
#include "exchange/talvo_file_dialog.h"
#include "manager/project_manager.h"
#include "merge/folder_comparison.h"
#include "merge/merge_staging.h"
#include "merge/tree_copy.h"
#include "shell/dialog_answerer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// takeChoice rejects these with a message to open and convert them first.
bool isOldStore(const QString &path)
{
    return path.endsWith(QLatin1String(".sqlite")) || path.endsWith(QLatin1String(".sqlite.enc"));
}

} // namespace

MergeDialog::MergeDialog(ProjectManager &pm, QObject *lockHolder, QWidget *parent)
    : QDialog(parent)
    , pm(pm)
    , lock_holder(lockHolder)
{
    setObjectName(QStringLiteral("MergeDialog"));
    setWindowTitle(tr("Compare two versions"));
    // primary_path stays empty without a current read-write project, and then Compare can never be
    // enabled.
    const std::optional<QString> current = pm.current_project_filename();
    if (current && pm.isReadWrite(*current))
        primary_path = *current;
    buildGui();
    // The time-out reaches this dialog as the editing widget, and leaveEdit answers it by closing.
    pm.startInactivityTimer(this);
}

MergeDialog::~MergeDialog() = default;

void MergeDialog::buildGui()
{
    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("(A) Primary version:")), 0, 0);
    auto *primary = new QLabel(primary_path);
    primary->setObjectName(QStringLiteral("primary_lbl"));
    grid->addWidget(primary, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("(B) Secondary version:")), 1, 0);
    secondary_btn = new QPushButton;
    secondary_btn->setObjectName(QStringLiteral("secondary_btn"));
    secondary_btn->setCursor(Qt::PointingHandCursor);
    secondary_btn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    secondary_btn->setStyleSheet(QStringLiteral("text-align:left;"));
    connect(secondary_btn, &QPushButton::clicked, this, &MergeDialog::onChooseProject);
    grid->addWidget(secondary_btn, 1, 1);
    auto *radios = new QHBoxLayout;
    dictionary_radio = new QRadioButton(tr("Compare with another dictionary"));
    dictionary_radio->setObjectName(QStringLiteral("dictionary_radio"));
    dictionary_radio->setChecked(true);
    archive_radio = new QRadioButton(tr("Compare with a .pelda file"));
    archive_radio->setObjectName(QStringLiteral("archive_radio"));
    radios->addWidget(dictionary_radio);
    radios->addWidget(archive_radio);
    radios->addStretch();
    grid->addLayout(radios, 2, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    compare_btn = buttons->button(QDialogButtonBox::Ok);
    compare_btn->setText(tr("Compare"));
    compare_btn->setObjectName(QStringLiteral("compare_btn"));
    // Stays disabled until updateCompareButton finds both paths set.
    compare_btn->setEnabled(false);
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // Cancel stops the timer itself before rejecting.
    connect(buttons, &QDialogButtonBox::rejected, this, [this] {
        pm.stopInactivityTimer();
        reject();
    });

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addSpacing(24);
    layout->addWidget(buttons);
}

void MergeDialog::leaveEdit(bool)
{
    close();
}

void MergeDialog::closeEvent(QCloseEvent *event)
{
    // Emitted first so that a chooser still open closes before the lock is released.
    emit close_signal();
    pm.releaseFullProjectLock(lock_holder);
    pm.stopInactivityTimer();
    QDialog::closeEvent(event);
}

bool MergeDialog::setMergeDir(const QString &projectFile)
{
    merge_dir = MergeStaging::stagingDir(projectFile);
    return QFileInfo::exists(merge_dir);
}

void MergeDialog::onChooseProject()
{
    // The timer is restarted with this dialog each time a chooser is opened.
    pm.startInactivityTimer(this);
    const std::unique_ptr<TalvoFileDialog> chooser = ChooserFactory::make(pm, DialogType::OPEN_PROJECT);
    connect(this, &MergeDialog::close_signal, chooser.get(), &QDialog::close);
    chooser->setupForMergeComparison(dictionary_radio->isChecked() ? QStringLiteral("project")
                                                                   : QStringLiteral("pelda"));
    chooser->setWindowTitle(tr("Select Secondary Version"));
    // Lets pending events run before the chooser's modal loop starts.
    QCoreApplication::processEvents();
    // A cancelled or empty selection leaves the earlier B in place; the button is updated in every
    // case.
    if (DialogAnswerer::run(*chooser) == QDialog::Accepted && chooser->selected_path
        && !chooser->selected_path->isEmpty())
        takeChoice(*chooser->selected_path);
    updateCompareButton();
}

void MergeDialog::takeChoice(const QString &path)
{
    if (isOldStore(path)) {
        tell(QMessageBox::Warning, tr("Old dictionary"),
             tr("This version is an old dictionary. Open it once to convert it, then compare it."));
    } else if (!pm.isReadWrite(path)) {
        tell(QMessageBox::Warning, tr("Read-only dictionary"), tr("Choose a read-write version to compare."));
    } else if (QFileInfo(path).canonicalFilePath() == QFileInfo(primary_path).canonicalFilePath()) {
        tell(QMessageBox::Warning, tr("Same Dictionary"),
             QStringLiteral("<h3>A == A</h3>") + tr("Same dictionary folder! Cannot compare it with itself."));
    } else {
        // Only a choice that passes every check replaces the earlier B.
        secondary_path = path;
        secondary_btn->setText(path);
    }
}

void MergeDialog::updateCompareButton()
{
    compare_btn->setEnabled(!primary_path.isEmpty() && !secondary_path.isEmpty());
}

std::optional<QString> MergeDialog::copiedProject(const QString &path)
{
    const QString temp = WorkingFolders::tempDir();
    // An archive is unpacked into a temporary folder named by its complete base name
    // ("dict.v2.pelda" gives "dict.v2"), and any earlier folder of that name is removed first.
    if (path.endsWith(QLatin1String(".pelda"))) {
        const QString folder = temp + QLatin1Char('/') + QFileInfo(path).completeBaseName();
        QDir(folder).removeRecursively();
        Importer importer(&pm);
        return importer.unpackOnly(path, folder);
    }
    const QFileInfo main(path);
    // The copy takes the name of B's folder: "/data/Dict/<project file>" is copied to
    // "<temp>/Dict".
    const QString folder = temp + QLatin1Char('/') + main.dir().dirName();
    QDir(folder).removeRecursively();
    if (!TreeCopy::copy(main.absolutePath(), folder)) {
        // A partial copy is removed so that no half-copied folder is left behind.
        QDir(folder).removeRecursively();
        tell(QMessageBox::Warning, tr("Compare two versions"),
             tr("The secondary version could not be copied for the comparison."));
        return std::nullopt;
    }
    const QString projectFile = folder + QLatin1Char('/') + main.fileName();
    // A copied folder without the project file yields nothing, and no message is shown.
    if (!QFileInfo(projectFile).isFile())
        return std::nullopt;
    return projectFile;
}

std::optional<bool> MergeDialog::compareProjects()
{
    // An existing staging folder means a reconciliation is still pending; this is checked before
    // anything is copied.
    if (setMergeDir(primary_path)) {
        completeMergeWarning();
        return std::nullopt;
    }
    const std::optional<QString> secondary = copiedProject(secondary_path);
    if (!secondary)
        return false;
    const QString secondaryFolder = QFileInfo(*secondary).absolutePath();
    // B's folder is passed first and A's second.
    const FolderComparison::Outcome outcome =
        FolderComparison::compare(secondaryFolder, QFileInfo(primary_path).absolutePath());
    if (!outcome.unreadable.isEmpty()) {
        tell(QMessageBox::Warning, tr("Comparison Failed"),
             tr("This file cannot be read, so the versions cannot be compared:") + QStringLiteral("<br>")
                 + outcome.unreadable.toHtmlEscaped());
        return false;
    }
    if (outcome.changes.isEmpty()) {
        tell(QMessageBox::Information, tr("Nothing to Merge"),
             QStringLiteral("<h3>A == B</h3>") + tr("No differences. Versions are identical. Nothing to merge."));
        return false;
    }
    QString failed;
    // `failed` receives the path that could not be staged; it is escaped because the message is
    // rich text.
    if (!MergeStaging::write(merge_dir, secondaryFolder, *secondary, outcome.changes, &failed)) {
        tell(QMessageBox::Warning, tr("Comparison Failed"),
             tr("The differences could not be staged; nothing was kept.") + QStringLiteral("<br>")
                 + failed.toHtmlEscaped());
        return false;
    }
    return true;
}

void MergeDialog::completeMergeWarning()
{
    tell(QMessageBox::Warning, tr("Complete Previous Merge"),
         tr("There are still changes to be reconciled from a previous merge."));
}

void MergeDialog::tell(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    // Rich text renders the <h3> headings, and escaped paths show literally.
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

#include "moc_merge_dialog.cpp"
