#pragma once

#include "editors/list_editor_dialog.h"
#include "model/list_records.h"

#include <QList>
#include <QVariantList>

namespace editors {
class GramCatWidget;
}

// The dictionary's grammar categories around their grid (see
// ListEditorDialog); after an Edit and OK it hands back the grid's rows.
class EditGramCatDlg : public ListEditorDialog
{
    Q_OBJECT

public:
    // `types` in the order to show.
    EditGramCatDlg(ProjectManager &manager, Reload reload, QWidget *parent = nullptr,
                   const QList<GrammarCategory> &types = {});

    QSize sizeHint() const override;
    void refreshGramCats();
    // The grid's rows [id, name].
    QVariantList gram_cats() const;
    void onSaveReady(bool ready);

    editors::GramCatWidget *whatGramCatWidget = nullptr;

protected:
    void refresh() override { refreshGramCats(); }
    void startEditing() override;

private:
    void fill(const QList<GrammarCategory> &types);
    QPushButton *m_ok = nullptr;
};
