/*
 * Answers the search by form over a list of signs. find first has follow rebuild the index when
 * the list has changed. It then intersects the sorted position lists of the asked codes and drops
 * every position that no asked dialect's bit set marks. buildFor fills the per-code position lists
 * and the per-dialect bit sets in one pass over the signs. m_union is scratch space that each
 * search reuses.
 */
#include "model/component_index.h"

#include <algorithm>
#include <numeric>
#include <optional>

namespace {

constexpr std::size_t kBitsPerWord = 64;

std::size_t wordsFor(qsizetype positions)
{
    // Rounds up: 64 positions need one word, 65 need two, and zero need none.
    return (std::size_t(positions) + kBitsPerWord - 1) / kBitsPerWord;
}

bool contains(const std::vector<std::uint64_t> &set, int position)
{
    const auto bit = std::size_t(position);
    return (set[bit / kBitsPerWord] >> (bit % kBitsPerWord)) & 1U;
}

} // namespace

std::vector<int> ComponentIndex::find(const QList<SignPtr> &signs, const QStringList &codes,
                                      const QList<qint64> &dialectIds)
{
    follow(signs);
    std::vector<int> found = withCodes(codes);
    // With no dialects asked, or no position left, the dialect filter has nothing to do.
    if (dialectIds.isEmpty() || found.empty())
        return found;
    std::vector<const PositionSet *> sets = dialectSets(dialectIds);
    // Many positions are looked up in the union of the sets, a few in each.
    if (sets.size() > 1 && found.size() > wordsFor(m_signs.size()))
        sets = {&unite(sets)};
    // When no asked dialect is known to any sign, sets is empty, every position is dropped and the
    // result is empty.
    const auto inNoDialect = [&sets](int position) {
        return std::none_of(sets.cbegin(), sets.cend(), [position](const PositionSet *set) { return contains(*set, position); });
    };
    // remove_if keeps the survivors in their order, so the result stays in list order.
    found.erase(std::remove_if(found.begin(), found.end(), inNoDialect), found.end());
    return found;
}

void ComponentIndex::forget()
{
    m_built = false;
    m_signs.clear();
}

std::vector<int> ComponentIndex::withCodes(const QStringList &codes) const
{
    if (codes.isEmpty()) {
        std::vector<int> all(std::size_t(m_signs.size()));
        // No codes asked: every position from 0 to the list size minus one.
        std::iota(all.begin(), all.end(), 0);
        return all;
    }
    std::vector<const std::vector<int> *> lists;
    lists.reserve(std::size_t(codes.size()));
    for (const QString &code : codes) {
        const std::vector<int> *positions = positionsOf(code);
        // A code that no sign carries makes the intersection empty at once.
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
            // binary_search needs each list sorted; addCodes appends positions in rising order, so
            // they are.
            return std::binary_search(list->begin(), list->end(), position);
        });
        if (inAll)
            found.push_back(position);
    }
    return found;
}

std::vector<const ComponentIndex::PositionSet *> ComponentIndex::dialectSets(const QList<qint64> &dialectIds) const
{
    std::vector<const PositionSet *> sets;
    for (const qint64 id : dialectIds) {
        const auto found = m_dialects.constFind(id);
        if (found != m_dialects.cend())
            sets.push_back(&*found);
    }
    return sets;
}

const ComponentIndex::PositionSet &ComponentIndex::unite(const std::vector<const PositionSet *> &sets)
{
    // Reset to the current size every time, because m_union still holds the previous search's
    // union.
    m_union.assign(wordsFor(m_signs.size()), 0);
    for (const PositionSet *set : sets)
        std::transform(m_union.cbegin(), m_union.cend(), set->cbegin(), m_union.begin(), std::bit_or<>());
    return m_union;
}

void ComponentIndex::follow(const QList<SignPtr> &signs)
{
    // Same data pointer and same size mean the same shared list; a detached copy or a new list has
    // other data, which forces a rebuild.
    if (!m_built || m_signs.constData() != signs.constData() || m_signs.size() != signs.size())
        buildFor(signs);
}

void ComponentIndex::buildFor(const QList<SignPtr> &signs)
{
    // m_signs is set before the loop because addDialects sizes each new set from it.
    m_signs = signs;
    m_built = true;
    m_positions.clear();
    m_dialects.clear();
    for (int position = 0; position < int(signs.size()); ++position) {
        addCodes(*signs.at(position), position);
        addDialects(*signs.at(position), position);
    }
}

void ComponentIndex::addCodes(const Sign &sign, int position)
{
    for (const quint32 code : sign.component_codes.numbers()) {
        if (code >= m_positions.size())
            m_positions.resize(std::size_t(code) + 1);
        std::vector<int> &positions = m_positions[code];
        // A code listed twice in one sign counts once.
        if (positions.empty() || positions.back() != position)
            positions.push_back(position);
    }
}

void ComponentIndex::addDialects(const Sign &sign, int position)
{
    const auto bit = std::size_t(position);
    for (const Sense &sense : sign.senses) {
        for (const qint64 id : std::as_const(*sense.dialect_ids)) {
            PositionSet &set = m_dialects[id];
            // A dialect's set is made when its first sign is met, with one bit for each position
            // in the whole list.
            if (set.empty())
                set.assign(wordsFor(m_signs.size()), 0);
            // Position 70, for example, sets bit 6 of word 1.
            set[bit / kBitsPerWord] |= std::uint64_t(1) << (bit % kBitsPerWord);
        }
    }
}

const std::vector<int> *ComponentIndex::positionsOf(const QString &code) const
{
    const std::optional<quint32> number = ComponentCodes::findNumber(code);
    if (!number || *number >= m_positions.size() || m_positions[*number].empty())
        return nullptr;
    return &m_positions[*number];
}
