#include "model/component_index.h"

#include <algorithm>

std::vector<int> ComponentIndex::signsWithCodes(const QList<SignPtr> &signs, const QStringList &codes)
{
    if (m_signs.constData() != signs.constData() || m_signs.size() != signs.size())
        buildFor(signs);
    std::vector<const std::vector<int> *> lists;
    lists.reserve(std::size_t(codes.size()));
    for (const QString &code : codes) {
        const std::vector<int> *positions = positionsOf(code);
        if (!positions)
            return {};
        lists.push_back(positions);
    }
    // The shortest list is walked, the others are searched.
    std::sort(lists.begin(), lists.end(), [](const auto *a, const auto *b) { return a->size() < b->size(); });
    if (lists.size() == 1)
        return *lists.front();
    std::vector<int> found;
    for (const int position : *lists.front()) {
        const bool inAll = std::all_of(lists.begin() + 1, lists.end(), [position](const std::vector<int> *list) {
            return std::binary_search(list->begin(), list->end(), position);
        });
        if (inAll)
            found.push_back(position);
    }
    return found;
}

void ComponentIndex::buildFor(const QList<SignPtr> &signs)
{
    m_signs = signs;
    m_codeNumbers.clear();
    m_positions.clear();
    for (int position = 0; position < int(signs.size()); ++position) {
        for (const QString &code : signs.at(position)->component_codes) {
            std::vector<int> &positions = m_positions[std::size_t(numberOf(code))];
            // A code listed twice in one sign counts once.
            if (positions.empty() || positions.back() != position)
                positions.push_back(position);
        }
    }
}

int ComponentIndex::numberOf(const QString &code)
{
    const auto found = m_codeNumbers.constFind(code);
    if (found != m_codeNumbers.cend())
        return *found;
    const int number = int(m_positions.size());
    m_codeNumbers.insert(code, number);
    m_positions.emplace_back();
    return number;
}

const std::vector<int> *ComponentIndex::positionsOf(const QString &code) const
{
    const auto found = m_codeNumbers.constFind(code);
    return found == m_codeNumbers.cend() ? nullptr : &m_positions[std::size_t(*found)];
}
