#pragma once

#include "exchange/talvo_file_dialog.h"

class QButtonGroup;
class QLabel;
class QRadioButton;

// The chooser of the archive an export writes: the program's chooser set up
// for EXPORT_PROJECT, with the typed archive name checked as it is typed,
// the choice between an editable and a view-only archive, and a panel
// describing the dictionary being exported.
class ExportProjectDlg : public TalvoFileDialog
{
    Q_OBJECT

public:
    explicit ExportProjectDlg(ProjectManager &manager, QWidget *parent = nullptr);

    // The archive name the exporter suggests; put into the name field
    // without passing the validator.
    void setSuggestedFilename(const QString &name);

    // true: the archive will be editable; false: view only.
    bool read_write_flag = true;

    // The name field's message ("" when hidden), for tests and the gap.
    QString messageText() const;
    bool messageShown() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void onLockToggled();
    void onInvalidChar(const QString &message, bool moveCursor);
    void onIntermedChar(const QString &message);
    void onValidChar();
    void showMessage(const QString &colour, const QString &message);
    QString getGap() const;
    void retranslateAdditions();
    QString currentDictionaryText() const;

    QLabel *message_lbl = nullptr;
    QLabel *permissions_lbl = nullptr;
    QLabel *lock_lbl = nullptr;
    QRadioButton *editable_btn = nullptr;
    QRadioButton *view_only_btn = nullptr;
    QButtonGroup *permission_group = nullptr;
    QLabel *current_project_lbl = nullptr;
    bool reported_incomplete = false;
};
