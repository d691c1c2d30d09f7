#pragma once

#include "core/json_store.h"
#include "model/sign_records.h"

#include <QList>
#include <QListWidget>
#include <QStringList>

class ProjectManager;

// A sign's component list: its component codes, location codes included,
// one item per code. The main window shows one as the sign's list (editable
// only while the sign is edited); the search panel keeps an always editable
// one as its list of search parameters.
//
// For now the items carry their code as text (the component pictures and
// descriptions come with the component palette); the list holds and hands
// back a sign's codes, removes codes (right click while editable, clearing,
// a location unpicked on the diagrams) and adds codes it is given.
class ComponentDropWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit ComponentDropWidget(ProjectManager &manager, QWidget *parent = nullptr);

    // The codes of the list: after a sign is loaded its non-location codes,
    // then its location codes, each in the sign's stored order; a code added
    // later comes last.
    QStringList code_list;
    bool editing = false;
    // The user may add and remove codes.
    bool editable = false;
    bool use_photo_help = true;
    QList<qint64> dialect_filter; // empty: all dialects

    void setEditable(bool flag) { editable = flag; }
    void addComponent(const QString &code);
    void removeComponentItem(QListWidgetItem *item);
    static QString codeOf(const QListWidgetItem *item);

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
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void appendItem(const QString &code);
    void onClicked(QListWidgetItem *item);

    ProjectManager &m_manager;
};
