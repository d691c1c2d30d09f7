#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <iterator>
#include <optional>

class QDebug;

// The component codes of a sign, in the order of its file, repeats kept.
// Codes are texts ("500", "10a", ...) from a small vocabulary; each is held
// as the number one process-wide table gives its text, so a sign's list is a
// short list of integers and two codes compare as integers. The list reads
// like the QStringList it replaces: it is made from one, turns into one,
// and yields its codes as texts.
class ComponentCodes
{
public:
    // Walks the codes as texts.
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = qsizetype;
        using pointer = const QString *;
        using reference = const QString &;

        const_iterator() = default;
        reference operator*() const { return text(*m_number); }
        pointer operator->() const { return &text(*m_number); }
        const_iterator &operator++()
        {
            ++m_number;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++m_number;
            return before;
        }
        friend bool operator==(const_iterator, const_iterator) = default;

    private:
        friend class ComponentCodes;
        explicit const_iterator(QList<quint32>::const_iterator number)
            : m_number(number)
        {
        }
        QList<quint32>::const_iterator m_number;
    };

    ComponentCodes() = default;
    ComponentCodes(const QStringList &codes); // NOLINT(google-explicit-constructor): reads as a QStringList
    ComponentCodes &operator=(const QStringList &codes);

    // The number of `code`, giving a code met first the next number.
    static quint32 numberOf(const QString &code);
    // The number of `code`; none for a code no list has held.
    static std::optional<quint32> findNumber(const QString &code);
    // The code a number stands for.
    static const QString &text(quint32 number);

    QStringList toStringList() const;
    operator QStringList() const { return toStringList(); } // NOLINT(google-explicit-constructor)

    // The codes' numbers, in order.
    const QList<quint32> &numbers() const { return m_numbers; }
    qsizetype size() const { return m_numbers.size(); }
    bool isEmpty() const { return m_numbers.isEmpty(); }
    const QString &at(qsizetype i) const { return text(m_numbers.at(i)); }
    bool contains(const QString &code) const;
    void reserve(qsizetype size) { m_numbers.reserve(size); }
    void append(const QString &code) { m_numbers.append(numberOf(code)); }
    void clear() { m_numbers.clear(); }

    const_iterator begin() const { return const_iterator(m_numbers.cbegin()); }
    const_iterator end() const { return const_iterator(m_numbers.cend()); }

    friend bool operator==(const ComponentCodes &a, const ComponentCodes &b) { return a.m_numbers == b.m_numbers; }
    friend bool operator==(const ComponentCodes &a, const QStringList &b);

private:
    QList<quint32> m_numbers;
};

QDebug operator<<(QDebug debug, const ComponentCodes &codes);
