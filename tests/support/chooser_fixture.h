#pragma once

// The folder tree the chooser tests list, and helpers that drive a chooser
// the way a user does.

#include "exchange/talvo_file_dialog.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class ProjectManager;
class QTableWidget;

namespace ChooserFixture {

QByteArray archiveProject(const char *name, const char *id, const char *modified = "2024-12-31T15:15:00.000000+00:00");

// Under `root`: Lex/Lex.json (two signs), Old/Old.sqlite.enc, a loose
// "loose.sqlite.enc", "notes.sqlite", "stray.json", the archives Alpha.pelda
// (another dictionary) and lex-copy.pelda (of Lex), an "X.app" folder, two
// videos, a picture, a text file, the folders Docs and beta, a hidden folder.
void buildTree(const QString &root);

// Settings that make every kind start in `root`.
void startEveryKindIn(const QString &root);

QTableWidget *table(const TalvoFileDialog &chooser);

// The shown rows, top to bottom, as "title|name".
QStringList rows(const TalvoFileDialog &chooser);

// Clicks the row whose title or name cell reads `text`; false when none does.
bool clickRow(TalvoFileDialog &chooser, const QString &text, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

// A chooser of a kind, set up as the application's factory does.
TalvoFileDialog *make(ProjectManager &pm, DialogType type, const QString &title = QString(),
                         const QString &mediaDir = QString());

// A chooser of a kind titled "Choose", already shown.
std::unique_ptr<TalvoFileDialog> shown(ProjectManager &pm, DialogType type);

} // namespace ChooserFixture
