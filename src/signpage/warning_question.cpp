/*
 * Builds the head of a medium question dialog into the caller's vertical layout: a row with the
 * warning picture and the headline, then the question. Every label is parented to the dialog, so
 * the dialog owns them and the layouts only place them.
 */
#include "signpage/warning_question.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace WarningQuestion {

void addHeader(QVBoxLayout &layout, QWidget &dialog, const QString &headline, const QString &question)
{
    // SetFixedSize makes the dialog take the size its layout asks for, so the user cannot resize
    // it.
    layout.setSizeConstraint(QLayout::SetFixedSize);
    layout.setContentsMargins(6, 6, 6, 6);
    layout.setSpacing(4);

    auto *headRow = new QHBoxLayout;
    auto *icon = new QLabel(&dialog);
    icon->setPixmap(QPixmap(QStringLiteral(":/warning.png")));
    auto *head = new QLabel(QStringLiteral("<h3 style='color:palette(highlight)'>%1</h3>").arg(headline), &dialog);
    head->setTextFormat(Qt::RichText);
    headRow->addWidget(icon, 0, Qt::AlignLeft | Qt::AlignVCenter);
    headRow->addWidget(head, 0, Qt::AlignLeft | Qt::AlignVCenter);
    // The stretch keeps the picture and the headline packed at the left when the dialog is wider
    // than they are.
    headRow->addStretch();
    layout.addLayout(headRow);

    auto *questionLabel = new QLabel(question, &dialog);
    questionLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    layout.addWidget(questionLabel);
}

} // namespace WarningQuestion
