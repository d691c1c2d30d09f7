/*
 * Centres a progress dialog over its parent's on-screen area just before each show, by moving its
 * frame's centre onto the parent's centre.
 */
#include "shell/talvo_progress_dlg.h"

TalvoProgressDlg::TalvoProgressDlg(QWidget *parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
}

void TalvoProgressDlg::centreOnParent()
{
    if (QWidget *owner = parentWidget()) {
        const QRect area(owner->mapToGlobal(QPoint(0, 0)), owner->size());
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(area.center());
        move(frame.topLeft());
    }
}

void TalvoProgressDlg::showEvent(QShowEvent *event)
{
    // Moving before the base showEvent places the dialog before it appears.
    centreOnParent();
    QProgressDialog::showEvent(event);
}

#include "moc_talvo_progress_dlg.cpp"
