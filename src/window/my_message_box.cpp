#include "window/my_message_box.h"

#include <QCoreApplication>

MyMessageBox::MyMessageBox(QMessageBox::Icon icon, const QString &title, const QString &text)
    : QMessageBox(icon, title, text)
{
}

void MyMessageBox::hideEvent(QHideEvent *event)
{
    QCoreApplication::processEvents();
    QMessageBox::hideEvent(event);
}
