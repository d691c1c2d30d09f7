#pragma once

#include "editors/list_editor_dialog.h"
#include "shell/keyboard_switcher.h"

#include <QList>
#include <QPair>
#include <QVariant>
#include <QVariantList>

class LanguagesWidget;
class QRadioButton;
class QScrollArea;

// The written languages with the user's own display settings for them,
// around the languages grid (see ListEditorDialog). The user settings are
// always editable and applied by the grid at once; "Dictionary settings"
// and Edit let a writable dictionary's languages be added, removed and
// renamed under the full project lock.
class EditWrittenLanguageSettingsDlg : public ListEditorDialog
{
    Q_OBJECT

public:
    // `languages`: the dictionary's language ids in display order.
    EditWrittenLanguageSettingsDlg(ProjectManager &manager, Reload reload, QWidget *parent = nullptr,
                                   const QList<int> &languages = {}, bool edit = true);

    void onUserSettingsToggled(bool user);
    void refreshWrittenLangs();
    QSize sizeHint() const override;
    void onOK();
    void onCancel();
    void scrollLangWidget();
    void onSaveReady(bool ready);

    // What the grid hands back (see LanguagesWidget).
    QVariantList gloss_languages() const;
    QVariantList getSelectedLangIds() const;
    QVariant getSearchLangId() const;
    QList<QPair<QVariant, int>> getFontSizes() const;
    QList<QPair<QVariant, QString>> getFontFamilies() const;
    QList<QPair<QVariant, int>> getOrigFontSizes() const;
    QList<QPair<QVariant, QString>> getOrigFontFamilies() const;
    int getOrigSearchLangId() const;
    QList<int> getOrigSelectedLangIds() const;
    QVariantList getLangOrder() const;
    KeyboardLayouts getKeyboardLayouts() const;
    KeyboardLayouts getOrigKeyboardLayouts() const;
    bool useAutoKeyboard() const;

    // A changed order stays the user's own; it is not written into the dictionary.
    const bool save_order_to_file = false;
    int lang_count = 0;
    QScrollArea *scrollArea = nullptr;
    QRadioButton *user_radio_btn = nullptr;
    QRadioButton *dictionary_radio_btn = nullptr;
    LanguagesWidget *whatLanguagesWidget = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

protected:
    void refresh() override { refreshWrittenLangs(); }
    void startEditing() override;
    void hideEvent(QHideEvent *event) override;

private:
    void setGrid(LanguagesWidget *grid);
    void styleChoices();
    void resetKeyboardThen(void (QDialog::*end)());
};
