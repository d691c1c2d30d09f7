#pragma once

#include "core/software_updater.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;

// Offers a newer release with its notes and, when the user agrees, runs the
// download and the start of its installer while showing the progress. A
// download that fails is reported in the dialog itself.
class UpdateDlg : public QDialog
{
    Q_OBJECT

public:
    UpdateDlg(QWidget *parent, const UpdateOffer &offer, SoftwareUpdater &updater);

    // The rich text of release notes from the web site.
    static QString convertNotes(const QString &notes);
    // The offer text: the heading table, the converted notes, two line breaks.
    static QString getStr(const QString &notes);

public Q_SLOTS:
    void accept() override;
    void reject() override;
    void onProgress(int percent);
    void onVisitWebsite();

private:
    void setupButtons();
    QString downloadingText() const;
    void showFailure(const QString &why);

    UpdateOffer m_offer;
    SoftwareUpdater &m_updater;
    bool m_closed = false;
    QLabel *text_label = nullptr;
    QProgressBar *progress_bar = nullptr;
    QDialogButtonBox *btnBox = nullptr;
    QLabel *website_note = nullptr;
    QPushButton *website_btn = nullptr;
};
