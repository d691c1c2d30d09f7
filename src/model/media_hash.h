#pragma once

#include <QString>
#include <array>
#include <variant>

// The hash of a media file as the records of a dictionary hold it. An MD5
// digest in lowercase hexadecimal, the form the program writes, is kept as
// its sixteen bytes; any other text (an empty one, another spelling) is kept
// as it is. It reads, compares and converts as its text, so every hash comes
// back exactly as it was given.
class MediaHash
{
public:
    MediaHash() = default;
    // Implicit, as records are given texts.
    MediaHash(const QString &text);

    QString toString() const;
    operator QString() const { return toString(); }
    bool isEmpty() const;

    friend bool operator==(const MediaHash &a, const MediaHash &b) { return a.m_value == b.m_value; }
    // Compared as held, without writing a digest out as text: records are
    // searched by hash.
    friend bool operator==(const MediaHash &a, const QString &b) { return a == MediaHash(b); }

private:
    using Digest = std::array<unsigned char, 16>;
    std::variant<QString, Digest> m_value;
};
