#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QStackedWidget;
class QTextBrowser;
class QTimer;
class QToolButton;

// The choices the details page asks of the window: a folder for the new
// dictionary and a logo picture; nothing when the user cancelled.
struct ProjectChoices
{
    std::function<std::optional<QString>()> chooseLocation;
    std::function<std::optional<QString>()> chooseLogo;
};

// The first page of the new-dictionary wizard: logo, title, sign language,
// version, location, creator and description. A title whose slug names a
// file or folder in the location is refused. It writes nothing.
class ProjectWidget : public QWidget
{
    Q_OBJECT

public:
    // `parent` is the wizard: the Next button runs its onNextBtnClicked().
    ProjectWidget(QWidget *parent, ProjectChoices choices);

    QString currentText() const;
    void onRemoveProjectLogo();
    void onAddProjectLogo();
    void onProjectLogoChange(const QString &path);
    void setPreview();
    void onPreviewHtml();
    QString about_project() const { return currentText(); }
    bool isDirty() const { return valid_project_name && valid_language_name; }
    void onReadyToSave();
    void setInitialFocus();
    void onLocationBtnClicked();
    void onLanguageNameChanged(const QString &text);
    void onProjectNameChanged(const QString &text);
    void onProjectVersionChanged(const QString &text);
    void onProjectCreatorChanged(const QString &text);

    QString project_name;
    QString language_name;
    QString project_version;
    QString project_creator;
    QString project_logo;
    QString location;
    bool valid_project_name = false;
    bool valid_language_name = false;
    QTimer *readyToSaveTimer = nullptr;

    QLabel *project_logo_lbl = nullptr;
    QPushButton *add_logo_btn = nullptr;
    QPushButton *remove_logo_btn = nullptr;
    QLineEdit *project_name_edit = nullptr;
    QLineEdit *language_name_edit = nullptr;
    QLineEdit *project_version_edit = nullptr;
    QLabel *exist_proj_label = nullptr;
    QLabel *change_loc_label = nullptr;
    QToolButton *change_loc_btn = nullptr;
    QLineEdit *project_creator_edit = nullptr;
    QPushButton *preview_btn = nullptr;
    QStackedWidget *description_stack = nullptr;
    QPlainTextEdit *project_description_edit = nullptr;
    QTextBrowser *project_description_preview = nullptr;
    QPushButton *dialectNextBtn = nullptr;

private:
    ProjectChoices m_choices;
};
