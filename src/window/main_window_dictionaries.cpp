// The commands on whole dictionaries that change what is on disk: making a
// new dictionary and deleting dictionaries (behind the deletion password).
#include "window/main_window.h"

#include "exchange/dialog_type.h"
#include "exchange/talvo_file_dialog.h"
#include "core/settings_store.h"
#include "manager/project_manager.h"
#include "shell/dialog_answerer.h"
#include "window/deletion_password.h"
#include "window/new_dictionary_wizard.h"
#include "window/window_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <algorithm>

namespace {

QString highlighted(const QString &text, QWidget &widget)
{
    // The text goes into the markup as it is, so callers escape it first.
    return QStringLiteral("<b style='color:%1'>%2</b>")
        .arg(widget.palette().color(QPalette::Highlight).name(), text);
}

// The confirmation of a deletion: the titles (bold, highlighted) and files,
// sorted, in a numbered list.
bool confirmDeletion(const QList<QPair<QString, QString>> &projects, QWidget &window)
{
    QStringList lines;
    for (const auto &[title, file] : projects)
        lines << highlighted(title.toHtmlEscaped(), window) + QStringLiteral("<br>") + file.toHtmlEscaped();
    // Each line starts with the same markup, so sorting orders by title, then by file.
    lines.sort();
    QMessageBox box(QMessageBox::Warning, MainWindow::tr("Delete Dictionary"),
                    QStringLiteral("<h3 style='color:Red'>%1</h3><ol><li>%2</ol>")
                        .arg(MainWindow::tr("Delete the following dictionaries?"), lines.join(QStringLiteral("<li>"))),
                    QMessageBox::Yes | QMessageBox::No, &window);
    // Rich text makes the heading and the numbered list show as markup.
    box.setTextFormat(Qt::RichText);
    // No is the default, so pressing Enter does not delete.
    box.setDefaultButton(QMessageBox::No);
    box.button(QMessageBox::Yes)->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    box.button(QMessageBox::Yes)->setText(MainWindow::tr("Yes"));
    box.button(QMessageBox::No)->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.button(QMessageBox::No)->setText(MainWindow::tr("No"));
    QAbstractButton *pressed = DialogAnswerer::ask(box);
    // A box closed without a button counts as No.
    return pressed && pressed == box.button(QMessageBox::Yes);
}

} // namespace

void MainWindow::createProject()
{
    // Without a wizard factory the command only tells that it is not available.
    if (!new_dictionary_wizard) {
        notAvailableYet();
        return;
    }
    std::unique_ptr<NewDictionaryWizard> wizard;
    for (;;) {
        // Each round the factory gets the previous wizard (null at first); the old one is
        // destroyed only after the call returns.
        wizard = new_dictionary_wizard(this, wizard.get());
        if (!wizard || !wizard->run())
            return;
        const NewProjectData data = wizard->setupData();
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        QString refusal;
        // A failed creation leaves the reason in refusal and gives no file.
        const std::optional<QString> file = pm.newProject(data, QStringLiteral("json"), QString(), &refusal);
        if (file) {
            openNewProject(*file, *wizard);
            return;
        }
        // The wait cursor is restored here on failure, and by openNewProject on success; the loop
        // then opens a wizard again.
        QGuiApplication::restoreOverrideCursor();
        showCreationRefusal(data, refusal);
    }
}

std::optional<QString> MainWindow::chooseProjectLocation()
{
    const std::unique_ptr<TalvoFileDialog> chooser(getTalvoFileDialog(DialogType::PROJECT_LOCATION, QString(), QString()));
    if (!chooser || !runChooser(*chooser))
        return std::nullopt;
    // An accepted chooser may still give no path.
    return chooser->selected_path;
}

void MainWindow::openNewProject(const QString &file, const NewDictionaryWizard &wizard)
{
    project_filename_to_open = file;
    // With a dictionary open, the new one is opened by completeOpen once the close signal comes.
    if (projectOpen()) {
        connect(&pm, &ProjectManager::project_closed, this, &MainWindow::completeOpen, Qt::SingleShotConnection);
        pm.closeProject();
    } else {
        pm.openProject(file);
        emit project_open(true);
    }
    QGuiApplication::restoreOverrideCursor();
    // The wizard's settings are handed to the manager right after the open or close is started,
    // not after completeOpen has run.
    pm.setSearchLangId(wizard.getSearchLangId());
    if (host)
        host->setKeyboardLayouts(wizard.getKeyboardLayouts());
    pm.setFontFamilies(wizard.getFontFamilies());
    newSignAction->setEnabled(true);
    pm.saveProjectLogo(wizard.projectLogo());
}

// "Duplicate Name" only when a dictionary of that name is at the location;
// any other failure (a folder that cannot be written, a name that gives no
// file name) is told as the manager gives it.
void MainWindow::showCreationRefusal(const NewProjectData &data, const QString &refusal)
{
    const QString slug = ProjectManager::talvoSlugify(data.name);
    // An empty slug never counts as a duplicate; otherwise a file or folder named by the slug in
    // the location means Duplicate Name.
    const bool duplicate = !slug.isEmpty() && QFileInfo::exists(QDir(data.location).filePath(slug));
    QMessageBox box(QMessageBox::Warning, duplicate ? tr("Duplicate Name") : tr("Cannot create dictionary"),
                    duplicate ? QStringLiteral("%1 - <STRONG>%2 (%3)</STRONG>")
                                    .arg(tr("Dictionary already exists"), data.name.toHtmlEscaped(),
                                         data.location.toHtmlEscaped())
                              : QStringLiteral("%1<br><br>%2").arg(tr("The dictionary could not be created."),
                                                                    refusal.toHtmlEscaped()),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    DialogAnswerer::ask(box);
}

bool MainWindow::deletionAllowed()
{
    // The password dialog also gets a switch for the testing tools.
    return DeletionPassword::ask(this, [this](bool on) { setUpTesting(on); });
}

void MainWindow::deleteProjects()
{
    if (!deletionAllowed())
        return;
    TalvoFileDialog chooser(pm, this);
    chooser.setupForKind(DialogType::DELETE_PROJECTS);
    if (!runChooser(chooser))
        return;
    // The video stops before the confirmation, even when the user then answers No.
    stopVideo();
    const QList<QPair<QString, QString>> projects = chooser.projects();
    // An empty choice or a No deletes nothing.
    if (projects.isEmpty() || !confirmDeletion(projects, *this))
        return;
    // Each dictionary is deleted on its own; a failure is reported and the loop goes on with the
    // next one.
    for (const auto &[title, file] : projects) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (!pm.deleteProject(file)) {
            QGuiApplication::restoreOverrideCursor();
            // The cursor is restored and events are processed so the warning does not open under
            // the wait cursor.
            QCoreApplication::processEvents();
            showCannotDeleteMessage(title, file);
            continue;
        }
        auto settings = getSettings();
        // Only when the deleted file was the last opened dictionary is that setting removed and
        // the window shown as having no dictionary.
        if (settings->value(QStringLiteral("lastOpenedDatabase")).toString() == file) {
            settings->remove(QStringLiteral("lastOpenedDatabase"));
            settings->sync();
            emit project_open(false);
            set_title();
            set_status();
            showMessage(QString());
        }
        QGuiApplication::restoreOverrideCursor();
        QMessageBox box(QMessageBox::Information, tr("Deletion complete"),
                        QStringLiteral("<center><p style='color:palette(highlight)'>%1</p><p>%2</p></center>")
                            .arg(tr("Deletion complete"), title.toHtmlEscaped()),
                        QMessageBox::Ok, this);
        box.setTextFormat(Qt::RichText);
        // Each dictionary deleted gets its own box.
        DialogAnswerer::ask(box);
    }
}

void MainWindow::showCannotDeleteMessage(const QString &name, const QString &file)
{
    const QStringList users = pm.getOtherProjectUsers(file);
    QString explanation;
    // With no other users listed, the likely cause given is media held open by other programs.
    if (users.isEmpty()) {
        explanation = tr("Media files from this dictionary may be open by other programs.");
    } else {
        explanation = tr("This dictionary is open by other users:") + QStringLiteral("<ol>");
        for (const QString &user : users)
            explanation += QStringLiteral("<li>%1</li>").arg(user.toHtmlEscaped());
        explanation += QStringLiteral("</ol>");
    }
    pm.showWarning(QStringLiteral(" "), QStringLiteral("<b>%1</b><br><br><b>%2</b><br>%3<br><br>%4")
                                            .arg(tr("Cannot delete dictionary"), name.toHtmlEscaped(),
                                                 file.toHtmlEscaped(), explanation));
}

void MainWindow::importProject()
{
    QCoreApplication::processEvents();
    pm.importProject();
}

// A dictionary another user changed is reloaded first, so the archive
// holds what is on disk.
void MainWindow::exportProject()
{
    QCoreApplication::processEvents();
    if (pm.projectChanged())
        reloadProject();
    pm.exportProject();
}
