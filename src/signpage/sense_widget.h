#pragma once

#include "signpage/page_row.h"

#include <QPixmap>
#include <memory>
#include <optional>

class QHBoxLayout;
class QLabel;
class SenseDragHandle;
class DialectWidget;
namespace signpage {
class GramCatWidget;
}

// One sense of the sign on the sign page: a header with the sense icon, its
// order number, its grammar-category and dialect fields and (editing) the
// delete toggle; below it the drag handle and one gloss field per written
// language. It shares the sign's video record with the other sense rows.
class SenseWidget : public PageRow
{
    Q_OBJECT

public:
    SenseWidget(const Sense &sense, const QList<Dialect> &dialects, const std::optional<GrammarCategory> &category,
                std::shared_ptr<MediaObject> video, const QString &hash, InfoPage *page);

    std::shared_ptr<MediaObject> sign_video;
    QString hash;
    QList<GlossText> gloss_texts;
    Json senseId;
    int sense_order = 0;
    int senseField = 0;

    signpage::GramCatWidget *gram_cat_widget = nullptr;
    DialectWidget *dialect_widget = nullptr;
    QLabel *sense_order_label = nullptr;
    SenseDragHandle *sense_drag_handle = nullptr;

    bool isSelectable() const override { return true; }
    bool isSenseRow() const override { return true; }
    MediaObject video() const override { return sign_video ? *sign_video : MediaObject(); }
    QString video_type() const override { return QStringLiteral("sign"); }
    Json sense_id() const override { return senseId; }
    Json gloss_id() const { return senseId; }
    int sense_field() const override { return senseField; }
    bool isSelected() const { return property("selected").toBool(); }
    bool isNew() const { return !senseId.is_number_integer(); }

    void updateToolTips();
    void setVideo(const MediaObject &media) override;
    void setSenseOrder(int order);
    // The gloss part last clicked; `sense_field_changed` follows always.
    void setSenseField(int index);
    void onTextChanged(MyMultilineEdit *field) override;
    void onEnterEdit(bool flag) override;
    void setStyles() override;
    void setSelected(bool flag) override;
    void onSignDelete(bool flag);
    void toggleDelete() override;
    void onFontSizeChange(int langId, int size) override;

Q_SIGNALS:
    void deleted(bool flag);
    void sense_field_changed();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void setupRows();
    QString glossText(int langId) const;
    QHBoxLayout *buildHeader();
};
