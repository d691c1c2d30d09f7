#pragma once

#include <memory>
#include <optional>
#include <utility>

// An optional value held on the heap: the size of a pointer where it is
// empty, for a large value that most records never set. Reads and writes like
// std::optional; a copy copies the value.
template <typename T>
class HeapOptional
{
public:
    HeapOptional() = default;
    HeapOptional(std::nullopt_t) {} // NOLINT(google-explicit-constructor)
    HeapOptional(const T &value) // NOLINT(google-explicit-constructor)
        : m_value(std::make_unique<T>(value))
    {
    }
    HeapOptional(const std::optional<T> &value) // NOLINT(google-explicit-constructor)
        : m_value(value ? std::make_unique<T>(*value) : nullptr)
    {
    }
    HeapOptional(const HeapOptional &other)
        : m_value(other.m_value ? std::make_unique<T>(*other.m_value) : nullptr)
    {
    }
    HeapOptional(HeapOptional &&) noexcept = default;
    HeapOptional &operator=(const HeapOptional &other)
    {
        if (this != &other)
            m_value = other.m_value ? std::make_unique<T>(*other.m_value) : nullptr;
        return *this;
    }
    HeapOptional &operator=(HeapOptional &&) noexcept = default;
    ~HeapOptional() = default;

    bool has_value() const { return bool(m_value); }
    explicit operator bool() const { return has_value(); }
    void reset() { m_value.reset(); }

    // Undefined without a value, as with std::optional.
    T &operator*() { return *m_value; }
    const T &operator*() const { return *m_value; }
    T *operator->() { return m_value.get(); }
    const T *operator->() const { return m_value.get(); }

    T value_or(const T &fallback) const { return m_value ? *m_value : fallback; }
    std::optional<T> toOptional() const { return m_value ? std::optional<T>(*m_value) : std::nullopt; }

    friend bool operator==(const HeapOptional &a, const HeapOptional &b)
    {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }

private:
    std::unique_ptr<T> m_value;
};
