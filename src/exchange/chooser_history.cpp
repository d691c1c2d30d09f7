/*
 * Keeps the folders a chooser listed and walks them with Back and Forward. m_index stays -1 while
 * the user is at the newest listing, and each step resets the two enabled flags.
 */
#include "exchange/chooser_history.h"

void ChooserHistory::setHistory(const QString &folder)
{
    m_folders.append(folder);
    // Back needs an older folder, so the first listing alone leaves it off.
    if (m_folders.size() > 1)
        m_backEnabled = true;
}

void ChooserHistory::clearHistory()
{
    m_folders.clear();
    m_index = -1;
    m_backEnabled = false;
    m_forwardEnabled = false;
}

std::optional<QString> ChooserHistory::back()
{
    if (m_folders.isEmpty())
        return std::nullopt;
    if (m_index == 0) {
        // Back enabled again by later listings: start over from the end.
        m_index = -1;
        return m_folders.last();
    }
    // From the newest listing the first Back goes to the entry before the last. With three
    // folders, the index goes from 2 to 1.
    if (m_index < 0)
        m_index = int(m_folders.size()) - 1;
    --m_index;
    m_forwardEnabled = true;
    m_backEnabled = m_index > 0;
    return m_folders.at(m_index);
}

std::optional<QString> ChooserHistory::forward()
{
    if (m_folders.isEmpty() || m_index + 1 >= m_folders.size())
        return std::nullopt;
    ++m_index;
    m_forwardEnabled = m_index + 1 < m_folders.size();
    m_backEnabled = true;
    return m_folders.at(m_index);
}
