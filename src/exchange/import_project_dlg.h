#pragma once

#include "exchange/import_destination.h"

#include <QDialog>
#include <QString>

class ProjectManager;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// Step 2 of an import: where the archive's dictionary goes. Shows what the
// archive holds, and asks for the location and the folder name (checked as
// it is typed). A destination holding the same dictionary may be replaced
// when the user ticks Replace; anything else there is refused.
class ImportProjectDlg : public QDialog
{
    Q_OBJECT

public:
    ImportProjectDlg(ProjectManager &manager, const QString &archive, QWidget *parent = nullptr);

    // ---- results -------------------------------------------------------------
    QString import_src;
    QString project_name;
    QString project_id;
    QString location;
    // The folder name, "/", the folder name and ".json".
    QString project_path;
    bool back = false;

    QString folderName() const;
    bool replace() const;

    // Changes the location as the Change button's chooser does.
    void setLocation(const QString &folder);
    // The destination check of the current location and folder name.
    ImportDestination::Kind destinationKind() const;

private:
    void buildWidgets(const QString &version, const QString &modified);
    void onNameEdited(const QString &text);
    void ifExistingProjects();
    void onReplaceToggled(bool ticked);
    void onInvalidChar(const QString &message, bool moveCursor);
    void onIntermedChar(const QString &message);
    void onChangeLocation();
    void onBack();
    void showRefusal(const QString &text);

    ProjectManager &pm;
    QLabel *location_lbl = nullptr;
    QLineEdit *folder_edit = nullptr;
    QToolButton *change_btn = nullptr;
    QLabel *message_lbl = nullptr;
    QCheckBox *replace_box = nullptr;
    QLabel *exists_lbl = nullptr;
    QToolButton *back_btn = nullptr;
    QPushButton *ok_btn = nullptr;
    QPushButton *cancel_btn = nullptr;
    // The message label shows the destination check's refusal, not the
    // validator's.
    bool message_from_check = false;
};
