#pragma once

#include "editors/list_editor_dialog.h"
#include "model/list_records.h"

#include <QList>
#include <QVariantList>

class DialectsWidget;

// The dictionary's dialects around the dialects grid (see ListEditorDialog).
// In view mode it changes only the user's focal-abbreviation setting, which
// OK stores; after an Edit it hands back the grid's rows.
class EditDialectsDlg : public ListEditorDialog
{
    Q_OBJECT

public:
    EditDialectsDlg(ProjectManager &manager, Reload reload, QWidget *parent = nullptr,
                    const QList<Dialect> &dialects = {});

    void accept() override;
    void refreshDialects();
    // The grid's rows [id, name, abbreviation, focal].
    QVariantList dialects() const;
    // The focal-abbreviation check box.
    bool showFocal() const;
    void onSaveReady(bool ready);

    DialectsWidget *whatDialectsWidget = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

Q_SIGNALS:
    void showFocalDialect(bool on);

protected:
    void refresh() override { refreshDialects(); }
    void startEditing() override;
    void hideEvent(QHideEvent *event) override;

private:
    void fill(const QList<Dialect> &dialects);
};
