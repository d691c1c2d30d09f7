#pragma once

#include "signpage/page_row.h"

// The sign's extra texts on the sign page: one text field per written
// language and (editing) one delete toggle for all of them. Outside editing
// the row shows only when the sign has some extra text.
class ExtraTextWidget : public PageRow
{
    Q_OBJECT

public:
    ExtraTextWidget(const QList<ExtraText> &texts, InfoPage *page);

    QList<ExtraText> texts;

    void updateToolTips();
    void onTextChanged(MyMultilineEdit *field) override;
    void onEnterEdit(bool flag) override;
    void hideOrShowRemoveLabel();
    void onSignDelete(bool flag);
    void setStyles() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QString extraText(int langId) const;
    bool hasText() const;
};
