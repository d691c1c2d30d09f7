// The sign editor of the window: opening it on the current sign or on a new
// sign made from a video, its look and action set, saving with the question
// and the progress dialog, marking the sign deleted, closing the editor, and
// adding senses and example sentences.
#include "window/main_window.h"

#include "finder/finder_list.h"
#include "formsearch/clear_parameters_button.h"
#include "formsearch/component_drop_widget.h"
#include "formsearch/component_widget.h"
#include "formsearch/location_view.h"
#include "formsearch/search_dlg.h"
#include "manager/project_manager.h"
#include "model/sign_data.h"
#include "shell/dialog_answerer.h"
#include "shell/progress_dlg.h"
#include "shell/save_changes_dlg.h"
#include "signpage/extra_media_selector.h"
#include "signpage/info_page.h"
#include "signpage/video_widget_vlc.h"
#include "window/my_mac_toolbar.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QFileInfo>
#include <QLabel>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTimer>

namespace {

const QString EDITING = QStringLiteral("EDITING:");

// The sign's id as its file and lock are named.
QString signFileId(const Sign &sign)
{
    return QFileInfo(sign.json_file()).completeBaseName();
}

QString withoutEditing(QString text)
{
    return text.remove(EDITING).trimmed();
}

// The information page names a stored sense by its number and a new one by
// its temporary id.
Json senseIdOf(const QString &text)
{
    bool number = false;
    const qint64 id = text.toLongLong(&number);
    return number ? Json(id) : Json(text.toStdString());
}

} // namespace

// ---- opening the editor ------------------------------------------------------------

void MainWindow::editSign()
{
    if (!pm.sign || !pm.sign->jsn || pm.sign->empty || pm.lockedForEditing(this) || pm.lockedForMerging(this))
        return;
    const QString id = signFileId(*pm.sign);
    const QString signFile = pm.sign->json_file();
    if (!pm.acquireSignLocks({id})) {
        showSignLockRefusal();
        return;
    }
    reloadProject();
    // Another user may have deleted the sign meanwhile: its lock goes at once.
    if (!QFileInfo::exists(signFile)) {
        pm.releaseSignLock(pm.locks.signLockPath(id));
        return;
    }
    emit edit_enable();
    deleteSignAction->setEnabled(true);
}

// A lock held by another user, or one that could not even be written (a
// read-only folder, a full disk), which is no other user's doing.
void MainWindow::showSignLockRefusal()
{
    const QString failure = pm.locks.lastFailure();
    if (failure.isEmpty()) {
        pm.locks.showLockedMessageBox(this, tr("This sign is locked for editing by another user.")
                                                + QStringLiteral("<br>") + tr("Try again later."));
        return;
    }
    pm.locks.showLockedMessageBox(this, tr("This sign cannot be edited: its lock file cannot be written.")
                                            + QStringLiteral("<br>") + failure.toHtmlEscaped());
}

void MainWindow::newSign()
{
    if (!projectOpen() || pm.lockedForEditing(this) || pm.lockedForMerging(this))
        return;
    pauseVideo();
    const std::optional<MediaChoiceAnswer> answer = getMediaFile(QStringLiteral("sign"));
    if (!answer || answer->filename.isEmpty() || (answer->response != 3 && answer->response != 4))
        return;
    reloadProject();
    QVariantList texts;
    if (answer->texts.is_object())
        for (const auto &[language, text] : answer->texts.items())
            texts.append(QString::fromStdString(language));
    pm.newSign(answer->filename, texts);
}

// ---- the editing look ----------------------------------------------------------------

void MainWindow::enterEditingMode()
{
    editing = true;
    search_dock->setEnabled(false);
    search_dlg->setEnabled(false);
    leave_edit_flag = false;
    componentWidget->setCurrentIndex(0);
    componentWidget->tabBar()->show();
    connect(componentWidget, &ComponentWidget::enableBack, this, &MainWindow::onEnableBack, Qt::UniqueConnection);
    connect(componentsList, &QListWidget::itemDoubleClicked, componentWidget, &ComponentWidget::locateSymbol,
            Qt::UniqueConnection);
    setStyleSheet(QStringLiteral("QStatusBar {background: red;} QStatusBar QLabel, QStatusBar {color: white;}"));
    setStatusBarStyle(database_lbl->isHidden());
    setEditingActions(true);
    componentsList->setStyleSheet(QStringLiteral("QListView{border-style:inset;}"));
    finder_toolbar->hide();
    database_lbl->setText(QStringLiteral("  %1 %2  ").arg(EDITING, database_lbl->text().trimmed()));
    setWindowTitle(EDITING + QLatin1Char(' ') + windowTitle());
    componentInfoToolbar->show();
    componentsList->show();
    compInfoStack->show();
    saveSignAction->setEnabled(false);
    deleteSignAction->setEnabled(true);
    player->updateGeometry();
    exMediaWidget->updateGeometry();
    pm.startInactivityTimer(this);
    player->enterEditingMode();
    infoPage->enterEditingMode();
    finder_list->enterEditingMode();
    componentsList->enterEditingMode();
    locationWidget->enterEditingMode();
    componentWidget->enterEditingMode();
    exMediaWidget->enterEditingMode();
    exMediaSelector->enterEditingMode();
    QTimer::singleShot(0, this, qOverload<>(&QWidget::repaint));
}

void MainWindow::leaveEditingMode()
{
    pm.stopInactivityTimer();
    setWindowTitle(withoutEditing(windowTitle()));
    database_lbl->setText(QStringLiteral("  %1  ").arg(withoutEditing(database_lbl->text())));
    setStyleSheet(QString());
    finder_widget->show();
    finder_toolbar->show();
    setEditingActions(false);
    addSenseAction->setEnabled(true);
    searchSignsAction->setEnabled(updateSignCount() != 0);
    if (deleteSignAction->isChecked()) {
        const QSignalBlocker quiet(deleteSignAction);
        deleteSignAction->setChecked(false);
    }
    componentWidget->setCurrentWidget(componentWidget->locations_page);
    componentWidget->tabBar()->hide();
    componentsList->setStyleSheet(QStringLiteral("QListView{border-style:hidden;}"));
    disconnect(componentsList, &QListWidget::itemDoubleClicked, componentWidget, &ComponentWidget::locateSymbol);
    if (componentsList->isVisible())
        clearParamBtn->hide();
    player->enable();
    setEnabled(!close_asked);
    save_complete = true;
    player->leaveEditingMode();
    infoPage->leaveEditingMode();
    finder_list->leaveEditingMode();
    componentsList->leaveEditingMode();
    locationWidget->leaveEditingMode();
    componentWidget->leaveEditingMode();
    exMediaWidget->leaveEditingMode();
    exMediaSelector->leaveEditingMode();
    search_dock->setEnabled(true);
    search_dlg->setEnabled(true);
    editing = false;
    setStatusBarStyle(database_lbl->isHidden());
    editSignAction->setEnabled(pm.sign && !pm.sign->empty && updateSignCount() != 0);
}

// The actions of the editor shown and those of browsing hidden, or back.
void MainWindow::setEditingActions(bool on)
{
    saveSignAction->setVisible(on);
    leaveEditAction->setVisible(on);
    deleteSignAction->setVisible(on);
    addSenseAction->setVisible(on && !componentWidget->isVisible());
    if (on) {
        if (componentsList->isVisible())
            clearParamBtn->show();
        deleteSignAction->setToolTip(tr("Delete sign entry"));
    } else {
        compViewOrderChangeAction->setVisible(false);
    }
    editSignAction->setVisible(!on);
    newSignAction->setVisible(!on);
    switchFinderPreviewAction->setVisible(!on);
    filterDialectsAction->setVisible(!on);
    if (on)
        searchSignsAction->setEnabled(false);
}

// ---- saving --------------------------------------------------------------------------

void MainWindow::saveSign(bool show)
{
    // Nothing to save outside the editor, and never a second save (or a
    // second question) inside one.
    if (!editing || !save_complete)
        return;
    runSave(show);
    closeIfAsked();
}

void MainWindow::runSave(bool show)
{
    pm.startInactivityTimer(this);
    pauseVideo();
    QCoreApplication::processEvents();
    save_complete = false;
    if (!dirty()) {
        save_complete = true;
        return;
    }
    setEnabled(false);
    if (show || pm.delete_flag) {
        SaveChangesDlg question(pm.delete_flag, this);
        connect(this, &MainWindow::edit_disable, &question, &QWidget::close);
        if (DialogAnswerer::run(question) != QDialog::Accepted) {
            dropChanges();
            return;
        }
    }
    if (pm.delete_flag)
        stopVideo();
    setupProgress(tr("Saving sign..."));
    saveSignAction->setEnabled(false);
    SignData record = getSignData();
    pm.setSaveProgressDuration(QList<SignData>{record});
    save_running = true;
    save_ended = false;
    pm.saveSign(record);
    save_running = false;
    // The end of the save is handled only now that the manager's save has
    // returned, so nothing can start another one inside it.
    if (save_ended)
        finishSave();
}

// A close of the window that came while the save ran is carried out now
// that it has ended.
void MainWindow::closeIfAsked()
{
    if (close_asked && save_complete) {
        close_asked = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

// The save question was refused or closed: the changes go with the editor.
void MainWindow::dropChanges()
{
    pm.cleanupNewSign();
    save_complete = true;
    if (!window_closing && !close_asked) {
        setEnabled(true);
        if (pm.delete_flag) {
            deleteSignAction->setChecked(false);
            deleteSign();
        }
    }
    emit edit_disable();
}

SignData MainWindow::getSignData() const
{
    Json record = infoPage->getSignData();
    Json components = componentsList->getSignData();
    Json &codes = components["componentCodes"];
    if (!codes.is_array())
        codes = Json::array();
    const Json locations = locationWidget->getSignData().value("componentCodes", Json::array());
    for (const Json &code : locations)
        codes.push_back(code);
    record.update(components);
    record.update(exMediaSelector->getSignData());
    return SignData::fromJson(record).value_or(SignData());
}

void MainWindow::onSaveFinished()
{
    if (save_running) {
        save_ended = true;
        return;
    }
    finishSave();
}

void MainWindow::finishSave()
{
    // A window that is to close after the save stays disabled.
    setEnabled(!close_asked);
    exMediaWidget->setNormalView();
    save_complete = true;
    const bool saved = !pm.abort_flag && pm.saveFailure().isEmpty();
    if (saved)
        statusBar()->showMessage(tr("Sign saved"), 3000);
    else
        statusBar()->showMessage(tr("The sign was not saved."), 6000);
    finder_list->amendList();
    deleteSignAction->setEnabled(true);
    // Save follows what is still unsaved now that the panels show the
    // outcome (an amendment during the save may have enabled it).
    saveSignAction->setEnabled(dirty());
    if (!saved) {
        // The editor stays open with the changes, unless the window closes.
        if (window_closing && editing)
            emit edit_disable();
    } else if (deleteSignAction->isChecked()) {
        {
            const QSignalBlocker quiet(deleteSignAction);
            deleteSignAction->setChecked(false);
        }
        emit edit_disable();
        switchCompInfo(scrollArea);
    } else if (leave_edit_flag) {
        emit edit_disable();
        pm.releaseSignLocks(true);
    }
    if (progress_dlg) {
        progress_dlg->close();
        QTimer::singleShot(0, this, [this] { progress_dlg = nullptr; });
    }
}

// The sentence texts that came with a chosen video (written-language id as
// text -> text) as the sign page's rows take them.
QList<SentenceText> MainWindow::sentenceTexts(const Json &texts)
{
    QList<SentenceText> result;
    if (!texts.is_object())
        return result;
    int order = 0;
    for (const auto &[language, text] : texts.items()) {
        const Json record{{"langId", std::stoll(language)}, {"text", text}};
        result.append(SentenceText(&record, ++order));
    }
    return result;
}

// ---- closing the editor, deleting, adding -----------------------------------------

void MainWindow::leaveEdit(bool check_dirty)
{
    if (infoPage->current_editor)
        infoPage->current_editor->clearFocus();
    leave_edit_flag = true;
    if (check_dirty && dirty())
        saveSign(true);
    else if (editing && save_complete)
        emit edit_disable();
    setEnabled(!close_asked);
    if (parameter_filter_on && !search_dlg->comp_search_list->code_list.isEmpty())
        searchSigns(search_dlg->comp_search_list->code_list);
    // The locks stay while the editor is open: after a save that failed or
    // was cancelled, or while a save still runs (its end closes the editor).
    if (!editing)
        pm.releaseSignLocks(true);
}

void MainWindow::deleteSign()
{
    switchCompInfo(scrollArea);
    addSenseAction->setVisible(true);
    const bool marked = deleteSignAction->isChecked();
    addSenseAction->setEnabled(!marked);
    emit delete_sign(marked);
    QTimer::singleShot(200, this, [this] { saveSign(); });
}

void MainWindow::onAddSense()
{
    switchCompInfo(scrollArea);
    pm.addNewSense();
}

void MainWindow::onAddSentence(const QString &senseId)
{
    pauseVideo();
    const std::optional<MediaChoiceAnswer> answer = getMediaFile(QStringLiteral("sent"));
    if (!answer || answer->filename.isEmpty() || answer->response == 1)
        return;
    pm.addNewSentence(answer->filename, senseIdOf(senseId), sentenceTexts(answer->texts));
}
