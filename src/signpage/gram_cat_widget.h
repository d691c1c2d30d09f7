#pragma once

#include "model/list_records.h"
#include "signpage/sense_header_field.h"

#include <QComboBox>
#include <QStyledItemDelegate>
#include <optional>

// The sign page's own grammar-category field; the dictionary settings have
// an editor with classes of the same names.
namespace signpage {

class GramCatWidget;

// Lists the dictionary's grammar categories by name; sized to the current
// entry.
class GramCatsCombo : public QComboBox
{
    Q_OBJECT

public:
    explicit GramCatsCombo(GramCatWidget *field);

    void showPopup() override;
    void onCurrentIndexChanged(int index);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    GramCatWidget *m_field;
};

// Paints the category the sense had when the field was built bold in the
// highlight colour, every other one plain black.
class GramCatItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    GramCatItemDelegate(const std::optional<GrammarCategory> &category, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    std::optional<QString> m_name;
};

// A sense's grammar category: icon and name in view mode, a combo of the
// dictionary's categories in editing mode. A category can be set or
// changed, not removed.
class GramCatWidget : public SenseHeaderField
{
    Q_OBJECT

public:
    GramCatWidget(const std::optional<GrammarCategory> &category, SenseWidget *row);

    std::optional<GrammarCategory> gram_cat;
    QString orig_text;
    QLabel *gram_cat_label = nullptr;
    QLabel *gram_cat_text_label = nullptr;
    GramCatsCombo *gram_cats_combo = nullptr;

    void onGramCatsAmended();
    void onGramCatChanged(int index);
    void onGramCatsCombo();

protected:
    QString editToolTip() const override;

private:
    // The dictionary's categories by lower-case name, as the combo lists them.
    QList<GrammarCategory> sortedCategories() const;
    void fillCombo();
    void connectCombo();

    QList<GrammarCategory> categories;
};

} // namespace signpage
