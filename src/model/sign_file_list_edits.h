#pragma once

#include "core/json_store.h"

#include <QVariantList>
#include <functional>

class Project;

// Applies list-edit rows (see ListEditRows) to every sign file of the
// dictionary on disk, while the editor holds the full project lock. A file
// that is not JSON is left as it is; a changed file takes the dictionary's
// last-save date-time as its modification time; a file that cannot be
// written is reported and the next one is tried.
class SignFileListEdits
{
public:
    explicit SignFileListEdits(Project &project);

    // Senses whose category is not kept get none (null).
    void updateSignFileGramCats(const QVariantList &rows);
    // Deleted dialects leave every sense; a sense that lost one gets the
    // focal dialect.
    void updateSignFileDialects(const QVariantList &rows);
    // Texts of deleted languages leave the extra texts, glosses and sentence
    // texts; every sign file is written back, with those lists present.
    void updateSignFileLangs(const QVariantList &rows);

private:
    // Runs `change` on every sign file's content; it answers whether it
    // changed anything. Changed files are written, all of them with
    // `writeEvery`.
    void rewrite(const std::function<bool(Json &sign)> &change, bool writeEvery = false);

    Project &m_project;
};
