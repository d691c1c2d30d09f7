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
    // texts; a file written gets those lists, empty when it had none. Without
    // a deleted language no sign file is read.
    void updateSignFileLangs(const QVariantList &rows);

private:
    // What a change did to a sign file's content: nothing (the file is not
    // written), only completed its form (written as it was modified), or
    // changed it (written with a new modification time).
    enum class Change { None, Completed, Changed };
    // Runs `change` on every sign file's content and writes the files it
    // changed or completed.
    void rewrite(const std::function<Change(Json &sign)> &change);

    Project &m_project;
};
