/*
 * Builds the bulk import's "skip or add again" dialog for a sign video the dictionary already has,
 * and centres it on its parent when it is shown. Both buttons share one slot, which records which
 * button was pressed and the "all files" box, then accepts the dialog.
 */
#include "signpage/existing_sign_video_dlg.h"

#include "signpage/warning_question.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

ExistingSignVideoDlg::ExistingSignVideoDlg(QWidget *parent, const QString &filename)
    : QDialog(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint)
    , existing_filename(filename)
{
    setObjectName(QStringLiteral("existing_sign_video_dlg"));
    setWindowTitle(QStringLiteral(" "));

    auto *layout = new QVBoxLayout(this);
    WarningQuestion::addHeader(*layout, *this, tr("You have added this sign video file before."),
                               tr("What do you want to do?"));

    skip_btn = new QPushButton(tr("Skip adding video."), this);
    skip_btn->setObjectName(QStringLiteral("skip_btn"));
    add_btn = new QPushButton(tr("Add this video."), this);
    add_btn->setObjectName(QStringLiteral("add_btn"));
    for (QPushButton *button : {skip_btn, add_btn}) {
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, &ExistingSignVideoDlg::onBtnClicked);
        layout->addWidget(button);
    }

    all_check = new QCheckBox(tr("Do this for all files added before."), this);
    all_check->setObjectName(QStringLiteral("all_check"));
    all_check->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Starts checked, so by default the answer applies to every later repeat of the same import.
    all_check->setChecked(true);
    layout->addWidget(all_check);
}

void ExistingSignVideoDlg::onBtnClicked()
{
    // The dialog is accepted whichever button is pressed; `skip` tells the two apart by comparing
    // the sender with `skip_btn`.
    skip = sender() == skip_btn;
    all = all_check->isChecked();
    accept();
}

void ExistingSignVideoDlg::showEvent(QShowEvent *event)
{
    if (QWidget *owner = parentWidget()) {
        // Moves the dialog's size-sized rectangle onto the centre of the parent's rectangle in
        // global coordinates, before the base class shows it.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(QRect(owner->mapToGlobal(QPoint(0, 0)), owner->size()).center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

#include "moc_existing_sign_video_dlg.cpp"
