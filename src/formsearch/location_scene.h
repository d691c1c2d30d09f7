#pragma once

#include "model/sign_records.h"

#include <QGraphicsScene>
#include <QList>
#include <QStringList>

class ProjectManager;

// The scene of the location diagrams: which locations of the shown sign are
// picked. For now it draws nothing (the body and head diagrams come with
// their shapes); it holds the picked codes, hands them back and unpicks
// them, reporting each through `item_selected`.
class LocationScene : public QGraphicsScene
{
    Q_OBJECT

public:
    LocationScene(ProjectManager &manager, bool searching, QObject *parent = nullptr);

    bool editing = false;
    // Picks and unpicks by the user take effect (always in the search panel's).
    bool editable = false;
    // The scene belongs to the search panel.
    const bool searching;
    QList<qint64> dialect_filter; // empty: all dialects
    QString highlighted_code;

    void setEditable(bool flag) { editable = flag; }
    // The picked codes, in the order they were picked or stored.
    QStringList getSelectedCodes() const { return selected_codes; }
    void highLiteItem(const QString &code) { highlighted_code = code; }
    void deselectItem(const QString &code);
    // While editable: unpicks every location, reporting each; then forgets
    // the highlight.
    void clear();
    // Unpicks every location whether editable or not, reporting each.
    void clearOnClose();
    void filterByDialects(const QList<qint64> &dialectIds);
    void onProjectOpen(bool) {}
    void enterEditingMode();
    void leaveEditingMode();

public Q_SLOTS:
    // Shows the locations of `sign` (none for no sign or an empty record).
    void onModelReset(const SignPtr &sign);
    // A pick in the window's scene is an amendment of the sign being edited.
    void onItemSelected(const QString &code, bool selected);

Q_SIGNALS:
    void item_selected(const QString &code, bool selected);
    void add_head();

private:
    void unpickAll();

    ProjectManager &m_manager;
    QStringList selected_codes;
};
