#pragma once

#include "model/interned_texts.h"

#include <QDebug>
#include <QString>

// A text of a small vocabulary (media types, language names) held as the
// number its vocabulary's table gives it, in four bytes instead of a
// QString's 24; a null text is held as no number. It reads as the text.
// `Vocabulary::texts()` is the table.
template <typename Vocabulary>
class InternedText
{
public:
    InternedText() = default;
    InternedText(const QString &text) // NOLINT(google-explicit-constructor): reads as a QString
        : m_number(text.isNull() ? 0 : Vocabulary::texts().add(text) + 1)
    {
    }

    const QString &toString() const
    {
        static const QString none;
        return m_number == 0 ? none : Vocabulary::texts().text(m_number - 1);
    }
    operator const QString &() const { return toString(); } // NOLINT(google-explicit-constructor)

    // As QString compares: a null and an empty text are equal.
    friend bool operator==(const InternedText &a, const InternedText &b) { return a.toString() == b.toString(); }
    friend bool operator==(const InternedText &a, const QString &b) { return a.toString() == b; }
    friend QDebug operator<<(QDebug debug, const InternedText &text) { return debug << text.toString(); }

private:
    quint32 m_number = 0; // one more than the text's number; 0 for a null text
};
