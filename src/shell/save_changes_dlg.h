#pragma once

#include <QDialog>

// Asks whether the changes made to a sign are to be saved: accepted for
// Yes, rejected for No, Escape and the close button.
class SaveChangesDlg : public QDialog
{
    Q_OBJECT

public:
    explicit SaveChangesDlg(bool deleteSign = false, QWidget *parent = nullptr);
};
