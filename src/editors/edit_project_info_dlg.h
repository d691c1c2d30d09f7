#pragma once

#include "editors/list_editor_dialog.h"

#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QScrollArea;
class QTextBrowser;
class QVBoxLayout;

// The open dictionary's information: logo, title, sign language, version,
// creator and description, with its counts, last update, folder and id.
// It opens read-only; Edit, in a writable dictionary, takes the project
// lock (see ListEditorDialog). Save needs a change and a title and sign
// language that are not blank. The caller stores what it hands back.
class EditProjectInfoDlg : public ListEditorDialog
{
    Q_OBJECT

public:
    // The window's logo choice: a picture's path, or nothing.
    using LogoChoice = std::function<std::optional<QString>()>;

    EditProjectInfoDlg(ProjectManager &manager, Reload reload, LogoChoice chooseLogo, QWidget *parent = nullptr);

    void onRemoveProjectLogo();
    void onAddProjectLogo();
    void setProjectFolder(const QString &projectFile);
    void setProjectId(const QString &id);
    void setTimestamp();
    void setCounts();
    void togglePreviewEditSource();
    void refreshProjectInfo();
    void setupEditing();
    void displayFormatting();
    QString getBodyMessage() const;
    QString currentMessage() const;
    QSize sizeHint() const override;
    void setSize();
    void onMessageChanged();
    void onNameChanged(const QString &text);
    void onSignLanguageChanged(const QString &text);
    void onVersionIdChanged(const QString &text);
    void onSignCreatorChanged(const QString &text);
    void onProjectLogoChange(const QString &path);
    // Whether the logo to store differs from the one at opening.
    bool logoChanged() const { return project_logo_filename != m_logoAtOpening; }

    QString project_logo_filename;
    QString new_name;
    QString new_sign_language;
    QString new_version_id;
    QString new_project_creator;
    QString message;

    QLabel *header = nullptr;
    QLabel *timestamp_lbl = nullptr;
    QLabel *count_lbl = nullptr;
    QLabel *project_folder_lbl = nullptr;
    QLabel *project_id_lbl = nullptr;
    QLabel *dictionary_logo_lbl = nullptr;
    QLabel *project_logo_lbl = nullptr;
    QPushButton *add_logo_btn = nullptr;
    QPushButton *remove_logo_btn = nullptr;
    QLineEdit *change_name_edit = nullptr;
    QLineEdit *change_lang_edit = nullptr;
    QLineEdit *change_version_edit = nullptr;
    QLineEdit *change_creator_edit = nullptr;
    QPlainTextEdit *source_edit = nullptr;
    QTextBrowser *html_preview_edit = nullptr;
    QPushButton *preview_edit_btn = nullptr;
    QDialogButtonBox *displayBtnBox = nullptr;
    QPushButton *save_btn = nullptr;

protected:
    void refresh() override { refreshProjectInfo(); }
    void startEditing() override { setupEditing(); }
    void showEvent(QShowEvent *event) override;

private:
    // One of the four one-line fields with its value and stored value.
    struct Field
    {
        QLineEdit *edit;
        QString *value;
        std::function<QString()> stored;
    };

    void buildMainArea(QVBoxLayout *layout);
    QWidget *buildButtonRow();
    void setHeaderMessage(const QString &logo, const QString &title, const QString &language,
                          const QString &version, const QString &creator);
    QList<Field> fields() const;
    void onFieldChanged(QLineEdit *edited, const QString &text);
    bool fieldDiffers(const Field &field) const { return *field.value != field.stored(); }
    void updateSave(bool changed);
    void showLogo(const QString &path);
    QString timestampText() const;
    QString countsText() const;
    QString folderText() const;
    QString idText() const;

    LogoChoice m_chooseLogo;
    QString m_logoAtOpening;
    QList<QWidget *> m_editingOnly; // shown only in the editing layout
};
