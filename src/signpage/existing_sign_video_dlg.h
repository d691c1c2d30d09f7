#pragma once

#include <QDialog>
#include <QString>

class QCheckBox;
class QPushButton;

// The bulk import's question for a chosen video that a sign of the
// dictionary already has: skip it or add it anyway, and whether the answer
// holds for every further such video of the same import. It changes nothing
// itself: when a button was pressed the caller reads `skip` and `all`.
class ExistingSignVideoDlg : public QDialog
{
    Q_OBJECT

public:
    ExistingSignVideoDlg(QWidget *parent, const QString &filename);

    // True for "Skip adding video.", false for "Add this video."; set only
    // when a button was pressed.
    bool skip = false;
    // The check box "Do this for all files added before." when a button was
    // pressed.
    bool all = false;
    QString existing_filename;

public Q_SLOTS:
    void onBtnClicked();

protected:
    // Centres the dialog on its parent's rectangle on screen.
    void showEvent(QShowEvent *event) override;

private:
    QPushButton *skip_btn = nullptr;
    QPushButton *add_btn = nullptr;
    QCheckBox *all_check = nullptr;
};
