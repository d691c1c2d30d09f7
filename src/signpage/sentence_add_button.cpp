/*
 * Builds a flat, pointing-hand button with the add-sentence icon that keeps its sense id in
 * gloss_id and retranslates its tooltip on each language change.
 */
#include "signpage/sentence_add_button.h"

#include <QEvent>

SentenceAddButton::SentenceAddButton(const Json &senseId, QWidget *page)
    : QPushButton(page)
    , gloss_id(senseId)
{
    setObjectName(QStringLiteral("add_sentence_button"));
    // With WA_DeleteOnClose, close() destroys the button, so no pointer to it may be used
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setIcon(QIcon(QStringLiteral(":/add_sentence.png")));
    setIconSize(QSize(20, 20));
    updateToolTips();
}

void SentenceAddButton::updateToolTips()
{
    setToolTip(tr("Click to add sentence"));
}

void SentenceAddButton::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        updateToolTips();
    QPushButton::changeEvent(event);
}

#include "moc_sentence_add_button.cpp"
