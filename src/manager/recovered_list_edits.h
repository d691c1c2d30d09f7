#pragma once

#include "model/list_records.h"

#include <QList>
#include <QVariantList>

// A list edit cut off by a crash: the change journal holds the list after the
// edit, the dictionary's files still the list before it. These give the
// list-edit rows (see ListEditRows) of that edit again, so that every sign
// file can get what the edit would have given it: the items after the edit
// with their ids, and the items gone since as deletions.
namespace RecoveredListEdits {

QVariantList gramCatRows(const QList<GrammarCategory> &before, const QList<GrammarCategory> &after);
QVariantList dialectRows(const QList<Dialect> &before, const QList<Dialect> &after);
QVariantList languageRows(const QList<WrittenLanguage> &before, const QList<WrittenLanguage> &after);

} // namespace RecoveredListEdits
