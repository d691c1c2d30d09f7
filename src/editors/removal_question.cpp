/*
 * Builds the removal warning and hands it to DialogAnswerer::ask. The result is true only when the
 * button returned is Yes.
 */
#include "editors/removal_question.h"

#include "shell/dialog_answerer.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QIcon>
#include <QMessageBox>

bool askRemoval(QWidget *parent, const QString &title, const QString &text, const QString &question,
                const QObject *closer, const char *closeSignal)
{
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setTextFormat(Qt::RichText);
    box.setInformativeText(question);
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("RemovalQuestion", "Yes"));
    box.button(QMessageBox::Yes)->setIcon(QIcon(QStringLiteral(":/thumb_up.png")));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("RemovalQuestion", "No"));
    box.button(QMessageBox::No)->setIcon(QIcon(QStringLiteral(":/thumb_down.png")));
    box.setDefaultButton(QMessageBox::No);
    // On the closer's signal the box rejects with no answer, which the final check treats as not
    // Yes.
    QObject::connect(closer, closeSignal, &box, SLOT(reject()));
    QAbstractButton *pressed = DialogAnswerer::ask(box);
    // A null result, such as from a box closed without a button, counts as No.
    return pressed && pressed == box.button(QMessageBox::Yes);
}
