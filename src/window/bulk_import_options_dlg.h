#pragma once

#include <QDialog>
#include <QList>
#include <functional>
#include <optional>

class QPushButton;

// The options of the bulk import of sign videos: how many videos were
// chosen and the dialects of the new signs' senses, which start as the
// focal dialect alone. OK reads "Add signs to dictionary".
class BulkImportOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    // Runs the dialect choice over the dialog's button (the window's
    // `selectDialects`); nothing when it was cancelled.
    using DialectChoice = std::function<std::optional<QList<qint64>>(QPushButton &button)>;

    BulkImportOptionsDlg(QWidget *parent, int fileCount, const QString &focalDialectName,
                         const QList<qint64> &focalDialectIds, DialectChoice chooseDialects);

    QList<qint64> selected_dialect_ids;
    QPushButton *dialect_btn = nullptr;

private:
    void onDialectButton();

    DialectChoice m_chooseDialects;
};
