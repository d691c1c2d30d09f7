#pragma once

#include <QMainWindow>
#include <QPointer>

class ProgressDlg;
class QScreen;

// The program's main window. For now a shell that the start-up hands over to.
class MainWindow : public QMainWindow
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
    // The progress dialog of the save under way (see MyApp::getProgressDlg).
    QPointer<ProgressDlg> progress_dlg;

protected:
    void closeEvent(QCloseEvent *event) override;

public Q_SLOTS:
    void onDisplayLangChange(const QString &language);
    void initialProjectSelection(const QString &choice);
    void show_docks();
    void onScreenGeometryChanged(const QRect &geometry);
    // The progress dialog's Cancel: the window comes back to life.
    void abortSave();
};
