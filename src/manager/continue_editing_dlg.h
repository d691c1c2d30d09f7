#pragma once

#include <QDialog>
#include <QTimer>

class QLabel;

// Asked when editing has been idle too long: counts down the seconds of
// `inactivityCountdownSeconds` and is rejected at zero (or when closed);
// "Continue editing" accepts it. The texts speak of reconciling when the
// guarded widget (the parent) is a comparison or reconciliation dialog.
class ContinueEditingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit ContinueEditingDlg(QWidget *parent = nullptr);

    // Whether `widget` is one of the dialogs that reconcile two versions.
    static bool isReconciliation(const QWidget *widget);

    int count = 60;
    QLabel *count_lbl = nullptr;

private:
    void tick();
    void showCount();

    QTimer countdown;
};
