#pragma once

#include "core/json_store.h"
#include "finder/component_descriptions.h"
#include "model/sign_records.h"

#include <QList>
#include <QListWidget>
#include <QStringList>

class ComponentItem;
class ProjectManager;

// A sign's component list: one picture per component code, location codes
// (as body pictures) included, always in display order. The main window
// shows one as the sign's list (editable only while the sign is edited); the
// search panel keeps an always editable one as its list of search
// parameters. Codes are added by a double click or a drag from the palette
// and by locations picked on the diagrams, and removed by a right click, a
// drag onto the clear button, or clearing.
class ComponentDropWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ComponentDropWidget(ProjectManager &manager, QWidget *parent = nullptr);

    // The codes of the list: after a sign is loaded its non-location codes,
    // then its location codes, each in the sign's stored order; after an
    // addition all of them in display order.
    QStringList code_list;
    bool editing = false;
    // The user may add and remove codes.
    bool editable = false;
    QStringList deprecatedCodesAll;
    bool use_photo_help = true;
    CodeTexts symbol_dict;
    QList<qint64> dialect_filter; // empty: all dialects
    // The component image tree.
    QString compDir;

    void setEditable(bool flag) { editable = flag; }
    QString description(const QString &code) const { return symbol_dict.value(code); }
    // Adds `code` in its display place; a code already listed is refused
    // with a message, a deprecated one added after a notice. `row` is not
    // used: a code always takes its sorted place.
    void addComponent(const QString &code, int row = -1);
    void removeComponentItem(QListWidgetItem *item);
    static QString codeOf(const QListWidgetItem *item);

    // Whether a drop from `source` adds its current item's code: only while
    // editable, and only from another widget.
    bool acceptsDropFrom(const QObject *source) const;
    // Adds the code of `source`'s current item (a group tile has none).
    void dropFrom(QObject *source);

    // ---- panel protocol -------------------------------------------------------
    // A mapping with the single key "componentCodes": the non-location codes
    // in list order (the location diagrams give the location codes).
    Json getSignData() const;
    // The codes differ, as sorted lists, from the current sign's.
    bool dirty() const;

public Q_SLOTS:
    // Adds `code` when the list is editable (the palette's `item_selected`).
    void onItemSelected(const QString &code);
    // A location picked (added) or unpicked (removed) on the diagrams.
    void onAddLocationItem(const QString &code, bool selected);
    void clearComponents();
    void onDeleteSign(bool flag);
    void onModelReset(const SignPtr &sign);
    void filterByDialects(const QList<qint64> &dialectIds);
    void resetHandshapeToolTips(bool photos);
    void resetIcons();
    void adjustListSize();
    void enterEditingMode();
    void leaveEditingMode();

Q_SIGNALS:
    // True asks the palette to show its change-of-location details.
    void show_change_location_details(bool show);
    void list_changed();
    void location_removed(const QString &code);
    // The clicked item's code when it is a location code, else empty.
    void locationItemClicked(const QString &code);

protected:
    void changeEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    ComponentItem *newItem(const QString &code, bool photoHelp);
    void setItemToolTip(ComponentItem *item, bool photoHelp);
    // Shows a notice about `code` with its picture; `text` is rich text made
    // of the program's own messages.
    void inform(const ComponentItem &item, const QString &text);
    void onClicked(QListWidgetItem *item);
    // Accepts a drag as a copy when it may be dropped here.
    bool takeDrag(QDropEvent *event);

    ProjectManager &m_manager;
};
