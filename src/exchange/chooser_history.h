#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// The folders a chooser listed, with Back and Forward. Appending never moves
// the position and never drops entries.
class ChooserHistory
{
public:
    void setHistory(const QString &folder);
    void clearHistory();

    // The folder to list, or nothing when there is no history.
    std::optional<QString> back();
    std::optional<QString> forward();

    bool backEnabled() const { return m_backEnabled; }
    bool forwardEnabled() const { return m_forwardEnabled; }

    const QStringList &directory_history() const { return m_folders; }
    int history_idx() const { return m_index; }

private:
    QStringList m_folders;
    int m_index = -1;
    bool m_backEnabled = false;
    bool m_forwardEnabled = false;
};
