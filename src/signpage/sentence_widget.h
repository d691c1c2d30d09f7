#pragma once

#include "signpage/page_row.h"

// One example sentence of a sense on the sign page: its icon, one text
// field per written language and (editing) the delete toggle. The row holds
// its own copy of the sentence record.
class SentenceWidget : public PageRow
{
    Q_OBJECT

public:
    SentenceWidget(const Sentence &sentence, const Json &senseId, InfoPage *page);

    Sentence sentence;
    Json senseId;

    bool isSelectable() const override { return true; }
    MediaObject video() const override { return sentence.media_object; }
    QString video_type() const override { return QStringLiteral("sent"); }
    Json sense_id() const override { return senseId; }
    bool isUnsaved() const { return sentence.id.is_string(); }
    bool isSelected() const { return property("selected").toBool(); }

    void updateToolTips();
    void setVideo(const MediaObject &media) override;
    void setTexts(const QList<SentenceText> &texts) override;
    void onTextChanged(MyMultilineEdit *field) override;
    void onEnterEdit(bool flag) override;
    void onGlossDelete(bool flag);
    void setStyles() override;
    void setSelected(bool flag) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    QString sentenceText(int langId) const;
};
