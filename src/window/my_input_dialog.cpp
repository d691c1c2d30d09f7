/*
 * Builds a text-input dialog with a close button that stays above other windows, and handles
 * pending events as it hides.
 */
#include "window/my_input_dialog.h"

#include <QCoreApplication>

MyInputDialog::MyInputDialog(QWidget *parent)
    : QInputDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint
                               | Qt::WindowCloseButtonHint)
{
}

void MyInputDialog::hideEvent(QHideEvent *event)
{
    // Events already queued are handled before the base class carries out the hide.
    QCoreApplication::processEvents();
    QInputDialog::hideEvent(event);
}

#include "moc_my_input_dialog.cpp"
