#pragma once

#include <QProgressDialog>

// A standard progress dialog that centres itself on its parent window each
// time it is shown.
class TalvoProgressDlg : public QProgressDialog
{
    Q_OBJECT

public:
    explicit TalvoProgressDlg(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Moves the dialog to the centre of its parent window.
    void centreOnParent();

protected:
    void showEvent(QShowEvent *event) override;
};
