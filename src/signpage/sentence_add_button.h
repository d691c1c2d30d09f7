#pragma once

#include "core/json_store.h"

#include <QPushButton>

// The button under a sense's example sentences that adds a sentence (shown
// in editing mode only). It carries the id of its sense.
class SentenceAddButton : public QPushButton
{
    Q_OBJECT

public:
    SentenceAddButton(const Json &senseId, QWidget *page);

    Json gloss_id;

    void updateToolTips();

protected:
    void changeEvent(QEvent *event) override;
};
