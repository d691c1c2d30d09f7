/*
 * Shows a modal notice that lists where extra folders of a dictionary being opened were moved. It
 * has a headline in the palette's highlight colour, a picture, each destination path escaped on
 * its own line in the same colour, and an OK button.
 */
#include "manager/extra_folder_dialog.h"

#include "shell/dialog_answerer.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPalette>
#include <QVBoxLayout>

void ExtraFolderDialog::show(const QStringList &destinations)
{
    // The singular or plural wording follows the count. An empty list gets the plural texts and no
    // paths.
    const bool one = destinations.size() == 1;
    const QString highlight = QApplication::palette().color(QPalette::Highlight).name();
    QDialog dialog(QApplication::activeWindow(), Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    dialog.setObjectName(QStringLiteral("ExtraFolderDialog"));
    dialog.setWindowTitle(QStringLiteral(" "));
    // The layout and the labels added to it are parented to the stack-held dialog, so they all go
    // away when show returns.
    auto *layout = new QVBoxLayout(&dialog);

    auto *headline = new QLabel(QStringLiteral("<center><b style='color:%1;'>%2</b></center>")
                                    .arg(highlight,
                                         one ? tr("An extra folder was found while opening this dictionary.")
                                             : tr("Extra folders were found while opening this dictionary.")));
    auto *picture = new QLabel;
    picture->setPixmap(QPixmap(QStringLiteral(":/move_folder.png")));
    picture->setAlignment(Qt::AlignCenter);
    QString moved = one ? tr("This folder have been moved to:") : tr("These folders have been moved to:");
    for (const QString &destination : destinations)
        moved += QStringLiteral("<br><span style='color:%1;'>%2</span>").arg(highlight, destination.toHtmlEscaped());
    auto *list = new QLabel(QStringLiteral("<center>%1</center>").arg(moved));
    list->setObjectName(QStringLiteral("movedFoldersLabel"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);

    layout->addWidget(headline);
    layout->addWidget(picture);
    layout->addWidget(list);
    layout->addSpacing(24);
    layout->addWidget(buttons);
    // Blocks until the dialog is answered through DialogAnswerer.
    DialogAnswerer::run(dialog);
}
