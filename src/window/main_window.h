#pragma once

#include "manager/panel_protocols.h"

#include <QMainWindow>
#include <QPointer>

class ProgressDlg;
class QScreen;

// The program's main window. For now a shell that the start-up hands over to.
class MainWindow : public QMainWindow, public EditGuard
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    void restoreSettings();
    void defaultSettings(bool maximise);
    // Centres `widget` on the primary screen when it does not lie wholly on a screen.
    void ensureUsingActiveMonitor(QWidget *widget);

    QScreen *current_screen = nullptr;
    QString current_resolution;
    // The progress dialog of the save under way (see ManagerHost::getProgressDlg).
    QPointer<ProgressDlg> progress_dlg;
    // Takes the shared progress dialog for a save, closed by the manager's
    // `save_finished`.
    void setupProgress(const QString &title = QString());

    // The sign editor is open.
    bool editing = false;
    // Whether the sign being edited has unsaved changes: never while not
    // editing. The panels that hold a sign's changes come with the editor.
    bool dirty() const;
    // A close of the editor was asked for.
    bool leave_edit_flag = false;

protected:
    void closeEvent(QCloseEvent *event) override;

public Q_SLOTS:
    void onDisplayLangChange(const QString &language);
    void initialProjectSelection(const QString &choice);
    void show_docks();
    void onScreenGeometryChanged(const QRect &geometry);
    // The progress dialog's Cancel: the window comes back to life.
    void abortSave();
    // Closes the sign editor. Unsaved changes are dropped (the panels that
    // would hold them and the save question come with the editor); the
    // manager leaves editing mode and this session's sign locks go.
    void leaveEdit(bool check_dirty = true) override;

Q_SIGNALS:
    // The start-up hand-over, for the application: the chosen dictionary is
    // open (or none was chosen), a message for the start-up window, and the
    // chosen dictionary did not open, so the user may choose again.
    void startup_completed();
    void startup_message(const QString &text);
    void project_choice_failed();
    // The window is closing: the program ends.
    void closing();
};
