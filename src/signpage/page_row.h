#pragma once

#include "core/json_store.h"
#include "model/list_records.h"
#include "model/media_object.h"
#include "model/sign_records.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class InfoPage;
class MyMultilineEdit;
class ProjectManager;
class QGridLayout;
class QLabel;

// What the rows of the sign page have in common: a grid with one text field
// and one language-name label per written language, the editing, changed and
// deleted flags, and the signals the page listens to. The sense, sentence and
// extra-texts rows derive from it.
class PageRow : public QWidget
{
    Q_OBJECT

public:
    explicit PageRow(InfoPage *page);

    InfoPage *page() const { return m_page; }
    ProjectManager &manager() const;

    bool edit = false;
    bool amend_flag = false;
    bool delete_flag = false;
    // The text fields in the order they were made.
    QList<MyMultilineEdit *> editors;
    // The current field: the last focused, or the one picked by its label.
    QPointer<MyMultilineEdit> editor;

    virtual void onEnterEdit(bool flag) = 0;
    virtual void setSelected(bool) {}
    // Sense and sentence rows can be the page's selected row.
    virtual bool isSelectable() const { return false; }
    virtual bool isSenseRow() const { return false; }
    virtual MediaObject video() const { return MediaObject(); }
    virtual QString video_type() const { return QString(); }
    virtual Json sense_id() const { return Json(); }
    virtual int sense_field() const { return 0; }
    // A replaced video's texts (sentence rows take them) and file name.
    virtual void setTexts(const QList<SentenceText> &) {}
    virtual void setVideo(const MediaObject &) {}
    virtual void onLangOrderChange(const QList<int> &langIds);
    // Outside editing a field shows when its language is shown and it has text.
    void onLangSelectionChange();
    virtual void onFontSizeChange(int langId, int size);
    // A field's text changed (its textChanged).
    virtual void onTextChanged(MyMultilineEdit *field) = 0;
    void onFontFamilyChange(int langId, const QString &family);

    virtual void setStyles() = 0;
    // The row's and its fields' colours for a row colour (text colour by
    // the page's rules; blank fields gray outside editing).
    void setBackground(const QColor &colour);
    // Marks (or unmarks) the row deleted: fields disabled, look, `amended`.
    void onDelete(bool flag);

    QLabel *icon_label = nullptr;
    QLabel *remove_label = nullptr;

    // A field of this row took the focus.
    void fieldFocused(MyMultilineEdit *field);
    MyMultilineEdit *fieldOf(int langId) const;
    QLabel *labelOf(int langId) const;
    QGridLayout *editorLayout() const { return editor_layout; }

Q_SIGNALS:
    void amended();
    void _selected();

protected:
    // Builds one language's field and label in the next grid row.
    MyMultilineEdit *addLanguage(int langId, const QString &name, const QString &text);
    void setupLanguages(const QList<WrittenLanguage> &languages, const std::function<QString(int)> &textOf);
    QGridLayout *makeEditorLayout();
    // The written languages of the open dictionary, in display order.
    QList<WrittenLanguage> writtenLanguages() const;
    bool languageShown(int langId) const;
    // The field whose language label lies under the mouse becomes `editor`,
    // which is made the page's current editor and takes the focus.
    void setEditor();
    // The field's `amend` property follows `changed`; the row's
    // `amend_flag` follows all fields.
    void setFieldAmended(MyMultilineEdit *field, bool changed);
    // Every field hands the focus to the row, gets the `disabled` property
    // and is disabled (or enabled again).
    void disableFields(bool flag);
    // Editing: every field and label shown, framed and editable; view:
    // every field frameless, read-only and hidden unless its language is
    // shown, every label hidden.
    void setFieldsEditable(bool flag);
    // The colours of the row and its fields (base and text).
    void paintFields(const QColor &base, const QColor &text, bool grayBlank);
    void setRowColours(const QColor &base, const QColor &text);
    // The style rules of the text fields for a row colour (none: editable
    // and read-only fields keep their own background).
    QString fieldRules(const std::optional<QColor> &rowColour) const;
    // The delete toggle's look and tool tip for the delete mark.
    void styleRemoveLabel(const QString &keepText, const QString &deleteText);
    // A press: on the delete toggle in editing mode it toggles the mark
    // (`toggleDelete`); otherwise, unless the row is marked, the row asks to
    // be selected and the field under a language label becomes current.
    void handlePress(const QPoint &position);
    virtual void toggleDelete() { onDelete(!delete_flag); }
    void mousePressEvent(QMouseEvent *event) override;
    void connectManager();
    bool pressOn(const QWidget *widget, const QPoint &position) const;
    void focusRowFromFields();

    QGridLayout *editor_layout = nullptr;
    QList<QLabel *> labels;

private:
    InfoPage *m_page;
};
