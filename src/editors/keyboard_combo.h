#pragma once

#include "shell/linux_keyboard.h"

#include <QComboBox>
#include <QSortFilterProxyModel>

class KeyboardComboBox;
class QStandardItem;
class QStandardItemModel;

// Shows the language headers and only the engines of the chooser's unfolded
// language.
class KeyboardSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit KeyboardSortFilterProxyModel(KeyboardComboBox *parent);

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex &source_parent) const override;

private:
    KeyboardComboBox *m_chooser;
};

// The keyboard cell of a written language on Linux: the ibus engines of an
// engine table folded under their languages. Pressing a language unfolds its
// engines and keeps the list open; picking an engine announces
// "{language}[{engine name}]".
class KeyboardComboBox : public QComboBox
{
    Q_OBJECT

public:
    // The item data role holding an engine's language (empty for a header).
    static constexpr int LanguageRole = Qt::UserRole + 1;

    explicit KeyboardComboBox(const Keyboard::EngineMap &engines, QWidget *parent = nullptr);

    void onPressed(const QModelIndex &) {}
    void onActivated(const QModelIndex &index);
    // Selects the engine named by "{language}[{engine name}]"; anything else
    // leaves no current entry.
    void setCurrentText(const QString &text);
    void onCurrentIndexChanged(int row);
    void showPopup() override;
    void hidePopup() override;

    QString current_lang;
    QStandardItem *current_item = nullptr;
    QString orig_text;

Q_SIGNALS:
    void current_keyboard_changed(const QString &keyboard);

private:
    void fill(const Keyboard::EngineMap &engines);

    QStandardItemModel *m_list;
    KeyboardSortFilterProxyModel *m_filter;
    QString m_announced;
};
