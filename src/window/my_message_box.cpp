/*
 * Builds a message box that starts with no buttons and handles pending events as it hides.
 */
#include "window/my_message_box.h"

#include <QCoreApplication>

MyMessageBox::MyMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text, QWidget *parent)
    : QMessageBox(icon, title, text, QMessageBox::NoButton, parent)
{
}

void MyMessageBox::hideEvent(QHideEvent *event)
{
    // Queued events are handled before the base class carries out the hide.
    QCoreApplication::processEvents();
    QMessageBox::hideEvent(event);
}

#include "moc_my_message_box.cpp"
