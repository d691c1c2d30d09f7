#pragma once

#include "manager/panel_protocols.h"

#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <optional>

class ProjectManager;
class QLabel;
class QPushButton;
class QRadioButton;
class TalvoFileDialog;

// "Compare two versions": the open dictionary (A, the primary version) is
// compared file by file with another version (B, a dictionary folder or an
// archive), and B's differing files are staged beside A in "<A folder>_merge",
// which locks A for merging until the reconciliation is done. Neither version
// is changed on disk: B is compared from a working copy in the temporary
// folder. While it is open the dialog is the manager's editing widget for the
// inactivity time-out.
class MergeDialog : public QDialog, public EditGuard
{
    Q_OBJECT

public:
    // `lockHolder` holds the full dictionary lock while the dialog is open;
    // closing the dialog releases it.
    MergeDialog(ProjectManager &pm, QObject *lockHolder, QWidget *parent = nullptr);
    ~MergeDialog() override;

    void leaveEdit(bool check_dirty) override;

    // Sets the staging folder of the dictionary with this project file;
    // true when it exists.
    bool setMergeDir(const QString &projectFile);
    void onChooseProject();
    // Makes B's working copy in the temporary folder; its project file, or
    // nothing when none was produced (an archive import cancelled, a
    // version without a current project file).
    std::optional<QString> copiedProject(const QString &path);
    // True when differences were staged, false when there was nothing to
    // stage or it failed (after a message), nothing when a merge is already
    // pending.
    std::optional<bool> compareProjects();
    void completeMergeWarning();

    QString primaryPath() const { return primary_path; }
    QString secondaryPath() const { return secondary_path; }
    QString mergeDir() const { return merge_dir; }

Q_SIGNALS:
    void close_signal();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void buildGui();
    void takeChoice(const QString &path);
    void updateCompareButton();
    void tell(QMessageBox::Icon icon, const QString &title, const QString &text);

    ProjectManager &pm;
    QPointer<QObject> lock_holder;
    QString primary_path;
    QString secondary_path;
    QString merge_dir;
    QPushButton *secondary_btn = nullptr;
    QRadioButton *dictionary_radio = nullptr;
    QRadioButton *archive_radio = nullptr;
    QPushButton *compare_btn = nullptr;
};
