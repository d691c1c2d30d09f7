// The dialect filter: the finder toolbar's chooser, the broadcast of the
// choice to every panel, and the dialect choice of the bulk video import.
#include "window/main_window.h"

#include "finder/dialect_dlg.h"
#include "manager/project_manager.h"
#include "model/project.h"
#include "shell/dialog_answerer.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

void MainWindow::filterDialects()
{
    QToolButton *button = nullptr;
    // The chooser is placed at the first tool button that shows the action; without one, or
    // without an open dictionary, nothing opens.
    for (QObject *object : filterDialectsAction->associatedObjects()) {
        if ((button = qobject_cast<QToolButton *>(object)))
            break;
    }
    if (!button || !pm.currentProject())
        return;
    DialectDlg chooser(this, pm.getAllDialects(), dialect_filter, QString(), QString(), false);
    // Moved on the next event-loop turn, once the dialog is running; the chooser as context drops
    // the move if the dialog is gone.
    QTimer::singleShot(0, &chooser, [&chooser, button] { chooser.move(button->mapToGlobal(QPoint(0, 0))); });
    if (DialogAnswerer::run(chooser) == QDialog::Accepted)
        applyDialectFilter(chooser.selected_dialect_ids);
}

void MainWindow::applyDialectFilter(const QList<qint64> &dialectIds)
{
    // Picking every dialect is stored as an empty filter, so all and none mean no filtering; only
    // the counts are compared, e.g. 3 of 3 gives an empty list.
    const QList<qint64> filter = dialectIds.size() == pm.getAllDialects().size() ? QList<qint64>() : dialectIds;
    pm.setSelectedDialectIds(filter);
    emit filter_dialects(filter);
}

std::optional<QList<qint64>> MainWindow::selectDialects(QPushButton &button)
{
    const Project *project = pm.currentProject();
    if (!project)
        return std::nullopt;
    QWidget *dialog = button.window();
    QList<qint64> focal;
    if (const std::optional<Dialect> dialect = project->getFocalDialect())
        focal << dialect->id;
    // The chooser starts from the focal dialect, not from an earlier pick, and takes the options
    // dialog's place and width.
    DialectDlg chooser(dialog, pm.getAllDialects(), focal, QString(), QString(), false);
    chooser.move(dialog->pos());
    chooser.resize(dialog->width(), chooser.height());
    if (DialogAnswerer::run(chooser) != QDialog::Accepted)
        return std::nullopt;
    // The button shows the pick only when the chooser is accepted; a cancel leaves its text
    // unchanged.
    button.setText(pm.dialectStr(chooser.selected_dialect_ids));
    return chooser.selected_dialect_ids;
}
