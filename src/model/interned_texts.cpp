/*
 * Stores each distinct text once, in blocks that never move, with a hash from text to number under
 * a shared mutex. `find` and the first check in `add` take the shared lock. `add` then checks
 * again under the exclusive lock before writing. `text` reads the blocks without any lock.
 */
#include "model/interned_texts.h"

#include <bit>
#include <mutex>
#include <stdexcept>

InternedTexts::~InternedTexts()
{
    for (std::atomic<QString *> &block : m_blocks)
        delete[] block.load();
}

InternedTexts::Place InternedTexts::placeOf(quint32 number)
{
    // Numbers from (kFirstBlockSize << k) - kFirstBlockSize on are in block k.
    const quint64 shifted = quint64(number) + kFirstBlockSize;
    // Example: number 100 gives shifted 132, whose bit width is 8, so it lands in block 2 at
    // offset 132 - 128 = 4. Block 2 starts at number 96, and 100 - 96 = 4.
    const auto block = std::size_t(std::bit_width(shifted) - 1 - kFirstBlockBits);
    return {block, quint32(shifted - (quint64(kFirstBlockSize) << block))};
}

quint32 InternedTexts::add(const QString &text)
{
    if (const std::optional<quint32> known = find(text))
        return *known;
    std::unique_lock lock(m_lock);
    // Another thread may have added the same text between the shared and the exclusive lock.
    if (const auto found = m_numbers.constFind(text); found != m_numbers.cend())
        return *found;
    const Place place = placeOf(m_count);
    if (place.block >= kBlocks)
        throw std::length_error("too many different texts");
    QString *block = m_blocks[place.block].load(std::memory_order_relaxed);
    if (!block) {
        block = new QString[std::size_t(kFirstBlockSize) << place.block];
        // The release store pairs with the acquire load in `text`, which reads the block without
        // taking the lock.
        m_blocks[place.block].store(block, std::memory_order_release);
    }
    block[place.offset] = text;
    m_numbers.insert(text, m_count);
    return m_count++;
}

std::optional<quint32> InternedTexts::find(const QString &text) const
{
    std::shared_lock lock(m_lock);
    const auto found = m_numbers.constFind(text);
    if (found == m_numbers.cend())
        return std::nullopt;
    return *found;
}

const QString &InternedTexts::text(quint32 number) const
{
    const Place place = placeOf(number);
    // The number was handed out after its text was written; its block is
    // never moved or freed while the table lives.
    return m_blocks[place.block].load(std::memory_order_acquire)[place.offset];
}
