/*
 * Builds the question asked before a sign's changes are saved: a centred heading, an extra warning
 * line and red text when the save deletes a sign, a question picture, and Yes and No buttons wired
 * to accept and reject.
 */
#include "shell/save_changes_dlg.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveChangesDlg::SaveChangesDlg(bool deleteSign, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SaveChangesDlg"));
    setWindowTitle(QStringLiteral(" "));
    auto *layout = new QVBoxLayout(this);

    auto *message = new QLabel(this);
    message->setObjectName(QStringLiteral("messageLabel"));
    message->setAlignment(Qt::AlignCenter);
    QString text = QStringLiteral("<h3>%1</h3>").arg(tr("Save changes"));
    if (deleteSign)
        text += QStringLiteral("<p>%1</p>").arg(tr("This will delete a Sign from your dictionary."));
    message->setText(QStringLiteral("<center>%1</center>").arg(text));
    // Red marks the deleting case; otherwise the palette's highlight colour is used, so the text
    // follows the current colour scheme.
    message->setStyleSheet(deleteSign ? QStringLiteral("color: red;") : QStringLiteral("color: palette(highlight);"));
    layout->addWidget(message);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("pictureLabel"));
    picture->setPixmap(QPixmap(QStringLiteral(":/question.png")));
    layout->addWidget(picture, 0, Qt::AlignHCenter);

    auto *buttons = new QDialogButtonBox(this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    // Buttons are added by role and then relabelled through tr, so their labels come from this
    // dialog's own translations.
    QPushButton *yes = buttons->addButton(QDialogButtonBox::Yes);
    yes->setText(tr("Yes"));
    QPushButton *no = buttons->addButton(QDialogButtonBox::No);
    no->setText(tr("No"));
    layout->addWidget(buttons, 0, Qt::AlignHCenter);
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);

    // Yes is the default, except when the save would delete a sign.
    QPushButton *preferred = deleteSign ? no : yes;
    // Setting the default and focus after both buttons exist makes Enter pick No in the deleting
    // case, so a stray Enter does not delete a sign.
    preferred->setDefault(true);
    preferred->setFocus();
}

#include "moc_save_changes_dlg.cpp"
