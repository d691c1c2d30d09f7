#pragma once

#include "manager/manager_host.h"

#include <QPoint>
#include <QWidget>

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;

// The first window the user sees: a frameless square with the logo, where the
// display language and the dictionary to open are chosen. While the program
// prepares itself it shows messages, and while a dictionary is read it serves
// as its progress display.
class StartupWidget : public QWidget, public StartupDisplay
{
    Q_OBJECT
    Q_PROPERTY(QString project READ project)
    Q_PROPERTY(QString project_dir READ project_dir)

public:
    StartupWidget(const QString &displayVersion, const QString &buildNumber, QWidget *parent = nullptr);

    void setProjectInfo(const QString &file);
    void showProjectControls(bool show = true);
    void showMessage(const QString &text);
    QSize sizeHint() const override;
    QString project() const;
    QString project_dir() const;
    void changeDisplay();

    // Progress display for loading a dictionary.
    QWidget *widget() override { return this; }
    void setProgressText(const QString &text = QString()) override;
    // Puts a text in the version line without touching the progress bar.
    void showVersionLine(const QString &text);
    void setValue(int value) override;
    void setMinimum(int value) override;
    void setMaximum(int value) override;
    int maximum() const;
    int value() const;

public Q_SLOTS:
    void selectProject(const QString &file = QString());
    void onStart();
    void onCancel();
    void onDisplayLangChange(const QString &language);

Q_SIGNALS:
    void startup(const QString &projectFile);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    // Return and Enter do what Start does while the controls are shown.
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildParts();
    // The display languages of the application's table, the stored one chosen.
    void fillLanguages();
    void setChosenProject(const QString &file, const QString &name);
    QString chooseProjectFile();
    void retranslate();
    void showMissingLastProject();

    QString m_displayVersion;
    QString m_buildNumber;
    // The last opened dictionary when it could not be found; its notice
    // stands until the user chooses again.
    QString m_missingLast;
    QPoint m_pressPos;
    bool m_dragging = false;

    QLabel *messageLabel = nullptr;
    QComboBox *trans_combo = nullptr;
    QPushButton *project_btn = nullptr;
    QLabel *project_info_lbl = nullptr;
    QLabel *version_build_lbl = nullptr;
    QProgressBar *progress_bar = nullptr;
    QDialogButtonBox *btnBox = nullptr;
    QPushButton *start_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
};
