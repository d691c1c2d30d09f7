#pragma once

#include <QHash>
#include <QString>
#include <array>
#include <atomic>
#include <optional>
#include <shared_mutex>

// A table of texts of a small vocabulary (component codes, say), each held
// once and named by a number given in the order the texts are met. Records
// keep the numbers instead of their own copies of the texts. The table only
// grows, and a text stays where it is once added, so a reference to it stays
// valid for the life of the table. Safe to use from several threads.
//
// Texts are told apart as QString compares them: a null and an empty text
// are one text.
class InternedTexts
{
public:
    InternedTexts() = default;
    ~InternedTexts();
    InternedTexts(const InternedTexts &) = delete;
    InternedTexts &operator=(const InternedTexts &) = delete;

    // The number of `text`, giving it the next number when it is met first.
    quint32 add(const QString &text);
    // The number of `text`; none for a text never added.
    std::optional<quint32> find(const QString &text) const;
    // The text of `number`, a number this table gave.
    const QString &text(quint32 number) const;

private:
    // Texts live in blocks that are never moved: block k holds
    // kFirstBlockSize << k texts, so a few blocks hold every number.
    static constexpr quint32 kFirstBlockBits = 5;
    static constexpr quint32 kFirstBlockSize = 1U << kFirstBlockBits;
    static constexpr std::size_t kBlocks = 32 - kFirstBlockBits;

    struct Place
    {
        std::size_t block;
        quint32 offset;
    };
    static Place placeOf(quint32 number);

    mutable std::shared_mutex m_lock;
    QHash<QString, quint32> m_numbers;
    std::array<std::atomic<QString *>, kBlocks> m_blocks{};
    quint32 m_count = 0;
};
