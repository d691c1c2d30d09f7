#pragma once

#include <QString>

class QObject;
class QWidget;

// The grids' question before an item in use is removed: a warning in rich
// text, Yes and No with their thumbs, No the default. It closes unanswered
// when `closer` sends `closeSignal` (the grid is hidden). Whether the user
// answered Yes.
bool askRemoval(QWidget *parent, const QString &title, const QString &text, const QString &question,
                const QObject *closer, const char *closeSignal);
